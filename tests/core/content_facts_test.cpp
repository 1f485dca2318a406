// The 270 table facts of the shipped file, and the table lessons that ask them: every fact a
// lesson can ask lies in the four blocks the sequencer loads for it.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "exercise/generator.h"
#include "tests/core/content_fixture.h"
#include "tests/core/fake_screens.h"

using namespace abaquix;
using namespace abaquix::test;

namespace {

constexpr int dernierfaitdujeu = 264;
constexpr int faitsminimum = 10; // more than the eight a game remembers, so one is always new
// From this fact on, the last four blocks, loaded for a pupil who has mastered everything, still
// hold the lesson's last facts.
constexpr int faitsûrpourtous = 160;

struct Fait {
  long premier, second, résultat;
  char signe;
};

std::optional<Fait> lirefait(const std::string& texte) {
  static const std::regex forme(R"(^(\d+)([-+x/])(\d)=(\d+) *$)");
  std::smatch m;
  if (!std::regex_match(texte, m, forme))
    return std::nullopt;
  return Fait{std::stol(m[1]), std::stol(m[3]), std::stol(m[4]), m[2].str()[0]};
}

bool exact(const Fait& f) {
  switch (f.signe) {
  case '+':
    return f.premier + f.second == f.résultat;
  case '-':
    return f.premier - f.second == f.résultat;
  case 'x':
    return f.premier * f.second == f.résultat;
  default:
    return f.second > 0 && f.premier == f.second * f.résultat;
  }
}

int16 opérationdufait(const std::string& texte) {
  switch (lirefait(texte).value_or(Fait{0, 0, 0, '?'}).signe) {
  case '+':
    return 1;
  case '-':
    return 2;
  case 'x':
    return 3;
  case '/':
    return 4;
  default:
    return 0;
  }
}

class ShippedFactsTest : public ::testing::Test {
protected:
  FauxÉcrans écrans;
  Session s = sessionprogramme();
  const std::vector<std::string> faits = faitslivrés();

  void SetUp() override { s.écrans = &écrans; }

  void ouvrir(int leçon, const std::string& écran) {
    ASSERT_TRUE(ouvrirlivrée(s, écrans, leçon, écran));
  }

  // The text the game or the generator reads for fact f, empty when the blocks do not hold it.
  std::string lu(int f) const {
    const int bloc = (f - 1) / 30 - s.premierfait / 30;
    if (bloc < 0 || bloc > 3)
      return {};
    return s.blocstables[static_cast<std::size_t>(bloc)].substr(
        static_cast<std::size_t>(((f - 1) * 6) % 180), 6);
  }

  // The facts the tables game can ask for the lesson now loaded: its random draw over the
  // lesson's facts (the last 16 for an anonymous user, the last 36 above lesson 315), whose
  // facts before the blocks it refuses, and its walk through the facts not yet mastered.
  std::set<int> faitsdujeu(int leçon, bool identifié) const {
    int dernier = s.fiches[0].maximum1;
    if (s.premierfait + 118 < dernier)
      dernier = std::min(s.premierfait + 118, dernierfaitdujeu);
    int base = s.premierfait, étendue = dernier - s.premierfait + 1;
    if (!identifié && dernier > 15)
      base = dernier - 15, étendue = 16;
    if (dernier > 35 && leçon > 315)
      base = dernier - 35, étendue = 36;
    std::set<int> posés;
    for (int f = std::max(base, 1); f < base + étendue && f <= dernier; ++f)
      if ((f - 1) / 30 >= s.premierfait / 30)
        posés.insert(f);
    if (identifié)
      for (int k = s.départtables + 2; k <= dernier - 10; ++k)
        if (s.maîtrisetables[static_cast<std::size_t>(k - 1)] < '5')
          posés.insert(k + 10);
    return posés;
  }

  void vérifierjeu(int leçon, int16 opération, bool identifié) {
    const std::set<int> posés = faitsdujeu(leçon, identifié);
    EXPECT_GE(static_cast<int>(posés.size()), faitsminimum);
    EXPECT_TRUE(posés.count(s.fiches[0].maximum1)) << "its last fact is never asked";
    for (const int f : posés)
      EXPECT_EQ(lu(f), faits[static_cast<std::size_t>(f - 1)]) << "fact " << f;
    EXPECT_EQ(opérationdufait(faits[static_cast<std::size_t>(s.fiches[0].maximum1 - 1)]),
              opération);
  }
};

} // namespace

TEST_F(ShippedFactsTest, EveryFactIsWellFormedAndTrue) {
  ASSERT_EQ(faits.size(), 270u);
  for (std::size_t f = 0; f < faits.size(); ++f) {
    const std::optional<Fait> fait = lirefait(faits[f]);
    ASSERT_TRUE(fait) << "fact " << f + 1 << " \"" << faits[f] << "\"";
    EXPECT_TRUE(exact(*fait)) << "fact " << f + 1 << " \"" << faits[f] << "\"";
  }
}

TEST_F(ShippedFactsTest, TablesGamesAskOnlyFactsOfTheirBlocksWhateverThePupilMastered) {
  for (int leçon = 1; leçon <= 400; ++leçon) {
    const Fiche fiche = *lirefiche(s, leçon);
    if (fiche.typeleçon != typetablesjeu)
      continue;
    SCOPED_TRACE("lesson " + std::to_string(leçon));
    const int dernier = fiche.maximum1;
    ASSERT_LE(dernier, dernierfaitdujeu);
    s.nom.clear();
    ouvrir(leçon, "tables");
    vérifierjeu(leçon, fiche.opération, false);
    // The sequencer starts at the first fact not mastered from 80 before the last one; below
    // fact 160 a pupil who has mastered every fact of the lesson and past it is given blocks
    // beyond the lesson.
    const int arrêt = dernier >= faitsûrpourtous ? taillemaîtrise + 1 : dernier - 10;
    s.nom = "Martin";
    for (int position = std::max(dernier - 80, 1); position <= arrêt; ++position) {
      SCOPED_TRACE("first fact not mastered at position " + std::to_string(position));
      s.maîtrisetables = std::string(taillemaîtrise, '5');
      if (position <= taillemaîtrise)
        s.maîtrisetables.replace(static_cast<std::size_t>(position - 1), std::string::npos,
                                 taillemaîtrise - position + 1, '0');
      ouvrir(leçon, "tables");
      vérifierjeu(leçon, fiche.opération, true);
    }
  }
}

TEST_F(ShippedFactsTest, MissingTermLessonsDrawFactsOfTheirOwnOperation) {
  s.hasard.figer(17);
  for (int leçon = 1; leçon <= 400; ++leçon) {
    const Fiche fiche = *lirefiche(s, leçon);
    if (fiche.typeleçon != typetablesexercice)
      continue;
    SCOPED_TRACE("lesson " + std::to_string(leçon));
    ouvrir(leçon, "exercice");
    int assezgrands = 0;
    for (int f = fiche.minimum1; f <= fiche.maximum1; ++f) {
      const std::string& fait = faits[static_cast<std::size_t>(f - 1)];
      EXPECT_EQ(lu(f), fait) << "fact " << f;
      EXPECT_EQ(opérationdufait(fait), fiche.opération) << "fact " << f;
      const Fait termes = *lirefait(fait);
      assezgrands += termes.premier + termes.second >= fiche.maximum2;
    }
    EXPECT_GT(assezgrands, 8) << "the draw would wait for facts it has just asked";
    s.copierpartie();
    Problème p;
    for (int i = 0; i < 20; ++i) {
      ASSERT_EQ(nouveauproblème(s, p), Issue::accepté);
      EXPECT_TRUE(p.historique.back() >= fiche.minimum1 && p.historique.back() <= fiche.maximum1);
    }
  }
}
