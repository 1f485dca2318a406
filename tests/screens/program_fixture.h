#pragma once
// A screen test of the whole program: a program folder of its own, a session, the main window as
// the session's screens with the program's end counted, and the message boxes answered. A test
// class derives from it, calls ouvrirprogramme() in init() and fermerprogramme() in cleanup().

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <memory>

#include "app/main_window.h"
#include "message_boxes.h"
#include "program_folder.h"

namespace abaquix::test {

// An ASCII name: moc reads it as the base class of the test classes.
class ProgrammeEnEssai : public QObject {
protected:
  std::unique_ptr<DossierProgramme> dossier;
  std::unique_ptr<Session> s;
  std::unique_ptr<MDI1> fenêtre;
  std::unique_ptr<BoîtesMessages> boîtes;
  int fins = 0; // how many times the program was ended

  void ouvrirprogramme() {
    dossier = std::make_unique<DossierProgramme>();
    s = std::make_unique<Session>();
    fenêtre = std::make_unique<MDI1>(*s);
    s->écrans = fenêtre.get();
    fins = 0;
    connect(&fenêtre->signaux, &SignauxMDI1::programEnded, this, [this] { ++fins; });
    boîtes = std::make_unique<BoîtesMessages>();
  }

  void fermerprogramme() {
    boîtes.reset();
    fenêtre.reset();
    s.reset();
    dossier.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The menu of the menu bar captioned `légende`, or none.
  QMenu* menu(const QString& légende) const {
    for (QAction* action : fenêtre->menuBar()->actions())
      if (action->text() == légende)
        return action->menu();
    return nullptr;
  }
  // Item `index` of that menu, separators counted.
  QAction* article(const QString& légende, int index) const {
    return menu(légende)->actions().at(index);
  }
};

} // namespace abaquix::test
