#include <QApplication>
#include <QMainWindow>

#include "session/session.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  abaquix::Session session;
  session.initialiser();

  QMainWindow fenêtre;
  fenêtre.setWindowTitle(QStringLiteral("ABAQUIX"));
  fenêtre.resize(640, 480);
  fenêtre.show();
  return QApplication::exec();
}
