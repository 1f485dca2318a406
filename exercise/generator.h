#pragma once
// The problem generator: every exercise is drawn at random from the fields of the current
// lesson part (the session's champA ... typeleçon and leçon, the problem's opération).

#include <cstdint>
#include <string>
#include <string_view>

#include "exercise/problem.h"
#include "session/session.h"

namespace abaquix {

// Attempts one request may make before it gives up on the lesson's rules; a request never
// takes more than a few milliseconds, even for fields that no problem can satisfy.
inline constexpr int tentativesmaximum = 10000;

// Refusals for repetition after which the oldest remembered problems are forgotten.
inline constexpr int refusavantoubli = 8;

// The problem of the next exercise, as the driver asks for it:
// - table facts (types 15 and 16): a fact of `blocstables` with one operand blank;
// - champC above 0: a drawn problem that passes the lesson type's acceptance tests and none of
//   the last ten problems;
// - champC 0: the problem in place is kept; its acceptance test still fills the values the
//   walkthroughs read (borrow marks, ...), and a refusal gives `forcé`.
// Accepted problems, and forced ones, enter `derniersproblèmes`.
Issue nouveauproblème(Session& s, Problème& p);

// The generator's conversions, by mode.
enum class Conversion {
  nouveau = 1,   // a problem drawn from the fields and written out as by `résultat`
  résultat = 2,  // `texterésultat` and `nbcases` from `résultat`, then as `termes`
  termes = 3,    // `texte1`, `texte2`, `long1`, `long2` from `nombre1` and `nombre2`
  longueurs = 4, // `long1`, `long2` from `texte1` and `texte2` as they stand
};
// Gives accepté except for a new problem.
Issue nvproblème(Session& s, Problème& p, Conversion conversion);

// A problem given rather than drawn: its terms (a dividend and its divisor for a division) and
// its result (the quotient).
struct ProblèmePosé {
  int32 nombre1 = 0, nombre2 = 0;
  int32 résultat = 0;
};
// The problem given, written out as a drawn one is; no acceptance test runs, nothing is
// remembered. Tests and benches pose the problem they need so.
void poserproblème(Problème& p, const ProblèmePosé& posé);

// Splits a statement such as "72/9=8" into `texte1`, `texteopération`, `texte2`,
// `texterésultat` (its digits counted in `nbcases`) and builds the spaced `énoncé` ("72 / 9 = 8");
// blanks are skipped. The drawing helper also clears its written line.
void espace2(Problème& p, std::string_view textefait);

// The decimal digits of a value, without sign or blank.
std::string chiffres(std::int64_t valeur);

} // namespace abaquix
