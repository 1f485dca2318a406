#pragma once
// What the exercise screen and the tables game share: the core's page painted at the drawing
// scale with real one-character boxes over it, the page's timers, the exit door, and the rule
// that the core runs one entry point at a time, the screen closing once it has returned.

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

// moc never reads this class, but keep the core headers out of its way all the same.
#ifndef Q_MOC_RUN
#include "page/element.h"
#include "page/page_qt.h"
#include "session/session.h"
#endif

class QKeyEvent;

namespace abaquix {

class Dessins;

class FeuillePage : public QWidget {
public:
  // The core's start (Form_Load), if it has not started yet.
  void démarrer();
  // Shows the page as it stands (after the core was driven from outside the screen's events).
  void actualiser() { synchroniser(); }
  // True while the core is running (a wait included): keys and ticks then change nothing and
  // the screen refuses to close.
  bool occupé() const { return profondeur > 0; }

protected:
  // The screen of `largeur` x `hauteur` twips; it starts as soon as the event loop runs.
  FeuillePage(Session& s, Dessins& dessins, QWidget* parent, double largeur, double hauteur);

  // What each screen's core gives.
  virtual void chargement() = 0;                                    // Form_Load
  virtual void clic() = 0;                                          // Form_Click
  virtual void toucheboîte(int index, const QKeyEvent& touche) = 0; // a key of an answer box
  virtual Couleur couleurfond() const = 0;
  virtual std::vector<const Élément*> ordredessin() const = 0;
  virtual const Élément& sortie() const = 0; // the exit picture
  // Shows the page: its boxes, buttons and timers follow the core's.
  virtual void synchroniser() = 0;

  // Runs a core entry point; the screen then shows the page as the core left it, and closes if
  // it was asked to while the core ran.
  void appeler(const std::function<void()>& f);
  // A one-character answer box whose events come to this screen's filter.
  QLineEdit* nouvelleboîte();
  // The timer runs `tic` at each interval, unless the core is running: the tick then comes again
  // at the next interval, so that it never runs inside a key's handling.
  void brancher(QTimer& minuterie, std::function<void()> tic);
  void synchroniserminuterie(QTimer& minuterie, const Minuterie& page);
  // A button follows its page element. True when it has just appeared.
  bool placerbouton(QPushButton& bouton, const Élément& modèle);
  // The page's main button, once it appears: Enter presses it and it takes the focus.
  static void boutonpardéfaut(QPushButton& bouton);
  // An event of answer box `index`: the boxes never edit themselves, every key goes to the core
  // and nothing is pasted. True when the event is taken.
  bool filtrerboîte(int index, QEvent* événement);

  void paintEvent(QPaintEvent* événement) override;
  void closeEvent(QCloseEvent* événement) override;
  void mousePressEvent(QMouseEvent* événement) override;
  void mouseReleaseEvent(QMouseEvent* événement) override;
  void mouseDoubleClickEvent(QMouseEvent* événement) override;

  Session& s;
  Dessins& dessins;
  bool fermeturedemandée = false;
  HorlogeQt horloge{*this, [this] { synchroniser(); }, fermeturedemandée};
  MesureArial mesure;
  int focusmontré = -1;

private:
  QRectF rectsortie() const;

  int profondeur = 0;
  bool démarré = false;
  bool sortieenfoncée = false;
};

} // namespace abaquix
