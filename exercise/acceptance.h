#pragma once
// The tests a drawn problem must pass for its lesson type (object layout, carries, borrows,
// digit products, zeros of the quotient). Some also leave values the walkthroughs read.

#include <optional>
#include <string_view>

#include "exercise/problem.h"
#include "session/session.h"

namespace abaquix {

// Objects of a sharing lesson (types 5 to 7) gathered in rows: the row width in grid columns
// and the number of rows. Nothing when no row can be laid out (no group size, no spacing).
struct Disposition {
  int largeur = 0;
  int rangées = 0;
};
std::optional<Disposition> dispositiongroupes(int32 objets, int32 taillegroupe, int16 espacement);
inline constexpr int rangéesmaximum = 5;

// Columns of a written addition whose digit sum with the carry exceeds 9.
int nombreretenues(std::string_view terme1, std::string_view terme2);

// Column subtraction set-up: `compteur`, `retenues` (a "1" in each column that borrows),
// `texte3` (the top term after the borrows), `nbaux` (borrows from a 0 digit), `nbemprunts`,
// and `texterésultat` padded with "0" to the top term's length. Gives the number of borrows.
int marqueremprunts(Problème& p);

// Digit products of 10 or more, and 0 digits, of the multiplicand's digits from its last
// position down to position `premièreposition` + 1.
struct ProduitsChiffres {
  int produits = 0;
  int zéros = 0;
};
ProduitsChiffres produitschiffres(std::string_view multiplicande, std::string_view multiplicateur,
                                  int premièreposition);

// The acceptance test of the lesson type `typeleçon` for the problem in place. Types without a
// test accept every problem.
bool accepteproblème(Session& s, Problème& p);

} // namespace abaquix
