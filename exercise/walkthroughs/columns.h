#pragma once
// What the written operations in columns share: the questions table each walkthrough keeps, the
// one rule for a wrong answer by level of help, the digits of a column, and the move to the next
// column.

#include <span>
#include <string>

#include "exercise/lesson_types.h"
#include "exercise/page.h"
#include "exercise/walkthroughs/walkthroughs.h"

namespace abaquix {

// The level of guidance of a written operation: 0, 1 or 2.
inline int niveau(const ÉcranExercice& é) {
  return static_cast<int>(é.v.phase);
}
inline void fixerniveau(ÉcranExercice& é, int niveau) {
  é.v.phase = static_cast<Phase>(niveau);
}
// The level the lesson type gives, which a replay lowers to 0 for one column or digit only.
inline int niveaudelaleçon(const ÉcranExercice& é) {
  return niveaudutype(é.s.typeleçon);
}
inline void reprendreniveaudelaleçon(ÉcranExercice& é) {
  fixerniveau(é, niveaudelaleçon(é));
}

// One step of a walkthrough, with the page as it stands.
using Pas = void (*)(ÉcranExercice&);

// A row of a walkthrough's table: the question asked, what a right and a wrong answer do.
struct LigneQuestion {
  Étape étape;
  Pas juste;
  Pas faux;
};

// The row of that table for the question awaited, its answer checked against `attendu` (the
// technique's letter is right when no digit came in its place); false when none awaits it.
bool répondreparcours(ÉcranExercice& é, std::span<const LigneQuestion> table, int32 réponse);

// A wrong answer, by the level of help alone: at level 0 `libre` shows the way again and costs
// nothing; at levels 1 and 2 `rejouer` works the step again at level 0 (it counts the error
// through `reprendreauniveau0`).
void fautesuivantniveau(ÉcranExercice& é, Pas libre, Pas rejouer);
// The error counted and the rest of the step worked at level 0.
void reprendreauniveau0(ÉcranExercice& é);
// A side computation wrong at any level: the error counts, the answer blinks, asked again.
void fauteaidecomptée(ÉcranExercice& é, Pas redemander);
// At level 0 the expected answer blinks, then the same question comes again.
void montreretredemander(ÉcranExercice& é, Pas redemander);

// Digit at the 1-based position of a written term; a blank or nothing counts 0.
int chiffreen(const std::string& terme, int position);
// The value of the first `n` characters of a written term, blanks counting nothing.
long valeurgauche(const std::string& terme, int n);
// A term right-aligned on `largeur` characters with leading blanks.
std::string alignéàdroite(const std::string& terme, int largeur);
// The grid column of the digit `position` of the operation (from the left, 1-based).
int16 colonnechiffre(const VariablesÉcran& v, int position);
// Bar top, in rows, two rows down: the row where the result is written.
int16 rangsouslabarre(const Élément& barre);

// The column is over: the help digits go, the next column to the left starts, or the exercise
// ends when none is left.
void colonnesuivante(ÉcranExercice& é);

// The column of the addition from its start, and the next column of a subtraction.
void reprendreaddition(ÉcranExercice& é);
void colonnesoustraction(ÉcranExercice& é);

// The answers of each column walkthrough; false when the question is not its own.
bool répondreaddition(ÉcranExercice& é, int32 réponse);
bool répondremultiplication(ÉcranExercice& é, int32 réponse);
bool répondresoustraction(ÉcranExercice& é, int32 réponse);

} // namespace abaquix
