#pragma once
// Feuille3, the lesson choice: the grid of an activity's lessons to select, or for "Suites de
// leçons" the lessons already finished and two boxes for a first and a last lesson, then
// "Continue", "Annule" and the exit picture. The rules are the core's (pupil/lesson_choice.h).

#include <QWidget>
#include <array>
#include <vector>

#include "pictures/picture_store_qt.h"
#include "pupil/lesson_choice.h"
#include "session/session.h"

class QLabel;
class QLineEdit;

namespace abaquix {

class ImageBouton;

class Feuille3 final : public QWidget {
public:
  explicit Feuille3(Session& s, QWidget* parent = nullptr);

protected:
  bool eventFilter(QObject* objet, QEvent* événement) override;
  void showEvent(QShowEvent* événement) override;
  void mousePressEvent(QMouseEvent* événement) override;
  void mouseDoubleClickEvent(QMouseEvent* événement) override;
  void mouseMoveEvent(QMouseEvent* événement) override;

private:
  Session& s;
  Dessins dessins;
  int activité;
  std::vector<CaseChoix> grille;

  QLabel* Etiquette1;
  std::array<QLabel*, étiquetteschoix> Etiquette3{}; // symbols
  std::array<QLabel*, étiquetteschoix> Etiquette2{}; // numbers
  QLabel* Label1;
  std::array<QLabel*, 2> Etiquette4{};
  std::array<QLabel*, 2> Label2{};
  std::array<QLineEdit*, 2> Text1{};
  std::array<ImageBouton*, 3> Image5{};

  void créerétiquettes();
  void créerlégendes();
  void créerboîtes();
  void créerimages();
  void montrergrille();
  void montrersuites();
  void colorernuméro(QLabel* numéro, bool réussie);

  bool choisie(int k) const;
  void basculer(int k);
  bool touchenuméro(int boîte, QKeyEvent* touche);
  void continuer();
  void cliquerfond();
};

} // namespace abaquix
