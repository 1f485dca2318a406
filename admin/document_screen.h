#pragma once
// document, the guide and annexes viewer: the guide or the annexes in a read-only box, and
// printed through the program's printing. Its rules are admin/document_rules.h.

#include <QWidget>
#include <array>
#include <string>

#include "session/session.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace abaquix {

class document final : public QWidget {
public:
  explicit document(Session& s, QWidget* parent = nullptr);

  QPlainTextEdit* Texte1;
  QLabel* Label1;
  std::array<QRadioButton*, 2> Option1{};  // "Guide", "Annexes 1 et 2"
  std::array<QPushButton*, 2> Commande1{}; // "Imprimer", "Quitter"

  // Shows document `k` (0 the guide, 1 the annexes).
  void montrer(int k);
  void imprimer();

protected:
  void showEvent(QShowEvent* événement) override;
  bool eventFilter(QObject* objet, QEvent* événement) override;

private:
  Session& s;
  std::string octets; // the document shown, as its file holds it
  int affiché = 0;
  bool ouvert = false;
};

} // namespace abaquix
