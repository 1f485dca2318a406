// How long each wait of the mental lesson types lasts, read on the test clock, and the interval
// of each timer of the exercise page.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "exercise/drawing.h"
#include "exercise/driver.h"
#include "exercise_fixture.h"
#include "robot_pupil.h"

using namespace abaquix;
using namespace abaquix::test;

namespace {

std::vector<double> fois(int n, double secondes) {
  return std::vector<double>(static_cast<std::size_t>(n), secondes);
}

std::vector<double> puis(std::vector<double> a, const std::vector<double>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The same waits, to the clock's rounding.
testing::AssertionResult mêmesattentes(const std::vector<double>& vues,
                                       const std::vector<double>& attendues) {
  bool pareilles = vues.size() == attendues.size();
  for (std::size_t i = 0; pareilles && i < vues.size(); ++i)
    pareilles = std::abs(vues[i] - attendues[i]) < 1e-9;
  if (pareilles)
    return testing::AssertionSuccess();
  auto échec = testing::AssertionFailure() << "waits";
  for (const double v : vues)
    échec << " " << v;
  échec << " for";
  for (const double a : attendues)
    échec << " " << a;
  return échec;
}

class MentalTimingsTest : public ExerciceTest {
protected:
  std::vector<double> attentes; // each wait that lets events run, in seconds, in order

  void SetUp() override {
    ExerciceTest::SetUp();
    chargerfaits(s);
    horloge.pendant = [this] {
      attentes.push_back(horloge.écoulé - noté);
      noté = horloge.écoulé;
    };
  }

  void noter() {
    attentes.clear();
    noté = horloge.écoulé;
  }

private:
  double noté = 0;
};

} // namespace

TEST_F(MentalTimingsTest, EachTimerTicksAtItsInterval) {
  const struct {
    const char* nom;
    const Minuterie& minuterie;
    int intervalle;
  } cas[] = {{"Timer1, an aircraft arriving", é.page.Timer1, 80},
             {"Timer2, parachutists or balloons coming down", é.page.Timer2, 20},
             {"Timer3, an aircraft leaving", é.page.Timer3, 80},
             {"passage, the one-shot step past a lesson", é.page.passage, 1}};
  for (const auto& c : cas) {
    EXPECT_EQ(c.minuterie.intervalle, c.intervalle) << c.nom;
    EXPECT_FALSE(c.minuterie.actif) << c.nom;
  }
}

// The waits an exercise makes, from the answer given (or its presentation) until the next
// question is open.
TEST_F(MentalTimingsTest, EachWaitLastsWhatItsStepSays) {
  enum class Action { présentation, fausse, juste };
  struct Cas {
    const char* quoi;
    int16 type;
    std::optional<ProblèmePosé> posé;
    std::vector<bool> avant; // answers given first, right or wrong
    Action action;
    std::vector<double> attentes;
  };
  // " 10 - 8 = 2 " or " 10 - 2 = 8 ": 3 s on show when it is at most 190 pixels wide.
  const double longfait = mesure.largeur(" 10 - 8 = 2 ", 24) > 190 ? 4 : 3;
  const Cas cas[] = {
      {"the 7 pictures counted: each number shown, hidden, shown, a quarter of a second each",
       1,
       ProblèmePosé{3, 4, 7},
       {},
       Action::fausse,
       fois(21, 0.25)},
      // Each of the 2 pictures taken away goes down 2 steps of 16 to 32 below its partner's top,
      // left 20 steps of 8 (160 pixels), up 4 steps of 8.
      {"1.7 s before the pictures taken away move, 0.05 s a step",
       8,
       ProblèmePosé{5, 2, 3},
       {},
       Action::présentation,
       puis({1.7}, fois(2 * (2 + 20 + 4), 0.05))},
      {"the 3 pictures left counted", 8, ProblèmePosé{5, 2, 3}, {}, Action::fausse, fois(9, 0.25)},
      {"the expected sum blinks: five steps of 0.6 s",
       17,
       ProblèmePosé{3, 4, 12},
       {},
       Action::fausse,
       fois(5, 0.6)},
      {"a missed fact: its inverse is asked at once", 15, std::nullopt, {}, Action::fausse, {}},
      {"a missed inverse fact blinks five times 0.6 s in the fact box, then stays",
       15,
       std::nullopt,
       {false},
       Action::fausse,
       puis(fois(5, 0.6), {longfait})},
      // From the first box (column 25) to the copy's second term (column 17): 128 pixels.
      {"the partial sum slides 8 pixels every 0.1 s",
       12,
       std::nullopt,
       {},
       Action::juste,
       fois(16, 0.1)},
      {"a right result: the page stays 0.6 s", 4, ProblèmePosé{3, 4, 7}, {}, Action::juste, {0.6}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.quoi);
    Champs champs = champsdutype(c.type);
    champs.valeur = 6;
    champs.champB = 2;
    if (c.type == 15) // 2 + 8 = 10
      champs.minimum1 = champs.maximum1 = 17;
    if (c.type == 12) // one-digit terms, a result of two
      champs.minimum2 = 10;
    leçon(champs, 1, 30);
    ÉcranExercice écran(s, horloge, mesure);
    ÉlèveRobot robot(écran);
    noter();
    if (c.posé)
      Form_Load(écran, *c.posé);
    else
      Form_Load(écran);
    for (const bool juste : c.avant)
      ASSERT_EQ(robot.répondre(juste), "");
    if (c.action != Action::présentation) {
      noter();
      ASSERT_EQ(robot.répondre(c.action == Action::juste), "");
    }
    EXPECT_TRUE(mêmesattentes(attentes, c.attentes));
  }
}

// The fact box: five blinks of 0.6 s, then the fact on show 3 s, or 4 s when it is more than
// 190 pixels wide.
TEST_F(MentalTimingsTest, TheFactBoxStaysLongerForALongFact) {
  for (const char* texte : {" 2 x 3", " 12 x 12 = 144 + 27"}) {
    noter();
    afftable(é, Fait::texte, texte, 320, 84);
    const double largeur = mesure.largeur(std::string(texte) + " ", 24);
    EXPECT_TRUE(mêmesattentes(attentes, puis(fois(5, 0.6), {largeur > 190 ? 4.0 : 3.0}))) << texte;
  }
  EXPECT_LE(mesure.largeur(" 2 x 3 ", 24), 190) << "one of each";
}
