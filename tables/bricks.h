#pragma once
// The construction of the tables game: a tower or a fortress whose bricks the pupil's
// first-attempt successes lay, and the lesson's end when it is complete.

#include <string_view>

#include "tables/tables_page.h"

namespace abaquix {

struct Construction {
  std::string_view motif; // one cell per character, the bottom row first; "8" and "9" are empty
  int largeur;            // cells per row
  double gauche;          // left edge, design pixels
  int16 briques;          // bricks of the complete construction
  int imagepile;          // the pile's picture
};

// The fortress for décor 4, the tower for any other.
const Construction& construction(int16 décor);
// Design place of the cell at position `position` (from 1) of the pattern.
double xcase(const Construction& c, int position);
double ycase(const Construction& c, int position);

// Lays up to n bricks from pattern position prochainecase, one picture each, taking one icon off
// the pile with a pause when animated; n counts down. The lesson ends when the construction is
// complete.
void briques(JeuTables& j, bool animation, int16& n);
// The lesson's end: the mark recorded when there were points, the list moved on, the message
// and "Continuer".
void finconstruction(JeuTables& j);
// Load: the bricks an earlier run of the lesson laid, at once.
void reconstruire(JeuTables& j);

} // namespace abaquix
