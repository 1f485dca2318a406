// Whole tables games played by the robot pupil with the test clock.

#include <gtest/gtest.h>

#include <set>

#include "tables_fixture.h"

using namespace abaquix;
using abaquix::test::RobotTables;
using Geste = RobotTables::Geste;

namespace {

// The shipped lessons the tables game gives.
std::vector<test::Fiche> jeuxlivrés() {
  std::vector<test::Fiche> jeux;
  for (const test::Fiche& fiche : test::toutesfiches())
    if (fiche.numéro <= nombreleçons && fiche.typeleçon == typetablesjeu)
      jeux.push_back(fiche);
  return jeux;
}

struct Pupille {
  const char* quoi;
  std::string nom;
  std::string maîtrise;
};

std::string enpartiemaîtrisée() {
  std::string m(taillemaîtrise, '0');
  for (std::size_t i = 0; i < m.size(); ++i)
    m[i] = "05312"[i % 5];
  return m;
}

} // namespace

class TablesRobotTest : public test::TablesTest {
protected:
  // The facts asked are the lesson's own: shipped facts up to its last fact, within the blocks
  // loaded; the same answer never twice in a row, no fact again among the last eight, when the
  // blocks hold enough of the lesson's facts for that.
  // An anonymous user gets the lesson's last 16 facts (36 above lesson 315).
  void vérifierfaits(const test::Fiche& leçon, const std::vector<RobotTables::FaitPosé>& q) {
    const int étendueanonyme = leçon.numéro > 315 && leçon.maximum1 > 35 ? 36 : 16;
    const int premieranonyme = s.nom.empty() ? leçon.maximum1 - étendueanonyme + 1 : 1;
    std::vector<int> numéros;
    for (const RobotTables::FaitPosé& question : q) {
      const int f = numéro(question.fait);
      ASSERT_GT(f, 0) << question.fait << " is no shipped fact";
      EXPECT_LE(f, leçon.maximum1) << question.fait;
      EXPECT_GE(f, s.premierfait) << question.fait;
      EXPECT_GE(f, premieranonyme) << question.fait;
      numéros.push_back(f);
    }
    if (leçon.maximum1 - s.premierfait + 1 < 16)
      return;
    for (std::size_t i = 1; i < q.size(); ++i) {
      const auto réponse = [&](std::size_t k) { return q[k].fait.substr(q[k].fait.find('=')); };
      EXPECT_NE(réponse(i), réponse(i - 1)) << "question " << i + 1;
      for (std::size_t k = i >= 8 ? i - 8 : 0; k < i; ++k)
        EXPECT_NE(numéros[i], numéros[k]) << "question " << i + 1 << " repeats question " << k + 1;
    }
  }

  // Every brick in a cell of the pattern that holds one, with that cell's picture, none twice.
  void vérifierconstruction(const JeuTables& j) {
    const Construction& c = construction(s.décorleçon);
    std::set<std::pair<double, double>> cases;
    int posées = 0;
    for (const Élément& brique : j.page.Image1) {
      if (!brique.visible)
        continue;
      ++posées;
      int trouvée = 0;
      for (int k = 1; k <= static_cast<int>(c.motif.size()); ++k)
        if (xcase(c, k) == brique.x && ycase(c, k) == brique.y)
          trouvée = k;
      ASSERT_GT(trouvée, 0) << "a brick outside the pattern at " << brique.x << "," << brique.y;
      const char chiffre = c.motif[static_cast<std::size_t>(trouvée - 1)];
      EXPECT_TRUE(chiffre >= '0' && chiffre <= '7') << "a brick in an empty cell";
      EXPECT_EQ(brique.image, dessinbrique(chiffre - '0'));
      EXPECT_EQ(brique.largeur, 32);
      EXPECT_TRUE(cases.insert({brique.x, brique.y}).second) << "two bricks in one cell";
    }
    EXPECT_EQ(posées, c.briques);
    // The screen is no taller than the page: the finished construction and all about it lie on
    // it.
    for (const Élément* é : j.page.ordredessin())
      EXPECT_TRUE(é->x >= 0 && é->y >= 0 && é->droite() <= j.page.largeur &&
                  é->bas() <= j.page.hauteur)
          << "off the page at " << é->x << "," << é->y;
  }
};

// Every shipped game, for a new pupil, one with partly and one with fully mastered facts, and an
// anonymous user: always right at once, it ends with its construction complete and 100.
TEST_F(TablesRobotTest, EveryShippedGameEndsWithItsConstructionComplete) {
  const std::vector<test::Fiche> jeux = jeuxlivrés();
  ASSERT_GE(jeux.size(), 50u);
  const Pupille pupilles[] = {{"new pupil", "Robot", std::string(taillemaîtrise, '0')},
                              {"partly mastered", "Robot", enpartiemaîtrisée()},
                              {"all mastered", "Robot", std::string(taillemaîtrise, '5')},
                              {"anonymous", "", std::string(taillemaîtrise, '0')}};
  for (const test::Fiche& leçon : jeux)
    for (const Pupille& pupille : pupilles) {
      SCOPED_TRACE(testing::Message() << "lesson " << leçon.numéro << ", " << pupille.quoi);
      s.maîtrisetables = pupille.maîtrise;
      ouvrir(leçon.numéro, pupille.nom);
      JeuTables j(s, horloge, mesure);
      RobotTables robot(j);
      Form_Load(j);
      ASSERT_EQ(robot.finir(RobotTables::toujoursjuste), "");
      vérifierfaits(leçon, robot.questions);
      vérifierconstruction(j);
      EXPECT_EQ(marque(), 100);
      EXPECT_EQ(static_cast<int>(robot.questions.size()),
                questionsattendues(construction(leçon.décor).briques, {}));
      EXPECT_EQ(s.maîtrisetables, maîtriseaprès(pupille.maîtrise, robot.questions));
      EXPECT_EQ(s.rangliste, 1);
      if (pupille.nom.empty()) {
        EXPECT_EQ(s.positiontables, s.départtables) << "never the walk through the digits";
      }
      EXPECT_EQ(j.page.Label2.texte, "Fin de la le\xE7on " + std::to_string(leçon.numéro) +
                                         "\r\n\r\nTu as obtenu 100 sur 100.");
    }
}

// Wrong answers and time-outs: the mark, the mastery digits and the bricks the rules give.
TEST_F(TablesRobotTest, FailuresAndTimeOutsGiveTheMarkAndDigitsOfTheRules) {
  struct Cas {
    int leçon;
    std::vector<std::vector<Geste>> plan; // per question, the attempts before the right one
  };
  const std::vector<Geste> juste{}, faux{Geste::faux}, tard{Geste::tard},
      deuxfois{Geste::faux, Geste::faux}, tardpuisfaux{Geste::tard, Geste::faux};
  for (const Cas& c : {Cas{24, {juste, faux, juste, tard, deuxfois, juste, tardpuisfaux}},
                       Cas{33, {faux, faux, juste, juste, tard, juste, juste, faux}},
                       Cas{156, {tard, tard, tard, tard, tard, tard, tard, tard}},
                       Cas{318, {juste, juste, juste, faux, juste, tard}}}) {
    SCOPED_TRACE(testing::Message() << "lesson " << c.leçon);
    s.maîtrisetables = enpartiemaîtrisée();
    const std::string avant = s.maîtrisetables;
    ouvrir(c.leçon);
    JeuTables j(s, horloge, mesure);
    RobotTables robot(j);
    Form_Load(j);
    const auto plan = [&c](int question, int essai) {
      const auto q = static_cast<std::size_t>(question - 1);
      if (q >= c.plan.size() || static_cast<std::size_t>(essai) >= c.plan[q].size())
        return Geste::juste;
      return c.plan[q][static_cast<std::size_t>(essai)];
    };
    ASSERT_EQ(robot.finir(plan), "");
    std::vector<bool> échecs;
    int tardives = 0;
    for (const auto& gestes : c.plan) {
      échecs.push_back(!gestes.empty());
      for (const Geste g : gestes)
        tardives += g == Geste::tard ? 1 : 0;
    }
    EXPECT_EQ(static_cast<int>(robot.questions.size()),
              questionsattendues(construction(s.fiches[0].décor).briques, échecs));
    EXPECT_EQ(marque(), noteattendue(robot.questions));
    EXPECT_EQ(s.maîtrisetables, maîtriseaprès(avant, robot.questions));
    EXPECT_EQ(robot.tics, 13 * tardives) << "6 seconds and a half to answer";
  }
}

// A pupil who has mastered facts far beyond an early addition game (a retake, a list coming back
// to it) still gets additions of that game, and only their digits change.
TEST_F(TablesRobotTest, APupilAheadOfAnEarlyGameGetsItsOwnFacts) {
  for (const int leçon : {24, 33, 45}) {
    SCOPED_TRACE(testing::Message() << "lesson " << leçon);
    std::string maîtrise(taillemaîtrise, '5');
    maîtrise[200] = '0'; // far beyond every one of these games
    s.maîtrisetables = maîtrise;
    ouvrir(leçon);
    const test::Fiche fiche = *test::lirefiche(s, leçon);
    JeuTables j(s, horloge, mesure);
    RobotTables robot(j);
    Form_Load(j);
    ASSERT_EQ(robot.finir([](int question, int essai) {
      return question % 3 == 0 && essai == 0 ? Geste::faux : Geste::juste;
    }),
              "");
    std::vector<bool> échecs;
    for (int question = 1; question <= 60; ++question)
      échecs.push_back(question % 3 == 0);
    EXPECT_EQ(static_cast<int>(robot.questions.size()),
              questionsattendues(construction(fiche.décor).briques, échecs));
    vérifierfaits(fiche, robot.questions);
    EXPECT_EQ(s.maîtrisetables, maîtriseaprès(maîtrise, robot.questions));
    EXPECT_EQ(s.maîtrisetables[200], '0');
    for (const RobotTables::FaitPosé& question : robot.questions)
      EXPECT_NE(question.fait.find('+'), std::string::npos)
          << question.fait << " in an addition game";
  }
}

// Blocks that hold none of the lesson's facts: the game ends the lesson at once, cleanly, and the
// list moves on.
TEST_F(TablesRobotTest, BlocksWithoutTheLessonsFactsEndTheLesson) {
  struct Cas {
    const char* quoi;
    int16 premierfait;
    bool vides;
  };
  for (const Cas& c : {Cas{"blank blocks", 1, true}, Cas{"blocks past the lesson", 151, false}}) {
    SCOPED_TRACE(c.quoi);
    s.listeleçons = "024027";
    s.rangliste = 0;
    s.nom = "Robot";
    s.maîtrisetables.assign(taillemaîtrise, '0');
    leçonsuivante(s);
    ASSERT_EQ(s.leçon, 24);
    s.premierfait = c.premierfait;
    if (c.vides)
      s.blocstables.fill(std::string(180, ' '));
    JeuTables j(s, horloge, mesure);
    Form_Load(j);
    Command1_Click(j);
    EXPECT_TRUE(j.v.finie);
    EXPECT_TRUE(j.page.Command1.visible);
    EXPECT_EQ(j.page.Command1.texte, "Continuer");
    EXPECT_EQ(j.page.Label2.texte, "");
    EXPECT_EQ(s.progrès[23], '#');
    EXPECT_EQ(s.maîtrisetables, std::string(taillemaîtrise, '0'));
    EXPECT_EQ(s.rangliste, 1);
    Command1_Click(j);
    EXPECT_EQ(s.leçon, 27) << "the next lesson is given";
  }
}

// After a construction the next game starts afresh: 2 bricks for its first success, 15 facts.
TEST_F(TablesRobotTest, TheNextGameStartsWithTwoBricks) {
  s.listeleçons = "024027";
  s.rangliste = 0;
  s.nom = "Robot";
  leçonsuivante(s);
  for (const int leçon : {24, 27}) {
    ASSERT_EQ(s.leçon, leçon);
    JeuTables j(s, horloge, mesure);
    RobotTables robot(j);
    Form_Load(j);
    int16 premiers = -1;
    ASSERT_EQ(robot.finir([&](int question, int) {
      if (question == 2 && premiers < 0)
        premiers = s.avancement;
      return Geste::juste;
    }),
              "");
    EXPECT_EQ(premiers, 2) << "lesson " << leçon;
    EXPECT_EQ(robot.questions.size(), 15u) << "lesson " << leçon;
    EXPECT_EQ(s.série, 0);
    EXPECT_EQ(s.avancement, 0);
    EXPECT_EQ(s.pointsobtenus, 0);
    EXPECT_EQ(s.pointspossibles, 0);
    Command1_Click(j);
  }
  EXPECT_EQ(s.leçonsfaites, 2);
  EXPECT_EQ(s.sommenotes, 200);
}

// A game past whose facts the pupil has mastered everything still asks its last fact, which the
// blocks ending with it hold.
TEST_F(TablesRobotTest, TheLastFactOfTheBlocksStaysInTheGame) {
  s.maîtrisetables.assign(taillemaîtrise, '5');
  ouvrir(120);
  ASSERT_EQ(s.fiches[0].maximum1, 120);
  ASSERT_EQ(s.premierfait, 1);
  JeuTables j(s, horloge, mesure);
  RobotTables robot(j);
  Form_Load(j);
  ASSERT_EQ(robot.finir(RobotTables::toujoursjuste), "");
  EXPECT_EQ(s.maximum1, 120);
}
