// The journal's entries from real lesson ends: lessons and tables games played to their mark by
// the robot pupils with the test clock, whose time the session's clock follows.

#include <gtest/gtest.h>

#include <map>

#include "exercise/driver.h"
#include "exercise_fixture.h"
#include "expected_marks.h"
#include "journal_fixture.h"
#include "robot_pupil.h"
#include "tables_fixture.h"
#include "temp_folder.h"

using namespace abaquix;
using abaquix::test::RobotTables;
using abaquix::test::ÉlèveRobot;

namespace {

// The clock starts at 14:30 so that the simulated minutes stay on 4 March, the date each entry is
// checked against; a start close to midnight could push a lesson's end into the next day.
const auto début = test::instantlocal({2026, 3, 4}, 14, 30);

// The pupil MARIE DUPONT with a file in `dossier`, and a session clock that runs with the test
// clock's waits.
void inscrire(Session& s, const test::DossierTemporaire& dossier, const HorlogeImmédiate& h) {
  s.prénom = "MARIE";
  s.nom = "DUPONT";
  s.fichierélève = dossier.chemin("MARCYDUP.EGL");
  s.sauvegarde = vrai;
  // The lambda holds `h` by reference, so the test clock must outlive each use of the session's
  // clock. The elapsed seconds are a double, which the system clock's whole ticks take only
  // through an explicit cast.
  s.maintenant = [&h] {
    return début + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                       std::chrono::duration<double>(h.écoulé));
  };
}

// An exercise yields its value less one point per error, never below zero: worth 3, it gives 2
// after one error and 0 after four.
long obtenus(const std::vector<ÉlèveRobot::ExerciceFait>& faits) {
  long points = 0;
  for (const auto& fait : faits)
    points += std::max(0, fait.valeur - fait.erreurs);
  return points;
}

long possibles(const std::vector<ÉlèveRobot::ExerciceFait>& faits) {
  long points = 0;
  for (const auto& fait : faits)
    points += fait.valeur;
  return points;
}

} // namespace

class JournalLessonTest : public test::ExerciceTest {
protected:
  test::DossierTemporaire dossier;
};

TEST_F(JournalLessonTest, EveryFinishedLessonAddsItsMarkPointsAndTime) {
  inscrire(s, dossier, horloge);
  // Number of missed tries by exercise: the plan below answers wrong while `essai` is under 1 in
  // exercise 2 and under 2 in exercise 3, and right elsewhere. These misses are what keeps each
  // mark under 100.
  const std::map<int, int> fautes = {{2, 1}, {3, 2}};
  std::vector<EntréeJournal> attendues;
  for (const int16 type : {4, 12, 17}) {
    SCOPED_TRACE(testing::Message() << "type " << type);
    test::Champs c = test::champsdutype(type);
    c.valeur = 3;
    leçon(c, 1, static_cast<int16>(20 + type));
    s.rangliste = 0;
    // The test clock runs on through the three lessons, so each one's time is a difference from
    // its own start.
    const double avant = horloge.écoulé;
    // The lesson is loaded directly, without the sequencer, so its opening time has to be set here
    // before the robot plays.
    s.débutleçon = s.maintenant();
    ÉcranExercice écran(s, horloge, mesure);
    ÉlèveRobot robot(écran);
    Form_Load(écran);
    ASSERT_EQ(robot.finir([&](int exercice, int essai) {
      const auto faute = fautes.find(exercice);
      return faute == fautes.end() || essai >= faute->second;
    }),
              "");
    EntréeJournal e;
    e.leçon = 20 + type;
    e.note = test::note(robot.exercices);
    e.obtenus = static_cast<int>(obtenus(robot.exercices));
    e.possibles = static_cast<int>(possibles(robot.exercices));
    // The cast drops the fraction, 60.6 s becoming 60, hence the tolerance of one second when the
    // entries are compared.
    e.secondes = static_cast<int>(horloge.écoulé - avant);
    attendues.push_back(e);
  }
  // The three lessons went to one file, so reading it once at the end also checks that entries
  // keep the order in which the lessons ended.
  const std::vector<EntréeJournal> lues = lirejournal(cheminjournal(s.fichierélève));
  ASSERT_EQ(lues.size(), attendues.size());
  for (std::size_t k = 0; k < lues.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "entry " << k);
    EXPECT_EQ(lues[k].leçon, attendues[k].leçon);
    EXPECT_EQ(lues[k].note, attendues[k].note);
    EXPECT_LT(lues[k].note, 100);
    EXPECT_EQ(lues[k].obtenus, attendues[k].obtenus);
    EXPECT_EQ(lues[k].possibles, attendues[k].possibles);
    EXPECT_NEAR(lues[k].secondes, attendues[k].secondes, 1);
    EXPECT_GT(lues[k].secondes, 0) << "the aircraft take their time";
    EXPECT_EQ(lues[k].moment.date, (Date{2026, 3, 4}));
    EXPECT_EQ(lues[k].machine, nommachine());
  }
}

class JournalTablesTest : public test::TablesTest {
protected:
  test::DossierTemporaire dossier;
};

TEST_F(JournalTablesTest, AFinishedTablesGameAddsItsMarkAndFacts) {
  inscrire(s, dossier, horloge);
  s.listeleçons = "033";
  s.rangliste = 0;
  écrans.appels.clear();
  leçonsuivante(s); // the sequencer opens the game and notes when
  ASSERT_EQ(s.typeleçon, typetablesjeu);
  JeuTables j(s, horloge, mesure);
  RobotTables robot(j);
  Form_Load(j);
  // Only the first try at question 3 is wrong. It costs one point, so ten questions would give 9
  // points out of 10.
  const auto plan = [](int question, int essai) {
    return question == 3 && essai == 0 ? RobotTables::Geste::faux : RobotTables::Geste::juste;
  };
  ASSERT_EQ(robot.finir(plan), "");
  const std::vector<EntréeJournal> lues = lirejournal(cheminjournal(s.fichierélève));
  ASSERT_EQ(lues.size(), 1u);
  EXPECT_EQ(lues[0].leçon, 33);
  EXPECT_EQ(lues[0].note, noteattendue(robot.questions));
  EXPECT_EQ(lues[0].possibles, static_cast<int>(robot.questions.size()));
  EXPECT_EQ(lues[0].obtenus, static_cast<int>(robot.questions.size()) - 1);
  // The whole elapsed time is compared, which holds only if nothing moves the test clock before
  // the game opens.
  EXPECT_NEAR(lues[0].secondes, static_cast<int>(horloge.écoulé), 1);
}
