#pragma once
// Feuille7, the tables game: the game's page with its answer boxes and its one button
// ("Commencer", then "Continuer"). Every rule is in the core; this only forwards events and
// shows what the core decided.

#include <QPushButton>
#include <QTimer>
#include <array>

// moc never reads this class, but keep the core headers out of its way all the same.
#ifndef Q_MOC_RUN
#include "page/page_sheet_widget.h"
#include "session/session.h"
#include "tables/tables_page.h"
#endif

class QKeyEvent;

namespace abaquix {

class Feuille7 final : public FeuillePage {
public:
  // The game loads as soon as the event loop runs, once the screen is on show. Tests may give a
  // clock of their own in place of the screen's waits.
  Feuille7(Session& s, Dessins& dessins, QWidget* parent = nullptr,
           Horloge* horlogeessai = nullptr);
  ~Feuille7() override;

  // The "Couleur" menu while the screen is in front.
  void appliquercouleur();

  JeuTables& jeu() { return j; }
  const std::array<QLineEdit*, nombrecasestables>& boîtes() const { return Text1; }
  QPushButton* bouton() const { return Command1; }
  QTimer& minuterieréponse() { return Timer2; }

protected:
  void keyPressEvent(QKeyEvent* événement) override;
  bool eventFilter(QObject* objet, QEvent* événement) override;

private:
  JeuTables j;

  std::array<QLineEdit*, nombrecasestables> Text1{};
  QPushButton* Command1 = nullptr;
  QTimer Timer1, Timer2;

  void chargement() override;
  void clic() override;
  void toucheboîte(int index, const QKeyEvent& touche) override;
  Couleur couleurfond() const override { return j.page.couleurfond; }
  std::vector<const Élément*> ordredessin() const override { return j.page.ordredessin(); }
  const Élément& sortie() const override { return j.page.Image5; }
  void synchroniser() override;
  void synchroniserboîtes();
  void synchroniserbouton();
};

} // namespace abaquix
