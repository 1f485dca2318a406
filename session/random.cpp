/*
 * Reseeds the generator from the clock's microseconds, cut to 32 bits, unless figer has fixed the
 * seed.
 */
#include "session/random.h"

#include <chrono>

namespace abaquix {

void Hasard::semerdepuishorloge() {
  if (figé)
    return;
  const auto maintenant = std::chrono::system_clock::now().time_since_epoch();
  semer(static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(maintenant).count()));
}

} // namespace abaquix
