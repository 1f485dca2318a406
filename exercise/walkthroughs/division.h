#pragma once
// The long division guided step by step (lesson types 28 to 30). For each quotient digit the
// pupil brings down the next digit, estimates the digit, checks it with a multiplication and
// answers Oui or Non, writes it in the quotient, writes the product under the partial dividend
// and the difference digit by digit; a remainder other than 0 is copied after "RESTE". The
// setting `techniquedivision` chooses the layout: divisor on the right or on the left. It starts
// with `commencerdivision` and ends through `finexercice` (walkthroughs.h).

#include "exercise/page.h"

namespace abaquix {

// The answer to the division's question awaited: the number typed, -2 for empty boxes, or the
// yes/no button's index. False when the question is not the division's.
bool répondredivision(ÉcranExercice& é, int32 réponse);

} // namespace abaquix
