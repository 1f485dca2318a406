#pragma once
// Drawing on the exercise page: glyphs on the grid, written lines and columns, object pictures
// to count, counting numbers, frames, circles and arrows, the fact box. Positions are design
// pixels or grid cells (a cell is `largeurcase` x 13 design pixels).

#include <string>

#include "exercise/page.h"

namespace abaquix {

// An auto-size label: its text at that size, its width and height those of the text.
void écrireétiquette(const ÉcranExercice& é, Élément& étiquette, const std::string& texte,
                     double points);
// Width in design pixels of a text of one or more lines.
double largeurtexte(const MesureTexte& mesure, const std::string& texte, double points);

void écrirechiffre(ÉcranExercice& é);
void écrirenombre(ÉcranExercice& é, int16 mode, int16 largeur = 0);
void effacepage(ÉcranExercice& é);

void affdessin(ÉcranExercice& é, int16 nombre, int16 largeur);
void affdessin2(ÉcranExercice& é, int16 mode);
void positionnomb(ÉcranExercice& é, int16 k);
void compter(ÉcranExercice& é, int16 nombre, int16& étiquette);
void compter2(ÉcranExercice& é, int16 premier);
void bougenombre(ÉcranExercice& é);

void encadré1(ÉcranExercice& é, int16 cadre);
void encadré2(ÉcranExercice& é, int16 cadre);
void encadré3(ÉcranExercice& é);
void encadré5(ÉcranExercice& é, int16 mode, int16 cadre);
void rectangles(ÉcranExercice& é);

// Two red circles joined by a line. Unless mode is 2 the first goes round the answer cell and
// the second round the first answer box; coordinates are design pixels.
void cercle1(ÉcranExercice& é, int16 mode, double x1 = 0, double y1 = 0, double x2 = 0,
             double y2 = 0);
void effacecercle(ÉcranExercice& é);
void flèche3(ÉcranExercice& é, double x);
void flèchebas(ÉcranExercice& é);
void effflèche(ÉcranExercice& é);
// One crossing stroke from (`px`, `py`), with the next of the ten tick lines, in turn.
void oblique(ÉcranExercice& é);

// Splits `textefait` into the problem's terms and builds `énoncé`.
void espace2(ÉcranExercice& é);
void afftable(ÉcranExercice& é, int16 mode, std::string texte = {}, double x = 0, double y = 0);
void opération1(ÉcranExercice& é, int16 longueur);
void délai2(ÉcranExercice& é, double secondes);

} // namespace abaquix
