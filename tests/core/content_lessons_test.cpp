// The shipped lessons file: its layout, and a curriculum whose every record suits its place in the
// catalogue and the rules of its lesson type.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "tests/core/content_fixture.h"

using namespace abaquix;
using namespace abaquix::test;

namespace {

// Records 1 to 400 each need a place in the catalogue; those from here on serve only as parts of
// reviews.
constexpr int premièrepartie = 401;

// Both bounds count, and nothing passes when bas is above haut, so dans(minimum1, 1, maximum1)
// also proves the two fields in order.
bool dans(long valeur, long bas, long haut) {
  return bas <= valeur && valeur <= haut;
}

// Counts the characters of the decimal form: 0 gives 1 and 100 gives 3. A minus sign would count
// as a digit.
int chiffres(long valeur) {
  return static_cast<int>(std::to_string(valeur).size());
}

// For these types défaut reads champA as a picture family and champB as a spacing. Types 12 and 13
// stay out although 14 is in.
bool tracedobjets(int16 type) {
  return dans(type, 1, 11) || type == 14;
}

// The lesson types and operations that practise what each catalogue symbol announces.
bool convientausymbole(char symbole, const Fiche& f) {
  const int16 t = f.typeleçon, op = f.opération;
  const bool tables = t == typetablesexercice || t == typetablesjeu;
  // Operation 6 fits no symbol, so a record that uses it, which défaut allows for types 12 and 13,
  // can pass only as a part numbered 401 or more.
  switch (symbole) {
  case '+':
    return (op == 1 && (dans(t, 1, 4) || tables || dans(t, 19, 21))) ||
           (op == 5 && dans(t, 12, 13));
  case '-':
    return op == 2 && (dans(t, 8, 11) || tables || dans(t, 22, 24));
  case 'x':
    return op == 3 && (t == 14 || t == 17 || t == 18 || tables || dans(t, 25, 27));
  case '\xF7': // ÷
    return op == 4 && (dans(t, 5, 7) || tables || dans(t, 28, 30));
  // Only the type is looked at here; which operations the parts may mix under each of the two
  // review symbols is checked by the reviews test.
  case '\xB1': // ±
  case '*':
    return t == typecomposé;
  default:
    return false;
  }
}

// What is wrong with a record for its type, or nothing. The limits come from the exercise
// screen: 87 pictures, 11 group frames, six answer boxes, a 40-column line.
std::string défaut(const Fiche& f) {
  const int16 t = f.typeleçon;
  std::ostringstream d;
  // Gathers every broken rule instead of stopping at the first, so one run shows all that is wrong
  // with a record. An empty result means that it passes.
  const auto exiger = [&](bool condition, const char* règle) {
    if (!condition)
      d << règle << "; ";
  };
  // The four range fields of a composite lesson hold record numbers, so the range rules below
  // would misread them.
  if (t == typecomposé || t == typetablesjeu)
    return {};
  exiger(dans(f.valeur, 1, 9), "valeur 1 to 9");
  // Has to return before the next rule: a table fact needs champC at 0, every later type needs it
  // above 0. The range here is one of fact numbers, not of terms.
  if (t == typetablesexercice) {
    exiger(f.champC == 0, "no drawing for a table fact");
    exiger(dans(f.minimum1, 1, f.maximum1) && f.maximum1 <= 270, "facts within 1 to 270");
    return d.str();
  }
  exiger(f.champC > 0, "champC above 0 so that problems are drawn");
  exiger(f.minimum1 <= f.maximum1 && f.minimum2 <= f.maximum2, "ranges in order");
  // Families begin at 1, 5, 9 and so on up to 97; a champA of 2 or 96 fails.
  if (tracedobjets(t))
    exiger(f.champA % 4 == 1 && dans(f.champA, 1, 97) && f.champB >= 1,
           "a picture family 4k + 1 and a spacing");
  // Two terms between minimum1 and maximum1 add up to between twice the one and twice the other,
  // and that span must overlap minimum2 to maximum2. Lesson 1 has terms 1 to 3, so sums 2 to 6,
  // which meet its limit of 5.
  if (dans(t, 1, 4))
    exiger(f.minimum1 >= 1 && f.maximum1 <= 20 && 2 * f.minimum1 <= f.maximum2 &&
               2 * f.maximum1 >= f.minimum2,
           "terms of at most 20 pictures whose sums reach the range");
  // With maximum2 at 5, a spacing of 4 takes 7 x 4 + 6 = 34 columns and passes; a spacing of 5
  // takes 41 and fails.
  if (t == 1)
    exiger((2 + f.maximum2) * f.champB + 6 <= 40, "pictures only: one line of the screen");
  // Eleven groups of 7 make 77 objects, which types 6 and 7 accept and type 5, held to 30, does
  // not.
  if (dans(t, 5, 7))
    exiger(f.minimum2 >= 2 && f.maximum1 <= 11 && f.maximum1 * f.maximum2 <= (t == 5 ? 30 : 80),
           "at most 11 groups and the objects the page holds");
  if (dans(t, 8, 11))
    exiger(f.maximum1 <= 20 && f.minimum2 >= 0 && f.maximum2 <= f.maximum1,
           "at most 20 pictures to take from");
  // For operation 5 the sums run from three times minimum1 to three times maximum1 and must
  // overlap the result range. Operation 6 only needs a maximum2 that is not negative.
  if (dans(t, 12, 13))
    exiger((f.opération == 5 || f.opération == 6) && f.maximum1 <= 99 &&
               f.minimum2 <= 3 * f.maximum1 &&
               f.maximum2 >= (f.opération == 5 ? 3 * f.minimum1 : 0),
           "three terms of at most two digits");
  if (t == 14 || t == 17 || t == 18)
    exiger(f.minimum1 >= 2 && f.maximum1 <= 9 && f.minimum2 >= 2 && f.maximum2 <= 9,
           "groups and group sizes of one digit");
  // Sets the shortest first term against the longest second one, so the rule holds for whatever is
  // drawn: 100 against 99 passes, 99 against 100 fails.
  if (dans(t, 19, 30))
    exiger(f.maximum1 <= 99999 && f.maximum2 <= 99999 &&
               chiffres(f.minimum1) >= chiffres(f.maximum2),
           "the first term as long as the second");
  if (dans(t, 19, 24))
    exiger(dans(f.champA, 0, f.champB) && f.champB <= chiffres(f.maximum1),
           "carries or borrows in order");
  // A maximum1 of 10101 by 99 gives 999999 and just passes; 10102 gives 1000098 and fails.
  if (dans(t, 25, 27))
    exiger(dans(f.champA, 0, f.champB) && f.maximum2 <= 99 &&
               static_cast<long>(f.maximum1) * f.maximum2 <= 999999,
           "a multiplier of at most two digits, a product of at most six");
  // The largest remainder is champA - 1, so 1 means exact divisions. With maximum1 999, maximum2
  // 99 and champA 10, the dividend reaches 98901 + 9 = 98910.
  if (dans(t, 28, 30))
    exiger(dans(f.champA, 1, f.minimum2) && dans(f.champC, 1, 3) && f.maximum2 <= 99 &&
               static_cast<long>(f.maximum1) * f.maximum2 + f.champA - 1 <= 99999,
           "a remainder below every divisor, a dividend of at most five digits");
  return d.str();
}

class ShippedLessonsTest : public ::testing::Test {
protected:
  Session s = sessionprogramme();
  std::vector<Fiche> fiches = toutesfiches();
  // A blank record has no entry here, and at throws on a missing number, so the tests check count
  // first where a blank is to be reported.
  std::map<int, Fiche> parnuméro;

  void SetUp() override {
    for (const Fiche& f : fiches)
      parnuméro[f.numéro] = f;
  }
};

} // namespace

TEST_F(ShippedLessonsTest, FileHoldsTheFactBlocksThenEveryRecordAtItsPlace) {
  const std::string fichier = fichierlivré("lecons.abq");
  // Stops the test on a short file, because the unsigned subtractions below would wrap round under
  // 1620 bytes.
  ASSERT_GE(fichier.size(), 1620u + 400 * 30);
  EXPECT_EQ((fichier.size() - 1620) % 30, 0u) << "no half record at the end";
  const int dernier = static_cast<int>((fichier.size() - 1620) / 30);
  EXPECT_EQ(static_cast<int>(fiches.size()), dernier) << "no blank record among them";

  // The first, middle and last of the nine blocks, each 30 facts of 6 bytes.
  for (const int16 bloc : {0, 4, 8}) {
    int16 index = 0;
    ASSERT_EQ(lireleçon(s, bloc, 1, index), 0);
    EXPECT_EQ(s.tamponleçon, fichier.substr(180 * static_cast<std::size_t>(bloc), 180));
  }
  // Record n starts at 1620 + 30 x (n - 1), written below as 1590 + 30n: record 1 at byte 1620,
  // record 24 at 2310.
  for (const int16 n : {int16{1}, int16{24}, int16{400}, static_cast<int16>(dernier)}) {
    int16 index = 0;
    ASSERT_EQ(lireleçon(s, n, 0, index), 0);
    EXPECT_EQ(s.tamponleçon, fichier.substr(1590 + 30 * static_cast<std::size_t>(n), 30));
    EXPECT_EQ(s.tamponleçon.back(), ' ') << "byte 30 of record " << n << " is not read";
  }
  // Known rows of the source: the first picture lesson, the first tables game, the first review.
  const Fiche& un = parnuméro.at(1);
  EXPECT_EQ((std::vector<long>{un.typeleçon, un.opération, un.minimum1, un.maximum1, un.maximum2}),
            (std::vector<long>{1, 1, 1, 3, 5}));
  EXPECT_EQ(parnuméro.at(24).typeleçon, 16);
  EXPECT_EQ(parnuméro.at(24).maximum1, 15);
  // The parts come in working order, so this record holds 5 in maximum1, 14 in minimum1, 7 in
  // maximum2 and 15 in minimum2.
  EXPECT_EQ(parnuméro.at(18).parties(), (std::vector<int>{5, 14, 7, 15}));
}

TEST_F(ShippedLessonsTest, EveryCatalogueLessonPractisesWhatItsSymbolAnnounces) {
  for (int n = 1; n <= 400; ++n) {
    SCOPED_TRACE("lesson " + std::to_string(n));
    ASSERT_TRUE(parnuméro.count(n)) << "blank record";
    const Fiche& f = parnuméro.at(n);
    const std::optional<Place> place = placeducatalogue(s, n);
    ASSERT_TRUE(place);
    EXPECT_TRUE(convientausymbole(place->symbole, f))
        << "type " << f.typeleçon << ", operation " << f.opération << " under " << place->symbole;
    // Tables games are exactly the lessons of "Jeux de tables", built as a tower or a fortress.
    EXPECT_EQ(f.typeleçon == typetablesjeu, place->activité == cataloguetables);
    const bool décorvalable =
        f.typeleçon == typetablesjeu ? f.décor == 3 || f.décor == 4 : f.décor == 1 || f.décor == 2;
    EXPECT_TRUE(décorvalable) << "décor " << f.décor;
  }
}

TEST_F(ShippedLessonsTest, ReviewsWorkFourEarlierExercisesOfTheirKind) {
  std::set<int> nommées;
  for (int n = 1; n <= 400; ++n) {
    const Fiche& f = parnuméro.at(n);
    if (f.typeleçon != typecomposé)
      continue;
    SCOPED_TRACE("review " + std::to_string(n));
    bool addition = false, soustraction = false, produitouquotient = false;
    for (const int p : f.parties()) {
      ASSERT_TRUE(parnuméro.count(p)) << "part " << p << " is blank or missing";
      const Fiche& partie = parnuméro.at(p);
      // Refusing composite parts also means that reviews never nest.
      EXPECT_TRUE(partie.typeleçon != typecomposé && partie.typeleçon != typetablesexercice &&
                  partie.typeleçon != typetablesjeu)
          << "part " << p << ": the sequencer loads no facts for a review";
      EXPECT_TRUE(p < n || p >= premièrepartie) << "part " << p << " is a later lesson";
      addition |= partie.opération == 1 || partie.opération == 5;
      soustraction |= partie.opération == 2 || partie.opération == 6;
      produitouquotient |= partie.opération == 3 || partie.opération == 4;
      nommées.insert(p);
    }
    // A '*' review needs at least one multiplication or division and may add or subtract as well.
    // Any other review needs both an addition and a subtraction, and no product or quotient.
    const bool révisiondesopérations = placeducatalogue(s, n)->symbole == '*';
    EXPECT_TRUE(révisiondesopérations ? produitouquotient
                                      : addition && soustraction && !produitouquotient);
  }
  // Waits for the loop above to end, since nommées is complete only then. A part record added
  // without a review that names it fails here.
  for (const Fiche& f : fiches)
    EXPECT_TRUE(f.numéro < premièrepartie || nommées.contains(f.numéro))
        << "part record " << f.numéro << " serves no review";
}

TEST_F(ShippedLessonsTest, EveryRecordStaysWithinWhatItsTypeAndTheScreenAllow) {
  // Goes through fiches rather than 1 to 400, so the part records are held to the same limits.
  for (const Fiche& f : fiches)
    EXPECT_EQ(défaut(f), "") << "record " << f.numéro << ", type " << f.typeleçon;
}
