#pragma once
// Feuille7, the tables game: paints the core's page at the drawing scale, hosts real
// one-character boxes where the page puts its answer boxes, and runs the page's timers.
// Every rule is in the core; this only forwards events and shows what the core decided.

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>

// moc never reads this class, but keep the core headers out of its way all the same.
#ifndef Q_MOC_RUN
#include "exercise/page_qt.h"
#include "session/session.h"
#include "tables/tables_page.h"
#endif

class QKeyEvent;

namespace abaquix {

class Dessins;

class Feuille7 final : public QWidget {
public:
  // The game loads as soon as the event loop runs, once the screen is on show. Tests may give a
  // clock of their own in place of the screen's waits.
  Feuille7(Session& s, Dessins& dessins, QWidget* parent = nullptr,
           Horloge* horlogeessai = nullptr);
  ~Feuille7() override;

  // The game's load, if it has not loaded yet.
  void démarrer();
  // The "Couleur" menu while the screen is in front.
  void appliquercouleur();
  // Shows the page as it stands (after the core was driven from outside the screen's events).
  void actualiser() { synchroniser(); }

  JeuTables& jeu() { return j; }
  const std::array<QLineEdit*, nombrecasestables>& boîtes() const { return Text1; }
  QPushButton* bouton() const { return Command1; }
  QTimer& minuterieréponse() { return Timer2; }
  // True while the core is running (a wait included): keys and ticks then change nothing.
  bool occupé() const { return profondeur > 0; }

protected:
  void paintEvent(QPaintEvent* événement) override;
  void closeEvent(QCloseEvent* événement) override;
  void keyPressEvent(QKeyEvent* événement) override;
  void mousePressEvent(QMouseEvent* événement) override;
  void mouseReleaseEvent(QMouseEvent* événement) override;
  void mouseDoubleClickEvent(QMouseEvent* événement) override;
  bool eventFilter(QObject* objet, QEvent* événement) override;

private:
  Session& s;
  Dessins& dessins;
  bool fermeturedemandée = false;
  HorlogeQt horloge{*this, [this] { synchroniser(); }, fermeturedemandée};
  MesureArial mesure;
  JeuTables j;

  std::array<QLineEdit*, nombrecasestables> Text1{};
  QPushButton* Command1 = nullptr;
  QTimer Timer1, Timer2;

  int profondeur = 0;
  bool démarré = false;
  bool sortieenfoncée = false;
  int focusmontré = -1;

  // Runs a core entry point; the screen then shows the page as the core left it, and closes
  // if it was asked to while the core ran.
  template <class F> void appeler(F&& f);
  void synchroniser();
  void synchroniserboîtes();
  void synchroniserbouton();
  void synchroniserminuterie(QTimer& minuterie, const Minuterie& page);
  QRectF rectsortie() const;
  void toucheboîte(int index, QKeyEvent* touche);
};

} // namespace abaquix
