#pragma once
// The one scaling rule every screen applies: designs are in twips of the 640 x 480 surface,
// positions and sizes are multiplied by the session's scale, fonts too.

#include <QPalette>
#include <QString>
#include <string>

#include "session/scale.h"
#include "session/screens.h"
#include "session/session.h"

class QScreen;
class QWidget;

namespace abaquix {

// Pixels a twip at the session's scale (a fraction: 15 twips a pixel at scale 1).
double pixelspartwip(const Session& s);
// Design twips to screen pixels.
int verspixels(const Session& s, double twips);
// Screen pixels back to design twips.
double verstwips(const Session& s, int pixels);
// Design pixels (640 x 480 reference) to screen pixels, for drawing.
double dessinverspixels(const Session& s, double pixels);

void placer(QWidget* contrôle, const Session& s, double gauche, double haut, double largeur,
            double hauteur);
void mettrepolice(QWidget* contrôle, const Session& s, const QString& famille, double points,
                  bool gras = false);
// The screen's own size; the main window centres it horizontally at the top of its client area.
void dimensionnerécran(QWidget* écran, const Session& s, double largeur, double hauteur);

// The colour `rôle` of `contrôle` (its background, its text ...) set to `couleur`.
void colorer(QWidget* contrôle, QPalette::ColorRole rôle, const QColor& couleur);

// The screen `écran` (the primary screen when none): its size in pixels and its twips per pixel,
// all of it for the screens.
Affichage affichageactuel(const QScreen* écran = nullptr);

// A message box captioned `légende` (core bytes), with the icon and buttons asked for, its text
// and icon at the screen's scale.
Réponse afficherMessage(QWidget* parent, const std::string& texte, const std::string& légende,
                        Icône icône, Boutons boutons, double échelle = 1);
// The same for a text that names what cp1252 cannot hold (a name of the file system).
Réponse afficherMessage(QWidget* parent, const std::u16string& texte, const std::string& légende,
                        Icône icône, Boutons boutons, double échelle = 1);

} // namespace abaquix
