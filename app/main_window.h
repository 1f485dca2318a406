#pragma once
// MDI1: the frame inside which every screen opens as a frameless child window, scaled and centred
// at the top of the client area, and the menus of the program.

#include <QMainWindow>
#include <QPointer>
#include <QTranslator>
#include <functional>
#include <map>

#include "pictures/picture_store_qt.h"
#include "session/screens.h"
#include "session/session.h"

class QAbstractButton;
class QAction;
class QKeySequence;
class QShortcutEvent;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace abaquix {

struct ChoixBilan;

// What the main window tells the rest of the program.
class SignauxMDI1 final : public QObject {
  Q_OBJECT
signals:
  // Every screen is closed: the program must end.
  void programEnded();
};

// Not a Q_OBJECT: moc cannot name an accented base class.
class MDI1 final : public QMainWindow, public Écrans {
public:
  explicit MDI1(Session& s);
  ~MDI1() override;

  // Opening of the main window: a fresh session, shown maximised with no screen in front, and
  // the scale its child area allows. `premier` opens the first screen once the window stands on
  // the desktop, framed by the window manager, at the scale taken then.
  void ouvrirfenêtre(std::function<void()> premier = nullptr);
  // The child area the screens get when the window is maximised in `disponible` (a screen less
  // its panels) inside the frame `cadre` (its title bar and borders): less the menu bar and the
  // area's own frame.
  QSize zoneécrans(const QRect& disponible, const QMargins& cadre) const;

  void ouvrir(Écran écran) override;
  // The learning report in manager mode, for the registrations `choix` chose.
  void ouvrirbilangestion(ChoixBilan choix);
  void fermer(Écran écran) override;
  void mosaïque() override;
  void légendefenêtre(const std::string& légende) override;
  void montrertotal(const std::string& légende, bool visible) override;
  void activermenubilan(bool actif) override;
  void activermenu(Menu menu, bool actif) override;
  Réponse message(const std::string& texte, const std::string& légende, Icône icône,
                  Boutons boutons) override;
  Réponse messageunicode(const std::u16string& texte, const std::string& légende, Icône icône,
                         Boutons boutons) override;
  void terminerprogramme() override;
  bool modificationsnonenregistrées() const override;

  // `écran` shown as the child window `nom`, centred horizontally, its top `haut` pixels below
  // the top of the client area. The child window goes when the screen closes.
  QMdiSubWindow* afficher(Écran nom, QWidget* écran, int haut = 0);
  // The open screen `nom`, or none.
  QWidget* écranouvert(Écran nom) const;

  QAction* action(Menu menu) const { return actions.at(menu); }
  QAction* actionbilan() const { return bilan; }
  QMenu* menuquitte() const { return quitte; }
  // The caption of the lesson total, as the core gave it; "" when hidden.
  const QString& légendetotal() const { return textetotal; }

  SignauxMDI1 signaux;

protected:
  void closeEvent(QCloseEvent* événement) override;
  bool eventFilter(QObject* objet, QEvent* événement) override;

private:
  Session& s;
  // Qt's own French: the file chooser, the print dialog, the text boxes' context menus.
  QTranslator traductionqt;
  QMdiArea* zone;
  QLabel* total;
  QObject* raccourcis; // the application's filter of Alt+letters, deleted with the window
  QMenu* quitte = nullptr;
  QAction* bilan = nullptr;
  std::map<Menu, QAction*> actions;
  std::map<Écran, QPointer<QMdiSubWindow>> fenêtres;
  QString textetotal;
  Dessins dessins; // the picture store the lesson screens draw from
  bool terminé = false;
  QRect disponible;                   // the window's screen less its panels, as last told
  QSize zoneprise;                    // the child area the scale was taken for
  bool zonechangée = false;           // since then: the next card takes the scale afresh
  std::function<void()> premierécran; // waiting for the window to stand on the desktop
  QMetaObject::Connection suivi;      // the panels of the window's screen

  // The button on show and enabled whose Alt+letter is `touches`, the screen in front first.
  QAbstractButton* boutondelalettre(const QKeySequence& touches) const;
  bool raccourcidelécran(QObject* objet, const QShortcutEvent& raccourci);

  void créermenus();
  QMenu* ajoutermenu(const QString& légende, const QStringList& articles, void (MDI1::*clic)(int));

  // One handler per menu, receiving the item index.
  void quitteclic(int article);
  void leçonsclic(int article);
  void couleurclic(int article);
  void bilanclic();
  void gestionnaireclic(int article);
  void infoclic(int article);
  void aideclic();

  void fermertout();

  // The scale of the child area as the window stands now.
  void prendreéchelle();
  // True once the window manager has framed the window (or shown it without a frame).
  bool encadrée() const;
  // The title bar and borders the window manager gives the window, or a generous guess before.
  QMargins cadre() const;
  // The window's screen, followed for its panels.
  void suivreécran();
  // The room has perhaps changed: a panel, the window's frame.
  void remesurer();
  // The window is on the desktop: the first screen opens.
  void posée();

  // The client area around the screens takes a quiet shade of the screen in front.
  void colorerbandes();

  // One function per screen.
  void ouviridentification();
  void ouvrirexercice();
  void ouvrirparamètres();
  void ouvrirtechniques();
  void ouvrirmotpasrep();
  // The learning report: over the registration list in manager mode, else the pupil's.
  void ouvrirbilan();
};

} // namespace abaquix
