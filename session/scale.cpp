#include "session/scale.h"

#include <algorithm>
#include <cmath>

namespace abaquix {

namespace {
constexpr float échelleminimale = 1.0f;
constexpr float échellemaximale = 3.2f;
constexpr float twipsordinaires = 15.0f;

// The largest scale at which a screen of `twips` design twips takes no more than `pixels`:
// a screen shows twips x échelle x échellepolice / 15 pixels.
float échelletenant(int pixels, float twips, float échellepolice) {
  return static_cast<float>(pixels) * twipsordinaires / (twips * échellepolice);
}
} // namespace

Échelles calculeréchelle(const Affichage& affichage) {
  const float t = static_cast<float>(affichage.twipsparpixel);
  const float largeurtwips = static_cast<float>(affichage.largeur) * t;
  const float hauteurtwips = static_cast<float>(affichage.hauteur) * t;
  float échelle = std::min(largeurtwips / (t * 640.0f), hauteurtwips / (t * 480.0f));
  échelle = std::clamp(échelle * t / twipsordinaires, échelleminimale, échellemaximale);
  const float échellepolice = std::max(twipsordinaires / t, 1.0f);
  // A panel or a title bar takes room from the screen: the screens shrink to the room left.
  const float tenant =
      std::min(échelletenant(affichage.largeurdisponible, largeurécranmaximale, échellepolice),
               échelletenant(affichage.hauteurdisponible, hauteurécranmaximale, échellepolice));
  return {std::max(std::min(échelle, tenant), échelleminimale), échellepolice};
}

void calculeréchelle(Session& s, const Affichage& affichage) {
  const Échelles échelles = calculeréchelle(affichage);
  s.échelle = échelles.échelle;
  s.échellepolice = échelles.échellepolice;
  s.échelledessin = s.échelle * s.échellepolice;
}

int twipsparpixel(double pointsparpouce) {
  // 96 dots per inch give 15, 144 give 10; zero or a negative value falls back to 15.
  return pointsparpouce > 0 ? static_cast<int>(std::lround(1440.0 / pointsparpouce))
                            : static_cast<int>(twipsordinaires);
}

} // namespace abaquix
