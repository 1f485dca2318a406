#pragma once
// Feuille1, the identification screen: the pupil's card, the new-registration and starting
// sequence frames, the activity pictures and the exit picture. The rules are the core's
// (pupil/identification.h); this screen shows their view.

#include <QTimer>
#include <QWidget>
#include <array>

#include "pictures/picture_store_qt.h"
#include "pupil/identification.h"
#include "session/session.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace abaquix {

class Cadre;
class Forme;

class Feuille1 final : public QWidget {
public:
  explicit Feuille1(Session& s, QWidget* parent = nullptr);

  // séquencezéro: the activity pictures in place of the card.
  void séquencezéro();

protected:
  bool eventFilter(QObject* objet, QEvent* événement) override;
  void mousePressEvent(QMouseEvent* événement) override;
  void mouseDoubleClickEvent(QMouseEvent* événement) override;

private:
  Session& s;
  Identification carte;
  Dessins dessins;

  Forme* Forme1; // the card's background
  std::array<QLabel*, 4> etiquette2{};
  std::array<QLineEdit*, 3> élève{};
  QPushButton* Commande1;
  QPushButton* Commande2;
  QLabel* Etiquette4;
  Cadre* Cadre2;
  QLabel* Etiquette3_1;
  std::array<QPushButton*, 2> Commande5{};
  Cadre* Cadre1;
  QLineEdit* Texte1;
  std::array<QPushButton*, 2> Commande4{};
  std::array<QWidget*, 5> Image5{};
  QWidget* Image5_12;
  QTimer Minuterie1;

  void créerfiche();
  void créercadres();
  void créerimages();

  // After every event: the core's view onto the controls, then the focus it asks for.
  void montrer();
  void montrermessage();
  QWidget* contrôle(Contrôle c) const;
  QPushButton* bouton(Contrôle c) const;
  void agir(void (Identification::*action)());

  bool touchechamp(Champ champ, QKeyEvent* touche);
  bool toucheinscription(QKeyEvent* touche);
  bool toucheséquence(QKeyEvent* touche);
};

} // namespace abaquix
