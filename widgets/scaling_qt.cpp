#include "widgets/scaling_qt.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <cmath>

#include "files/cp1252.h"
#include "files/cp1252_qt.h"

namespace abaquix {

namespace {

constexpr double twipsparpixelordinaire = 15.0;

// The widest message box Qt makes on the box's screen: the whole width of a screen of 1024
// pixels or less, otherwise 480 pixels less than the screen and never more than 1000.
int largeurmaximale(const QWidget& boîte) {
  const QScreen* écran = boîte.screen();
  const int large = écran ? écran->availableGeometry().width() : 1024;
  return large <= 1024 ? large : std::min(large - 480, 1000);
}

// A text asked wider than the widest box would stick out of its box, cut at the right: it wraps
// within what the icon and the margins leave.
void tenirdanslaboîte(QMessageBox& boîte, QLabel& étiquette) {
  const int excès = boîte.layout()->totalMinimumSize().width() - largeurmaximale(boîte);
  if (excès > 0)
    étiquette.setMinimumWidth(std::max(0, étiquette.minimumWidth() - excès));
}

} // namespace

double pixelspartwip(const Session& s) {
  return s.échelledessin / twipsparpixelordinaire;
}

int verspixels(const Session& s, double twips) {
  return static_cast<int>(std::lround(twips * pixelspartwip(s)));
}

double verstwips(const Session& s, int pixels) {
  return pixels / pixelspartwip(s);
}

double dessinverspixels(const Session& s, double pixels) {
  return pixels * s.échelledessin;
}

void placer(QWidget* contrôle, const Session& s, double gauche, double haut, double largeur,
            double hauteur) {
  contrôle->setGeometry(verspixels(s, gauche), verspixels(s, haut), verspixels(s, largeur),
                        verspixels(s, hauteur));
}

void mettrepolice(QWidget* contrôle, const Session& s, const QString& famille, double points,
                  bool gras) {
  QFont police(famille);
  police.setPointSizeF(points * s.échelle);
  police.setBold(gras);
  contrôle->setFont(police);
}

void dimensionnerécran(QWidget* écran, const Session& s, double largeur, double hauteur) {
  écran->setFixedSize(verspixels(s, largeur), verspixels(s, hauteur));
}

void colorer(QWidget* contrôle, QPalette::ColorRole rôle, const QColor& couleur) {
  QPalette palette = contrôle->palette();
  palette.setColor(rôle, couleur);
  contrôle->setPalette(palette);
}

Affichage affichageactuel(const QScreen* écran) {
  if (!écran)
    écran = QGuiApplication::primaryScreen();
  if (!écran)
    return {};
  return {écran->geometry().width(), écran->geometry().height(),
          twipsparpixel(écran->logicalDotsPerInch())};
}

Réponse afficherMessage(QWidget* parent, const std::string& texte, const std::string& légende,
                        Icône icône, Boutons boutons, double échelle) {
  return afficherMessage(parent, versutf16(texte), légende, icône, boutons, échelle);
}

Réponse afficherMessage(QWidget* parent, const std::u16string& texte, const std::string& légende,
                        Icône icône, Boutons boutons, double échelle) {
  QMessageBox boîte(parent);
  boîte.setWindowTitle(versQString(légende));
  boîte.setText(QString::fromStdU16String(texte));
  QFont police = boîte.font();
  police.setPointSizeF(police.pointSizeF() * échelle);
  boîte.setFont(police);
  // Qt wraps a text wider than 500 pixels whatever its font: the scaled box wraps at 500 scaled
  // pixels, so that a line fits at every scale as it does at scale 1.
  auto* étiquette = boîte.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (étiquette) {
    const QFontMetrics mesures(police);
    int largeur = 0;
    for (const QString& ligne : boîte.text().split(QLatin1Char('\n')))
      largeur = std::max(largeur, mesures.horizontalAdvance(ligne.trimmed()));
    étiquette->setMinimumWidth(std::min(largeur, static_cast<int>(std::lround(500 * échelle))));
  }
  // The standard icon, drawn afresh at the scale (its label is the box's own).
  const auto icônestyle = [&](QMessageBox::Icon quelle, QStyle::StandardPixmap image) {
    boîte.setIcon(quelle);
    auto* étiquette = boîte.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
    if (!étiquette || échelle == 1)
      return;
    const QIcon dessin = boîte.style()->standardIcon(image);
    const int taille = static_cast<int>(std::lround(étiquette->pixmap().width() * échelle));
    QPixmap grand = dessin.pixmap(taille);
    if (grand.width() < taille) // the theme has no larger drawing
      grand = grand.scaled(taille, taille, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    étiquette->setPixmap(grand);
  };
  switch (icône) {
  case Icône::aucune:
    break;
  case Icône::exclamation:
    icônestyle(QMessageBox::Warning, QStyle::SP_MessageBoxWarning);
    break;
  case Icône::question:
    icônestyle(QMessageBox::Question, QStyle::SP_MessageBoxQuestion);
    break;
  case Icône::information:
    icônestyle(QMessageBox::Information, QStyle::SP_MessageBoxInformation);
    break;
  }
  // The buttons speak French whatever the system's language.
  const auto bouton = [&boîte](const char16_t* texte, QMessageBox::ButtonRole rôle) {
    return boîte.addButton(QString::fromUtf16(texte), rôle);
  };
  QPushButton* réponses[5] = {};
  switch (boutons) {
  case Boutons::ok:
    réponses[0] = bouton(u"OK", QMessageBox::AcceptRole);
    boîte.setDefaultButton(réponses[0]);
    break;
  case Boutons::ouiNon:
  case Boutons::ouiNonDéfautNon:
    réponses[1] = bouton(u"&Oui", QMessageBox::YesRole);
    réponses[2] = bouton(u"&Non", QMessageBox::NoRole);
    boîte.setDefaultButton(boutons == Boutons::ouiNon ? réponses[1] : réponses[2]);
    break;
  case Boutons::réessayerAnnuler:
    réponses[3] = bouton(u"&Réessayer", QMessageBox::AcceptRole);
    réponses[4] = bouton(u"&Annuler", QMessageBox::RejectRole);
    boîte.setDefaultButton(réponses[3]);
    boîte.setEscapeButton(réponses[4]);
    break;
  }
  if (étiquette)
    tenirdanslaboîte(boîte, *étiquette);
  boîte.exec();
  const auto cliqué = boîte.clickedButton();
  if (cliqué && cliqué == réponses[1])
    return Réponse::oui;
  if (cliqué && cliqué == réponses[2])
    return Réponse::non;
  if (cliqué && cliqué == réponses[3])
    return Réponse::réessayer;
  if (boutons == Boutons::réessayerAnnuler)
    return Réponse::annuler;
  return boutons == Boutons::ok ? Réponse::ok : Réponse::non;
}

} // namespace abaquix
