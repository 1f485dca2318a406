#pragma once
// Feuille4, the exercise screen: the exercise's page with its answer boxes, the "Continuer"
// button and the two buttons of the yes/no questions. Every rule is in the core; this only
// forwards events and shows what the core decided.

#include <QPushButton>
#include <QTimer>
#include <array>

// moc never reads this class, but keep the core headers out of its way all the same.
#ifndef Q_MOC_RUN
#include "exercise/page.h"
#include "page/page_sheet_widget.h"
#include "session/session.h"
#endif

class QKeyEvent;

namespace abaquix {

class Feuille4 final : public FeuillePage {
public:
  // The lesson starts as soon as the event loop runs, once the screen is on show. Tests may give
  // a clock of their own in place of the screen's waits.
  Feuille4(Session& s, Dessins& dessins, QWidget* parent = nullptr,
           Horloge* horlogeessai = nullptr);
  ~Feuille4() override;

  // The "Couleur" menu while the screen is in front.
  void appliquercouleur();

  ÉcranExercice& écran() { return é; }
  const std::array<QLineEdit*, 6>& boîtes() const { return Text1; }
  QPushButton* continuer() const { return Command1; }

protected:
  void keyPressEvent(QKeyEvent* événement) override;
  bool eventFilter(QObject* objet, QEvent* événement) override;
  void showEvent(QShowEvent* événement) override;

private:
  ÉcranExercice é;

  std::array<QLineEdit*, 6> Text1{};
  QPushButton* Command1 = nullptr;
  std::array<QPushButton*, 2> Command2{};
  QTimer Timer1, Timer2, Timer3, passage;

  bool activationbranchée = false;

  void chargement() override;
  void clic() override;
  void toucheboîte(int index, const QKeyEvent& touche) override;
  Couleur couleurfond() const override { return é.page.couleurfond; }
  std::vector<const Élément*> ordredessin() const override { return é.page.ordredessin(); }
  const Élément& sortie() const override { return é.page.Image5; }
  void synchroniser() override;
  void synchroniserboîtes();
  void synchroniserboutons();
  void touchebouton(int index, QKeyEvent* touche);
};

} // namespace abaquix
