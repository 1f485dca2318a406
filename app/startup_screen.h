#pragma once
// depart: the title picture shown while the program starts, and the first-run message.

#include <QImage>
#include <QWidget>
#include <functional>
#include <future>
#include <vector>

#include "session/session.h"

class QLabel;
class QPushButton;
class QTimer;

namespace abaquix {

class Forme;
class MDI1;

// The title picture, drawn in bands on other threads while its window goes up and let go once
// the start-up is over; its first paint is told to `peinte`.
class ImageTitre final : public QWidget {
public:
  ImageTitre(std::function<void()> peinte, QWidget* parent);
  // Drawn at the size it now stands, unless it is drawn at that size already.
  void dessiner();
  void oublier();

protected:
  void paintEvent(QPaintEvent* événement) override;

private:
  static constexpr int nombrebandes = 2;
  QSize taille;
  std::vector<std::future<QImage>> bandes;
  std::vector<QImage> images;
  std::function<void()> peinte;
};

class depart final : public QWidget {
public:
  explicit depart(Session& s);

  // The title picture alone over the whole screen, at the screen's scale: the first thing the
  // program shows. `ensuite`, the rest of the start-up, runs once it is painted.
  void montrertitre(std::function<void()> ensuite);
  // Opening: the session, the scale, the data files and the passwords, then the title picture
  // shown. False when a data file is missing: the program must end.
  bool ouvrir(MDI1& fenêtre);
  // A tick of Minuterie1: the first one waits, the second one goes on.
  void tic();

  ImageTitre* Dessin1;
  QTimer* Minuterie1;
  // The first run's message, made by the opening: the title's first paint waits for none of it.
  Forme* Forme1 = nullptr;
  QLabel* Etiquette1 = nullptr;
  QPushButton* Commande1 = nullptr;

protected:
  void keyPressEvent(QKeyEvent* événement) override;
  void closeEvent(QCloseEvent* événement) override;

private:
  Session& s;
  MDI1* fenêtre = nullptr;
  std::function<void()> aprèstitre;
  int tics = 0;
  bool parti = false; // closed by the program, on to the main window

  // How far the title's design moves right to stand centred across the screen, in twips; every
  // control over it moves as much.
  double décalage() const;
  void placertitre();
  void créerpremièreutilisation();
  void placercontrôles();
  void titrepeint();
  void premièreutilisation();
  void Commande1clic();
  void partir();
};

} // namespace abaquix
