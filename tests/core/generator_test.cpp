/*
 * Draws problems from lesson fields and checks them with separately written column arithmetic. A
 * test fixes the seed, copies a row of fields into a Session and a Problème, then calls
 * nouveauproblème, which fills the Problème and answers accepté, forcé or impossible. The Problème
 * also carries the history of recent problems and facts, so a loop must keep using the same one,
 * and a fresh one starts a new run. Fact lessons need their blocks loaded into the Session before
 * the draw. The remaining tests call the text conversion, carry, borrow, digit product and row
 * layout functions directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <string>

#include "exercise/acceptance.h"
#include "exercise/generator.h"
#include "exercise/problem.h"
#include "lesson_fields.h"
#include "session/session.h"

using namespace abaquix;

namespace {

// The fields of one lesson part, in the order of the lesson record.
struct Champs {
  // The rows below are brace lists, so the order of these members must not change, and each
  // maximum comes before its minimum. {4, 1, 2, 3, 1, 20, 10, 35, 25} reads as type 4, operation
  // 1, champA 2, champB 3, champC 1, terms from 10 to 20 and sums from 25 to 35.
  int16 typeleçon, opération, champA, champB, champC;
  int32 maximum1, minimum1, maximum2, minimum2;
  // Rows with nine numbers get lesson 100, which is past the limit of 27 that matters when
  // pictures are taken away.
  int16 leçon = 100;
};

// The operation goes into the Problème and the other fields into the Session. The history in the
// Problème is not touched, so fields can be set again without forgetting earlier problems.
void poserchamps(Session& s, Problème& p, const Champs& c) {
  s.typeleçon = c.typeleçon;
  s.champA = c.champA;
  s.champB = c.champB;
  s.champC = c.champC;
  s.maximum1 = c.maximum1;
  s.minimum1 = c.minimum1;
  s.maximum2 = c.maximum2;
  s.minimum2 = c.minimum2;
  s.leçon = c.leçon;
  p.opération = c.opération;
}

// Independent arithmetic of the school column methods, to check the generator against.
long puissance10(int n) {
  long v = 1;
  while (n-- > 0)
    v *= 10;
  return v;
}
// Ranks count from the right, with 0 for the units. A rank past the leading digit gives 0, as in
// 57 / 100 % 10, so a short number acts as if padded with zeros.
int chiffre(long v, int rang) {
  return static_cast<int>(v / puissance10(rang) % 10);
}
int nombrechiffres(long v) {
  return static_cast<int>(std::to_string(v).size());
}

// Works from the units leftwards and also counts the carry out of the last column. For 57 + 68, 7
// + 8 = 15 carries and 5 + 6 + 1 = 12 carries again, which makes 2.
int retenuesaddition(long a, long b) {
  int retenue = 0, compte = 0;
  for (int rang = 0; rang < std::max(nombrechiffres(a), nombrechiffres(b)); ++rang) {
    retenue = chiffre(a, rang) + chiffre(b, rang) + retenue > 9 ? 1 : 0;
    compte += retenue;
  }
  return compte;
}

// emprunts counts the columns that had to borrow; depuiszéro counts those among them whose top
// digit was 0 at that moment, after earlier borrows had lowered it.
struct Emprunts {
  int emprunts = 0, depuiszéro = 0;
};
// The top number is lowered by ten units of the next column at each borrow.
Emprunts empruntssoustraction(long haut, long bas) {
  Emprunts e;
  // Columns above the bottom number have nothing to take away, so no borrow can start there.
  for (int rang = 0; rang < nombrechiffres(bas); ++rang) {
    const int h = chiffre(haut, rang);
    if (h < chiffre(bas, rang)) {
      ++e.emprunts;
      e.depuiszéro += h == 0;
      // Ordinary subtraction passes through zeros by itself, so a borrow across several of them
      // counts once: for 1000 - 1 the top becomes 990 and the count stays 1. For 300 - 17 it
      // becomes 290, and the tens digit 9 then needs no borrow.
      haut -= puissance10(rang + 1);
    }
  }
  return e;
}

// Works on the decimal text, so the number 0 itself counts as one zero.
int zéros(long v) {
  const std::string t = std::to_string(v);
  return static_cast<int>(std::count(t.begin(), t.end(), '0'));
}

std::string entreblancs(char signe) {
  return std::string(" ") + signe + " ";
}

using Propriété = std::function<void(const Session&, const Problème&)>;

// One lesson type to try: its fields and the rule that must hold after each draw made with them.
struct Cas {
  const char* nom;
  Champs champs;
  Propriété propriété;
};

// nbcases is compared with the digits of the number, not with the length of texterésultat, which
// written subtractions pad with zeros. texte2 is only compared with its own length here; the type
// 25 row also checks it against nombre2.
void texteséquivalents(const Problème& p) {
  EXPECT_EQ(p.texte1, std::to_string(p.nombre1));
  EXPECT_EQ(p.long1, static_cast<int16>(p.texte1.size()));
  EXPECT_EQ(p.long2, static_cast<int16>(p.texte2.size()));
  EXPECT_EQ(p.nbcases, static_cast<int16>(std::to_string(p.résultat).size()));
}

// The smaller term is held to the lower bound and the larger to the upper one, so both terms are
// covered whichever is first.
void termesdans(const Problème& p, long bas, long haut) {
  EXPECT_GE(std::min(p.nombre1, p.nombre2), bas);
  EXPECT_LE(std::max(p.nombre1, p.nombre2), haut);
}

// Sharing lessons: an exact share whose objects fit in at most five rows.
void partageenrangées(const Session& s, const Problème& p) {
  EXPECT_EQ(p.nombre1, p.résultat * p.nombre2);
  const auto d = dispositiongroupes(p.nombre1, p.nombre2, s.champB);
  // ASSERT_TRUE returns from this helper only. That is enough to keep an empty layout from being
  // dereferenced, and the calling loop stops by itself on HasFailure.
  ASSERT_TRUE(d);
  EXPECT_LE(d->rangées, 5);
}

const Cas casdetype[] = {
    {"pictures sum, type 1",
     {1, 1, 2, 3, 1, 5, 1, 8, 3},
     [](const Session& s, const Problème& p) {
       termesdans(p, s.minimum1, s.maximum1);
       EXPECT_EQ(p.résultat, p.nombre1 + p.nombre2);
       EXPECT_GE(p.résultat, s.minimum2);
       EXPECT_LE(p.résultat, s.maximum2);
     }},
    {"numbers only sum, type 4",
     {4, 1, 2, 3, 1, 20, 10, 35, 25},
     [](const Session& s, const Problème& p) {
       termesdans(p, s.minimum1, s.maximum1);
       EXPECT_EQ(p.résultat, p.nombre1 + p.nombre2);
       EXPECT_GE(p.résultat, 25);
       EXPECT_LE(p.résultat, 35);
     }},
    {"sharing with a sentence, type 5", {5, 4, 1, 3, 1, 9, 2, 5, 2}, partageenrangées},
    {"sharing with wide pictures, type 7", {7, 4, 1, 4, 1, 12, 2, 6, 2}, partageenrangées},
    {"pictures taken away after lesson 27, type 8",
     {8, 2, 1, 3, 1, 15, 5, 12, 0, 30},
     [](const Session& s, const Problème& p) {
       // The tenth number of this row sets lesson 30. Lesson 27, where 1 may still be taken away,
       // has its own test further down.
       EXPECT_GE(p.nombre2, 2) << "never 1 taken away after lesson 27";
       EXPECT_LE(p.nombre2, 9);
       EXPECT_GE(p.nombre1, s.minimum1);
       EXPECT_LE(p.nombre1, s.maximum1);
       EXPECT_EQ(p.résultat, p.nombre1 - p.nombre2);
       EXPECT_LE(p.résultat, s.maximum2);
     }},
    {"three terms, third +, type 12",
     {12, 5, 0, 0, 1, 9, 1, 20, 5},
     [](const Session& s, const Problème& p) {
       EXPECT_EQ(p.signe3, 10);
       EXPECT_EQ(p.résultat, p.nombre1 + p.nombre2 + p.nombre3);
       EXPECT_GE(p.résultat, s.minimum2);
       EXPECT_LE(p.résultat, s.maximum2);
       EXPECT_NE(p.nombre3, p.nombre1);
       EXPECT_NE(p.nombre3, p.nombre2);
       EXPECT_EQ(p.texte3, entreblancs(signeplus) + std::to_string(p.nombre3));
       EXPECT_EQ(p.texteopération, entreblancs(signeplus));
       EXPECT_EQ(p.compteur, 3);
     }},
    {"three terms, third + or -, type 13",
     {13, 6, 0, 0, 1, 15, 1, 20, 0},
     [](const Session& s, const Problème& p) {
       ASSERT_TRUE(p.signe3 == 10 || p.signe3 == 11);
       // nombre3 holds the size of the third term and signe3 its direction: 10 adds it, 11 takes
       // it away.
       const long troisième = p.signe3 == 11 ? -p.nombre3 : p.nombre3;
       EXPECT_EQ(p.résultat, p.nombre1 + p.nombre2 + troisième);
       EXPECT_GE(p.résultat, s.minimum2);
       EXPECT_LE(p.résultat, s.maximum2);
       EXPECT_NE(p.nombre3, p.nombre1);
       EXPECT_NE(p.nombre3, p.nombre2);
       // texte3 is a blank, the sign, a blank and the number, so the sign is at index 1. The sign
       // codes 10 and 11 are themselves the characters stored there.
       EXPECT_EQ(p.texte3[1], static_cast<char>(p.signe3));
     }},
    {"groups of pictures, type 14",
     {14, 3, 1, 1, 1, 5, 2, 6, 2},
     [](const Session& s, const Problème& p) {
       EXPECT_EQ(p.résultat, p.nombre1 * p.nombre2);
       // This bound excludes wide drawings: 5 groups of 6 would give 20 - (30 + 15) / 2 = -2,
       // while 5 groups of 4 give 20 - (20 + 15) / 2 = 3.
       EXPECT_GE(p.colaux, 2);
       EXPECT_EQ(p.colaux, 20 - (p.résultat * s.champB + p.nombre1 * 3) / 2);
     }},
    {"product alone, type 18",
     {18, 3, 0, 0, 1, 9, 2, 9, 2},
     [](const Session& s, const Problème& p) {
       termesdans(p, s.minimum1, s.maximum1);
       EXPECT_EQ(p.résultat, p.nombre1 * p.nombre2);
     }},
    {"written addition, exactly one carry, type 19",
     {19, 1, 1, 1, 1, 999, 100, 999, 10},
     [](const Session&, const Problème& p) {
       EXPECT_EQ(p.résultat, p.nombre1 + p.nombre2);
       // champA and champB are the least and greatest number of carries, so 1 and 1 ask for
       // exactly one. The subtraction rows use them the same way for borrows.
       EXPECT_EQ(retenuesaddition(p.nombre1, p.nombre2), 1);
       EXPECT_GE(p.texte1.size(), p.texte2.size());
     }},
    {"written addition without carry, type 21",
     {21, 1, 0, 0, 1, 9999, 1000, 999, 100},
     [](const Session&, const Problème& p) {
       EXPECT_EQ(p.résultat, p.nombre1 + p.nombre2);
       EXPECT_EQ(retenuesaddition(p.nombre1, p.nombre2), 0);
     }},
    {"written subtraction, two or three borrows, type 22",
     {22, 2, 2, 3, 1, 9999, 1000, 9999, 100},
     [](const Session&, const Problème& p) {
       EXPECT_EQ(p.résultat, p.nombre1 - p.nombre2);
       const auto e = empruntssoustraction(p.nombre1, p.nombre2);
       EXPECT_GE(e.emprunts, 2);
       EXPECT_LE(e.emprunts, 3);
       EXPECT_EQ(p.nbaux, e.depuiszéro);
       // One less than the borrows, which fits here because there are at least two. Without a
       // borrow the value is 0 and not -1, as the 87 - 23 case below shows.
       EXPECT_EQ(p.nbemprunts, e.emprunts - 1);
       EXPECT_EQ(static_cast<int>(std::count(p.retenues.begin(), p.retenues.end(), '1')),
                 e.emprunts);
       EXPECT_EQ(p.texterésultat.size(), p.texte1.size()) << "the difference is padded with 0";
     }},
    {"written subtraction, no borrow from a 0, type 23",
     {23, 2, 1, 2, 1, 9990, 1000, 999, 10},
     [](const Session&, const Problème& p) {
       const auto e = empruntssoustraction(p.nombre1, p.nombre2);
       EXPECT_GE(e.emprunts, 1);
       EXPECT_LE(e.emprunts, 2);
       EXPECT_EQ(e.depuiszéro, 0);
       EXPECT_GE(p.nombre1, p.nombre2);
     }},
    {"written multiplication, multiplier never ends in 0, type 25",
     {25, 3, 0, 2, 1, 999, 100, 99, 11},
     [](const Session&, const Problème& p) {
       EXPECT_EQ(p.texte2, std::to_string(p.nombre2))
           << "the product follows the written multiplier";
       EXPECT_EQ(p.résultat, p.nombre1 * p.nombre2);
       EXPECT_NE(p.nombre2 % 10, 0);
       int produits = 0;
       for (int i = 0; i < nombrechiffres(p.nombre1); ++i) {
         int r = 0;
         for (int j = 0; j < nombrechiffres(p.nombre2); ++j) {
           const int v = chiffre(p.nombre1, i) * chiffre(p.nombre2, j) + r;
           if (v > 9) {
             r = v / 10;
             ++produits;
           }
         }
       }
       // The limit is champB, 2 in this row. A digit product counts when it passes 9 with the
       // carry added.
       EXPECT_LE(produits, 2);
     }},
    {"written multiplication, no 0 in the multiplicand's last three digits, type 27",
     {27, 3, 0, 9, 1, 9990, 1001, 9, 2},
     [](const Session&, const Problème& p) {
       EXPECT_EQ(p.résultat, p.nombre1 * p.nombre2);
       // Three ranks are enough: the numbers run from 1001 to 9990, so the fourth digit leads and
       // cannot be 0.
       for (int rang = 0; rang < 3; ++rang)
         EXPECT_NE(chiffre(p.nombre1, rang), 0) << "digit " << rang << " from the right";
     }},
    {"division without remainder nor 0 in the quotient, type 28",
     {28, 4, 1, 1, 1, 99, 10, 9, 2},
     [](const Session&, const Problème& p) {
       EXPECT_EQ(p.nombre1, p.résultat * p.nombre2) << "champA 1 leaves no remainder";
       // champC is 1 here and the quotient holds no 0; in the type 30 row it is 2 and one 0 is
       // allowed.
       EXPECT_EQ(zéros(p.résultat), 0);
       // The quotient must be at least one digit shorter than the dividend: 54 / 6 = 9 passes, 98
       // / 2 = 49 does not.
       EXPECT_GE(p.long1 - p.nbcases, 1);
     }},
    {"division with remainder and at most one 0, type 30",
     {30, 4, 5, 0, 2, 999, 100, 9, 5},
     [](const Session&, const Problème& p) {
       const long reste = p.nombre1 - p.résultat * p.nombre2;
       EXPECT_GE(reste, 0);
       // champA is a limit that is not reached itself: 5 lets remainders of 0 to 4 through.
       EXPECT_LT(reste, 5);
       EXPECT_LT(reste, p.nombre2);
       EXPECT_LE(zéros(p.résultat), 1);
       EXPECT_EQ(p.texterésultat, std::to_string(p.résultat));
     }},
};

// Must stay the same formula as the codes in derniersproblèmes, because a later test compares the
// two. 1 + 2 = 3 gives 321 and 2 + 1 = 3 gives 312, so the order of the terms matters.
long code(const Problème& p) {
  return p.résultat * 100L + p.nombre2 * 10L + p.nombre1;
}

} // namespace

TEST(GeneratorTest, EveryAcceptedProblemKeepsTheRulesOfItsLesson) {
  for (const Cas& c : casdetype) {
    for (std::uint32_t graine : {1u, 7u, 2024u}) {
      SCOPED_TRACE(std::string(c.nom) + ", seed " + std::to_string(graine));
      // Built anew for each seed, so that neither the history nor the fields of the previous run
      // reach this one.
      Session s;
      Problème p;
      s.hasard.figer(graine);
      poserchamps(s, p, c.champs);
      std::deque<long> derniers;
      for (int exercice = 0; exercice < 150; ++exercice) {
        ASSERT_EQ(nouveauproblème(s, p), Issue::accepté);
        texteséquivalents(p);
        c.propriété(s, p);
        // The search comes before the push, or the problem would find itself. The rule suits
        // ranges with plenty of problems; narrow ones may bring an old code back, as the tests on
        // small ranges show.
        EXPECT_EQ(std::find(derniers.begin(), derniers.end(), code(p)), derniers.end())
            << "one of the last ten problems came back";
        derniers.push_back(code(p));
        if (derniers.size() > 10)
          derniers.pop_front();
        // An ASSERT inside a rule leaves only that rule, so the loop has to look for the failure
        // itself. Stopping here keeps one fault from being reported for the rest of the 150
        // exercises.
        if (::testing::Test::HasFailure())
          return;
      }
    }
  }
}

TEST(GeneratorTest, TheThirdSignIsPlusOrMinusAsTheOperationSays) {
  Session s;
  Problème p;
  s.hasard.figer(5);
  poserchamps(s, p, {13, 6, 0, 0, 1, 9, 1, 30, 0});
  int moins = 0;
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(nouveauproblème(s, p), Issue::accepté);
    moins += p.signe3 == 11;
  }
  // With even chances the count stays near 500 with a spread of about 16, so limits of 100 either
  // side leave room for another seed yet catch a lopsided choice.
  EXPECT_GT(moins, 400);
  EXPECT_LT(moins, 600);
}

// Every draw of the mental types reaches both ends of its range: the largest and the smallest
// term, and a result equal to each bound of its range, which the range includes; a fact lesson
// of type 15 takes a fact whose sum equals its least sum (it only refuses those below).
TEST(GeneratorTest, EachDrawOfTheMentalTypesReachesTheBoundsOfItsRange) {
  using Borne = std::pair<const char*, std::function<bool(const Problème&)>>;
  // Either term may be the one that reaches the bound.
  const auto terme = [](int32 n) {
    return [n](const Problème& p) { return p.nombre1 == n || p.nombre2 == n; };
  };
  const auto résultat = [](int32 n) { return [n](const Problème& p) { return p.résultat == n; }; };
  struct CasBornes {
    const char* nom;
    Champs champs;
    std::vector<Borne> bornes;
  };
  // In the type 15 row the place of maximum2 holds the least sum, 10, so 9 + 1 is just admitted.
  // In the type 9 row the last number sets lesson 27, without which a single picture could not be
  // taken away.
  const CasBornes cas[] = {
      {"sum of pictures, terms 1 to 5, sums 3 to 8, type 1",
       {1, 1, 2, 3, 1, 5, 1, 8, 3},
       {{"a term of 5", terme(5)},
        {"a term of 1", terme(1)},
        {"a sum of 8", résultat(8)},
        {"a sum of 3", résultat(3)}}},
      {"sharing, 2 to 4 groups of 2 to 4, type 5",
       {5, 4, 1, 3, 1, 4, 2, 4, 2},
       {{"4 groups", résultat(4)},
        {"2 groups", résultat(2)},
        {"groups of 4", [](const Problème& p) { return p.nombre2 == 4; }},
        {"groups of 2", [](const Problème& p) { return p.nombre2 == 2; }}}},
      {"pictures taken away, 5 to 15, differences 0 to 14, lesson 27, type 9",
       {9, 2, 1, 3, 1, 15, 5, 14, 0, 27},
       {{"9 taken away", [](const Problème& p) { return p.nombre2 == 9; }},
        {"1 taken away", [](const Problème& p) { return p.nombre2 == 1; }},
        {"15 to start with", [](const Problème& p) { return p.nombre1 == 15; }},
        {"5 to start with", [](const Problème& p) { return p.nombre1 == 5; }},
        {"14 left", résultat(14)},
        {"none left", résultat(0)}}},
      {"three terms of 1 to 9, sums 5 to 20, type 12",
       {12, 5, 0, 0, 1, 9, 1, 20, 5},
       {{"a sum of 20", résultat(20)},
        {"a sum of 5", résultat(5)},
        {"a term of 9",
         [](const Problème& p) { return p.nombre1 == 9 || p.nombre2 == 9 || p.nombre3 == 9; }},
        {"a term of 1",
         [](const Problème& p) { return p.nombre1 == 1 || p.nombre2 == 1 || p.nombre3 == 1; }}}},
      {"groups of pictures, 2 to 5 groups of 2 to 6, type 14",
       {14, 3, 1, 1, 1, 5, 2, 6, 2},
       {{"5 groups", [](const Problème& p) { return p.nombre1 == 5; }},
        {"groups of 6", [](const Problème& p) { return p.nombre2 == 6; }},
        {"2 groups", [](const Problème& p) { return p.nombre1 == 2; }}}},
      {"products of 2 to 9 by 2 to 9, type 18",
       {18, 3, 0, 0, 1, 9, 2, 9, 2},
       {{"9 times", [](const Problème& p) { return p.nombre1 == 9; }},
        {"by 9", [](const Problème& p) { return p.nombre2 == 9; }},
        {"2 times", [](const Problème& p) { return p.nombre1 == 2; }},
        {"by 2", [](const Problème& p) { return p.nombre2 == 2; }}}},
      // Facts 73 to 81 are 9 + 1 to 9 + 9.
      {"facts 73 to 81 whose sum is at least 10, type 15",
       {15, 0, 0, 0, 0, 81, 73, 10, 0},
       {{"9 + 1, whose sum is 10", [](const Problème& p) { return p.nombre2 == 1; }},
        {"9 + 9, the last fact", [](const Problème& p) { return p.nombre2 == 9; }},
        {"the first term blank", [](const Problème& p) { return p.termemanquant == 1; }},
        {"the second term blank", [](const Problème& p) { return p.termemanquant == 2; }}}},
      {"facts 73 to 81, type 16",
       {16, 0, 0, 0, 0, 81, 73, 0, 0},
       {{"9 + 1, the first fact", [](const Problème& p) { return p.nombre2 == 1; }},
        {"9 + 9, the last fact", [](const Problème& p) { return p.nombre2 == 9; }}}},
  };
  for (const CasBornes& c : cas) {
    SCOPED_TRACE(c.nom);
    Session s;
    Problème p;
    s.hasard.figer(17);
    // The last two rows take their problems from the fact blocks, and without blocks the draw
    // would answer impossible. Setting the fields afterwards does not disturb them.
    test::chargerfaits(s);
    poserchamps(s, p, c.champs);
    std::vector<bool> atteintes(c.bornes.size(), false);
    for (int exercice = 0; exercice < 400; ++exercice) {
      ASSERT_EQ(nouveauproblème(s, p), Issue::accepté);
      // A bound once reached stays marked, so one hit in 400 exercises is enough.
      for (std::size_t i = 0; i < c.bornes.size(); ++i)
        atteintes[i] = atteintes[i] || c.bornes[i].second(p);
    }
    for (std::size_t i = 0; i < c.bornes.size(); ++i)
      EXPECT_TRUE(atteintes[i]) << c.bornes[i].first << " never comes up";
  }
}

TEST(GeneratorTest, PicturesTakenAwayMayBeOneUpToLesson27) {
  Session s;
  Problème p;
  s.hasard.figer(3);
  poserchamps(s, p, {9, 2, 1, 3, 1, 15, 5, 14, 0, 27});
  bool un = false;
  // Stops at the first 1 taken away; 300 draws without one fail the test.
  for (int i = 0; i < 300 && !un; ++i) {
    ASSERT_EQ(nouveauproblème(s, p), Issue::accepté);
    un = p.nombre2 == 1;
  }
  EXPECT_TRUE(un);
}

TEST(GeneratorTest, MultiplierEndsInZeroOnceInNWhenMinimum2EndsInN) {
  Session s;
  Problème p;
  s.hasard.figer(11);
  poserchamps(s, p, {26, 3, 0, 9, 1, 99, 10, 99, 14}); // n = 4
  int finissantpar0 = 0;
  const int exercices = 2000;
  for (int i = 0; i < exercices; ++i) {
    ASSERT_EQ(nouveauproblème(s, p), Issue::accepté);
    EXPECT_EQ(p.texte2, std::to_string(p.nombre2));
    EXPECT_EQ(p.résultat, p.nombre1 * p.nombre2);
    finissantpar0 += p.nombre2 % 10 == 0;
  }
  // Expects 500 out of 2000, give or take 100. An even draw from 14 to 99 has 8 multiples of ten
  // among 86 numbers, about 186 out of 2000, and would fall outside.
  EXPECT_NEAR(finissantpar0, exercices / 4, exercices / 20);
}

TEST(GeneratorTest, ARangeOfFewProblemsStillYieldsNewOnes) {
  struct Petit {
    const char* nom;
    Champs champs;
    std::size_t problèmes;
  };
  // The last number of each row is counted by hand. Terms 1 and 2 give 1+1, 1+2, 2+1 and 2+2;
  // keeping only sums of 3 leaves 1+2 and 2+1; 1 to 7 times 1 gives seven products.
  for (const Petit& c : {Petit{"four sums", {4, 1, 0, 3, 1, 2, 1, 9, 0}, 4},
                         Petit{"two sums", {4, 1, 0, 3, 1, 2, 1, 3, 3}, 2},
                         Petit{"seven products", {18, 3, 0, 0, 1, 7, 1, 1, 1}, 7}}) {
    SCOPED_TRACE(c.nom);
    Session s;
    Problème p;
    s.hasard.figer(9);
    poserchamps(s, p, c.champs);
    std::set<long> vus;
    // No problem drawn here has a negative code, so the first comparison cannot fail.
    long précédent = -1;
    for (int i = 0; i < 100; ++i) {
      ASSERT_EQ(nouveauproblème(s, p), Issue::accepté);
      EXPECT_NE(code(p), précédent) << "the previous problem came back at once";
      précédent = code(p);
      vus.insert(précédent);
    }
    // Equality checks both sides: each possible problem came up, and none from outside the range
    // did.
    EXPECT_EQ(vus.size(), c.problèmes);
  }
}

TEST(GeneratorTest, ASingleProblemRangeRepeatsIt) {
  Session s;
  Problème p;
  // Both terms must be 3, so 3 + 3 is the only problem. The history has to give way here, or the
  // second draw could never be accepted.
  poserchamps(s, p, {4, 1, 0, 3, 1, 3, 3, 9, 0});
  for (int i = 0; i < 20; ++i) {
    ASSERT_EQ(nouveauproblème(s, p), Issue::accepté);
    EXPECT_EQ(p.résultat, 6);
  }
}

TEST(GeneratorTest, AfterEightRefusalsTheFourOldestCodesAreForgotten) {
  // Nine sums 1+1 to 3+3 fill cells 1 to 9; cell 0 holds an unrelated code.
  Session s;
  Problème p;
  poserchamps(s, p, {4, 1, 0, 3, 1, 3, 1, 9, 0});
  // Filled in the order 211, 321, 431, 312, 422, 532, 413, 523, 633, which becomes their age in
  // the history, oldest first.
  std::vector<std::int64_t> codes;
  for (int a = 1; a <= 3; ++a)
    for (int b = 1; b <= 3; ++b)
      codes.push_back((a + b) * 100 + b * 10 + a);
  for (std::uint32_t graine = 1; graine <= 20; ++graine) {
    s.hasard.figer(graine);
    // The history is laid out again for each seed because the previous draw changed it. The four
    // oldest cells are 0 to 3: the unrelated code and 211, 321 and 431. That is why only the first
    // three codes may come back.
    p.derniersproblèmes[0] = 99999;
    std::copy(codes.begin(), codes.end(), p.derniersproblèmes.begin() + 1);
    ASSERT_EQ(nouveauproblème(s, p), Issue::accepté);
    const auto pris = std::find(codes.begin(), codes.end(), code(p));
    ASSERT_NE(pris, codes.end());
    EXPECT_LT(pris - codes.begin(), 3) << "only the oldest codes may come back";
    // The newest problem goes into the last cell.
    EXPECT_EQ(p.derniersproblèmes[9], code(p));
  }
}

TEST(GeneratorTest, ImpossibleFieldsNeverFreezeTheDraw) {
  struct Impossible {
    const char* nom;
    Champs champs;
    Issue issue;
  };
  // forcé means that the ranges can be drawn from but no draw meets the conditions: two-digit
  // additions carry twice at most, and terms up to 5 never add up to 80. impossible means that
  // there is nothing to draw from, as with a minimum of 9 above a maximum of 5.
  for (const Impossible& c : {
           Impossible{"five carries in two digits", {19, 1, 5, 5, 1, 99, 10, 99, 10}, Issue::forcé},
           Impossible{"sum out of its range", {2, 1, 0, 3, 1, 5, 1, 90, 80}, Issue::forcé},
           Impossible{
               "no 1-digit quotient with 3 zeros", {29, 4, 1, 0, 4, 9, 1, 9, 2}, Issue::forcé},
           Impossible{"seven rows of objects", {6, 4, 1, 3, 1, 40, 30, 9, 9}, Issue::forcé},
           Impossible{"first range upside down", {4, 1, 0, 3, 1, 5, 9, 20, 0}, Issue::impossible},
           Impossible{"nothing to take away from", {10, 2, 0, 3, 1, 0, 0, 9, 0}, Issue::impossible},
           Impossible{"divisor 0", {7, 4, 1, 3, 1, 5, 1, 0, 0}, Issue::impossible},
       }) {
    SCOPED_TRACE(c.nom);
    Session s;
    Problème p;
    poserchamps(s, p, c.champs);
    // Marks the problem in place, so that a draw which should leave it alone can be caught
    // changing it.
    p.nombre1 = 12;
    p.texte1 = "12";
    // Repeated calls must give the same answer, so a failed draw leaves nothing behind that
    // changes the next one.
    for (int i = 0; i < 3; ++i)
      ASSERT_EQ(nouveauproblème(s, p), c.issue);
    if (c.issue == Issue::impossible) {
      EXPECT_EQ(p.nombre1, 12) << "the problem in place is left alone";
      EXPECT_EQ(p.texte1, "12");
    } else {
      texteséquivalents(p);
    }
  }
}

TEST(GeneratorTest, ForcedDivisionsStillHaveTheirQuotient) {
  Session s;
  Problème p;
  // Dividends of 1 to 9 cannot give a quotient with three zeros, so the draw is forced. The
  // quotient and remainder must still belong together.
  poserchamps(s, p, {29, 4, 3, 0, 4, 9, 1, 9, 2});
  ASSERT_EQ(nouveauproblème(s, p), Issue::forcé);
  const long reste = p.nombre1 - p.résultat * p.nombre2;
  EXPECT_GE(reste, 0);
  EXPECT_LT(reste, p.nombre2);
}

TEST(GeneratorTest, ARemainderNeverReachesTheDivisor) {
  Session s;
  Problème p;
  s.hasard.figer(4);
  // champA 9 alone would let remainders up to 8 through, too many for the small divisors: 17 / 2
  // must leave 1. The divisor has to limit the remainder as well.
  poserchamps(s, p, {29, 4, 9, 0, 2, 99, 10, 9, 2});
  for (int i = 0; i < 300; ++i) {
    ASSERT_EQ(nouveauproblème(s, p), Issue::accepté);
    EXPECT_LT(p.nombre1 - p.résultat * p.nombre2, p.nombre2);
  }
}

TEST(GeneratorTest, WithoutChampCTheProblemInPlaceIsKeptAndTested) {
  Session s;
  Problème p;
  // champC is 0, the fifth number, so nothing is drawn and no seed is needed.
  poserchamps(s, p, {22, 2, 1, 1, 0, 999, 100, 99, 10});
  p.nombre1 = 305;
  p.nombre2 = 17;
  p.résultat = 288;
  // The assignments above set only numbers. This call derives the texts and lengths from them, and
  // it has to come before the problem is tested.
  nvproblème(s, p, Conversion::résultat);
  EXPECT_EQ(nouveauproblème(s, p), Issue::accepté);
  EXPECT_EQ(p.nombre1, 305);
  EXPECT_EQ(p.retenues, "001") << "the walkthrough's marks are ready";
  // The fields now ask for exactly two borrows, but 305 - 17 has one: 5 is below 7, and the tens
  // are then 9 against 1.
  s.champA = 2;
  s.champB = 2;
  EXPECT_EQ(nouveauproblème(s, p), Issue::forcé) << "a kept problem cannot be drawn again";
  EXPECT_EQ(p.nombre1, 305);
}

TEST(GeneratorTest, ConversionModes) {
  Session s;
  Problème p;
  p.nombre1 = 4506;
  p.nombre2 = 78;
  p.résultat = 4584;
  nvproblème(s, p, Conversion::résultat);
  EXPECT_EQ(p.texterésultat, "4584");
  EXPECT_EQ(p.nbcases, 4);
  EXPECT_EQ(p.texte1, "4506");
  EXPECT_EQ(p.texte2, "78");
  EXPECT_EQ(p.long1, 4);
  EXPECT_EQ(p.long2, 2);
  // Both numbers change, so that a conversion of the terms alone shows: texte1 follows and
  // texterésultat does not.
  p.résultat = 7;
  p.nombre1 = 3;
  nvproblème(s, p, Conversion::termes);
  EXPECT_EQ(p.texte1, "3");
  EXPECT_EQ(p.texterésultat, "4584") << "mode 3 leaves the result";
  // This mode measures the texts as they stand and counts blanks, so two blanks and 12 give 4, and
  // an empty text gives 0.
  p.texte1 = "  12";
  p.texte2 = "";
  nvproblème(s, p, Conversion::longueurs);
  EXPECT_EQ(p.long1, 4);
  EXPECT_EQ(p.long2, 0);
}

TEST(GeneratorTest, Espace2SplitsAStatement) {
  Problème p;
  espace2(p, "72/9=8");
  EXPECT_EQ(p.texte1, "72");
  EXPECT_EQ(p.texteopération, "/");
  EXPECT_EQ(p.texte2, "9");
  EXPECT_EQ(p.texterésultat, "8");
  EXPECT_EQ(p.nbcases, 1);
  EXPECT_EQ(p.énoncé, "72 / 9 = 8");
  EXPECT_EQ(p.long1, 2);
  EXPECT_EQ(p.long2, 1);
  // A leading blank is dropped and blanks already around the signs are not doubled.
  espace2(p, " 7 x 8 = 56");
  EXPECT_EQ(p.énoncé, "7 x 8 = 56");
  EXPECT_EQ(p.nbcases, 2);
}

TEST(AcceptanceTest, CarriesOfAWrittenAddition) {
  struct Cas {
    const char *a, *b;
    int retenues;
  };
  // Carries go on past the end of the shorter number: in 1905 + 95 the units, tens and hundreds
  // each reach 10, which makes 3. 5 + 5 counts its carry although no column follows.
  for (const Cas c : {Cas{"57", "68", 2}, Cas{"999", "1", 3}, Cas{"123", "456", 0},
                      Cas{"1905", "95", 3}, Cas{"5", "5", 1}})
    EXPECT_EQ(nombreretenues(c.a, c.b), c.retenues) << c.a << " + " << c.b;
}

TEST(AcceptanceTest, BorrowsMarkTheColumnsAndLowerTheWorkingCopy) {
  struct Cas {
    const char *haut, *bas, *différence;
    int emprunts;
    const char *retenues, *copie;
    int depuiszéro, nbemprunts;
  };
  // In 5234 - 1789 the units, tens and hundreds borrow, so the marks are 0111 and the lowered copy
  // is 4124. In 1000 - 1 a single borrow turns the top into 0990, which keeps its four digits, and
  // it counts as a borrow from 0.
  for (const Cas c : {Cas{"305", "17", "288", 1, "001", "295", 0, 0},
                      Cas{"300", "17", "283", 1, "001", "290", 1, 0},
                      Cas{"1000", "1", "999", 1, "0001", "0990", 1, 0},
                      Cas{"5234", "1789", "3445", 3, "0111", "4124", 0, 2},
                      Cas{"87", "23", "64", 0, "00", "87", 0, 0}}) {
    SCOPED_TRACE(std::string(c.haut) + " - " + c.bas);
    Problème p;
    p.texte1 = c.haut;
    p.texte2 = c.bas;
    p.long1 = static_cast<int16>(p.texte1.size());
    p.long2 = static_cast<int16>(p.texte2.size());
    // Given in advance because the call pads it to the length of the top number: 999 under 1000
    // becomes four characters long.
    p.texterésultat = c.différence;
    EXPECT_EQ(marqueremprunts(p), c.emprunts);
    EXPECT_EQ(p.retenues, c.retenues);
    EXPECT_EQ(p.texte3, c.copie);
    EXPECT_EQ(p.nbaux, c.depuiszéro);
    EXPECT_EQ(p.nbemprunts, c.nbemprunts);
    EXPECT_EQ(p.compteur, p.long1 - p.long2);
    EXPECT_EQ(p.texterésultat.size(), p.texte1.size());
  }
}

TEST(AcceptanceTest, DigitProductsAndZerosOfAMultiplication) {
  EXPECT_EQ(produitschiffres("46", "7", 0).produits, 2);
  EXPECT_EQ(produitschiffres("123", "2", 0).produits, 0);
  // The third argument is the number of leading digits to skip. From the right, 2 x 3 = 6 does not
  // count, 5 x 3 = 15 does and the digit 0 is the one zero; 4 x 3 = 12 would count too, but the 4
  // is skipped.
  const auto compte = produitschiffres("4052", "3", 1);
  EXPECT_EQ(compte.zéros, 1) << "position 1 is not examined";
  EXPECT_EQ(compte.produits, 1);
  EXPECT_EQ(produitschiffres("40", "3", 2).zéros, 0) << "nothing examined";
}

TEST(AcceptanceTest, LayoutOfObjectsInRows) {
  const auto d = dispositiongroupes(13, 3, 3);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->largeur, 33) << "12 objects a row, 3 columns apart";
  EXPECT_EQ(d->rangées, 1) << "13 / 12 + 0.9 rounds down to 1";
  // A row holds 12 objects, whole groups of 3, and 11 gaps of 3 make the width of 33. 60 / 12 +
  // 0.9 = 5.9 gives 5 rows and 66 / 12 + 0.9 = 6.4 gives 6, so one object left over opens no new
  // row but two do.
  EXPECT_EQ(dispositiongroupes(60, 3, 3)->rangées, 5);
  EXPECT_EQ(dispositiongroupes(66, 3, 3)->rangées, 6);
  EXPECT_FALSE(dispositiongroupes(12, 0, 3)) << "no group size";
  EXPECT_FALSE(dispositiongroupes(12, 3, 0)) << "no spacing";
  EXPECT_FALSE(dispositiongroupes(40, 20, 3)) << "a group wider than a row";
}

namespace {

// Fact blocks holding facts 31 to 150: fact f is "a+b=c" with a = f mod 10, b = f / 10 mod 10,
// or, for the signs test, one chosen text.
std::string faitnuméro(int f) {
  const int a = f % 10, b = f / 10 % 10;
  std::string t = std::to_string(a) + "+" + std::to_string(b) + "=" + std::to_string(a + b);
  // Facts lie end to end in a block, six characters each. The longest, 9+9=18, fills that width
  // exactly, so the padding is never negative.
  return t + std::string(6 - t.size(), ' ');
}

// Fills the four blocks with 30 facts each and replaces what they held. premierfait gives the
// number of the first fact held, so block 0 runs from 31 to 60 and block 3 from 121 to 150.
void poserblocs(Session& s, const std::function<std::string(int)>& fait) {
  s.premierfait = 31;
  for (int bloc = 0; bloc < 4; ++bloc) {
    s.blocstables[static_cast<std::size_t>(bloc)].clear();
    for (int i = 1; i <= 30; ++i)
      s.blocstables[static_cast<std::size_t>(bloc)] += fait(30 + bloc * 30 + i);
  }
}

} // namespace

TEST(FactsTest, AFactOfTheRangeWithOneOperandBlank) {
  // Type 16 keeps the last eight facts out; type 15 also wants a sum of at least maximum2,
  // and the facts it refuses for that push older ones out of the history.
  for (const int16 type : {16, 15}) {
    SCOPED_TRACE("type " + std::to_string(type));
    Session s;
    Problème p;
    s.hasard.figer(8);
    poserblocs(s, faitnuméro);
    poserchamps(s, p, {type, 0, 0, 0, 0, 140, 41, 9, 0});
    bool premier = false, second = false;
    for (int i = 0; i < 300; ++i) {
      // Copied before the draw, because the draw puts the new fact into the last cell and it would
      // otherwise be found among the recent ones.
      const auto avant = p.historique;
      ASSERT_EQ(nouveauproblème(s, p), Issue::accepté);
      const int32 f = p.historique[7];
      EXPECT_GE(f, 41);
      EXPECT_LE(f, 140);
      EXPECT_EQ(p.nombre1, f % 10);
      EXPECT_EQ(p.nombre2, f / 10 % 10);
      if (type == 16)
        EXPECT_EQ(std::find(avant.begin(), avant.end(), f), avant.end()) << "a recent fact";
      else
        EXPECT_GE(p.nombre1 + p.nombre2, 9) << "the least sum of the operands";
      // Fact 47 is 7+4=11. With the first term blank the line reads "  + 4 = 11", the answer is 7
      // and the inverse statement is 11-4=7; with the second blank the answer is 4 and the inverse
      // is 11-7=4.
      if (p.termemanquant == 1) {
        premier = true;
        EXPECT_EQ(p.résultat, p.nombre1);
        EXPECT_EQ(p.lignefait, "  + " + p.texte2 + " = " + p.texterésultat);
        EXPECT_EQ(p.énoncé, p.texterésultat + "-" + p.texte2 + "=" + p.texte1);
      } else {
        second = true;
        ASSERT_EQ(p.termemanquant, 2);
        EXPECT_EQ(p.résultat, p.nombre2);
        EXPECT_EQ(p.lignefait, p.texte1 + " +   = " + p.texterésultat);
        EXPECT_EQ(p.énoncé, p.texterésultat + "-" + p.texte1 + "=" + p.texte2);
      }
      EXPECT_EQ(p.nbcases, 1);
    }
    EXPECT_TRUE(premier && second);
  }
}

TEST(FactsTest, TheInverseStatementOfEachSign) {
  struct Cas {
    const char* fait;
    const char *blancsecond, *blancpremier;
  };
  // The inverse is chosen so that the blank operand stands after the equals sign: 72/9=8 without
  // its 9 gives 72/8=9, and without its 72 gives 9x8=72.
  for (const Cas c : {Cas{"17-9=8", "17-8=9", "9+8=17"}, Cas{"72/9=8", "72/8=9", "9x8=72"},
                      Cas{"9+8=17", "17-9=8", "17-8=9"}, Cas{"7x8=56", "56/7=8", "56/8=7"}}) {
    SCOPED_TRACE(c.fait);
    Session s;
    Problème p;
    // Each fact has the same text, so whichever number is drawn, only the choice of the blank
    // operand varies.
    poserblocs(s, [&](int) { return std::string(c.fait); });
    poserchamps(s, p, {16, 0, 0, 0, 0, 150, 31, 0, 0});
    std::set<int16> vus;
    // Tries seeds until both operands have been blank once, and gives up after 49.
    for (std::uint32_t graine = 1; vus.size() < 2 && graine < 50; ++graine) {
      s.hasard.figer(graine);
      ASSERT_EQ(nouveauproblème(s, p), Issue::accepté);
      vus.insert(p.termemanquant);
      EXPECT_EQ(p.énoncé, p.termemanquant == 2 ? c.blancsecond : c.blancpremier);
    }
    EXPECT_EQ(vus.size(), 2u);
  }
}

TEST(FactsTest, AFewFactsStillComeRoundAndMissingFactsAreReported) {
  Session s;
  Problème p;
  s.hasard.figer(2);
  poserblocs(s, faitnuméro);
  // Only facts 42 to 44 are in range, fewer than the eight remembered, so older ones must be
  // released for the draw to go on.
  poserchamps(s, p, {15, 0, 0, 0, 0, 44, 42, 0, 0});
  for (int i = 0; i < 30; ++i)
    ASSERT_EQ(nouveauproblème(s, p), Issue::accepté) << "three facts for eight remembered";

  s.maximum2 = 50; // no sum reaches it
  EXPECT_EQ(nouveauproblème(s, p), Issue::forcé);
  // A forced fact is still a whole problem: the answer is the operand left blank.
  EXPECT_EQ(p.résultat, p.termemanquant == 1 ? p.nombre1 : p.nombre2);

  // The blocks end at fact 150, so there is no fact to force and the answer changes from forcé to
  // impossible.
  s.minimum1 = 200; // beyond the four blocks held
  s.maximum1 = 210;
  EXPECT_EQ(nouveauproblème(s, p), Issue::impossible);

  Session vide;
  Problème q;
  poserchamps(vide, q, {15, 0, 0, 0, 0, 40, 31, 0, 0});
  EXPECT_EQ(nouveauproblème(vide, q), Issue::impossible) << "no fact blocks loaded";
}

TEST(GeneratorTest, SameSeedSameLesson) {
  // Builds a new Session and Problème each time, so the seed is the only thing that can make two
  // runs differ.
  auto suite = [](std::uint32_t graine) {
    Session s;
    Problème p;
    s.hasard.figer(graine);
    poserchamps(s, p, {22, 2, 1, 2, 1, 9999, 1000, 999, 10});
    std::vector<long> codes;
    for (int i = 0; i < 20; ++i) {
      nouveauproblème(s, p);
      codes.push_back(code(p));
    }
    return codes;
  };
  EXPECT_EQ(suite(42), suite(42));
  // Shows that the seed is really used; equal runs alone would also come from a draw that ignores
  // it.
  EXPECT_NE(suite(42), suite(43));
}
