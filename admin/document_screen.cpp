#include "admin/document_screen.h"

#include <QEvent>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "admin/document_rules.h"
#include "files/cp1252_qt.h"
#include "widgets/palette.h"
#include "widgets/printing_qt.h"
#include "widgets/scaling_qt.h"

namespace abaquix {

namespace {

constexpr std::array<const char*, 2> nomsimpression = {"guide", "annexes"};

// The text as the box shows it. Qt breaks a line after a hyphen even before a no-break space: a
// word joiner holds a sign standing alone to what follows it, as on paper.
QString textemontré(const std::string& octets) {
  return versQString(octets).replace(QStringLiteral("-\u00A0"), QStringLiteral("-\u2060\u00A0"));
}

} // namespace

document::document(Session& s, QWidget* parent) : QWidget(parent), s(s) {
  setObjectName(QStringLiteral("document"));
  // The design's 9650 x 7000 would overflow the client area below the menu bar: the screen takes
  // the design surface's width and the management screens' height, which hold all it shows.
  dimensionnerécran(this, s, 9600, 6645);
  setAutoFillBackground(true);
  colorer(this, QPalette::Window, couleurs::gris);
  colorer(this, QPalette::Button, couleurs::gris);
  mettrepolice(this, s, polices::arial, 7.5, true);

  Texte1 = new QPlainTextEdit(this);
  Texte1->setObjectName(QStringLiteral("Texte1"));
  placer(Texte1, s, 120, 120, 6975, 6135);
  Texte1->setReadOnly(true);
  Texte1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  colorer(Texte1, QPalette::Base, couleurs::gris);
  // Arial, or Times New Roman when it cannot be had.
  mettrepolice(Texte1, s, polices::arial, 10.5);
  if (!QFontInfo(Texte1->font()).exactMatch() &&
      QFontInfo(Texte1->font()).family() == QFontInfo(QFont()).family())
    mettrepolice(Texte1, s, polices::timesnewroman, 10.5);
  Texte1->setTabStopDistance(verspixels(s, pastabulation));
  Texte1->hide();

  Label1 = new QLabel(QStringLiteral("Cliquer sur le document désiré."), this);
  placer(Label1, s, 7320, 840, 2055, 615);
  Label1->setWordWrap(true);
  mettrepolice(Label1, s, polices::arial, 10.5, true);

  const std::array<QString, 2> options = {QStringLiteral("Guide"),
                                          QStringLiteral("Annexes 1 et 2")};
  const std::array<double, 2> hauts = {1680, 2160}, largeurs = {1335, 1935};
  for (int k = 0; k < 2; ++k) {
    const auto i = static_cast<std::size_t>(k);
    Option1[i] = new QRadioButton(options[i], this);
    Option1[i]->setObjectName(QStringLiteral("Option1(%1)").arg(k));
    placer(Option1[i], s, 7320, hauts[i], largeurs[i], 375);
    mettrepolice(Option1[i], s, polices::arial, 10.5, true);
    Option1[i]->installEventFilter(this);
    connect(Option1[i], &QRadioButton::clicked, this, [this, k] { montrer(k); });
  }
  setStyleSheet(QStringLiteral("QRadioButton::indicator { width: %1px; height: %1px; }")
                    .arg(verspixels(s, 195)));

  const std::array<QString, 2> boutons = {QStringLiteral("Imprimer"), QStringLiteral("Quitter")};
  for (int k = 0; k < 2; ++k) {
    const auto i = static_cast<std::size_t>(k);
    Commande1[i] = new QPushButton(boutons[i], this);
    Commande1[i]->setObjectName(QStringLiteral("Commande1(%1)").arg(k));
    placer(Commande1[i], s, 7560, k == 0 ? 3960 : 4440, 1455, 375);
    mettrepolice(Commande1[i], s, polices::arial, 10.5, true);
  }
  connect(Commande1[0], &QPushButton::clicked, this, &document::imprimer);
  connect(Commande1[1], &QPushButton::clicked, this, [this] { quitterdocument(this->s); });
}

void document::showEvent(QShowEvent* événement) {
  QWidget::showEvent(événement);
  if (ouvert)
    return;
  ouvert = true;
  Texte1->show();
  // This focus does not load the guide, since affiché is already 0 and eventFilter skips the
  // document shown; hence the explicit montrer(0).
  Option1[0]->setFocus();
  montrer(0);
}

void document::montrer(int k) {
  Option1[static_cast<std::size_t>(k)]->setChecked(true);
  // A missing file is said, and the box keeps what it showed.
  if (auto contenu = liredocument(s, k)) {
    octets = std::move(*contenu);
    affiché = k;
    Texte1->setPlainText(textemontré(octets));
  }
  Texte1->setFocus();
}

void document::imprimer() {
  Impression travail(this, s.titre,
                     QString::fromLatin1(nomsimpression[static_cast<std::size_t>(affiché)]));
  if (!travail.commencer())
    return;
  // QFontInfo gives the family really in use, not the one asked for, so a substitute font is sized
  // under its own name.
  const QString famille = QFontInfo(Texte1->font()).family();
  // The font is set before the layout, because the widths that decide the wrapping are measured
  // through travail.
  travail.police(famille, taillepoliceimpression(depuisQString(famille)));
  const auto pages = mettreenpages(octets, travail.largeurpage(), travail.hauteurpage(),
                                   [&travail](std::string_view texte) {
                                     return travail.largeur(versQString(std::string(texte)));
                                   });
  // A new page is asked for between pages and not before the first, so three pages take two calls.
  for (std::size_t page = 0; page < pages.size(); ++page) {
    if (page > 0)
      travail.nouvellepage();
    for (const Morceau& morceau : pages[page].morceaux)
      travail.texte(morceau.x, morceau.y, versQString(morceau.texte));
  }
  travail.terminer();
  Texte1->setFocus();
}

bool document::eventFilter(QObject* objet, QEvent* événement) {
  // An option that gets the focus shows its document, as a click does.
  if (événement->type() == QEvent::FocusIn && ouvert) {
    // Skipping the document already shown avoids reading its file again when its option regains
    // the focus.
    for (int k = 0; k < 2; ++k)
      if (objet == Option1[static_cast<std::size_t>(k)] && k != affiché)
        montrer(k);
  }
  // The event is not consumed, so the button still handles its focus as usual.
  return QWidget::eventFilter(objet, événement);
}

} // namespace abaquix
