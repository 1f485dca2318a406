// Whole lessons played by the robot pupil with the test clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>

#include "exercise/driver.h"
#include "exercise/rewards.h"
#include "exercise_fixture.h"
#include "expected_marks.h"
#include "files/lessons.h"
#include "files/student.h"
#include "lesson_fields.h"
#include "lessons_fixture.h"
#include "new_student_file.h"
#include "robot_pupil.h"
#include "session/sequencer.h"
#include "temp_folder.h"

using namespace abaquix;
using abaquix::test::Champs;
using abaquix::test::champsdutype;
using abaquix::test::exercicessanserreur;
using abaquix::test::faitsdestables;
using abaquix::test::note;
using abaquix::test::ÉlèveRobot;

namespace {

// The sequencer closes the identification screen before anything else.
bool séquenceurappelé(const std::vector<std::string>& appels) {
  return std::find(appels.begin(), appels.end(), "fermer identification") != appels.end();
}

} // namespace

// The table facts are loaded after the parent's set-up because table lessons, such as type 15,
// draw their problems from the session's blocks; with empty blocks they would have none to ask.
class LessonRobotTest : public test::ExerciceTest {
protected:
  void SetUp() override {
    ExerciceTest::SetUp();
    test::chargerfaits(s);
  }

  // Gives the mark of the current lesson back from its character. The cast matters where char is
  // signed: 100 is stored as 148, which would otherwise read as -108 and give -156.
  int marque() const { return static_cast<unsigned char>(s.progrès[s.leçon - 1]) - 48; }
};

TEST_F(LessonRobotTest, APupilWhoNeverErrsFinishesEveryTypeWith100) {
  for (int16 type = 1; type <= 18; ++type) {
    // The worth decides how many exercises a faultless lesson takes: 7 when worth 3, but 5 when
    // worth 6, because aircraft then start coming in pairs sooner.
    for (const int16 valeur : {1, 3, 6}) {
      SCOPED_TRACE(testing::Message() << "type " << type << ", worth " << valeur);
      Champs c = champsdutype(type);
      c.valeur = valeur;
      leçon(c, static_cast<int16>(type % 2 + 1), static_cast<int16>(type));
      // A finished lesson moves the rank on by one, so it goes back to 0 before each run for the
      // check on 1 below to hold.
      s.rangliste = 0;
      ÉcranExercice écran(s, horloge, mesure);
      ÉlèveRobot robot(écran);
      Form_Load(écran);
      ASSERT_EQ(robot.finir(ÉlèveRobot::toujoursjuste), "");
      EXPECT_EQ(marque(), 100);
      EXPECT_EQ(static_cast<int>(robot.exercices.size()), exercicessanserreur(valeur));
      EXPECT_EQ(s.rangliste, 1);
      // Aircraft and possible points are cleared once the mark is given; left in place, they would
      // make the following lesson look like a resumed one.
      EXPECT_EQ(s.avancement, 0);
      EXPECT_EQ(s.pointspossibles, 0);
      EXPECT_TRUE(écran.page.Label2.visible);
      EXPECT_EQ(écran.page.Label2.texte,
                "Fin de la le\xE7on " + std::to_string(type) + "\r\n\r\nTu as obtenu 100 sur 100.");
    }
  }
}

TEST_F(LessonRobotTest, ACompositeLessonTakesItsPartsInTurn) {
  // Type 0 in entry 0 makes the lesson composite; its four parts are in entries 1 to 4 and carry
  // the real types.
  s.fiches[0].typeleçon = 0;
  const int16 types[] = {4, 8, 13, 16};
  for (int partie = 1; partie <= 4; ++partie)
    mettrepartie(partie, champsdutype(types[partie - 1]));
  s.fiches[1].valeur = 6;
  s.leçon = 40;
  s.partie = 0;
  s.décorleçon = 2;
  ÉlèveRobot robot(é);
  Form_Load(é);
  // The plan gets the exercise counted from 1 and the attempt counted from 0, and returns true for
  // a right answer. Here the second exercise is missed once and then answered correctly.
  ASSERT_EQ(robot.finir([](int exercice, int essai) { return exercice != 2 || essai > 0; }), "");
  // Five exercises are needed to see the turn come round: the fifth, at k = 4, must be of type 4
  // again like the first.
  ASSERT_GE(robot.exercices.size(), 5u);
  for (std::size_t k = 0; k < robot.exercices.size(); ++k)
    EXPECT_EQ(robot.exercices[k].typeleçon, types[k % 4]) << "exercise " << k + 1;
  EXPECT_EQ(robot.exercices[1].erreurs, 1) << "a wrong answer moves to the next part all the same";
  EXPECT_EQ(marque(), note(robot.exercices));
}

TEST_F(LessonRobotTest, PlannedErrorsGiveTheMarkOfTheirPoints) {
  struct Cas {
    int16 type, valeur;
    std::map<int, int> fautes; // exercise -> wrong answers before the right one
  };
  // {3, 2} means that exercise 3 gets wrong answers at attempts 0 and 1 and the right one at
  // attempt 2. Exercises absent from the map are answered correctly at once.
  for (const Cas& cas : {Cas{4, 3, {{2, 1}, {3, 2}}}, Cas{10, 2, {{1, 1}, {5, 3}}},
                         Cas{12, 3, {{1, 2}}}, Cas{15, 2, {{2, 1}, {3, 1}}}, Cas{17, 4, {{1, 1}}},
                         Cas{18, 4, {{2, 2}}}, Cas{6, 3, {{1, 3}}}}) {
    SCOPED_TRACE(testing::Message() << "type " << cas.type);
    Champs c = champsdutype(cas.type);
    c.valeur = cas.valeur;
    leçon(c, 1, cas.type);
    ÉcranExercice écran(s, horloge, mesure);
    ÉlèveRobot robot(écran);
    Form_Load(écran);
    ASSERT_EQ(robot.finir([&](int exercice, int essai) {
      const auto faute = cas.fautes.find(exercice);
      return faute == cas.fautes.end() || essai >= faute->second;
    }),
              "");
    for (const auto& [exercice, fautes] : cas.fautes)
      EXPECT_EQ(robot.exercices[exercice - 1].erreurs, fautes) << "exercise " << exercice;
    EXPECT_EQ(marque(), note(robot.exercices));
    // Guards against an expected mark and a real one that agree on 100 because the planned errors
    // cost nothing.
    EXPECT_LT(marque(), 100);
  }
}

TEST_F(LessonRobotTest, TheMarkIsRoundedHalfToEven) {
  struct Cas {
    int16 obtenus, possibles, note;
  };
  // One more right answer worth 1 ends each lesson. 4 of 7 becomes 5 of 8, or 62.5, which goes
  // down to the even 62; 6 of 7 becomes 7 of 8, or 87.5, which goes up to the even 88. The last
  // case ends with 1 of 1.
  for (const Cas cas : {Cas{4, 7, 62}, Cas{6, 7, 88}, Cas{0, 0, 100}}) {
    Champs c = champsdutype(4);
    c.valeur = 1;
    leçon(c);
    // Seven of the eight aircraft are already there, so a single exercise completes the lesson.
    s.avancement = 7;
    s.pointsobtenus = cas.obtenus;
    s.pointspossibles = cas.possibles;
    s.série = 3;
    s.sommenotes = 0;
    ÉcranExercice écran(s, horloge, mesure);
    ÉlèveRobot robot(écran);
    Form_Load(écran);
    ASSERT_EQ(robot.finir(ÉlèveRobot::toujoursjuste), "");
    EXPECT_EQ(robot.exercices.size(), 1u) << "the resumed lesson needed one more aircraft";
    EXPECT_EQ(marque(), cas.note) << cas.obtenus + 1 << " of " << cas.possibles + 1;
    EXPECT_EQ(s.sommenotes, cas.note);
  }
}

TEST_F(LessonRobotTest, AircraftComeOneThenTwoWithoutOverrunningAGroup) {
  struct Cas {
    int16 valeur;
    std::vector<int16> avancements; // before each exercise
  };
  // Worth 5 shows the limit of a group: the step from 3 goes to 4 and not to 5, and pairs begin
  // with the second group. The count after the last exercise is not in the list, as the lesson is
  // over by then.
  for (const Cas& cas :
       {Cas{6, {0, 1, 2, 4, 6}}, Cas{5, {0, 1, 2, 3, 4, 6}}, Cas{3, {0, 1, 2, 3, 4, 5, 7}}}) {
    Champs c = champsdutype(2);
    c.valeur = cas.valeur;
    leçon(c);
    ÉcranExercice écran(s, horloge, mesure);
    ÉlèveRobot robot(écran);
    std::vector<int16> vus;
    Form_Load(écran);
    ASSERT_EQ(robot.finir([&](int exercice, int) {
      // The plan runs before the answer is given, so the count read here is the one the exercise
      // started with. The size test keeps one value per exercise even if an exercise were
      // attempted again.
      if (static_cast<int>(vus.size()) < exercice)
        vus.push_back(s.avancement);
      return true;
    }),
              "");
    EXPECT_EQ(vus, cas.avancements) << "worth " << cas.valeur;
  }
}

TEST_F(LessonRobotTest, TooManyErrorsSendAFlyingAircraftAwayButNeverALandedOne) {
  struct Cas {
    int16 avancement, après;
    int fautes; // worth 1: the cloud goes at the second
  };
  // With 3 or 6 aircraft the last one is still flying and is lost at the second error. With 4 the
  // whole group has landed, so nothing leaves. A single error costs the point but no aircraft.
  for (const Cas cas : {Cas{3, 2, 2}, Cas{4, 4, 2}, Cas{6, 5, 2}, Cas{3, 3, 1}}) {
    Champs c = champsdutype(4);
    c.valeur = 1;
    leçon(c);
    s.avancement = cas.avancement;
    s.pointsobtenus = 1; // a resumed lesson
    s.pointspossibles = 1;
    ÉcranExercice écran(s, horloge, mesure);
    ÉlèveRobot robot(écran);
    Form_Load(écran);
    for (int faute = 0; faute < cas.fautes; ++faute)
      ASSERT_EQ(robot.répondre(false), "");
    EXPECT_EQ(écran.v.erreurs, cas.fautes);
    EXPECT_EQ(écran.page.Label1.visible, cas.fautes < 2) << "the cloud goes past its points";
    ASSERT_EQ(robot.répondre(true), "");
    EXPECT_EQ(s.avancement, cas.après);
    // The departure timer starts with the right answer that ends the exercise, and just when the
    // count has gone down.
    EXPECT_EQ(écran.page.Timer3.actif, cas.après < cas.avancement);
    robot.animer();
    if (cas.après < cas.avancement) {
      EXPECT_LE(écran.page.Image_ballon[cas.après].y, -70) << "it has left";
    }
    EXPECT_EQ(s.pointspossibles, 2);
    // The exercise adds its point to the possible ones but none to those obtained, in the
    // one-error case too: a problem worth 1 has nothing left after one mistake.
    EXPECT_EQ(s.pointsobtenus, 1);
    EXPECT_GE(écran.page.focus, 0) << "the next exercise is on";
  }
}

TEST_F(LessonRobotTest, ParachutistsAndBalloonsLandAtTheirPlaces) {
  for (const int16 décor : {1, 2, 7}) {
    Champs c = champsdutype(4);
    c.valeur = 6;
    leçon(c, décor);
    ÉcranExercice écran(s, horloge, mesure);
    ÉlèveRobot robot(écran);
    Form_Load(écran);
    ASSERT_EQ(robot.finir(ÉlèveRobot::toujoursjuste), "") << "decor " << décor;
    // Scenery 1 drops parachutists from the aircraft; sceneries 2 and 7 bring the balloons
    // themselves down. The landed picture to check is therefore a different one, with its own
    // height.
    const bool parachutistes = décor == 1;
    for (int i = 0; i < 8; ++i) {
      const Élément& posé = parachutistes ? écran.page.Image_parach[i] : écran.page.Image_ballon[i];
      EXPECT_TRUE(posé.visible);
      EXPECT_DOUBLE_EQ(posé.x, atterrissagex(écran, i)) << i;
      EXPECT_DOUBLE_EQ(posé.y, parachutistes ? 335 : 373) << i;
      if (parachutistes) {
        EXPECT_EQ(posé.image, 5);
        EXPECT_EQ(écran.page.Image_ballon[i].image, 1) << "the aircraft has dropped its load";
      }
    }
    EXPECT_EQ(écran.v.thème, 2) << "five reward animations take the theme round and on to 2";
  }
}

// The paths and the landing places in figures: aircraft k of a group comes down diagonally from
// (370 - 87k, -50) to (420 - 87k, 0) in six ticks; a leaving one climbs from 5 right of its place
// and y = -5 in fourteen ticks; balloons land at x = 571, 441, 203, 73 and 506, 376, 138, 8 at
// y = 373; parachutists 16 further left at y = 335, the first kept inside the 638-pixel page.
TEST_F(LessonRobotTest, AircraftFlyTheirPathsAndLandAtTheMarks) {
  using Positions = std::vector<std::pair<double, double>>;
  // Calls the timer's handler by hand until it switches its own timer off, noting the aircraft
  // after each tick. The first point is thus the position after the first tick, not the one before
  // it.
  const auto suivre = [](ÉcranExercice& écran, Minuterie& minuterie, void (*tic)(ÉcranExercice&),
                         int avion) {
    Positions vues;
    while (minuterie.actif) {
      tic(écran);
      vues.emplace_back(écran.page.Image_ballon[avion].x, écran.page.Image_ballon[avion].y);
    }
    return vues;
  };
  // Builds the expected straight path, starting point included: six ticks of 10 from (283, -50)
  // end at (333, 0), which is the arrival of aircraft 1.
  const auto droite = [](double x, double y, double dx, double dy, int tics) {
    Positions points;
    for (int t = 0; t < tics; ++t)
      points.emplace_back(x + dx * t, y + dy * t);
    return points;
  };
  {
    Champs c = champsdutype(4);
    c.valeur = 6;
    leçon(c, 1);
    ÉcranExercice écran(s, horloge, mesure);
    ÉlèveRobot robot(écran);
    Form_Load(écran);
    // The first two exercises bring one aircraft each even at worth 6, so following a single
    // picture per answer is enough; the third would bring two.
    for (int avion = 0; avion < 2; ++avion) {
      ASSERT_EQ(robot.répondre(true), "");
      EXPECT_EQ(suivre(écran, écran.page.Timer1, Timer1_Timer, avion),
                droite(370 - 87 * avion, -50, 10, 10, 6))
          << "aircraft " << avion;
    }
  }
  {
    Champs c = champsdutype(4);
    c.valeur = 1;
    leçon(c);
    s.avancement = 3; // a resumed lesson: three aircraft in flight
    s.pointsobtenus = s.pointspossibles = 3;
    ÉcranExercice écran(s, horloge, mesure);
    ÉlèveRobot robot(écran);
    Form_Load(écran);
    EXPECT_DOUBLE_EQ(écran.page.Image_ballon[2].x, 420 - 87 * 2);
    ASSERT_EQ(robot.répondre(false), "");
    ASSERT_EQ(robot.répondre(false), "");
    ASSERT_EQ(robot.répondre(true), "");
    // Aircraft 2 rests at 420 - 174 = 246, so its departure begins at (251, -5) and its fourteenth
    // point is (316, -70).
    EXPECT_EQ(suivre(écran, écran.page.Timer3, Timer3_Timer, 2),
              droite(420 - 87 * 2 + 5, -5, 5, -5, 14));
  }
  struct Cas {
    int16 décor;
    std::array<double, 8> x;
    double y;
  };
  // Parachutist 1 lands at 441 - 16 = 425. The first would be at 571 - 16 = 555 but is held at 549
  // by the right edge, while the last may start at -8, left of the page.
  for (const Cas& cas : {Cas{2, {571, 441, 203, 73, 506, 376, 138, 8}, 373},
                         Cas{1, {549, 425, 187, 57, 490, 360, 122, -8}, 335}}) {
    Champs c = champsdutype(4);
    c.valeur = 6;
    leçon(c, cas.décor);
    ÉcranExercice écran(s, horloge, mesure);
    ÉlèveRobot robot(écran);
    Form_Load(écran);
    ASSERT_EQ(robot.finir(ÉlèveRobot::toujoursjuste), "");
    for (int i = 0; i < 8; ++i) {
      const Élément& posé =
          cas.décor == 1 ? écran.page.Image_parach[i] : écran.page.Image_ballon[i];
      EXPECT_EQ(std::make_pair(posé.x, posé.y), std::make_pair(cas.x[i], cas.y))
          << "decor " << cas.décor << ", aircraft " << i;
      EXPECT_LE(posé.droite(), écran.page.largeur) << "inside the page";
    }
  }
}

TEST_F(LessonRobotTest, TheFourthAircraftDropsItsGroupOnceEveryCanopyIsOpen) {
  Champs c = champsdutype(4);
  c.valeur = 5;
  leçon(c, 1);
  // Three aircraft and 15 points match three faultless exercises worth 5. The run of 2 would bring
  // a pair next, which is what makes the limit of the group visible.
  s.avancement = 3;
  s.série = 2;
  s.pointsobtenus = s.pointspossibles = 15; // a resumed lesson keeps its run
  ÉlèveRobot robot(é);
  Form_Load(é);
  robot.répondre(true);
  EXPECT_EQ(s.avancement, 4) << "two were due, but a group holds four";
  // The arrival timer is run alone here, since letting the robot play all animations would hide
  // the moment when the descent takes over.
  while (é.page.Timer1.actif)
    Timer1_Timer(é);
  EXPECT_EQ(avionsenplace(é), 4);
  ASSERT_TRUE(é.page.Timer2.actif) << "the descent starts at once";
  std::array<double, 4> avions{};
  for (int i = 0; i < 4; ++i)
    avions[i] = é.page.Image_ballon[i].x;
  // The count of open canopies must reach four before the aircraft move again. Their x is compared
  // with the positions saved above at each tick, so an early start of even one pixel fails.
  while (é.vol.ouverts <= 3) {
    Timer2_Timer(é);
    for (int i = 0; i < 4; ++i) {
      EXPECT_DOUBLE_EQ(é.page.Image_ballon[i].x, avions[i]) << "the aircraft wait for the jump";
      EXPECT_LE(é.page.Image_parach[i].y, 55) << "nobody comes down before the four have jumped";
    }
  }
  Timer2_Timer(é);
  EXPECT_DOUBLE_EQ(é.page.Image_ballon[0].x, avions[0] + 8) << "then the aircraft fly on";
  robot.animer();
  EXPECT_GE(é.page.focus, 0) << "the next exercise";
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(é.page.Image_parach[i].image, 5);
}

TEST_F(LessonRobotTest, AnInterruptedLessonResumesWithItsAircraft) {
  Champs c = champsdutype(2);
  c.valeur = 6;
  leçon(c, 1);
  {
    // The inner block destroys the first screen in the middle of an animation. What the second
    // screen shows can then come from the session alone.
    ÉcranExercice écran(s, horloge, mesure);
    ÉlèveRobot robot(écran);
    Form_Load(écran);
    for (int i = 0; i < 3; ++i) {
      robot.répondre(true);
      robot.animer();
    }
    robot.répondre(true); // the screen closes during the arrival of the fifth and sixth
  }
  // Four right answers give 1, 2, 4 and then 6 aircraft, and 4 x 6 = 24 points. The count is
  // stored when the answer is given, not when the animation ends.
  EXPECT_EQ(s.avancement, 6);
  EXPECT_EQ(s.pointsobtenus, 24);
  EXPECT_EQ(s.rangliste, 0) << "the lesson keeps its place in the list";

  ÉcranExercice repris(s, horloge, mesure);
  ÉlèveRobot robot(repris);
  Form_Load(repris);
  EXPECT_TRUE(repris.page.Image_parach[3].visible) << "the first group is on the ground";
  EXPECT_DOUBLE_EQ(repris.page.Image_ballon[5].y, 0) << "the aircraft earned are in the air";
  ASSERT_EQ(robot.finir(ÉlèveRobot::toujoursjuste), "");
  // Six aircraft are there and the next right answer brings the last two, so one exercise finishes
  // the lesson.
  EXPECT_EQ(robot.exercices.size(), 1u);
  EXPECT_EQ(marque(), 100);
}

// Fields no problem can satisfy: the lesson is passed over as the sequencer passes over a
// missing one, by a step taken once the driver has returned.
TEST_F(LessonRobotTest, ALessonNoProblemCanSatisfyIsPassedOver) {
  // A minimum of 9 above a maximum of 5 leaves no number to draw, and a divisor range of 0 to 0
  // leaves no division to ask.
  Champs àlenvers = champsdutype(4);
  àlenvers.minimum1 = 9, àlenvers.maximum1 = 5;
  Champs diviseurnul = champsdutype(7);
  diviseurnul.minimum2 = diviseurnul.maximum2 = 0;
  struct Cas {
    const char* nom;
    Champs champs;
    bool composée; // its second part is a table type, whose facts a composite lesson lacks
    bool reprise;
  };
  for (const Cas& cas : {Cas{"first range upside down", àlenvers, false, false},
                         Cas{"divisor range 0, in a retake", diviseurnul, false, true},
                         Cas{"composite lesson with a table part", champsdutype(4), true, false}}) {
    SCOPED_TRACE(cas.nom);
    leçon(cas.champs, 1, 9);
    if (cas.composée) {
      s.fiches[0].typeleçon = 0;
      for (int partie = 1; partie <= 4; ++partie)
        mettrepartie(partie, champsdutype(partie == 2 ? 15 : 4));
      // The facts loaded by the fixture are emptied, so part 2, a table type, finds no problem
      // after part 1 has been answered normally.
      s.blocstables.fill({});
    }
    // The lesson stands in one of two lists, the chosen lessons or the retakes. The flag tells
    // which rank has to move on, and the other must stay at 0.
    s.listeleçons = cas.reprise ? "" : "009";
    s.listereprises = cas.reprise ? "009" : "";
    s.repriseencours = cas.reprise ? vrai : faux;
    s.rangliste = s.rangreprises = 0;
    s.avancement = 2; // a resumed lesson: its counters go
    s.pointsobtenus = s.pointspossibles = 6;
    const std::string progrès = s.progrès;
    écrans.appels.clear();
    ÉcranExercice écran(s, horloge, mesure);
    ÉlèveRobot robot(écran);
    Form_Load(écran);
    // The failure comes later in a composite lesson: the first part has to be answered and its
    // animation played before the second part is tried.
    if (cas.composée) {
      ASSERT_GE(écran.page.focus, 0) << "the first part has its problem";
      robot.répondre(true);
      robot.animer();
    }
    EXPECT_TRUE(écran.page.passage.actif);
    EXPECT_LT(écran.page.focus, 0) << "nothing is asked";
    EXPECT_FALSE(séquenceurappelé(écrans.appels)) << "the driver leaves the sequencer to the step";
    EXPECT_EQ(s.rangliste, cas.reprise ? 0 : 1);
    EXPECT_EQ(s.rangreprises, cas.reprise ? 1 : 0);
    EXPECT_EQ(s.avancement, 0);
    EXPECT_EQ(s.pointsobtenus, 0);
    EXPECT_EQ(s.pointspossibles, 0);
    EXPECT_EQ(s.progrès, progrès) << "no mark";

    // Clearing the calls separates those made by the step from those made during the load. The
    // list has one lesson, so the sequencer ends by opening the identification screen.
    écrans.appels.clear();
    passage_Timer(écran);
    EXPECT_FALSE(écran.page.passage.actif);
    ASSERT_FALSE(écrans.appels.empty());
    EXPECT_EQ(écrans.appels.front(), "fermer exercice");
    EXPECT_EQ(écrans.appels[écrans.appels.size() - 2], "ouvrir identification")
        << "the sequencer went on, to the list's end";
  }
}

// The sequencer opens the lessons of a lessons file one after the other.
class SequencedLessonsTest : public LessonRobotTest {
protected:
  // Holds the lessons file for the life of the test; the session's program folder points to it, so
  // the sequencer reads these lessons.
  test::DossierTemporaire dossier;

  // Every lesson in scenery 1 unless `décors` says otherwise.
  void écrirefichier(const std::map<int, Champs>& leçons, const std::map<int, long>& décors = {}) {
    std::string contenu = faitsdestables();
    for (int n = 1; n <= 400; ++n) {
      // Lessons not in the map are written too, as default records. The file has 400 records in
      // order after the table facts, so leaving one out would shift the lessons that follow.
      FicheLeçon e;
      const auto trouvée = leçons.find(n);
      if (trouvée != leçons.end()) {
        e = trouvée->second;
        e.décor = static_cast<int16>(décors.contains(n) ? décors.at(n) : 1);
      }
      contenu += test::enregistrement(e);
    }
    dossier.écrire(nomfichierleçons, contenu);
    s.dossierprogramme = dossier.texte();
  }
};

TEST_F(SequencedLessonsTest, ContinuerGivesTheNextLessonUntilTheListIsDone) {
  écrirefichier({{1, champsdutype(3)}, {2, champsdutype(15)}, {3, champsdutype(14)}});
  s.listeleçons = "001002003";
  s.rangliste = 0;
  s.séquence = 2;
  s.nom = "Durand";
  leçonsuivante(s);
  // Each turn first checks that the sequencer has just opened the exercise screen for lesson n,
  // then plays it; the click at the end asks for the following lesson or, after the third, for the
  // closing message.
  for (int n = 1; n <= 3; ++n) {
    ASSERT_EQ(écrans.appels.back(), "mosa\xEFque");
    ASSERT_EQ(écrans.appels[écrans.appels.size() - 2], "ouvrir exercice");
    ASSERT_EQ(s.leçon, n);
    ÉcranExercice écran(s, horloge, mesure);
    ÉlèveRobot robot(écran);
    Form_Load(écran);
    ASSERT_EQ(robot.finir(ÉlèveRobot::toujoursjuste), "");
    Command1_Click(écran);
  }
  // A mark of 100 is stored as 48 + 100 = 148.
  EXPECT_EQ(s.progrès.substr(0, 3), std::string(3, static_cast<char>(148)));
  EXPECT_EQ(s.leçonsfaites, 3);
  ASSERT_FALSE(écrans.messages.empty());
  EXPECT_EQ(écrans.messages.back().texte, "Tu as termin\xE9 les le\xE7ons choisies.");
}

TEST_F(SequencedLessonsTest, LessonsWithoutProblemsGiveWayToTheNextOneByOne) {
  Champs àlenvers = champsdutype(2);
  àlenvers.minimum1 = 9, àlenvers.maximum1 = 5;
  Champs diviseurnul = champsdutype(6);
  diviseurnul.minimum2 = diviseurnul.maximum2 = 0;
  écrirefichier({{1, àlenvers}, {2, diviseurnul}, {3, àlenvers}, {4, champsdutype(11)}});
  s.listeleçons = "001002003004";
  s.rangliste = 0;
  s.nom = "Durand";
  leçonsuivante(s);
  // A load without a possible problem just arms the step, and the step's tick opens the following
  // lesson. Three bad lessons in a row thus go by one at a time instead of nesting one load inside
  // another.
  for (int n = 1; n <= 3; ++n) {
    ASSERT_EQ(s.leçon, n);
    ÉcranExercice écran(s, horloge, mesure);
    écrans.appels.clear();
    Form_Load(écran);
    ASSERT_TRUE(écran.page.passage.actif);
    EXPECT_FALSE(séquenceurappelé(écrans.appels)) << "no screen opened from inside the load";
    passage_Timer(écran);
    EXPECT_EQ(écrans.appels[écrans.appels.size() - 2], "ouvrir exercice");
  }
  ASSERT_EQ(s.leçon, 4);
  EXPECT_EQ(s.rangliste, 3);
  ÉcranExercice écran(s, horloge, mesure);
  ÉlèveRobot robot(écran);
  Form_Load(écran);
  ASSERT_EQ(robot.finir(ÉlèveRobot::toujoursjuste), "");
  // The lessons passed over keep their '#', so they still count as not done, and the fourth alone
  // receives a mark.
  EXPECT_EQ(s.progrès.substr(0, 4), std::string("###") + static_cast<char>(148));
}

// Counters no lesson of the exercise screen holds, read from a student file or left by a tables
// game the sequencer passed over, end in a normal lesson with a mark of 0 to 100 and a student
// file that reads back.
TEST_F(SequencedLessonsTest, CountersOutOfRangeEndInANormalLesson) {
  struct Cas {
    const char* nom;
    int16 obtenus, possibles, avancement;
    bool tablesécartées; // the list starts with a tables game the share drops
    int exercices, note;
  };
  // Worth 3: a fresh lesson takes 7 exercises without error (aircraft 1, 2, 3, 4, 5, 7, 9).
  for (const Cas& cas : {Cas{"every aircraft landed", 12, 14, 8, false, 1, 88},
                         Cas{"a tables game's 30 bricks", 12, 14, 30, false, 7, 100},
                         Cas{"bricks left by a dropped tables game", 40, 50, 30, true, 7, 100},
                         Cas{"a negative count", 12, 14, -1, false, 7, 100},
                         Cas{"points above the possible ones", 221, 100, 2, false, 7, 100},
                         Cas{"negative points", -5, 3, 2, false, 7, 100}}) {
    SCOPED_TRACE(cas.nom);
    Champs c = champsdutype(4);
    c.valeur = 3;
    // Lesson 24 is put in scenery 3, which makes it the tables game that the last-but-two case
    // places at the head of the list.
    écrirefichier({{1, c}, {24, champsdutype(4)}}, {{24, 3}});
    std::vector<std::string> lignes;
    std::string fichier =
        test::fichiernouveau("Elisa", "Dupont", 0, cas.tablesécartées ? "024001" : "001");
    // Splits the file into lines so that single counters can be replaced. Each line must end with
    // CR LF to be kept, and the same ending is put back when the file is joined again.
    for (std::size_t début = 0, fin; (fin = fichier.find("\r\n", début)) != std::string::npos;
         début = fin + 2)
      lignes.push_back(fichier.substr(début, fin - début));
    // Indexes count from 0: the points obtained and possible are the eighth and ninth lines, and
    // the aircraft count is the twelfth.
    lignes[7] = std::to_string(cas.obtenus);
    lignes[8] = std::to_string(cas.possibles);
    lignes[11] = std::to_string(cas.avancement);
    fichier.clear();
    for (const std::string& ligne : lignes)
      fichier += ligne + "\r\n";
    dossier.écrire("ELISADUP.EGL", fichier);
    s.conserverchoix = vrai;
    ASSERT_EQ(lireélève(s, dossier.chemin("ELISADUP.EGL"), faux), 0);
    s.fichierélève = dossier.chemin("ELISADUP.EGL");
    s.sauvegarde = vrai;
    s.partdestables = cas.tablesécartées ? 2 : 0;
    leçonsuivante(s);
    ASSERT_EQ(s.leçon, 1);

    ÉcranExercice écran(s, horloge, mesure);
    ÉlèveRobot robot(écran);
    Form_Load(écran);
    ASSERT_EQ(robot.finir(ÉlèveRobot::toujoursjuste), "");
    EXPECT_EQ(static_cast<int>(robot.exercices.size()), cas.exercices);
    EXPECT_EQ(écran.page.Label2.texte,
              "Fin de la le\xE7on 1\r\n\r\nTu as obtenu " + std::to_string(cas.note) + " sur 100.");
    EXPECT_EQ(marque(), cas.note);
    Command1_Click(écran);
    // Reading the file again replaces what the session holds, so the mark checked next is the one
    // that was written to disk.
    ASSERT_EQ(lireélève(s, s.fichierélève, faux), 0) << "the student file reads back";
    EXPECT_EQ(marque(), cas.note);
  }
}

// Every lesson of the shipped lessons file that the exercise screen gives, types 1 to 18 and
// the composite lessons made of them: played without error, then with two wrong answers.
TEST_F(SequencedLessonsTest, EveryShippedLessonCanBeFinished) {
  // The build puts the lessons file there before the tests run: without it nothing was checked.
  ASSERT_TRUE(test::surleçonslivrées(s)) << "no shipped lessons file in " << s.dossierprogramme;
  // Exercise 2 fails at attempts 0 and 1 and succeeds at attempt 2; the other exercises are right
  // at once.
  const ÉlèveRobot::Plan deuxfautes = [](int exercice, int essai) {
    return exercice != 2 || essai >= 2;
  };
  int jouées = 0;
  for (int16 n = 1; n <= 400; ++n) {
    SCOPED_TRACE(testing::Message() << "lesson " << n);
    for (const bool fautes : {false, true}) {
      // A lesson that cannot be opened for the robot is left out of both passes, with and without
      // errors.
      if (!test::ouvrirpourlerobot(s, écrans, n))
        break;
      ÉcranExercice écran(s, horloge, mesure);
      ÉlèveRobot robot(écran);
      Form_Load(écran);
      ASSERT_EQ(robot.finir(fautes ? deuxfautes : ÉlèveRobot::toujoursjuste), "");
      EXPECT_EQ(marque(), note(robot.exercices));
      if (!fautes) {
        EXPECT_EQ(marque(), 100);
        // The number of exercises follows from the worth of the first one played, which in a
        // composite lesson is that of its first part.
        EXPECT_EQ(static_cast<int>(robot.exercices.size()),
                  exercicessanserreur(robot.exercices.front().valeur));
        ++jouées;
      } else {
        EXPECT_EQ(robot.exercices[1].erreurs, 2);
      }
    }
  }
  // If no lesson could be opened the loop would pass without checking anything; this makes such a
  // run fail.
  EXPECT_GT(jouées, 0);
}
