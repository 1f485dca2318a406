/*
 * Checks the exercise page at three moments: as designed, once charger has applied the session's
 * colour, décor and progress, and after elements have been moved in the painting order. Tests that
 * vary the décor or the progress set the lesson first, then build and load a new screen on each
 * turn, so nothing carries over from the previous case.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "exercise_fixture.h"

using namespace abaquix;
using abaquix::test::Champs;

class PageTest : public test::ExerciceTest {};

TEST_F(PageTest, DesignPlacesAreDesignPixels) {
  const Page& page = é.page;
  EXPECT_DOUBLE_EQ(page.largeur, 638);
  EXPECT_DOUBLE_EQ(page.hauteur, 454);
  const Élément& boîte = page.Text1[5];
  EXPECT_EQ(boîte.genre, Genre::saisie);
  // The box ends exactly at the page's right edge: 608 + 30 = 638.
  EXPECT_DOUBLE_EQ(boîte.x, 608);
  EXPECT_DOUBLE_EQ(boîte.y, 112);
  EXPECT_DOUBLE_EQ(boîte.largeur, 30);
  EXPECT_DOUBLE_EQ(boîte.hauteur, 32);
  EXPECT_DOUBLE_EQ(page.Image_problème[86].largeur, 28.8);
  EXPECT_DOUBLE_EQ(page.Shape4[3].y, 288) << "a walkthrough reads this bar's load place";
  EXPECT_DOUBLE_EQ(page.Label5.x, 8);
  EXPECT_EQ(page.Label5.couleurtexte, rgb(0, 0, 192));
  EXPECT_EQ(page.Command1.texte, "Continuer");
  EXPECT_EQ(page.Command2[1].texte, "&Non");
  EXPECT_DOUBLE_EQ(page.Command2[1].x, 512);
  EXPECT_EQ(page.Timer2.intervalle, 20);
  for (const Élément* élément : é.page.tous())
    EXPECT_TRUE(!élément->visible) << "everything starts hidden";
}

TEST_F(PageTest, LoadingSetsTheMenusTheScreenAllows) {
  // Set before loading, because charger copies the session's colour to both the page and the
  // background of Image5.
  s.couleurfond = rgb(0, 128, 0);
  s.progrès[3] = 'x';
  charger(é);
  EXPECT_EQ(s.écranactif, 4);
  EXPECT_TRUE(écrans.menus.at(Menu::aide));
  EXPECT_TRUE(écrans.menus.at(Menu::couleur));
  EXPECT_FALSE(écrans.menus.at(Menu::leçons));
  EXPECT_FALSE(écrans.menus.at(Menu::gestionnaire));
  EXPECT_FALSE(écrans.menus.at(Menu::guide));
  EXPECT_TRUE(écrans.bilanactif);
  EXPECT_NE(std::find(écrans.appels.begin(), écrans.appels.end(), "fermer choixleçons"),
            écrans.appels.end());
  EXPECT_EQ(é.page.couleurfond, rgb(0, 128, 0));
  EXPECT_EQ(é.page.Image5.fond, rgb(0, 128, 0));
  EXPECT_TRUE(é.page.Image5.visible);
  EXPECT_EQ(é.v.thème, 1);

  s.couleurfond = rgb(255, 0, 0);
  // The new colour is only in the session until this call brings it to the page and to Image5,
  // which must stay alike.
  changercouleur(é);
  EXPECT_EQ(é.page.couleurfond, rgb(255, 0, 0));
  EXPECT_EQ(é.page.Image5.fond, rgb(255, 0, 0));
}

TEST_F(PageTest, LoadingPutsTheAircraftAboveAndTheMarksOnTheGround) {
  for (const int16 décor : {1, 2}) {
    leçon(Champs{}, décor);
    ÉcranExercice écran(s, horloge, mesure);
    charger(écran);
    // Two groups of four, 65 pixels apart within a group, with a gap of 173 between 211 and 384.
    const double marques[] = {16, 81, 146, 211, 384, 449, 514, 579};
    for (int i = 0; i < 8; ++i) {
      EXPECT_DOUBLE_EQ(écran.page.Shape1[i].x, marques[i]);
      EXPECT_DOUBLE_EQ(écran.page.Shape1[i].y, 437);
      EXPECT_TRUE(écran.page.Shape1[i].visible);
      const Élément& avion = écran.page.Image_ballon[i];
      // Waiting aircraft count as visible but lie above the page's top edge, so the flag alone
      // does not tell whether a pupil sees them.
      EXPECT_DOUBLE_EQ(avion.y, -100);
      EXPECT_TRUE(avion.visible);
      EXPECT_DOUBLE_EQ(avion.largeur, décor == 1 ? 75 : 59);
      EXPECT_EQ(avion.image, décor == 1 ? 0 : 6);
      EXPECT_FALSE(écran.page.Image_parach[i].visible);
    }
  }
}

// Four aircraft make a group, which lands once complete. With a progress of 6, four are down and
// numbers 4 and 5 fly; with 3, none is down and 0 to 2 fly; with 4, the group is down and nothing
// flies.
TEST_F(PageTest, AResumedLessonShowsTheAircraftAlreadyEarned) {
  struct Cas {
    int16 décor, avancement;
    int posés;    // of the first group, on the ground
    int envol[2]; // aircraft in flight, from .. to (excluded)
  };
  for (const Cas cas :
       {Cas{1, 6, 4, {4, 6}}, Cas{2, 6, 4, {4, 6}}, Cas{2, 3, 0, {0, 3}}, Cas{1, 4, 4, {0, 0}}}) {
    leçon(Champs{}, cas.décor);
    s.avancement = cas.avancement;
    ÉcranExercice écran(s, horloge, mesure);
    charger(écran);
    // Index 0 is the rightmost place. Its parachutist would stand at 571 - 16 = 555 and end at
    // 644, so it is held at 638 - 89 = 549.
    const double solx[] = {571, 441, 203, 73};
    // Parachutists 16 further left, the first kept inside the 638-pixel page (89 wide).
    const double parachx[] = {549, 425, 187, 57};
    for (int i = 0; i < 4; ++i) {
      // In décor 1 the landed group is shown by the parachutist pictures, in décor 2 by the
      // aircraft pictures themselves.
      const Élément& posé =
          cas.décor == 1 ? écran.page.Image_parach[i] : écran.page.Image_ballon[i];
      if (i < cas.posés) {
        EXPECT_TRUE(posé.visible);
        EXPECT_DOUBLE_EQ(posé.x, cas.décor == 1 ? parachx[i] : solx[i]);
        EXPECT_DOUBLE_EQ(posé.y, cas.décor == 1 ? 335 : 373);
        if (cas.décor == 1) {
          EXPECT_EQ(posé.image, 5);
        }
      }
    }
    for (int i = 0; i < 8; ++i) {
      const Élément& avion = écran.page.Image_ballon[i];
      const bool envol = i >= cas.envol[0] && i < cas.envol[1];
      if (envol) {
        // The remainder restarts the row for each group: aircraft 0 and 4 are at 420, 1 and 5 at
        // 333.
        EXPECT_DOUBLE_EQ(avion.x, 420 - 87 * (i % 4)) << "aircraft " << i;
        EXPECT_DOUBLE_EQ(avion.y, 0);
      } else if (cas.décor == 1 || i >= cas.posés) {
        // Landed aircraft of décor 2 are left out because they stand on the ground; in décor 1
        // theirs must be back above the page.
        EXPECT_DOUBLE_EQ(avion.y, -100) << "aircraft " << i << " at " << cas.avancement;
      }
    }
  }
}

TEST_F(PageTest, StackingChangesThePaintingOrder) {
  Page& page = é.page;
  page.Shape3[0].visible = true;
  page.Image_problème[0].visible = true;
  page.Label3[0].visible = true;
  page.Text1[0].visible = true;
  page.Command1.visible = true;
  auto ordre = page.ordredessin();
  ASSERT_EQ(ordre.size(), 3u) << "boxes and buttons are real controls, not painted";
  // The list runs from the bottom of the pile to the top, so the last element is painted over the
  // others.
  EXPECT_EQ(ordre.front(), &page.Shape3[0]);
  EXPECT_EQ(ordre.back(), &page.Label3[0]);

  page.devant(page.Shape3[0]);
  page.derrière(page.Label3[0]);
  // Read again, as the list held from before the moves is a copy.
  ordre = page.ordredessin();
  EXPECT_EQ(ordre.front(), &page.Label3[0]);
  EXPECT_EQ(ordre.back(), &page.Shape3[0]);
}
