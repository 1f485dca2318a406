/*
 * Shows the title picture over the whole screen while the program starts, then gives way to the
 * main window or to the first-run message. montrertitre puts the window up while ImageTitre draws
 * its bands on other threads; the first paint, or a time limit, lets titrepeint run the rest of
 * the start-up. ouvrir then creates the message's controls, keeps the main window's address and
 * starts the timer, so tic and the button depend on it. Both ways on to the main window end in
 * partir.
 */
#include "app/startup_screen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <utility>

#include "app/main_window.h"
#include "files/cp1252_qt.h"
#include "pictures/picture_store_qt.h"
#include "session/end_of_session.h"
#include "session/startup.h"
#include "widgets/palette.h"
#include "widgets/scaling_qt.h"
#include "widgets/shape_widget.h"

namespace abaquix {

namespace {

constexpr int premierintervalle = 2; // ms
constexpr int attentetitre = 4000;   // ms
// A title the system never paints (no display to show it on) holds the start-up back no longer.
constexpr int attentepeinture = 500; // ms

// The title picture's design place: it overflows the 640 x 480 surface a little on every side.
constexpr double gauchetitre = -220, hauttitre = -8, largeurtitre = 10100, hauteurtitre = 7495;

} // namespace

ImageTitre::ImageTitre(std::function<void()> peinte, QWidget* parent)
    : QWidget(parent), peinte(std::move(peinte)) {
  // The picture covers all of it: nothing is painted beneath.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// The size and pixel ratio are passed to std::async as copies, so the threads do not read them
// from the widget. ouvrir places the title a second time; at an unchanged size the bands already
// started are kept.
void ImageTitre::dessiner() {
  if (taille == size())
    return;
  taille = size();
  oublier();
  for (int bande = 0; bande < nombrebandes; ++bande)
    bandes.push_back(std::async(std::launch::async, &Dessins::bandeseule, ImageÉcran::titre, taille,
                                devicePixelRatioF(), bande, nombrebandes));
}

void ImageTitre::oublier() {
  // A future from std::async waits in its destructor for its task, so dropping bands still being
  // drawn blocks until they end.
  bandes.clear();
  images.clear();
}

void ImageTitre::paintEvent(QPaintEvent*) {
  for (std::future<QImage>& bande : bandes)
    images.push_back(bande.get());
  // get works once on a future; later paints find no band here and redraw from images.
  bandes.clear();
  QPainter peintre(this);
  // Opaque: copied as it is, never blended.
  peintre.setCompositionMode(QPainter::CompositionMode_Source);
  for (const QImage& image : images)
    peintre.drawImage(QPointF(0, image.offset().y() / image.devicePixelRatio()), image);
  // exchange leaves peinte empty, so only the first paint reports, and the zero timer runs it
  // after this paint event has returned.
  if (peinte)
    QTimer::singleShot(0, this, std::exchange(peinte, nullptr));
}

depart::depart(Session& s)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      Dessin1(new ImageTitre([this] { titrepeint(); }, this)), Minuterie1(new QTimer(this)), s(s) {
  setObjectName(QStringLiteral("depart"));
  setAutoFillBackground(true);
  colorer(this, QPalette::Window, Qt::black);
  Dessin1->setObjectName(QStringLiteral("Dessin1"));
  connect(Minuterie1, &QTimer::timeout, this, &depart::tic);
}

void depart::créerpremièreutilisation() {
  Forme1 = new Forme(Forme::Genre::rectanglearrondi, couleurs::gris, this);
  Etiquette1 = new QLabel(this);
  Commande1 = new QPushButton(QStringLiteral("&Continuer"), this);
  Etiquette1->setWordWrap(true);
  Etiquette1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  for (QWidget* caché : {static_cast<QWidget*>(Forme1), static_cast<QWidget*>(Etiquette1),
                         static_cast<QWidget*>(Commande1)})
    caché->hide();
  connect(Commande1, &QPushButton::clicked, this, &depart::Commande1clic);
}

void depart::montrertitre(std::function<void()> ensuite) {
  aprèstitre = std::move(ensuite);
  calculeréchelle(s, affichageactuel());
  placertitre();
  show();
  QTimer::singleShot(attentepeinture, this, [this] { titrepeint(); });
}

void depart::titrepeint() {
  if (!aprèstitre)
    return;
  // The start-up benchmark times the launch to this moment against a bare window's.
  if (qEnvironmentVariableIsSet("ABAQUIX_FIRST_PAINT")) {
    const auto maintenant = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%lld\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(maintenant).count()));
    std::fflush(stdout);
  }
  // Emptied before the call: the paint and the 500 ms limit both lead here, and whichever comes
  // second finds nothing to run.
  std::exchange(aprèstitre, nullptr)();
}

bool depart::ouvrir(MDI1& principale) {
  fenêtre = &principale;
  créerpremièreutilisation();
  if (!ouvrirdépart(s, affichageactuel()))
    return false;
  placercontrôles();
  Minuterie1->start(premierintervalle);
  show();
  return true;
}

double depart::décalage() const {
  // On a screen 19200 twips wide this gives (19200 - 10100) / 2 + 220 = 4770, so the picture
  // starts at 4550 and leaves 4550 on its right as well.
  return (verstwips(s, width()) - largeurtitre) / 2 - gauchetitre;
}

void depart::placertitre() {
  // The geometry comes first, since décalage reads the window's width.
  setGeometry(QGuiApplication::primaryScreen()->geometry());
  placer(Dessin1, s, gauchetitre + décalage(), hauttitre, largeurtitre, hauteurtitre);
  // Drawn while the system puts the window up.
  Dessin1->dessiner();
}

void depart::placercontrôles() {
  placertitre();
  const double d = décalage();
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
    // Changing the interval of a running timer restarts it, so the second tick comes 4000 ms after
    // this one.
    Minuterie1->setInterval(attentetitre);
    return;
  }
  // The timer repeats; left running, it would ask for the main window again during the wait.
  Minuterie1->stop();
  if (!réglagesdépart(s)) {
    premièreutilisation();
    return;
  }
  // The title stays until the card stands in the window.
  fenêtre->ouvrirfenêtre([this] {
    fenêtre->ouvrir(Écran::identification);
    partir();
  });
}

void depart::premièreutilisation() {
  Etiquette1->setText(versQString(messagepremièreutilisation(s)));
  // Raised in this order, the shape covers the title, and the text and the button stand above the
  // shape.
  for (QWidget* montré : {static_cast<QWidget*>(Forme1), static_cast<QWidget*>(Etiquette1),
                          static_cast<QWidget*>(Commande1)}) {
    montré->show();
    montré->raise();
  }
  Commande1->setFocus();
}

void depart::Commande1clic() {
  // A disabled button also ignores click(), so this covers Enter as well as the mouse.
  Commande1->setEnabled(false); // once, while the main window comes
  fenêtre->ouvrirfenêtre([this] {
    continuerpremièreutilisation(s);
    partir();
  });
}

void depart::partir() {
  Dessin1->oublier();
  // Set before close, whose closeEvent would otherwise ask quitter and might keep the window open.
  parti = true;
  close();
}

void depart::keyPressEvent(QKeyEvent* événement) {
  // Enter presses "Continuer", the one button.
  const bool entrée = événement->key() == Qt::Key_Return || événement->key() == Qt::Key_Enter;
  // Commande1 is null until ouvrir has run, while montrertitre has already shown the window.
  if (entrée && Commande1 && Commande1->isVisible())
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
