// What a pupil reads on the page of a written operation: no line, sign, frame or mark runs into
// a digit on show, the quotient stands over its partial dividends, a small « 1 » stands raised
// before its digit, and a hint or a wrong digit is on show only while it means something.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "exercise/driver.h"
#include "exercise_fixture.h"
#include "page_geometry.h"
#include "robot_pupil.h"

using namespace abaquix;
using namespace abaquix::test;

namespace {

// The first fault `regarder` finds, kept with where the lesson was.
struct Constat {
  std::string faute;
  void noter(const ÉcranExercice& é, const std::string& quoi) {
    if (!faute.empty() || quoi.empty())
      return;
    std::ostringstream texte;
    texte << "step " << numéro(é.v.étape) << " of " << é.p.texte1 << " " << é.p.texte2 << ": "
          << quoi;
    faute = texte.str();
  }
};

// The digits on show that no circle holds.
std::vector<ChiffreVu> horsdescercles(const Page& page) {
  std::vector<ChiffreVu> dehors;
  for (const ChiffreVu& c : chiffresvus(page)) {
    const double x = c.place.x + c.place.largeur / 2, y = c.place.y + c.place.hauteur / 2;
    if (!dans(rond(page.Shape5[0]), x, y) && !dans(rond(page.Shape5[1]), x, y))
      dehors.push_back(c);
  }
  return dehors;
}

// The link between the two circles on show: a chain of lines from one circle's edge to the
// other's, crossing no digit.
std::string lienlisible(const Page& page) {
  if (!page.Shape5[0].visible || !page.Shape5[1].visible)
    return {};
  std::vector<const Élément*> traits;
  for (int i = 0; i < traitsflèche; ++i)
    if (page.Line1[i].visible)
      traits.push_back(&page.Line1[i]);
  if (traits.empty())
    return "two circles and no line";
  for (const Élément* trait : traits)
    for (const ChiffreVu& c : horsdescercles(page))
      if (traverse(*trait, c.place))
        return "the link crosses the " + std::to_string(c.chiffre) + " of " + c.où;
  constexpr double près = 1.5;
  for (std::size_t i = 1; i < traits.size(); ++i)
    if (std::hypot(traits[i]->x - traits[i - 1]->x2, traits[i]->y - traits[i - 1]->y2) > près)
      return "the link is broken";
  const Rond a = rond(page.Shape5[0]), b = rond(page.Shape5[1]);
  if (distanceaubord(a, traits.front()->x, traits.front()->y) > près ||
      distanceaubord(b, traits.back()->x2, traits.back()->y2) > près)
    return "the link does not run from one circle's edge to the other's";
  return {};
}

// No minus sign, frame or mark of the division runs into a digit on show.
std::string divisionlisible(const Page& page) {
  const std::vector<ChiffreVu> chiffres = chiffresvus(page);
  for (const Élément& signe : page.Image_problème)
    if (signe.visible && signe.image == premierglyphe + glyphemoins)
      for (const ChiffreVu& c : chiffres)
        if (recouvre(encre(signe), c.place))
          return "the minus sign at " + std::to_string(signe.x) + "," + std::to_string(signe.y) +
                 " covers the " + std::to_string(c.chiffre) + " of " + c.où;
  for (const Élément& cadre : page.Shape3)
    if (cadre.visible)
      for (const ChiffreVu& c : chiffres)
        if (bordcoupe(cadre, c.place))
          return "a frame's edge runs through the " + std::to_string(c.chiffre) + " of " + c.où;
  for (int i = premiertraitoblique; i < static_cast<int>(page.Line1.size()); ++i)
    if (page.Line1[i].visible)
      for (const ChiffreVu& c : chiffres)
        if (traverse(page.Line1[i], c.place))
          return "a mark runs through the " + std::to_string(c.chiffre) + " of " + c.où;
  return {};
}

} // namespace

class LegibilityTest : public ExerciceTest {
protected:
  // Plays the lesson on show to its end, the robot wrong at every `faute`-th of its first answers
  // (0: never), right afterwards so that the lesson ends; `regarder` looks at the page after
  // each answer and during each wait.
  void parcourir(ÉcranExercice& écran, int faute, const std::function<void()>& regarder) {
    ÉlèveRobot robot(écran);
    horloge.pendant = regarder;
    for (int pas = 0; pas < 4000 && !écran.page.Command1.visible; ++pas) {
      if (robot.animer())
        continue;
      regarder();
      constexpr int aveclesfautes = 60;
      ASSERT_EQ(robot.répondre(faute == 0 || pas >= aveclesfautes || (pas + 1) % faute != 0), "");
    }
    horloge.pendant = nullptr;
    EXPECT_TRUE(écran.page.Command1.visible) << "the lesson ends";
  }

  void ouvrir(ÉcranExercice& écran, int16 type, bool technique, const ProblèmePosé* posé = nullptr,
              int16 valeur = 3) {
    Champs c = champsdutype(type);
    c.valeur = valeur;
    leçon(c, 1, 250);
    s.techniquesoustraction = s.techniquedivision = technique ? vrai : faux;
    if (posé)
      Form_Load(écran, *posé);
    else
      Form_Load(écran);
  }
};

// The red line joining the two circles at level 0 (the result's cell and the side computation's
// digit, a carry's cell and the side sum's tens) goes round the digits already written.
TEST_F(LegibilityTest, TheLinkBetweenTheCirclesCrossesNoDigit) {
  struct Cas {
    int16 type;
    bool technique; // carrying
    int faute;
  };
  for (const Cas cas : {Cas{19, false, 0}, Cas{19, false, 3}, Cas{22, false, 0}, Cas{22, true, 4},
                        Cas{25, false, 0}}) {
    SCOPED_TRACE(testing::Message() << "type " << cas.type << (cas.technique ? ", carrying" : ""));
    ÉcranExercice écran(s, horloge, mesure);
    ouvrir(écran, cas.type, cas.technique);
    Constat constat;
    parcourir(écran, cas.faute, [&] { constat.noter(écran, lienlisible(écran.page)); });
    EXPECT_EQ(constat.faute, "");
  }
}

// The division's minus signs, frames and the marks of the digits brought down leave every digit
// readable, in both layouts: a 0 left by a subtraction before the digit brought down ("0 8"), a
// dividend of five digits, zeros in the quotient.
TEST_F(LegibilityTest, NoSignFrameOrMarkOfTheDivisionCoversADigit) {
  const ProblèmePosé posés[] = {{648, 8, 81}, {89991, 9, 9999}, {4746, 5, 949}, {8042, 4, 2010}};
  for (const bool gauche : {false, true}) {
    for (int16 type = 28; type <= 30; ++type) {
      for (const ProblèmePosé& posé : posés) {
        SCOPED_TRACE(testing::Message() << posé.nombre1 << " / " << posé.nombre2 << ", type "
                                        << type << (gauche ? ", divisor on the left" : ""));
        ÉcranExercice écran(s, horloge, mesure);
        ouvrir(écran, type, gauche, &posé, 1);
        Constat constat;
        parcourir(écran, 0, [&] { constat.noter(écran, divisionlisible(écran.page)); });
        EXPECT_EQ(constat.faute, "");
      }
    }
  }
}

// Divisor on the left, the quotient is written over the dividend: each of its digits stands
// above the last digit of the partial dividend it comes from (9 over the 7 of 47 in 4746 / 5).
// On the right it stands under the divisor, 40 pixels apart.
TEST_F(LegibilityTest, EachQuotientDigitStandsWhereItsPlaceSays) {
  const ProblèmePosé posés[] = {{4746, 5, 949}, {847, 3, 282}, {8042, 4, 2010}, {1234, 56, 22}};
  for (const bool gauche : {false, true}) {
    for (const ProblèmePosé& posé : posés) {
      SCOPED_TRACE(testing::Message() << posé.nombre1 << " / " << posé.nombre2
                                      << (gauche ? ", divisor on the left" : ""));
      ÉcranExercice écran(s, horloge, mesure);
      ouvrir(écran, 29, gauche, &posé, 1);
      ÉlèveRobot robot(écran);
      std::vector<double> boîtes, attendues;
      while (robot.division.exercices.empty() && robot.faute.empty()) {
        if (robot.division.question() == QuestionDivision::quotient) {
          const DivisionLue d = robot.division.lire();
          const std::size_t k = boîtes.size();
          ASSERT_LT(k, d.partages.size());
          boîtes.push_back(écran.page.Text1[0].x);
          attendues.push_back(gauche ? d.xchiffres.at(d.partages[k].fin - 1) : 234 + 40.0 * k);
        }
        ASSERT_EQ(robot.répondre(true), "");
      }
      EXPECT_EQ(boîtes, attendues);
    }
  }
}

// The small « 1 » written before the top digit, by either technique: raised to the top of the
// digit and smaller than it, so that 7¹2 still reads as 72; carrying writes it where borrowing
// does.
TEST_F(LegibilityTest, TheSmallOneStandsRaisedBeforeItsDigitInBothTechniques) {
  std::vector<std::pair<double, double>> places; // from the top digit, by technique
  for (const bool retenues : {false, true}) {
    SCOPED_TRACE(retenues ? "carrying" : "borrowing");
    ÉcranExercice écran(s, horloge, mesure);
    const ProblèmePosé posé{72, 48, 24};
    ouvrir(écran, 23, retenues, &posé);
    ÉlèveRobot robot(écran);
    const Étape petitun = retenues ? Étape::gauchemoinsun : Étape::petitun;
    while (écran.v.étape != petitun)
      ASSERT_EQ(robot.répondre(true), "");
    const Élément boîte = écran.page.Text1[0];
    ASSERT_EQ(robot.répondre(true), "");
    const Élément* un = nullptr;
    for (const Élément& l : écran.page.Label3)
      if (l.visible && l.texte == "1" && std::abs(l.x - boîte.x) < 5)
        un = &l;
    ASSERT_NE(un, nullptr) << "the small 1 stays where it was typed";
    const Élément* deux = nullptr; // the top number's units digit, 2
    for (const Élément& g : écran.page.Image_problème)
      if (g.visible && g.image == premierglyphe + 2 && (!deux || g.y < deux->y))
        deux = &g;
    ASSERT_NE(deux, nullptr);
    EXPECT_LT(un->x + un->largeur / 2, deux->x) << "before the digit";
    EXPECT_LT(un->hauteur, deux->hauteur) << "smaller than the digit";
    EXPECT_LT(un->y + un->hauteur / 2, deux->y + deux->hauteur / 2) << "raised";
    places.emplace_back(un->x - deux->x, un->y - deux->y);
  }
  EXPECT_EQ(places.at(1), places.at(0)) << "carrying writes its small 1 where borrowing does";
}

// The technique's hint ("E = EMPRUNTER", "R = Placer des retenues") is on show while the letter
// is asked, and only then: not while a digit is rewritten, a « 1 » typed or a difference written.
TEST_F(LegibilityTest, TheLetterHintShowsOnlyWhileTheLetterIsAsked) {
  for (const bool retenues : {false, true}) {
    for (const int16 type : {int16{23}, int16{24}}) {
      SCOPED_TRACE(testing::Message() << "type " << type << (retenues ? ", carrying" : ""));
      const std::string indice = retenues ? "R = Placer des retenues" : "E = EMPRUNTER";
      ÉcranExercice écran(s, horloge, mesure);
      ouvrir(écran, type, retenues);
      Constat constat;
      int lettres = 0;
      parcourir(écran, 5, [&] {
        const Élément& ligne = écran.page.Label5;
        const bool montré = ligne.visible && ligne.texte == indice;
        const bool lettre = écran.page.focus >= 0 && écran.v.étape == Étape::lettre;
        lettres += lettre ? 1 : 0;
        if (montré && !lettre)
          constat.noter(écran, "the hint is on show while no letter is asked");
        if (lettre && écran.v.phase != Phase::guidage0 && !montré)
          constat.noter(écran, "the letter is asked without the hint");
      });
      EXPECT_EQ(constat.faute, "");
      EXPECT_GT(lettres, 0);
    }
  }
}

// A wrong digit at level 1 sends the column back to level 0: the digit typed goes from its cell
// while the column is worked apart again.
TEST_F(LegibilityTest, AWrongDigitGoesWhenItsColumnIsReplayed) {
  struct Cas {
    int16 type;
    ProblèmePosé posé;
    Étape chiffre, àcôté; // the digit missed, the side computation of the replay
  };
  for (const Cas& cas : {Cas{20, {57, 68, 125}, Étape::chiffrecolonne, Étape::sommecolonne},
                         Cas{23, {52, 18, 34}, Étape::chiffredifférence, Étape::différenceaide},
                         Cas{26, {46, 7, 322}, Étape::chiffreproduitpartiel, Étape::produitaide}}) {
    SCOPED_TRACE(testing::Message() << "type " << cas.type);
    ÉcranExercice écran(s, horloge, mesure);
    ouvrir(écran, cas.type, false, &cas.posé);
    ÉlèveRobot robot(écran);
    while (écran.v.étape != cas.chiffre)
      ASSERT_EQ(robot.répondre(true), "");
    const Rect cellule = rect(écran.page.Text1[0]);
    ASSERT_EQ(robot.répondre(false), "");
    ASSERT_EQ(écran.v.étape, cas.àcôté);
    for (const ChiffreVu& c : chiffresvus(écran.page))
      EXPECT_FALSE(recouvre(c.place, cellule)) << "the " << c.chiffre << " of " << c.où;
  }
}
