/*
 * Carries the program from launch to its first working screen with one timer. ouvrir prepares the
 * session and shows the title picture; the first tick only lengthens the interval, and the second
 * reads the settings. When a students' folder is known, control goes to the main window and the
 * identification screen; otherwise the first-run message appears and waits for its button. Both
 * routes end in partir, which sets parti so that closing does not go through quitter.
 */
#include "session/startup_screen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "app/main_window.h"
#include "files/cp1252_qt.h"
#include "session/end_of_session.h"
#include "session/startup.h"
#include "widgets/palette.h"
#include "widgets/scaling_qt.h"
#include "widgets/shape_widget.h"

namespace abaquix {

namespace {

constexpr int premierintervalle = 2; // ms
constexpr int attentetitre = 4000;   // ms

// The title picture's design place: it overflows the 640 x 480 surface a little on every side.
constexpr double gauchetitre = -220, hauttitre = -8, largeurtitre = 10100, hauteurtitre = 7495;

} // namespace

depart::depart(Session& s, MDI1& fenêtre)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), Dessin1(new QLabel(this)),
      Minuterie1(new QTimer(this)),
      Forme1(new Forme(Forme::Genre::rectanglearrondi, couleurs::gris, this)),
      Etiquette1(new QLabel(this)), Commande1(new QPushButton(QStringLiteral("&Continuer"), this)),
      s(s), fenêtre(fenêtre) {
  setObjectName(QStringLiteral("depart"));
  setAutoFillBackground(true);
  colorer(this, QPalette::Window, Qt::black);
  Dessin1->setObjectName(QStringLiteral("Dessin1"));
  Dessin1->setScaledContents(true);
  Etiquette1->setWordWrap(true);
  Etiquette1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  for (QWidget* caché : {static_cast<QWidget*>(Forme1), static_cast<QWidget*>(Etiquette1),
                         static_cast<QWidget*>(Commande1)})
    caché->hide();
  connect(Minuterie1, &QTimer::timeout, this, &depart::tic);
  connect(Commande1, &QPushButton::clicked, this, &depart::Commande1clic);
}

bool depart::ouvrir() {
  if (!ouvrirdépart(s, affichageactuel()))
    return false;
  // Must follow ouvrirdépart, which may change the display mode and sets the scale in the session
  // handed to placer.
  placercontrôles();
  Minuterie1->start(premierintervalle);
  show();
  return true;
}

void depart::placercontrôles() {
  const QRect écran = QGuiApplication::primaryScreen()->geometry();
  setGeometry(écran);
  // The title picture centred across the screen, every control kept at its place over it.
  const double d = (verstwips(s, écran.width()) - largeurtitre) / 2 - gauchetitre;
  // On a screen 9600 twips wide, d is (9600 - 10100) / 2 + 220 = -30: the picture starts at -250
  // and overflows by 250 on both sides.
  placer(Dessin1, s, gauchetitre + d, hauttitre, largeurtitre, hauteurtitre);
  // The picture is made for the label's size, so this comes after the placing.
  Dessin1->setPixmap(dessins.image(ImageÉcran::titre, Dessin1->size(), devicePixelRatioF()));
  placer(Forme1, s, 3840 + d, 2880, 5055, 2175);
  Forme1->bordure(Qt::black, 1);
  placer(Etiquette1, s, 4080 + d, 3000, 4575, 1455);
  mettrepolice(Etiquette1, s, polices::arial, 9.75, true);
  placer(Commande1, s, 5760 + d, 4560, 1335, 375);
  mettrepolice(Commande1, s, polices::arial, 9.75, true);
}

void depart::tic() {
  ++tics;
  if (tics == 1) {
    Minuterie1->setInterval(attentetitre);
    return;
  }
  // The timer repeats, so it is stopped before anything else; a third tick would read the settings
  // and open the screens again.
  Minuterie1->stop();
  if (!réglagesdépart(s)) {
    premièreutilisation();
    return;
  }
  fenêtre.ouvrirfenêtre();
  fenêtre.ouvrir(Écran::identification);
  partir();
}

void depart::premièreutilisation() {
  Etiquette1->setText(versQString(messagepremièreutilisation(s)));
  // Raised in this order, the frame stays behind the text and the button.
  for (QWidget* montré : {static_cast<QWidget*>(Forme1), static_cast<QWidget*>(Etiquette1),
                          static_cast<QWidget*>(Commande1)}) {
    montré->show();
    montré->raise();
  }
  Commande1->setFocus();
}

void depart::Commande1clic() {
  fenêtre.ouvrirfenêtre();
  continuerpremièreutilisation(s);
  partir();
}

// parti is set before close, because close runs closeEvent at once and that would otherwise call
// quitter.
void depart::partir() {
  Dessin1->clear();
  parti = true;
  close();
}

void depart::keyPressEvent(QKeyEvent* événement) {
  // Enter presses "Continuer", the one button.
  const bool entrée = événement->key() == Qt::Key_Return || événement->key() == Qt::Key_Enter;
  if (entrée && Commande1->isVisible())
    Commande1->click();
  else
    QWidget::keyPressEvent(événement);
}

void depart::closeEvent(QCloseEvent* événement) {
  if (parti || quitter(s))
    événement->accept();
  else
    événement->ignore();
}

} // namespace abaquix
