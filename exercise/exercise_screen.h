#pragma once
// Feuille4, the exercise screen: paints the core's page at the drawing scale, hosts real
// one-character boxes where the page puts its answer boxes, and runs the page's timers.
// Every rule is in the core; this only forwards events and shows what the core decided.

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>

// moc never reads this class, but keep the core headers out of its way all the same.
#ifndef Q_MOC_RUN
#include "exercise/page.h"
#include "exercise/page_qt.h"
#include "session/session.h"
#endif

class QKeyEvent;

namespace abaquix {

class Dessins;

class Feuille4 final : public QWidget {
public:
  // The lesson starts as soon as the event loop runs, once the screen is on show. Tests may give
  // a clock of their own in place of the screen's waits.
  Feuille4(Session& s, Dessins& dessins, QWidget* parent = nullptr,
           Horloge* horlogeessai = nullptr);
  ~Feuille4() override;

  // The lesson's start, if it has not started yet.
  void démarrer();
  // The "Couleur" menu while the screen is in front.
  void appliquercouleur();
  // Shows the page as it stands (after the core was driven from outside the screen's events).
  void actualiser() { synchroniser(); }

  ÉcranExercice& écran() { return é; }
  const std::array<QLineEdit*, 6>& boîtes() const { return Text1; }
  QPushButton* continuer() const { return Command1; }
  // True while the core is running (a wait included): the screen then refuses to close.
  bool occupé() const { return profondeur > 0; }

protected:
  void paintEvent(QPaintEvent* événement) override;
  void closeEvent(QCloseEvent* événement) override;
  void keyPressEvent(QKeyEvent* événement) override;
  void mousePressEvent(QMouseEvent* événement) override;
  void mouseReleaseEvent(QMouseEvent* événement) override;
  void mouseDoubleClickEvent(QMouseEvent* événement) override;
  bool eventFilter(QObject* objet, QEvent* événement) override;
  void showEvent(QShowEvent* événement) override;

private:
  Session& s;
  Dessins& dessins;
  bool fermeturedemandée = false;
  HorlogeQt horloge{*this, [this] { synchroniser(); }, fermeturedemandée};
  MesureArial mesure;
  ÉcranExercice é;

  std::array<QLineEdit*, 6> Text1{};
  QPushButton* Command1 = nullptr;
  std::array<QPushButton*, 2> Command2{};
  QTimer Timer1, Timer2, Timer3, passage;

  int profondeur = 0;
  bool démarré = false;
  bool sortieenfoncée = false;
  bool activationbranchée = false;
  int focusmontré = -1;

  // Runs a core entry point; the screen then shows the page as the core left it, and closes
  // if it was asked to while the core ran.
  template <class F> void appeler(F&& f);
  void synchroniser();
  void synchroniserboîtes();
  void synchroniserboutons();
  void synchroniserminuterie(QTimer& minuterie, const Minuterie& page);

  QRectF rectsortie() const;

  bool toucheboîte(int index, QKeyEvent* touche);
  void touchebouton(int index, QKeyEvent* touche);
};

} // namespace abaquix
