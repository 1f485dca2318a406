#pragma once
// The random draw of the lessons: seedable, so that a test can replay a lesson.

#include <cstdint>
#include <random>

namespace abaquix {

class Hasard {
public:
  // A value in [0, 1), as the draws of the generator expect.
  double rnd() { return std::uniform_real_distribution<double>(0.0, 1.0)(moteur); }
  // Integer in [bas, haut], both included.
  int entre(int bas, int haut) { return bas + static_cast<int>(rnd() * (haut - bas + 1)); }

  void semer(std::uint32_t graine) { moteur.seed(graine); }
  // Reseeding from the clock is skipped once a test has fixed the seed.
  void semerdepuishorloge();
  void figer(std::uint32_t graine) {
    semer(graine);
    figé = true;
  }

private:
  std::mt19937 moteur{12345u};
  bool figé = false;
};

} // namespace abaquix
