#pragma once
// A screen test of the whole program: a program folder of its own, a session, the main window as
// the session's screens with the program's end counted, and the message boxes answered. A test
// class derives from it, calls ouvrirprogramme() in init() and fermerprogramme() in cleanup().

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>
#include <memory>

#include "app/main_window.h"
#include "controls.h"
#include "message_boxes.h"
#include "program_folder.h"
#include "session/management.h"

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

  // The screen `nom` open in the window, or none.
  QWidget* écran(Écran nom) const { return fenêtre->écranouvert(nom); }
  // Its control `contrôle`.
  template <typename T> T* dans(Écran nom, const QString& contrôle) const {
    return test::contrôle<T>(écran(nom), contrôle);
  }

  // Function `article` of the "Gestionnaire" menu, with management access.
  void articlegestionnaire(int16 article) {
    s->niveauaccès = 2;
    menugestionnaire(*s, article);
    QTest::qWait(20);
  }
  // The registration screen of `article` with group 5 opened.
  void groupecinq(int16 article) {
    articlegestionnaire(article);
    dans<QLineEdit>(Écran::inscription, QStringLiteral("élève(0)"))->setText(QStringLiteral("5"));
    dans<QAbstractButton>(Écran::inscription, QStringLiteral("Commande1"))->click();
    QTest::qWait(20); // the timers that follow a click
  }
};

} // namespace abaquix::test
