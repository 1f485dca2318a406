/*
 * Offers the answer to the four written operations in turn, stopping at the first one that takes
 * it.
 */
#include "exercise/walkthroughs/walkthroughs.h"

#include "exercise/walkthroughs/columns.h"
#include "exercise/walkthroughs/division.h"

namespace abaquix {

bool répondreopérationécrite(ÉcranExercice& é, int32 réponse) {
  return répondreaddition(é, réponse) || répondremultiplication(é, réponse) ||
         répondresoustraction(é, réponse) || répondredivision(é, réponse);
}

} // namespace abaquix
