// The lesson driver on single exercises: where a problem is placed, and what a screen closed
// during a wait leaves behind.

#include <gtest/gtest.h>

#include "exercise/driver.h"
#include "exercise_fixture.h"
#include "robot_pupil.h"
#include "session/sequencer.h"

using namespace abaquix;
using abaquix::test::Champs;
using abaquix::test::ÉlèveRobot;

class DriverTest : public test::ExerciceTest {};

// Pictures only: the line starts at column 20 - w \ 2, and at column 1 only when that is negative.
TEST_F(DriverTest, PicturesOnlyStartWhereTheirWidthSays) {
  struct Cas {
    int32 petit, grand; // the two terms, in either order
    int16 champB;
    double x; // of the first picture
  };
  // w = (digits of the sum + both terms) x champB + 6.
  for (const Cas cas : {Cas{3, 4, 2, 16 * 9}, Cas{7, 8, 2, 0}, Cas{16, 17, 1, 0}, Cas{9, 9, 2, 16},
                        Cas{9, 9, 3, 16}}) {
    SCOPED_TRACE(testing::Message() << cas.petit << " + " << cas.grand << ", " << cas.champB);
    Champs c = test::champsdutype(1);
    c.champB = cas.champB;
    c.minimum1 = cas.petit, c.maximum1 = cas.grand;
    c.minimum2 = c.maximum2 = cas.petit + cas.grand;
    leçon(c);
    ÉcranExercice écran(s, horloge, mesure);
    Form_Load(écran);
    ASSERT_EQ(écran.p.résultat, cas.petit + cas.grand);
    EXPECT_DOUBLE_EQ(écran.page.Image_problème[0].x, cas.x);
    EXPECT_EQ(écran.page.focus, 0);
  }
}

// The screen is closed while the page waits after a right answer (the program restarts for the
// next pupil, or the report opens another lesson): the lesson goes no further, and the session
// stays as the close left it.
TEST_F(DriverTest, AScreenClosedDuringAWaitLeavesTheSessionAlone) {
  struct Compteurs {
    int16 avancement, série, pointsobtenus, pointspossibles, rangliste, leçonsfaites;
    std::string progrès;
    bool operator==(const Compteurs&) const = default;
  };
  const auto compteurs = [this] {
    return Compteurs{s.avancement, s.série,        s.pointsobtenus, s.pointspossibles,
                     s.rangliste,  s.leçonsfaites, s.progrès};
  };
  struct Cas {
    const char* nom;
    int16 avancement;
    void (*fermeture)(Session&);
  };
  for (const Cas& cas : {Cas{"restart", 2, [](Session& s) { réinitialiser(s); }},
                         Cas{"another lesson", 7, [](Session& s) { s.leçon = 9; }}}) {
    SCOPED_TRACE(cas.nom);
    leçon(test::champsdutype(4));
    s.avancement = cas.avancement;
    s.pointsobtenus = s.pointspossibles = 21;
    s.série = 1;
    s.leçonsfaites = s.sommenotes = 0;
    s.rangliste = 0;
    s.progrès.assign(tailleprogrès, '#');
    horloge.fermée = false;
    ÉcranExercice écran(s, horloge, mesure);
    ÉlèveRobot robot(écran);
    Form_Load(écran);
    Compteurs àlafermeture;
    horloge.pendant = [&] {
      if (horloge.fermée)
        return;
      cas.fermeture(s);
      horloge.fermée = true;
      àlafermeture = compteurs();
    };
    robot.répondre(true);
    horloge.pendant = nullptr;
    ASSERT_TRUE(horloge.fermée);
    EXPECT_TRUE(compteurs() == àlafermeture);
    EXPECT_FALSE(écran.page.Timer1.actif);
  }
}

// An answer comes for a question no step of the driver owns: a programming error, caught in a
// debug build; a release build asks the exercise's result again, so the pupil keeps a box with
// the focus and the exercise can still be finished.
TEST_F(DriverTest, AnAnswerToAnUnownedStepAsksTheResultAgain) {
  leçon(test::champsdutype(4));
  ÉlèveRobot robot(é);
  Form_Load(é);
  const auto sansmaître = static_cast<Étape>(99);
  EXPECT_DEBUG_DEATH(
      {
        é.v.étape = sansmaître;
        robot.répondre(true);
      },
      "no question owns");
#ifdef NDEBUG
  EXPECT_EQ(é.v.étape, Étape::résultat);
  EXPECT_EQ(é.page.focus, 0);
  EXPECT_TRUE(é.page.Text1[0].visible && é.page.Text1[0].actif);
  EXPECT_TRUE(é.page.Text1[0].texte.empty());
  EXPECT_EQ(é.v.erreurs, 0) << "no error is counted for a question nobody asked";
  robot.répondre(true);
  EXPECT_EQ(é.s.pointspossibles, é.v.valeur) << "the exercise ends on its result";
#endif
}

// A run of successes brings two aircraft at a time from the third: each one due flies in, the
// second after the first, whatever the scenery (parachutists or balloons).
TEST_F(DriverTest, EveryAircraftDueFliesIn) {
  for (const int16 décor : {int16{1}, int16{2}}) {
    SCOPED_TRACE(testing::Message() << "scenery " << décor);
    test::Champs c = test::champsdutype(4);
    c.valeur = 6;
    leçon(c, décor);
    ÉcranExercice écran(s, horloge, mesure);
    ÉlèveRobot robot(écran);
    Form_Load(écran);
    // Without an error: one aircraft, one, then two at a time; a group of four is never overrun.
    for (const int arrivés : {1, 2, 4, 6, 8}) {
      ASSERT_GE(écran.page.focus, 0);
      robot.répondre(true);
      robot.animer();
      for (int i = 0; i < 8; ++i)
        EXPECT_EQ(écran.page.Image_ballon[i].y >= 0, i < arrivés)
            << "aircraft " << i << " after " << arrivés << " due";
      // Those of a group not yet full fly on: each set off from 370 - 87 k (k its place in the
      // group) and took six steps of 10 pixels right and down to the top of the screen.
      for (int i = arrivés / 4 * 4; i < arrivés; ++i)
        EXPECT_DOUBLE_EQ(écran.page.Image_ballon[i].x, 370 - 87 * (i % 4) + 50) << "aircraft " << i;
    }
    EXPECT_TRUE(écran.page.Command1.visible) << "the eighth aircraft ends the lesson";
  }
}

// An exercise whose errors pass its value sends a flying aircraft away, and the run of successes
// starts again: with a value of 1 it is 1 - 6 = -5, so each success brings one aircraft until the
// run reaches 3. From two aircraft, one leaves, and seven successes bring the eight in.
TEST_F(DriverTest, AnAircraftLeavingBreaksTheRunOfSuccesses) {
  Champs c = test::champsdutype(20);
  c.valeur = 1;
  leçon(c, 1, 20);
  s.avancement = 2; // a resumed lesson on a run of five
  s.série = 5;
  s.pointsobtenus = s.pointspossibles = 2;
  s.progrès.assign(tailleprogrès, '#');
  ÉlèveRobot robot(é);
  // Two wrong digits in the first exercise: at level 1, then in its replay at level 0.
  robot.planintermédiaire = [](int exercice, int essai) { return exercice > 1 || essai >= 2; };
  Form_Load(é);
  ASSERT_EQ(robot.finir(ÉlèveRobot::toujoursjuste), "");
  ASSERT_FALSE(robot.exercices.empty());
  EXPECT_EQ(robot.exercices.front().erreurs, 2);
  EXPECT_EQ(robot.exercices.size(), 8u);
}
