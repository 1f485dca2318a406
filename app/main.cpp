#include <QApplication>
#include <QFile>
#include <QIcon>
#include <cstdlib>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

#include "app/main_window.h"
#include "app/startup_screen.h"
#include "session/program_folder.h"
#include "widgets/scaling_qt.h"

namespace {

// Installed, the program works in the machine's program folder, brought up to date with the
// shipped files; from its build tree, in the folder it is started from.
abaquix::ÉchecDossier préparerledossierprogramme() {
  using namespace abaquix;
  const auto dossiers =
      dossiersinstallés(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(),
                        std::getenv("ABAQUIX_PROGRAM_DIR"), ABAQUIX_MACHINE_DIR);
  if (!dossiers)
    return dossiercourantintenable();
  // The machine's folder is shared by the users of a group: what one writes, the others rewrite.
  ::umask(0002);
  if (ÉchecDossier échec = préparerdossierprogramme(*dossiers))
    return échec;
  if (::chdir(dossiers->programme.c_str()) != 0)
    return {ÉchecDossier::Quoi::création, dossiers->programme};
  return {};
}

bool allerdansledossierprogramme() {
  using namespace abaquix;
  const ÉchecDossier échec = préparerledossierprogramme();
  if (!échec)
    return true;
  afficherMessage(nullptr, messagedossierprogramme(échec), "Message", Icône::exclamation,
                  Boutons::ok);
  return false;
}

} // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // Desktops match the program's windows to its menu entry, its name and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.abaquix.abaquix"));
  // The program ends when its end is asked for, never because a window closed.
  QApplication::setQuitOnLastWindowClosed(false);
  abaquix::Session session;
  std::optional<abaquix::MDI1> fenêtre;
  abaquix::depart départ(session);
  // The title picture comes first; the program folder, the main window, the data files and the
  // passwords once it is on the screen.
  départ.montrertitre([&] {
    if (!allerdansledossierprogramme()) {
      QCoreApplication::exit(1);
      return;
    }
    fenêtre.emplace(session);
    // The program's own picture in the task bar and window lists.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/screens/icon.svg")));
    session.écrans = &*fenêtre;
    QObject::connect(&fenêtre->signaux, &abaquix::SignauxMDI1::programEnded, &application,
                     [] { QCoreApplication::exit(0); });
    if (!départ.ouvrir(*fenêtre))
      QCoreApplication::exit(0);
  });
  return QApplication::exec();
}
