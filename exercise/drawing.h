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

// moc cannot read accented enumerators, and screens see this header.
#ifndef Q_MOC_RUN
// Where écrirenombre starts: each mode takes its own step, then those of the modes after it.
enum class Écriture : int16 {
  rangée12 = 1, // `rangée` = 12
  largeur5 = 2, // the line's width taken as 5
  disposée = 3, // the line laid out for that width: in columns above type 18, else centred
  termes = 4,   // `ligne` = texte1, texteopération, texte2, texte3
  pagevide = 5, // the page cleared
  telle = 6,    // `ligne` written as it stands
};

// The object pictures affdessin2 draws under a written line.
enum class Ensembles : int16 {
  premier = 1, // the first term's, and the second's after it for an addition
  second = 2,  // the second term's, numbered after the first
};

// encadré5: the frame's height.
enum class HauteurCadre : int16 {
  jusquàlabarre = 1, // from `ycadre` down to the result bar (the multiplication's above type 24)
  gardée = 2,        // `hauteurcadre` as it stands
};

// cercle1: where the two circles go.
enum class Cercles : int16 {
  réponse = 1, // round the answer cell and round the first answer box
  données = 2, // at the coordinates given
};

// afftable: the statement the fact box blinks.
enum class Fait : int16 {
  erreur = 1, // an error counted, then nombre1 + or − nombre2 (by `codeopération`), solved
  énoncé = 2, // `textefait`, spaced, with "÷" for "/"
  texte = 3,  // the text given, at the place given
};
#endif

// The glyph `symbole` at cell (`colonne`, `rangée`), in Image_aide when `chiffresaide` is set,
// else in Image_problème; advances `nbaides` or `nbimages` and sets `px`, `py`.
void écrirechiffre(ÉcranExercice& é);
// The same for a sign written beside a column of the walkthroughs: 8 pixels left of its cell,
// and up for a minus sign, down for any other.
void écriresignedécalé(ÉcranExercice& é);
// The same at (x, y), design pixels.
void écrireglypheà(ÉcranExercice& é, double x, double y);
// `ligne` written from (`colonne`, `rangée`), `pas` columns per character, then "=" (line
// layout) or the result bar (column layout), unless `sanségal`. Sets `colécriture`,
// `rangécriture`, `ligneécrite` (signs as "+", "-", "x", "/"), `colsigne`, and the answer cell
// `colréponse`, `rangréponse`; in column layout also `position` (long1) and `auxiliaire`.
void écrirenombre(ÉcranExercice& é, Écriture mode, int16 largeur = 0);
// Hides everything of the problem area and empties the boxes; the counters stay as they are.
void effacepage(ÉcranExercice& é);

// `nombre` object pictures from (`colonne`, `rangée`), `champB` columns apart, a new row 4 rows
// lower past `largeur` columns; each noted in `positiondessin`, counted in `nbdessins` and
// `nbimages`. Leaves `colonne` at the drawing's right edge, `rangée` as it was.
void affdessin(ÉcranExercice& é, int16 nombre, int16 largeur);
// The terms' pictures 3 rows under the written line, either side of `colsigne`; `colonne` and
// `rangée` stay as they were.
void affdessin2(ÉcranExercice& é, Ensembles ensembles);
// `px`, `py` = the place of the counting number under object picture k (from 1).
void positionnomb(ÉcranExercice& é, int16 k);
// `nombre` in counting label `étiquette` at (`px`, `py`), blinked; the label index advances.
void compter(ÉcranExercice& é, int16 nombre, int16& étiquette);
// Counts the object pictures `premier` to `nbdessins` in labels from 0.
void compter2(ÉcranExercice& é, int16 premier);
// Each of the last `nombre2` pictures moves onto one of the first set, which disappears.
void bougenombre(ÉcranExercice& é);

// Light yellow frames behind the glyphs, in Shape3 element `cadre`:
// 37 x 41 at (`xcadre1`, `ycadre1`), the multiplier digit;
void encadré1(ÉcranExercice& é, int16 cadre);
// `largeurcadre` x `hauteurcadre` at (`xcadre`, `ycadre`); up to type 18 `débutligne` is then
// written again on row 18 from `coldépart` (`sanségal` set);
void encadré2(ÉcranExercice& é, int16 cadre);
// one red-edged frame round each group of `nombre2` objects, from element 0;
void encadré3(ÉcranExercice& é);
// the column at `position` of a written operation: sets `xcadre`, `largeurcadre` (and
// `hauteurcadre` by mode), then encadré2.
void encadré5(ÉcranExercice& é, HauteurCadre hauteur, int16 cadre);
// The red frame round the digits left of the current column, `rangretenue` rows above.
void encadré4(ÉcranExercice& é, int16 cadre);
// White rectangles (Shape2) in the place of the `nbcases` typed digits, which are hidden.
void rectangles(ÉcranExercice& é);

// Two red circles (Shape5) joined by a line; coordinates are design pixels.
void cercle1(ÉcranExercice& é, Cercles cercles, double x1 = 0, double y1 = 0, double x2 = 0,
             double y2 = 0);
// Hides the circles and the arrow lines.
void effacecercle(ÉcranExercice& é);
// The arrow from the side answer's digit at x up and left to the carry column `colaux`.
void flèche3(ÉcranExercice& é, double x);
// At guidance level 0 only: the arrow from `auxiliaire`, `yflèche` down `longflèche` and up
// into the answer cell's column.
void flèchebas(ÉcranExercice& é);
// Hides the arrow lines.
void effflèche(ÉcranExercice& é);
// The arrow from the « 1 » of the side statement down to the small box in front of a digit.
void flèche2(ÉcranExercice& é);
// One stroke crossing out the digit at (`px`, `py`); ten strokes are used in turn.
void oblique(ÉcranExercice& é);
// A small tick under the digit whose picture stands at (x, y), of two of those strokes, thinner:
// the digit is used and stays readable.
void coche(ÉcranExercice& é, double x, double y);

// Splits `textefait` into the problem's terms and builds `énoncé`; empties `ligneécrite`.
void espace2(ÉcranExercice& é);
// Blinks a statement five times in the fact box (Label4), then shows it for 3 or 4 s; its
// text and place by mode (`texte`, x, y only for Fait::texte).
void afftable(ÉcranExercice& é, Fait fait, std::string texte = {}, double x = 0, double y = 0);
// The first `longueur` characters of `énoncé`, right-aligned in Label3[phrasehaut] at `yaide`:
// the side operation whose boxes follow it (ModeSaisie::aide).
void opération1(ÉcranExercice& é, int16 longueur);
// Waits while the screen's events run.
void délai2(ÉcranExercice& é, double secondes);

} // namespace abaquix
