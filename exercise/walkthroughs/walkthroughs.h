#pragma once
// The hand-over between the driver and the walkthroughs of the written operations (lesson types
// 19 to 30), one call each way: the driver presents the problem through the walkthrough of its
// type and hands it each answer to a question it asked; a walkthrough ends its exercise through
// `finexercice`, the driver's, and no other way.

#include "exercise/page.h"

namespace abaquix {

// The written operations as their lesson types present them.
void commenceraddition(ÉcranExercice& é);
void commencersoustraction(ÉcranExercice& é);
void commencermultiplication(ÉcranExercice& é);
void commencerdivision(ÉcranExercice& é);

// The answer to the question awaited (`étape`), taken by the walkthrough that asked it; false
// when none did. `réponse` is the number typed (-2 for empty boxes), or for the yes/no question
// the button's index.
bool répondreopérationécrite(ÉcranExercice& é, int32 réponse);

// Defined by the driver: the exercise is over. Its points are counted, then come the reward, an
// aircraft leaving, or the next exercise.
void finexercice(ÉcranExercice& é);

} // namespace abaquix
