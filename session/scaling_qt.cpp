/*
 * Turns the design twips of the screens into Qt geometry and fonts through the session's scale
 * factors, reads the display from which those factors are computed, and shows the core's messages
 * as modal boxes. calculeréchelle must have filled the session before controls are placed; what is
 * already placed does not follow a later change of scale.
 */
#include "session/scaling_qt.h"

#include <QFont>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "files/cp1252_qt.h"

namespace abaquix {

namespace {
constexpr double twipsparpixelordinaire = 15.0;
}

// Rounds to the nearest pixel: at échelledessin 1.5, 100 twips give 10 pixels.
int verspixels(const Session& s, double twips) {
  return static_cast<int>(std::lround(twips * s.échelledessin / twipsparpixelordinaire));
}

double verstwips(const Session& s, int pixels) {
  return pixels * twipsparpixelordinaire / s.échelledessin;
}

double dessinverspixels(const Session& s, double pixels) { return pixels * s.échelledessin; }

void placer(QWidget* contrôle, const Session& s, double gauche, double haut, double largeur,
            double hauteur) {
  // Position and size are rounded separately: at scale 1, left 100 and width 100 end at pixel 14,
  // though 200 twips alone round to 13.
  contrôle->setGeometry(verspixels(s, gauche), verspixels(s, haut), verspixels(s, largeur),
                        verspixels(s, hauteur));
}

void mettrepolice(QWidget* contrôle, const Session& s, const QString& famille, double points,
                  bool gras) {
  QFont police(famille);
  // Only échelle applies here: Qt already converts points by the logical dots per inch, so
  // échelledessin would count échellepolice twice.
  police.setPointSizeF(points * s.échelle);
  police.setBold(gras);
  contrôle->setFont(police);
}

void dimensionnerécran(QWidget* écran, const Session& s, double largeur, double hauteur) {
  écran->setFixedSize(verspixels(s, largeur), verspixels(s, hauteur));
}

QPalette couleurdefond(QPalette palette, const QColor& couleur) {
  palette.setColor(QPalette::Window, couleur);
  return palette;
}

Affichage affichageactuel() {
  const QScreen* écran = QGuiApplication::primaryScreen();
  if (!écran)
    return {};
  // The available size, left out here, defaults to the whole screen.
  return {écran->geometry().width(), écran->geometry().height(),
          twipsparpixel(écran->logicalDotsPerInch())};
}

Réponse afficherMessage(QWidget* parent, const std::string& texte, const std::string& légende,
                        Icône icône, Boutons boutons) {
  QMessageBox boîte(parent);
  boîte.setWindowTitle(versQString(légende));
  boîte.setText(versQString(texte));
  switch (icône) {
  case Icône::aucune: break;
  case Icône::exclamation: boîte.setIcon(QMessageBox::Warning); break;
  case Icône::question: boîte.setIcon(QMessageBox::Question); break;
  case Icône::information: boîte.setIcon(QMessageBox::Information); break;
  }
  switch (boutons) {
  case Boutons::ok: boîte.setStandardButtons(QMessageBox::Ok); break;
  case Boutons::ouiNon: boîte.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
  case Boutons::réessayerAnnuler:
    boîte.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
    break;
  }
  // exec blocks until the user answers; écrireouredemander tries again only on réessayer.
  switch (boîte.exec()) {
  case QMessageBox::Yes: return Réponse::oui;
  case QMessageBox::No: return Réponse::non;
  case QMessageBox::Retry: return Réponse::réessayer;
  case QMessageBox::Cancel: return Réponse::annuler;
  default: return Réponse::ok;
  }
}

} // namespace abaquix
