#pragma once
// The display scale: every screen is designed for 640 x 480 and multiplied by these factors.

#include "session/session.h"

namespace abaquix {

// The room every screen fits in, in design twips: the width of the 640 x 480 surface and the
// height of the tallest screen (the registration screen and the lesson pages).
inline constexpr float largeurécranmaximale = 9600;
inline constexpr float hauteurécranmaximale = 6810;

// The screen as the program finds it.
struct Affichage {
  int largeur = 640; // pixels
  int hauteur = 480;
  int twipsparpixel = 15; // 1440 / logical dots per inch, rounded
  // What the screens get of it: the main window's child area, below the desktop's panels, the
  // window's title bar and its menu bar. The whole screen unless told.
  int largeurdisponible = largeur;
  int hauteurdisponible = hauteur;
};

struct Échelles {
  float échelle;       // design twips to screen twips, 1 to 3.2
  float échellepolice; // 15 / twips per pixel, at least 1
};

// The scale of the whole screen, lowered as far as the tallest and the widest screen need to lie
// whole in the child area, never below 1.
Échelles calculeréchelle(const Affichage& affichage);
// échelle, échellepolice and échelledessin of the session from the screen.
void calculeréchelle(Session& s, const Affichage& affichage);
int twipsparpixel(double pointsparpouce);

} // namespace abaquix
