// The written operations worked digit by digit: whole lessons played by the robot pupil, who
// reads the terms from the page and works out every digit and carry itself, and worked examples
// checked question by question, each in the cell where it belongs.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "exercise/driver.h"
#include "exercise_fixture.h"
#include "expected_marks.h"
#include "files/lessons.h"
#include "lesson_fields.h"
#include "robot_pupil.h"

using namespace abaquix;
using abaquix::test::exercicessanserreur;
using abaquix::test::note;
using abaquix::test::ÉlèveRobot;

namespace {

// One question of a worked example: what is asked, in which grid cell the (first) box stands,
// and what the pupil types.
struct Question {
  // The step the lesson must be at when the question comes; it is compared before anything is
  // typed.
  Étape étape;
  int colonne, rang;
  // Sent one key at a time, so "12" is two key presses in the same question.
  std::string tapé;
};

// Names the question in the trace of a failure, since one line of a test plays many of them.
std::string texte(const Question& q) {
  std::ostringstream o;
  o << "step " << numéro(q.étape) << " at (" << q.colonne << ", " << q.rang << ") typing "
    << q.tapé;
  return o.str();
}

} // namespace

// Plays one chosen problem on the screen of the base fixture. A test calls commencer, gives the
// expected questions to jouer in one or more runs, looks at the page between them, and closes with
// finiavec.
class WrittenOperationsTest : public test::ExerciceTest {
protected:
  void SetUp() override {
    ExerciceTest::SetUp();
    // A '#' reads as 35 - 48 = -13 in marque, so a lesson that never stored its mark cannot pass
    // for a finished one.
    s.progrès.assign(tailleprogrès, '#');
  }

  // A mark is kept as the character of code 48 + mark, at the lesson's number counted from 1. The
  // cast matters: 100 is stored as 148, which a signed char would read as negative.
  int marque() const { return static_cast<unsigned char>(s.progrès[s.leçon - 1]) - 48; }

  // A lesson of the type whose first exercise poses `haut` and `bas`; the problem in place is
  // kept after it.
  void commencer(int16 type, int32 haut, int32 bas) {
    test::Champs c = test::champsdutype(type);
    c.champC = 0;
    c.champA = 0;
    c.champB = 9;
    c.maximum1 = 99999;
    leçon(c, 1, type);
    // The type chooses the operation: up to 21 an addition, 22 to 24 a subtraction, above that a
    // multiplication. So 57 and 68 give 125 for type 20, and 34 and 20 give 680 for type 26.
    const int32 résultat = type <= 21 ? haut + bas : type <= 24 ? haut - bas : haut * bas;
    Form_Load(é, {.nombre1 = haut, .nombre2 = bas, .résultat = résultat});
  }

  // Answers the questions in order, checking each is asked where it belongs.
  void jouer(const std::vector<Question>& questions) {
    for (const Question& q : questions) {
      SCOPED_TRACE(texte(q));
      // A negative focus means no box is waiting. It must be ruled out before it serves as an
      // index; the assertion leaves jouer only, and the calling test goes on.
      ASSERT_GE(é.page.focus, 0) << "nothing is asked";
      const Élément& boîte = é.page.Text1[static_cast<std::size_t>(é.page.focus)];
      EXPECT_EQ(é.v.étape, q.étape);
      // Cells are 13 pixels wide and high: a box whose x lies from 299 up to, but not including,
      // 312 is in column 23.
      EXPECT_EQ(static_cast<int>(std::floor(boîte.x / 13)), q.colonne);
      EXPECT_EQ(static_cast<int>(std::floor(boîte.y / 13)), q.rang);
      // The focus is read again before each key, because a key may complete the answer and move or
      // remove the box. Keys left over once nothing is asked are dropped.
      for (const char c : q.tapé)
        if (é.page.focus >= 0)
          Text1_KeyPress(é, é.page.focus, c);
    }
  }

  // The exercise is over once its points are counted.
  void finiavec(int erreurs) {
    // An exercise is worth 3 points, added only when it ends, and each error takes one away. The
    // totals run on from one exercise to the next, so a test that plays several sets them back to
    // 0 before using this again.
    EXPECT_EQ(s.pointspossibles, 3) << "the exercise is over";
    EXPECT_EQ(s.pointsobtenus, 3 - erreurs);
  }
};

TEST_F(WrittenOperationsTest, APupilWhoNeverErrsFinishesEveryTypeWith100) {
  for (int16 type = 19; type <= 27; ++type)
    for (const flag technique : {faux, vrai}) {
      SCOPED_TRACE(testing::Message() << "type " << type << ", technique " << technique);
      // Both settings change together, as each type heeds at most the one of its own operation.
      s.techniquesoustraction = s.techniquemultiplication = technique;
      leçon(test::champsdutype(type), 1, type);
      ÉcranExercice écran(s, horloge, mesure);
      ÉlèveRobot robot(écran);
      Form_Load(écran);
      ASSERT_EQ(robot.finir(ÉlèveRobot::toujoursjuste), "");
      EXPECT_EQ(marque(), 100);
      // Beyond the mark, the number of exercises is checked, so a lesson that stopped early with
      // full points would be caught.
      EXPECT_EQ(static_cast<int>(robot.exercices.size()), exercicessanserreur(3));
    }
}

// Each kind of question answered wrong the first time it comes: the lesson still ends, with the
// mark its points give, and no kind of question of the type is left untried.
TEST_F(WrittenOperationsTest, PlannedErrorsAtEveryQuestionEndWithTheMarkOfTheirPoints) {
  // The kinds of question each type must ask at least once. Types 21, 24 and 26 have no entry and
  // are checked on their marks alone.
  const std::map<int, std::set<Étape>> questions = {
      {19, {Étape::sommecolonne, Étape::chiffrecolonne, Étape::retenueaddition}},
      {20, {Étape::chiffrecolonne, Étape::retenueaddition, Étape::sommecolonne}},
      {22,
       {Étape::lettre, Étape::gauchemoinsun, Étape::chiffreréécrit, Étape::différenceaide,
        Étape::chiffredifférence}},
      {23, {Étape::lettre, Étape::chiffreréécrit, Étape::chiffredifférence}},
      {25,
       {Étape::zéroécrit, Étape::produitaide, Étape::chiffreproduitpartiel,
        Étape::chiffregaucheproduit, Étape::retenuemultiplication, Étape::chiffrecolonne}},
      {27,
       {Étape::zéroécrit, Étape::chiffreproduitpartiel, Étape::retenuemultiplication,
        Étape::chiffrecolonne}},
  };
  for (int16 type = 19; type <= 27; ++type)
    for (const flag technique : {faux, vrai}) {
      SCOPED_TRACE(testing::Message() << "type " << type << ", technique " << technique);
      s.techniquesoustraction = technique;
      leçon(test::champsdutype(type), 1, type);
      ÉcranExercice écran(s, horloge, mesure);
      ÉlèveRobot robot(écran);
      std::set<Étape> essayées;
      // The robot answers rightly when this returns true. The first insert of a step succeeds,
      // which gives false and so a wrong answer; the step is then in the set and every later one
      // of its kind is right. The set also serves below as the record of what was asked.
      robot.planintermédiaire = [&](int, int) { return !essayées.insert(écran.v.étape).second; };
      Form_Load(écran);
      ASSERT_EQ(robot.finir(ÉlèveRobot::toujoursjuste), "");
      // The expected mark is worked out from the exercises the robot recorded, apart from the
      // points the lesson kept.
      EXPECT_EQ(marque(), note(robot.exercices));
      EXPECT_LT(marque(), 100);
      const auto attendues = questions.find(type);
      if (attendues == questions.end())
        continue;
      // A copy, because the small 1 is added only where subtraction works by borrowing; carrying
      // does not ask it.
      std::set<Étape> sortes = attendues->second;
      if (!technique && type >= 22 && type <= 23)
        sortes.insert(Étape::petitun);
      for (const Étape étape : sortes) {
        if (!(technique && type >= 25 && étape == Étape::zéroécrit)) {
          EXPECT_TRUE(essayées.count(étape)) << "step " << numéro(étape) << " never asked";
        }
      }
    }
}

TEST_F(WrittenOperationsTest, AColumnAdditionAsksEachDigitThenItsCarry) {
  commencer(20, 57, 68);
  // 7 + 8 = 15: the 5 goes in the units, column 23, and the 1 above the tens, three columns left.
  // Then 1 + 5 + 6 = 12, whose 2 and 1 are both asked since no column is left to carry into.
  jouer({{Étape::chiffrecolonne, 23, 21, "5"},
         {Étape::retenueaddition, 20, 8, "1"},
         {Étape::chiffregauche, 20, 21, "2"},
         {Étape::chiffrecolonne, 17, 21, "1"}});
  finiavec(0);
}

TEST_F(WrittenOperationsTest, AWrongDigitAtLevel1CostsAPointAndReplaysTheColumnWorkedApart) {
  commencer(20, 57, 68);
  jouer({{Étape::chiffrecolonne, 23, 21, "5"},
         {Étape::retenueaddition, 20, 8, "1"},
         {Étape::chiffregauche, 20, 21, "3"}});
  // The 3 typed for the 2 of 12 drops the exercise to the guidance of level 0. Only the tens are
  // taken up again, beginning with their sum at the side; the units already written stay.
  EXPECT_EQ(é.v.erreurs, 1);
  EXPECT_EQ(é.v.phase, Phase::guidage0);
  jouer({{Étape::sommecolonne, 40, 21, "12"},
         {Étape::chiffregauche, 20, 21, "2"},
         {Étape::chiffrecolonne, 17, 21, "1"}});
  finiavec(1);
}

TEST_F(WrittenOperationsTest, AtLevel0AWrongCopyIsFreeAndAWrongSideSumCosts) {
  commencer(19, 57, 68);
  // The side sum is the pupil's own reckoning, 7 + 8 = 15, so 14 counts as an error. Putting its 5
  // into the column is only a copy.
  jouer({{Étape::sommecolonne, 40, 21, "14"}});
  EXPECT_EQ(é.v.erreurs, 1) << "a wrong side sum";
  jouer({{Étape::sommecolonne, 40, 21, "15"}, {Étape::chiffrecolonne, 23, 21, "6"}});
  // Searching backwards from position 0 can match only there, so this tests how the message
  // begins. The literal is cut because the c after \xC9 would be read as a hexadecimal digit.
  EXPECT_EQ(é.page.Label5.texte.rfind("\xC9"
                                      "cris",
                                      0),
            0u)
      << "the digit is shown";
  EXPECT_EQ(é.v.erreurs, 1) << "a wrong copy costs nothing";
  EXPECT_TRUE(é.page.Shape5[0].visible) << "the circles join the side sum to its cell";
  jouer({{Étape::chiffrecolonne, 23, 21, "5"},
         {Étape::retenueaddition, 20, 8, "1"},
         {Étape::sommecolonne, 40, 21, "12"},
         {Étape::chiffregauche, 20, 21, "2"},
         {Étape::chiffrecolonne, 17, 21, "1"}});
  finiavec(1);
}

TEST_F(WrittenOperationsTest, ALeftmostColumnSummingTo0WritesNothing) {
  ÉlèveRobot robot(é);
  // The problem stays in place for the whole lesson, so no exercise of it asks anything and the
  // lesson must reach its end by itself.
  commencer(20, 0, 0);
  ASSERT_EQ(robot.finir(ÉlèveRobot::toujoursjuste), "");
  EXPECT_EQ(robot.réponses, 0) << "nothing is asked";
  EXPECT_EQ(marque(), 100);
}

TEST_F(WrittenOperationsTest, TheTensProductStartsWithAWrittenZeroOrOneColumnLeft) {
  // 0 x 4 and 0 x 3: both zeros of the units product are asked, the leftmost included, unlike the
  // leftmost 0 of an addition.
  const std::vector<Question> unités = {{Étape::chiffreproduitpartiel, 23, 18, "0"},
                                        {Étape::chiffreproduitpartiel, 20, 18, "0"}};
  const std::vector<Question> addition = {{Étape::chiffrecolonne, 23, 23, "0"},
                                          {Étape::chiffrecolonne, 20, 23, "8"},
                                          {Étape::chiffrecolonne, 17, 23, "6"}};
  for (const flag sanszéro : {faux, vrai}) {
    SCOPED_TRACE(sanszéro ? "without the 0" : "with the 0");
    s.techniquemultiplication = sanszéro;
    commencer(26, 34, 20);
    jouer(unités);
    // Without the written 0 the tens product still starts in column 20, so the same digits follow
    // in the same cells: 2 x 4 = 8, then 2 x 3 = 6.
    if (!sanszéro)
      jouer({{Étape::zéroécrit, 23, 21, "0"}});
    jouer(
        {{Étape::chiffreproduitpartiel, 20, 21, "8"}, {Étape::chiffreproduitpartiel, 17, 21, "6"}});
    jouer(addition);
    finiavec(0);
    // The second pass must start from 0 points, or its total would be 6 where finiavec expects 3.
    s.pointspossibles = s.pointsobtenus = 0;
  }
}

TEST_F(WrittenOperationsTest, AWrongWrittenZeroCostsAPointAndShowsTheAdvice) {
  commencer(25, 34, 20);
  ÉlèveRobot robot(é);
  // Right answers lead up to the written 0. The test on the focus ends the loop if the lesson
  // finishes without asking it.
  while (é.v.étape != Étape::zéroécrit && é.page.focus >= 0)
    robot.répondre(true);
  EXPECT_EQ(é.page.Label5.texte, "POUR MULTIPLIER PAR 20, \xC9"
                                 "CRIS UN \xAB\xA0"
                                 "0\xA0\xBB.");
  robot.répondre(false);
  EXPECT_EQ(é.v.erreurs, 1);
  EXPECT_EQ(é.v.étape, Étape::zéroécrit) << "asked again";
}

TEST_F(WrittenOperationsTest, TheLeftmostProductWithACarryAsksItsUnitsThenItsTens) {
  commencer(26, 46, 7);
  // 7 x 6 = 42 writes 2 and carries 4; 7 x 4 + 4 = 32 has no column left to carry into, so its 2
  // and its 3 are both written on the product's row.
  jouer({{Étape::chiffreproduitpartiel, 23, 20, "2"},
         {Étape::retenuemultiplication, 20, 8, "4"},
         {Étape::chiffregaucheproduit, 20, 20, "2"},
         {Étape::chiffreproduitpartiel, 17, 20, "3"}});
  finiavec(0);
}

// At level 0 the arrow to a carry starts at the side product's tens digit: its units box stands
// at 565, the tens 15 pixels left of it.
TEST_F(WrittenOperationsTest, AtLevel0TheCarrysArrowStartsAtTheSideProductsTens) {
  commencer(25, 46, 7);
  ÉlèveRobot robot(é);
  while (é.v.étape != Étape::retenuemultiplication && é.page.focus >= 0)
    ASSERT_EQ(robot.répondre(true), "");
  ASSERT_EQ(é.v.étape, Étape::retenuemultiplication) << "6 x 7 = 42 carries 4";
  // Both ends of the line share one x, 565 - 15 = 550, so the arrow rises straight from the 4 of
  // 42.
  const Élément& montée = é.page.Line1[0];
  EXPECT_TRUE(montée.visible);
  EXPECT_DOUBLE_EQ(montée.x, 550);
  EXPECT_DOUBLE_EQ(montée.x2, 550);
}

TEST_F(WrittenOperationsTest, TheFinalAdditionAsksItsCarriesOnRow13) {
  commencer(27, 57, 16);
  // 6 x 57 = 342 on row 18, its carry on row 6, then 570 on row 21 with its written 0. In the sum,
  // 4 + 7 = 11 carries 1 to row 13, apart from the carry of the product, and 3 + 5 + 1 = 9 ends
  // 912.
  jouer({{Étape::chiffreproduitpartiel, 23, 18, "2"},
         {Étape::retenuemultiplication, 20, 6, "4"},
         {Étape::chiffregaucheproduit, 20, 18, "4"},
         {Étape::chiffreproduitpartiel, 17, 18, "3"},
         {Étape::zéroécrit, 23, 21, "0"},
         {Étape::chiffreproduitpartiel, 20, 21, "7"},
         {Étape::chiffreproduitpartiel, 17, 21, "5"},
         {Étape::chiffrecolonne, 23, 23, "2"},
         {Étape::chiffrecolonne, 20, 23, "1"},
         {Étape::retenueaddition, 17, 13, "1"},
         {Étape::chiffrecolonne, 17, 23, "9"}});
  finiavec(0);
}

TEST_F(WrittenOperationsTest, BorrowingRewritesTheLeftPartAndWritesASmallOne) {
  commencer(23, 53, 48);
  // 3 is less than 8, so the 5 of the tens is rewritten as 4 and a small 1 goes in column 22, just
  // before the 3: 13 - 8 = 5.
  jouer({{Étape::lettre, 23, 21, "E"},
         {Étape::chiffreréécrit, 20, 9, "4"},
         {Étape::petitun, 22, 12, "1"},
         {Étape::chiffredifférence, 23, 21, "5"}});
  finiavec(0); // 4 - 4 in the tens: nothing more is written
  // The stroke through the old digit shows only while this exercise is on the page; if the lesson
  // has already moved on, s.avancement tells it.
  EXPECT_TRUE(é.page.Line1[6].visible || s.avancement > 0);
}

TEST_F(WrittenOperationsTest, BorrowingAtLevel0WorksTheLeftPartAndEachColumnApart) {
  commencer(22, 103, 8);
  jouer({{Étape::lettre, 23, 21, "E"}});
  // The tens of 103 are 0, so the borrow is taken from the left part as a whole: 10 - 1 = 9,
  // rewritten as 0 and 9 over the 1 and the 0.
  EXPECT_EQ(é.page.Label3[35].texte, "10 - 1 = 0") << "the leading zero is shown, not asked";
  jouer({{Étape::gauchemoinsun, 41, 11, "9"}});
  // The arrow to the hundreds starts at the statement's 0, the digit that is on show.
  const Élément& énoncé = é.page.Label3[35];
  // The arrow has to start within the width of the last digit of the statement, hence the two
  // bounds one digit apart.
  EXPECT_GT(é.page.Line1[0].x, énoncé.droite() - mesure.largeur("0", énoncé.police));
  EXPECT_LT(é.page.Line1[0].x, énoncé.droite());
  jouer({{Étape::chiffreréécrit, 17, 9, "0"}});
  EXPECT_DOUBLE_EQ(é.page.Line1[0].x, é.page.Label3[5].x + 8) << "the tens from the typed 9";
  jouer({{Étape::chiffreréécrit, 20, 9, "9"}});
  EXPECT_TRUE(é.page.Line1[6].visible && é.page.Line1[7].visible) << "both old digits crossed";
  // 13 - 8 = 5, then 9 - 0 = 9, each worked at the side and then copied. The hundreds give 0 at
  // the side, and that leading 0 is not copied.
  jouer({{Étape::petitun, 22, 12, "1"},
         {Étape::différenceaide, 41, 21, "5"},
         {Étape::chiffredifférence, 23, 21, "5"},
         {Étape::différenceaide, 41, 21, "9"},
         {Étape::chiffredifférence, 20, 21, "9"},
         {Étape::différenceaide, 41, 21, "0"}});
  finiavec(0);
}

TEST_F(WrittenOperationsTest, TwoBorrowsWriteTheirDigitsThreeRowsApart) {
  commencer(23, 432, 156);
  // 2 is less than 6: 43 becomes 42 on row 10, and 12 - 6 = 6. The 2 now in the tens is less than
  // 5: the 4 becomes 3 on row 7, above the first rewriting, and 12 - 5 = 7. Then 3 - 1 = 2 ends
  // 276.
  jouer({{Étape::lettre, 23, 22, "E"},
         {Étape::chiffreréécrit, 17, 10, "4"},
         {Étape::chiffreréécrit, 20, 10, "2"},
         {Étape::petitun, 22, 13, "1"},
         {Étape::chiffredifférence, 23, 22, "6"},
         {Étape::lettre, 20, 22, "E"},
         {Étape::chiffreréécrit, 17, 7, "3"},
         {Étape::petitun, 19, 10, "1"},
         {Étape::chiffredifférence, 20, 22, "7"},
         {Étape::chiffredifférence, 17, 22, "2"}});
  finiavec(0);
}

TEST_F(WrittenOperationsTest, CarryingWritesTwoOnesAndKeepsTheLeadingZero) {
  s.techniquesoustraction = vrai;
  commencer(23, 553, 548);
  // The « 1 » before the top digit on its row (9), raised as borrowing writes it.
  jouer({{Étape::lettre, 23, 21, "R"},
         {Étape::gauchemoinsun, 22, 9, "1"},
         {Étape::chiffreréécrit, 20, 16, "1"},
         {Étape::chiffredifférence, 23, 21, "5"},
         {Étape::chiffredifférence, 20, 21, "0"}});
  finiavec(0);
}

TEST_F(WrittenOperationsTest, CarryingThroughAZeroCarriesIntoEachColumn) {
  s.techniquesoustraction = vrai;
  commencer(23, 305, 118);
  // 15 - 8 = 7, and the 1 joins the lower tens: 1 + 1 = 2. The top 0 is less than 2, so it takes a
  // 1 in turn: 10 - 2 = 8. The hundreds end with 3 - (1 + 1) = 1, for 187. No top digit is
  // rewritten, unlike in borrowing.
  jouer({{Étape::lettre, 23, 21, "R"},
         {Étape::gauchemoinsun, 22, 9, "1"},
         {Étape::chiffreréécrit, 20, 16, "1"},
         {Étape::chiffredifférence, 23, 21, "7"},
         {Étape::lettre, 20, 21, "R"},
         {Étape::gauchemoinsun, 19, 9, "1"},
         {Étape::chiffreréécrit, 17, 16, "1"},
         {Étape::chiffredifférence, 20, 21, "8"},
         {Étape::chiffredifférence, 17, 21, "1"}});
  finiavec(0);
}

TEST_F(WrittenOperationsTest, AtLevel1OneWrongAnswerGuidesTheRestOfThatColumnOnly) {
  commencer(23, 52, 18);
  jouer({{Étape::lettre, 23, 21, "7"}});
  EXPECT_EQ(é.v.erreurs, 1);
  EXPECT_EQ(é.v.phase, Phase::guidage0);
  EXPECT_EQ(é.page.Label5.texte, "Tu dois emprunter. Appuie sur \xAB\xA0"
                                 "E\xA0\xBB.");
  // Guided, the units ask what level 1 leaves to the pupil's head: 5 - 1 = 4 and 12 - 8 = 4 at the
  // side. The tens, 4 - 1 = 3, are again asked without a side sum.
  jouer({{Étape::lettre, 23, 21, "E"},
         {Étape::gauchemoinsun, 41, 11, "4"},
         {Étape::chiffreréécrit, 20, 9, "4"},
         {Étape::petitun, 22, 12, "1"},
         {Étape::différenceaide, 41, 21, "4"},
         {Étape::chiffredifférence, 23, 21, "4"}});
  EXPECT_EQ(é.v.phase, Phase::guidage1) << "the next column is back at the lesson's level";
  jouer({{Étape::chiffredifférence, 20, 21, "3"}});
  finiavec(1);
}

TEST_F(WrittenOperationsTest, AtLevel0ADigitForTheLetterIsFreeAndTheMessageComesBack) {
  for (const flag retenues : {faux, vrai}) {
    s.techniquesoustraction = retenues;
    commencer(22, 52, 18);
    const double avant = horloge.écoulé;
    // Carrying at level 0 asks its first letter on the row under the bar it moved down.
    jouer({{Étape::lettre, 23, retenues ? 20 : 21, "3"}});
    EXPECT_EQ(é.v.erreurs, 0);
    // The test clock adds up the waits asked of it, so the pause before the message is measured
    // without being lived through.
    EXPECT_GE(horloge.écoulé - avant, 1.3);
    EXPECT_EQ(é.v.étape, Étape::lettre);
    // Only the beginning is compared, as the verb that follows depends on the technique.
    EXPECT_EQ(é.page.Label5.texte.rfind("Tu dois ", 0), 0u);
    s.pointspossibles = s.pointsobtenus = 0;
  }
}

TEST_F(WrittenOperationsTest, TheLetterPressedForADigitIsAWrongAnswer) {
  commencer(23, 52, 18);
  // E is right for the first question and wrong for the second, where the 5 must be rewritten as
  // 4: the same key is judged by the step.
  jouer({{Étape::lettre, 23, 21, "E"}, {Étape::chiffreréécrit, 20, 9, "E"}});
  EXPECT_EQ(é.v.erreurs, 1);
}

// Every shipped lesson of the written operations, with each technique of subtraction and each
// setting of the written 0, played without error.
TEST_F(WrittenOperationsTest, EveryShippedWrittenOperationLessonEndsWith100) {
  if (!test::surleçonslivrées(s))
    GTEST_SKIP() << "no shipped lessons file in " << s.dossierprogramme;
  const auto écrite = [](int16 type) { return type >= 19 && type <= 27; };
  int jouées = 0;
  for (int16 n = 1; n <= 400; ++n)
    for (const flag technique : {faux, vrai}) {
      SCOPED_TRACE(testing::Message() << "lesson " << n << ", technique " << technique);
      s.techniquesoustraction = s.techniquemultiplication = technique;
      // A lesson counts if one of its sheets is a written operation, even among other types. The
      // sheets are looked at only once the lesson has opened, and break leaves the loop on the
      // techniques alone, so the next number is still tried.
      if (!test::ouvrirpourlerobot(s, écrans, n, 27) ||
          std::none_of(s.fiches.begin(), s.fiches.end(),
                       [&](const FicheLeçon& f) { return écrite(f.typeleçon); }))
        break;
      ÉcranExercice écran(s, horloge, mesure);
      ÉlèveRobot robot(écran);
      Form_Load(écran);
      ASSERT_EQ(robot.finir(ÉlèveRobot::toujoursjuste), "");
      EXPECT_EQ(marque(), 100);
      // The number expected follows the value of the lesson's first exercise, which the shipped
      // lessons set themselves.
      EXPECT_EQ(static_cast<int>(robot.exercices.size()),
                exercicessanserreur(robot.exercices.front().valeur));
      ++jouées;
    }
  // Without this the test would pass having played nothing, had no lesson been chosen.
  EXPECT_GT(jouées, 0);
}

// The screen closed during a wait of a walkthrough (a blinking answer, the pause before the
// letter's message, the advice for the written 0, the side product's blink): the lesson goes
// no further, nothing is asked and no point is counted after the close.
TEST_F(WrittenOperationsTest, AScreenClosedDuringAWalkthroughsWaitTakesTheLessonNoFurther) {
  // One way into a wait: the problem, the right answers leading to it, and the wrong answer that
  // sets it off. Some errors are counted before the wait and some are not, which comptées tells.
  struct Cas {
    const char* nom;
    int16 type;
    int32 haut, bas;
    std::vector<Question> avant; // the answers before the one that waits
    Question attente;
    int16 comptées; // errors counted before the wait
  };
  const std::vector<Cas> cas = {
      {"a wrong copy at level 0",
       19,
       57,
       68,
       {{Étape::sommecolonne, 40, 21, "15"}},
       {Étape::chiffrecolonne, 23, 21, "4"},
       0},
      {"a digit for the letter at level 0", 22, 52, 18, {}, {Étape::lettre, 23, 21, "3"}, 0},
      {"a wrong written 0",
       26,
       34,
       20,
       {{Étape::chiffreproduitpartiel, 23, 18, "0"}, {Étape::chiffreproduitpartiel, 20, 18, "0"}},
       {Étape::zéroécrit, 23, 21, "5"},
       0},
      {"a wrong side product", 25, 46, 7, {}, {Étape::produitaide, 41, 9, "41"}, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The case before left the clock closed, and its hook would close this screen at the first
    // wait, so both are reset before the problem is set.
    horloge.fermée = false;
    horloge.pendant = nullptr;
    commencer(c.type, c.haut, c.bas);
    jouer(c.avant);
    const int16 erreurs = é.v.erreurs;
    // The hook runs during a wait and closes the screen there. It is put in place only after the
    // leading answers, which may wait too.
    horloge.pendant = [this] { horloge.fermée = true; };
    jouer({c.attente});
    EXPECT_TRUE(horloge.fermée) << "the answer waited";
    EXPECT_LT(é.page.focus, 0) << "nothing is asked after the close";
    // For the side product, 41 typed for 7 x 6 = 42 is counted before its blink, so the total
    // rises by 1 although the screen then closes; for the other cases it must not move.
    EXPECT_EQ(é.v.erreurs, erreurs + c.comptées);
    // Points are added at the end of an exercise, and none has ended.
    EXPECT_EQ(s.pointspossibles, 0);
  }
  horloge.pendant = nullptr;
}
