// Start-up as a school sees it: the time from launching the program to its title picture on the
// screen, and the resident memory once the identification screen is up. Each run is a fresh
// process (this program again, with --enfant), so loading the libraries counts too.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "files/settings.h"
#include "session/startup_screen.h"

using namespace abaquix;

namespace {

constexpr int lancements = 7;

long long maintenantns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

long résidentko() {
  std::ifstream état("/proc/self/status");
  std::string ligne;
  while (std::getline(état, ligne))
    if (ligne.rfind("VmRSS:", 0) == 0)
      return std::stol(ligne.substr(6));
  return 0;
}

// The first paint of the title picture ends the clock.
class PremierePeinture final : public QObject {
public:
  explicit PremierePeinture(long long départns) : départns(départns) {}
  double millisecondes = -1;

protected:
  bool eventFilter(QObject* objet, QEvent* événement) override {
    if (événement->type() == QEvent::Paint && millisecondes < 0)
      millisecondes = static_cast<double>(maintenantns() - départns) / 1e6;
    return QObject::eventFilter(objet, événement);
  }

private:
  long long départns;
};

// One launch: the program's own start-up, then the two ticks done at once instead of waiting
// four seconds. Prints "<ms to title> <kB resident at identification>".
int enfant(int argc, char* argv[], long long départns) {
  QApplication application(argc, argv);
  Session session;
  MDI1 fenêtre(session);
  session.écrans = &fenêtre;
  depart départ(session, fenêtre);
  PremierePeinture peinture(départns);
  départ.findChild<QLabel*>(QStringLiteral("Dessin1"))->installEventFilter(&peinture);
  if (!départ.ouvrir())
    return 1;
  while (peinture.millisecondes < 0)
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  départ.tic();
  départ.tic();
  if (!fenêtre.écranouvert(Écran::identification))
    return 1;
  for (int i = 0; i < 20; ++i)
    QApplication::processEvents();
  std::printf("%.1f %ld\n", peinture.millisecondes, résidentko());
  return 0;
}

// A program folder with the shipped files when they were built, stand-ins otherwise, and
// settings, so that start-up goes straight to the identification screen.
void préparer(const QTemporaryDir& dossier) {
  for (const char* nom : {"lecons.abq", "SEQUENCE.ABQ"}) {
    const QString livré = QStringLiteral(ABAQUIX_PROGRAM_DIR "/") + nom;
    const QString copie = dossier.filePath(nom);
    if (!QFile::copy(livré, copie)) {
      QFile fichier(copie);
      fichier.open(QIODevice::WriteOnly);
      fichier.write(QByteArray(12626, ' '));
    }
  }
  Session s;
  s.dossierélèves = dossier.path().toStdString() + "/";
  écrireréglages(s, dossier.filePath(QStringLiteral("defaut")).toStdString());
}

double médiane(std::vector<double> valeurs) {
  std::sort(valeurs.begin(), valeurs.end());
  return valeurs[valeurs.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
  if (argc == 3 && std::string(argv[1]) == "--enfant")
    return enfant(argc, argv, std::stoll(argv[2]));

  QCoreApplication application(argc, argv);
  QTemporaryDir dossier;
  préparer(dossier);
  std::vector<double> titres, mémoires;
  for (int i = 0; i < lancements; ++i) {
    QProcess lancement;
    lancement.setWorkingDirectory(dossier.path());
    lancement.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--enfant"), QString::number(maintenantns())});
    if (!lancement.waitForFinished(30000) || lancement.exitCode() != 0) {
      std::fprintf(stderr, "launch %d failed: %s\n", i, lancement.readAllStandardError().data());
      return 1;
    }
    double titre = 0, ko = 0;
    if (std::sscanf(lancement.readAllStandardOutput().data(), "%lf %lf", &titre, &ko) != 2)
      return 1;
    titres.push_back(titre);
    mémoires.push_back(ko / 1024);
  }
  std::printf("start-up: launch to title picture on screen, median %.0f ms, worst %.0f ms "
              "(%d launches; target under 300 ms)\n",
              médiane(titres), *std::max_element(titres.begin(), titres.end()), lancements);
  std::printf("start-up: resident memory at the identification screen, median %.1f MB, worst "
              "%.1f MB (target under 60 MB)\n",
              médiane(mémoires), *std::max_element(mémoires.begin(), mémoires.end()));
  return 0;
}
