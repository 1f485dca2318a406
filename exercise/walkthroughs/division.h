#pragma once
// The long division guided step by step (lesson types 28 to 30). For each quotient digit the
// pupil brings down the next digit, estimates the digit, checks it with a multiplication and
// answers Oui or Non, writes it in the quotient, writes the product under the partial dividend
// and the difference digit by digit; a remainder other than 0 is copied after "RESTE". The
// setting `techniquedivision` chooses the layout: divisor on the right or on the left.

#include <optional>

#include "exercise/page.h"

namespace abaquix {

// What the driver hands the division: a new exercise, or the answer to one of its questions.
enum class EntréeDivision : int16 {
  nouvelle = 1,     // a new division has just been drawn
  abaissé = 2,      // the digit brought down
  estimation = 3,   // the estimate in the side division
  vérification = 4, // the digit proposed in the check line
  ouinon = 5,       // Oui or Non on the buttons (0 or 1 in `travail1`)
  quotient = 6,     // the quotient digit
  produit = 7,      // a product digit
  reste = 8,        // a digit of the difference
  restecopié = 9,   // a digit of the remainder copied after "RESTE"
};

// The entry of the answer awaited at that step; nothing for a question that is not the
// division's.
std::optional<EntréeDivision> entréedivision(Étape étape);

// Works the division on to its next question. At its end `étape` is `exercicefini` and the
// driver gets an answer event. `réponse` is the number typed, -2 for empty boxes.
void division(ÉcranExercice& é, EntréeDivision entrée, int16 réponse);

} // namespace abaquix
