// Problems accepted per second by the generator: a set of demanding lesson parts, then every
// part of every lesson of the shipped lessons file when the program folder holds it. Names the
// slowest, and every part that does not always give an accepted problem.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "exercise/generator.h"
#include "files/lessons.h"
#include "session/screens.h"
#include "session/sequencer.h"
#include "tests/core/content_fixture.h"
#include "tests/core/lesson_fields.h"

using namespace abaquix;

namespace {

// Fields whose tests refuse most draws.
struct Exigeant {
  const char* nom;
  FicheLeçon champs;
};

// Designated initialisers: a field of FicheLeçon not named here keeps its default, and those named
// must stay in the order the struct declares them.
const Exigeant exigeants[] = {
    {"three carries in 4 + 3 digits",
     {.champA = 3,
      .champB = 3,
      .champC = 1,
      .maximum1 = 9999,
      .minimum1 = 1000,
      .maximum2 = 999,
      .minimum2 = 100,
      .typeleçon = 19,
      .opération = 1,
      .valeur = 3}},
    {"three borrows, none from a 0",
     {.champA = 3,
      .champB = 3,
      .champC = 1,
      .maximum1 = 99990,
      .minimum1 = 10000,
      .maximum2 = 9999,
      .minimum2 = 1000,
      .typeleçon = 22,
      .opération = 2,
      .valeur = 3}},
    {"at most one digit product of 10 or more, 3 x 2 digits",
     {.champA = 0,
      .champB = 1,
      .champC = 1,
      .maximum1 = 999,
      .minimum1 = 100,
      .maximum2 = 99,
      .minimum2 = 11,
      .typeleçon = 25,
      .opération = 3,
      .valeur = 3}},
    {"two 0 digits in a 3-digit quotient",
     {.champA = 5,
      .champB = 1,
      .champC = 3,
      .maximum1 = 999,
      .minimum1 = 100,
      .maximum2 = 9,
      .minimum2 = 5,
      .typeleçon = 29,
      .opération = 4,
      .valeur = 3}},
    {"sharing in at most 5 rows",
     {.champA = 1,
      .champB = 3,
      .champC = 1,
      .maximum1 = 20,
      .minimum1 = 2,
      .maximum2 = 9,
      .minimum2 = 2,
      .typeleçon = 6,
      .opération = 4,
      .valeur = 3}},
    {"three terms with a narrow result",
     {.champA = 0,
      .champB = 0,
      .champC = 1,
      .maximum1 = 20,
      .minimum1 = 1,
      .maximum2 = 22,
      .minimum2 = 18,
      .typeleçon = 13,
      .opération = 6,
      .valeur = 3}},
};

// What one run of mesurer gives. Accepted problems have no count of their own: they are demandes
// less forcés and impossibles, and parseconde holds their rate.
struct Mesure {
  std::string nom;
  double parseconde = 0, secondes = 0;
  long forcés = 0, impossibles = 0, demandes = 0;
};

// Asks for problems in batches of 16 until at least 0.05 s have passed and at least 50 requests
// were made. Fast fields are stopped by the clock, slow ones by the count, which ends at 64 at the
// earliest (16, 32 and 48 are still under 50).
Mesure mesurer(Session& s, int16 opération, std::string nom) {
  using horloge = std::chrono::steady_clock;
  // One problem object serves all the requests of the run, so each call receives what the call
  // before left in it.
  Problème p;
  p.opération = opération;
  Mesure m{std::move(nom)};
  long acceptés = 0;
  const auto début = horloge::now();
  // A reference to the field of the result: the loop condition and the caller read the same value.
  // It starts at 0, so the loop runs at least once, and ends at 0.05 or more, so the division
  // below never meets a zero.
  double& secondes = m.secondes;
  while (secondes < 0.05 || m.demandes < 50) {
    // The clock is read once for 16 requests, which keeps its own cost out of the rate.
    for (int i = 0; i < 16; ++i) {
      ++m.demandes;
      switch (nouveauproblème(s, p)) {
      case Issue::accepté:
        ++acceptés;
        break;
      case Issue::forcé:
        ++m.forcés;
        break;
      case Issue::impossible:
        ++m.impossibles;
        break;
      }
    }
    secondes = std::chrono::duration<double>(horloge::now() - début).count();
  }
  // Forced and impossible answers take time but are not counted here, so fields that often end
  // that way show a low rate, down to 0.
  m.parseconde = static_cast<double>(acceptés) / secondes;
  return m;
}

// The counts in brackets appear only when at least one request was not accepted.
void montrer(const Mesure& m) {
  std::printf("  %-58s %12.0f accepted/s", m.nom.c_str(), m.parseconde);
  if (m.forcés || m.impossibles)
    std::printf("  (%ld forced, %ld impossible of %ld)", m.forcés, m.impossibles, m.demandes);
  std::printf("\n");
}

// Every part of every lesson the exercise screen gives, loaded as the sequencer loads it.
std::vector<Mesure> mesurerleçonslivrées(const std::string& dossier) {
  std::vector<Mesure> mesures;
  for (int n = 1; n <= nombreleçons; ++n) {
    // Each lesson starts from a new session and new fake screens. The session points to écrans,
    // which is local to this turn of the loop, so neither may be kept after it.
    Session s;
    test::FauxÉcrans écrans;
    s.écrans = &écrans;
    s.dossierprogramme = dossier;
    // A lesson that does not open on the exercise screen is passed over, so the list returned can
    // be empty; main tests for that.
    if (!test::ouvrirlivrée(s, écrans, n, "exercice"))
      continue;
    // A type of 0 in record 0 marks a lesson made of parts: the loop then runs over records 1 to
    // 4. Otherwise it runs once, for record 0.
    const bool composée = s.fiches[0].typeleçon == 0;
    for (int partie = composée ? 1 : 0; partie <= (composée ? 4 : 0); ++partie) {
      // The part number must be set before copierpartie, which takes no argument and works from
      // the session.
      s.partie = static_cast<int16>(partie);
      s.copierpartie();
      const auto k = static_cast<std::size_t>(partie);
      // Gives for example "lesson 12 part 3, type 19", or "lesson 12, type 19" for a lesson
      // without parts. "(kept problem)" is added when champC is 0 or less and the type is neither
      // 15 nor 16.
      const std::string nom =
          "lesson " + std::to_string(n) +
          (composée ? " part " + std::to_string(partie) : std::string()) + ", type " +
          std::to_string(s.typeleçon) +
          (s.champC > 0 || s.typeleçon == 15 || s.typeleçon == 16 ? std::string()
                                                                  : " (kept problem)");
      mesures.push_back(mesurer(s, s.fiches[k].opération, nom));
    }
  }
  return mesures;
}

// What a request costs when no problem can satisfy the fields: the whole bound is spent.
void tempsdelaborne() {
  // Two numbers from 10 to 99 have two columns of digits, so five carries cannot happen and no
  // draw can be accepted.
  Session s;
  s.typeleçon = 19;
  s.champA = 5;
  s.champB = 5;
  s.champC = 1;
  s.maximum1 = 99;
  s.minimum1 = 10;
  s.maximum2 = 99;
  s.minimum2 = 10;
  // The time is divided by all requests, not by accepted ones: 64 requests in 0.064 s would print
  // 1.00 ms.
  const Mesure m = mesurer(s, 1, "five carries in 2 + 2 digits");
  std::printf("a request on fields no problem satisfies (%d attempts): %.2f ms\n",
              tentativesmaximum, m.secondes * 1e3 / static_cast<double>(m.demandes));
}

} // namespace

int main() {
  std::printf("Generator, demanding fields:\n");
  // The rate starts far above any real one, so the first measure of the loop takes its place.
  Mesure pire{"", 1e300};
  for (const Exigeant& e : exigeants) {
    Session s;
    test::mettreleçon(s, e.champs, 1, 100);
    const Mesure m = mesurer(s, e.champs.opération, e.nom);
    montrer(m);
    if (m.parseconde < pire.parseconde)
      pire = m;
  }
  std::printf("slowest of the set: %s, %.0f accepted/s\n", pire.nom.c_str(), pire.parseconde);
  tempsdelaborne();

  Session programme;
  programme.dossierprogramme = std::string(ABAQUIX_PROGRAM_DIR) + "/";
  const std::string& dossier = programme.dossierprogramme;
  // Without the lessons file the bench still ends with 0: the first half has been printed and the
  // rest is optional.
  if (!std::filesystem::exists(cheminleçons(programme))) {
    std::printf("no shipped lessons file in %s\n", dossier.c_str());
    return 0;
  }
  const std::vector<Mesure> livrées = mesurerleçonslivrées(dossier);
  // min_element on an empty list returns end(), which must not be dereferenced below.
  if (livrées.empty()) {
    std::printf("the shipped lessons file gives no exercise lesson\n");
    return 0;
  }
  std::printf("Generator, %zu parts of the shipped lessons; those not always accepted:\n",
              livrées.size());
  // The heading counts all the parts measured, but only those with a forced or impossible answer
  // are listed.
  for (const Mesure& m : livrées)
    if (m.forcés || m.impossibles)
      montrer(m);
  // An iterator into livrées, valid as long as that vector is not changed.
  const auto lente =
      std::min_element(livrées.begin(), livrées.end(), [](const Mesure& a, const Mesure& b) {
        return a.parseconde < b.parseconde;
      });
  std::printf("slowest shipped: %s, %.0f accepted/s\n", lente->nom.c_str(), lente->parseconde);
  return 0;
}
