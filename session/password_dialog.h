#pragma once
// motpasrep: the password prompt of the management menus and of the guide.

#include <QFrame>
#include <array>

#include "session/session.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace abaquix {

class motpasrep final : public QFrame {
public:
  // Design top of the prompt, in twips below the top of the main window's client area.
  static constexpr double haut = 1620;

  explicit motpasrep(Session& s, QWidget* parent = nullptr);

  QLabel* Etiquette1;
  QLabel* Etiquette2;
  QLineEdit* Texte1;
  std::array<QPushButton*, 2> Commande1; // "OK", "Annuler"

protected:
  // "OK" is the default button, Escape "Annuler".
  void keyPressEvent(QKeyEvent* événement) override;

private:
  Session& s;
  void Commande1clic(int index);
};

} // namespace abaquix
