// The written operations worked digit by digit: whole lessons played by the robot pupil, who
// reads the terms from the page and works out every digit and carry itself.

#include <gtest/gtest.h>

#include "exercise/driver.h"
#include "exercise_fixture.h"
#include "lesson_fields.h"
#include "robot_pupil.h"

using namespace abaquix;
using abaquix::test::ÉlèveRobot;

namespace {

// Exercises a pupil who never errs does: one aircraft per success, two once the run reaches 3,
// a group of four never overrun, the end past the seventh.
int exercicessanserreur(int16 valeur) {
  int série = std::min(0, valeur - 6);
  int16 avancement = 0;
  for (int exercice = 1;; ++exercice) {
    ++série;
    const int avant = avancement;
    avancement = static_cast<int16>(avancement + (série >= 3 ? 2 : 1));
    if (avant < 4 && avancement > 4)
      avancement = 4;
    if (avancement > 7)
      return exercice;
  }
}

} // namespace

class WrittenOperationsTest : public test::ExerciceTest {
protected:
  int marque() const { return static_cast<unsigned char>(s.progrès[s.leçon - 1]) - 48; }

  void SetUp() override {
    ExerciceTest::SetUp();
    s.progrès.assign(tailleprogrès, '#');
  }
};

TEST_F(WrittenOperationsTest, APupilWhoNeverErrsFinishesEveryTypeWith100) {
  for (int16 type = 19; type <= 27; ++type)
    for (const flag technique : {faux, vrai}) {
      SCOPED_TRACE(testing::Message() << "type " << type << ", technique " << technique);
      s.techniquesoustraction = s.techniquemultiplication = technique;
      leçon(test::champsdutype(type), 1, type);
      ÉcranExercice écran(s, horloge, mesure);
      ÉlèveRobot robot(écran);
      Form_Load(écran);
      ASSERT_EQ(robot.finir(ÉlèveRobot::toujoursjuste), "");
      EXPECT_EQ(robot.colonnes.anomalies, std::vector<std::string>{});
      EXPECT_EQ(marque(), 100);
      EXPECT_EQ(static_cast<int>(robot.exercices.size()), exercicessanserreur(3));
    }
}
