#pragma once
// depart: the title picture shown while the program starts, and the first-run message.

#include <QWidget>

#include "pictures/picture_store_qt.h"
#include "session/session.h"

class QLabel;
class QPushButton;
class QTimer;

namespace abaquix {

class Forme;
class MDI1;

class depart final : public QWidget {
public:
  depart(Session& s, MDI1& fenêtre);

  // Opening: the session, the scale, the data files and the passwords, then the title picture
  // shown. False when a data file is missing: the program must end.
  bool ouvrir();
  // A tick of Minuterie1: the first one waits, the second one goes on.
  void tic();

  QLabel* Dessin1;
  QTimer* Minuterie1;
  Forme* Forme1;
  QLabel* Etiquette1;
  QPushButton* Commande1;

protected:
  void keyPressEvent(QKeyEvent* événement) override;
  void closeEvent(QCloseEvent* événement) override;

private:
  Session& s;
  MDI1& fenêtre;
  Dessins dessins;
  int tics = 0;
  bool parti = false; // closed by the program, on to the main window

  void placercontrôles();
  void premièreutilisation();
  void Commande1clic();
  void partir();
};

} // namespace abaquix
