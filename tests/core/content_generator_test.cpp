// Every lesson of the exercise screen, loaded by the sequencer from the shipped file, gets its
// problems from the generator easily, and problems that the screen can show.

#include <gtest/gtest.h>

#include "exercise/generator.h"
#include "tests/core/content_fixture.h"
#include "tests/core/fake_screens.h"

using namespace abaquix;
using namespace abaquix::test;

namespace {

constexpr int problèmesparpartie = 25;
// Far below the generator's own bound of attempts: a lesson whose fields were hard to meet
// would show here long before it forced a problem on a pupil.
constexpr double tiragesmoyensmaximum = 400;
constexpr int imagesdelapage = 87;
constexpr int casesderéponse = 6;

// Random draws one request consumed: the copy taken before it is stepped until it gives the
// value the generator would give next.
int tiragesconsommés(Hasard avant, Hasard après) {
  const double suivant = après.rnd();
  for (int n = 0; n < 100000; ++n) {
    Hasard essai = avant;
    if (essai.rnd() == suivant)
      return n;
    avant.rnd();
  }
  return 100000;
}

// Pictures and glyphs the problem puts on the page at most (its help pictures included).
int imagesduproblème(int16 type, const Problème& p) {
  const int glyphes = p.long1 + p.long2 + p.nbcases + 3;
  if ((type >= 1 && type <= 4) || (type >= 8 && type <= 11))
    return p.nombre1 + p.nombre2 + glyphes;
  if (type >= 5 && type <= 7)
    return p.nombre1 + glyphes;
  if (type == 14)
    return p.résultat + p.nombre1 + glyphes;
  return glyphes;
}

class ShippedProblemsTest : public ::testing::Test {
protected:
  FauxÉcrans écrans;
  Session s = sessionprogramme();

  void SetUp() override {
    s.écrans = &écrans;
    s.hasard.figer(20240917);
  }

  // The lesson as the sequencer opens it for an anonymous user.
  bool ouvrir(int leçon) { return ouvrirlivrée(s, écrans, leçon, "exercice"); }

  void tirerlespartie(int leçon, int16 partie) {
    s.partie = partie;
    s.copierpartie();
    Problème p;
    p.opération = s.fiches[static_cast<std::size_t>(partie)].opération;
    long tirages = 0;
    for (int i = 0; i < problèmesparpartie; ++i) {
      const Hasard avant = s.hasard;
      ASSERT_EQ(nouveauproblème(s, p), Issue::accepté)
          << "problem " << i << ": no problem meets the fields within the bound";
      tirages += tiragesconsommés(avant, s.hasard);
      EXPECT_LE(p.nbcases, casesderéponse) << p.nombre1 << " and " << p.nombre2;
      EXPECT_LE(imagesduproblème(s.typeleçon, p), imagesdelapage)
          << p.nombre1 << " and " << p.nombre2;
    }
    EXPECT_LE(static_cast<double>(tirages) / problèmesparpartie, tiragesmoyensmaximum)
        << "lesson " << leçon << ", part " << partie;
  }
};

} // namespace

TEST_F(ShippedProblemsTest, EveryExerciseLessonAndPartGetsProblemsWithinAFewDraws) {
  for (int leçon = 1; leçon <= 400; ++leçon) {
    SCOPED_TRACE("lesson " + std::to_string(leçon));
    const std::optional<Fiche> fiche = lirefiche(s, leçon);
    ASSERT_TRUE(fiche);
    if (fiche->typeleçon == typetablesjeu)
      continue;
    ASSERT_TRUE(ouvrir(leçon)) << "the sequencer does not give it";
    if (fiche->typeleçon != typecomposé) {
      tirerlespartie(leçon, 0);
      continue;
    }
    for (int16 partie = 1; partie <= 4; ++partie) {
      SCOPED_TRACE("part " + std::to_string(partie));
      tirerlespartie(leçon, partie);
    }
  }
}
