#include <QApplication>

#include "session/main_window.h"
#include "session/startup_screen.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // The program ends when its end is asked for, never because a window closed.
  QApplication::setQuitOnLastWindowClosed(false);
  abaquix::Session session;
  abaquix::MDI1 fenêtre(session);
  session.écrans = &fenêtre;
  QObject::connect(&fenêtre.signaux, &abaquix::SignauxMDI1::programEnded, &application,
                   [] { QCoreApplication::exit(0); });

  abaquix::depart départ(session, fenêtre);
  if (!départ.ouvrir())
    return 0;
  return QApplication::exec();
}
