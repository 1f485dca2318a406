#pragma once
// The display scale: every screen is designed for 640 x 480 and multiplied by these factors.

#include "session/session.h"

namespace abaquix {

// The screen as the program finds it at start-up.
struct Affichage {
  int largeur = 640; // pixels
  int hauteur = 480;
  int twipsparpixel = 15; // 1440 / logical dots per inch, rounded
};

struct Échelles {
  float échelle;       // design twips to screen twips, 1 to 3.2
  float échellepolice; // 15 / twips per pixel, at least 1
};

Échelles calculeréchelle(const Affichage& affichage);
// échelle and échellepolice of the session from the screen.
void calculeréchelle(Session& s, const Affichage& affichage);
int twipsparpixel(double pointsparpouce);

} // namespace abaquix
