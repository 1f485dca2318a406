#pragma once
// A shipped tables game opened by the sequencer, with faked screens, the test clock and
// fixed-width text, and what the rules say the robot's play must give.

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "content_fixture.h"
#include "robot_tables.h"
#include "tables/bricks.h"
#include "tables/game.h"

namespace abaquix::test {

class TablesTest : public ::testing::Test {
protected:
  FauxÉcrans écrans;
  Session s = sessionprogramme();
  HorlogeImmédiate horloge;
  MesureFixe mesure;
  const std::vector<std::string> faits = faitslivrés();

  void SetUp() override {
    if (faits.size() != 270)
      GTEST_SKIP() << "no shipped lessons file in " << dossierprogramme;
    s.écrans = &écrans;
    s.hasard.figer(20261218u);
  }

  // The sequencer opens shipped lesson `leçon` for pupil `nom` ("" for an anonymous user).
  void ouvrir(int leçon, const std::string& nom = "Robot") {
    s.nom = nom;
    s.progrès.assign(tailleprogrès, '#');
    ASSERT_TRUE(ouvrirlivrée(s, écrans, leçon, "tables")) << "lesson " << leçon;
  }

  // The number of a fact of the shipped file, "3x4=12" without blanks; 0 when it is not there.
  int numéro(const std::string& fait) const {
    for (std::size_t f = 0; f < faits.size(); ++f) {
      std::string serré;
      for (const char c : faits[f])
        if (c != ' ')
          serré += c;
      if (serré == fait)
        return static_cast<int>(f) + 1;
    }
    return 0;
  }

  // The mastery digits after the robot's play: a fact right at the first attempt goes up from
  // 1, 2, 3 by one and to 5 otherwise; a failed one is 1. Facts 1 to 10 have no digit.
  std::string maîtriseaprès(std::string maîtrise,
                            const std::vector<RobotTables::FaitPosé>& q) const {
    for (const RobotTables::FaitPosé& question : q) {
      const int position = numéro(question.fait) - 10;
      if (position < 1)
        continue;
      char& d = maîtrise[static_cast<std::size_t>(position - 1)];
      d = question.essais > 0 ? '1' : (d >= '1' && d <= '3' ? static_cast<char>(d + 1) : '5');
    }
    return maîtrise;
  }

  // The share of facts right at the first attempt, out of 100, an exact half to the even side.
  static int noteattendue(const std::vector<RobotTables::FaitPosé>& q) {
    int justes = 0;
    for (const RobotTables::FaitPosé& question : q)
      justes += question.essais == 0 ? 1 : 0;
    std::fesetround(FE_TONEAREST);
    return static_cast<int>(std::nearbyint(100.0 * justes / static_cast<double>(q.size())));
  }

  // Facts the construction takes: each first-attempt success lays 2, 3, 4, then 5 bricks, a
  // failure bringing the next lay back to 2.
  static int questionsattendues(int briques, const std::vector<bool>& échecs) {
    int posées = 0, série = 2;
    for (int question = 1;; ++question) {
      const bool raté = question <= static_cast<int>(échecs.size()) && échecs[question - 1];
      if (raté) {
        série = 2;
        continue;
      }
      posées += série;
      série = std::min(série + 1, 5);
      if (posées >= briques)
        return question;
    }
  }

  int marque() const { return static_cast<unsigned char>(s.progrès[s.leçon - 1]) - 48; }
};

} // namespace abaquix::test
