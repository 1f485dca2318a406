// Start-up as a school sees it. First the time from launching the program to its first window,
// the title picture, painted on a real X server (Xvfb), against a bare Qt window launched in turn
// on the same server at each screen size: both print the steady clock once their first paint is
// done. The program is the one a school runs, from its own program folder. Then the resident
// memory once the identification screen is up, in a fresh process on the offscreen platform
// (this program again, with --enfant).

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/startup_screen.h"
#include "files/settings.h"

using namespace abaquix;

namespace {

constexpr int lancements = 15; // of each, after two of each not counted
constexpr int rodage = 2;
constexpr int lancementsmémoire = 5;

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

// One launch for the memory: the program's own start-up, then the two ticks done at once instead
// of waiting four seconds. Prints the kB resident at the identification screen.
int enfant(int argc, char* argv[]) {
  QApplication application(argc, argv);
  Session session;
  MDI1 fenêtre(session);
  session.écrans = &fenêtre;
  depart départ(session);
  if (!départ.ouvrir(fenêtre))
    return 1;
  départ.tic();
  départ.tic();
  if (!fenêtre.écranouvert(Écran::identification))
    return 1;
  for (int i = 0; i < 20; ++i)
    QApplication::processEvents();
  std::printf("%ld\n", résidentko());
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

// A private X server for the launches, on a display it finds free itself.
class ServeurX {
public:
  bool démarrer(const QString& taille) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
      return false;
    serveur.start(xvfb,
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), taille + QStringLiteral("x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
    while (!serveur.canReadLine() && serveur.waitForReadyRead(10000)) {
    }
    const QByteArray numéro = serveur.readLine().trimmed();
    if (numéro.isEmpty())
      return false;
    affichage = QStringLiteral(":") + QString::fromLatin1(numéro);
    return true;
  }
  ~ServeurX() {
    serveur.terminate();
    serveur.waitForFinished(5000);
  }
  QString affichage;

private:
  QProcess serveur;
};

// Milliseconds from the launch of `programme` to the clock it prints after its first paint; the
// program, which would go on, is then ended.
std::optional<double> premièrefenêtre(const QString& programme, const QString& dossier,
                                      const QString& affichage) {
  QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
  environnement.remove(QStringLiteral("QT_QPA_PLATFORM"));
  environnement.insert(QStringLiteral("DISPLAY"), affichage);
  environnement.insert(QStringLiteral("ABAQUIX_FIRST_PAINT"), QStringLiteral("1"));
  QProcess lancement;
  lancement.setProcessEnvironment(environnement);
  lancement.setWorkingDirectory(dossier);
  const long long départ = maintenantns();
  lancement.start(programme, {});
  while (!lancement.canReadLine() && lancement.waitForReadyRead(10000)) {
  }
  const QByteArray ligne = lancement.readLine().trimmed();
  lancement.kill();
  lancement.waitForFinished(5000);
  bool lu = false;
  const long long peinte = ligne.toLongLong(&lu);
  if (!lu) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(programme),
                 lancement.readAllStandardError().constData());
    return std::nullopt;
  }
  return static_cast<double>(peinte - départ) / 1e6;
}

// The program and the bare window launched in turn on a private X server of `taille` pixels.
bool comparer(const QString& taille, const QString& dossier) {
  ServeurX serveur;
  if (!serveur.démarrer(taille)) {
    std::printf("start-up under Xvfb %s: no X server (Debian package xvfb), no figure\n",
                qPrintable(taille));
    return true;
  }
  std::vector<double> programme, nue, rapports;
  for (int i = 0; i < rodage + lancements; ++i) {
    const auto tempsnue = premièrefenêtre(QStringLiteral(BARE_WINDOW), dossier, serveur.affichage);
    const auto temps = premièrefenêtre(QStringLiteral(ABAQUIX_PROGRAM), dossier, serveur.affichage);
    if (!tempsnue || !temps) {
      std::fprintf(stderr, "launch %d under Xvfb %s printed no first paint\n", i,
                   qPrintable(taille));
      return false;
    }
    if (i < rodage)
      continue;
    nue.push_back(*tempsnue);
    programme.push_back(*temps);
    rapports.push_back(*temps / *tempsnue);
  }
  std::printf("start-up under Xvfb %s: launch to first window painted, median %.1f ms against "
              "%.1f ms for a bare Qt window; first-window ratio to a bare Qt window, median %.2f, "
              "worst %.2f (%d launches of each; target within 1.2)\n",
              qPrintable(taille), médiane(programme), médiane(nue), médiane(rapports),
              *std::max_element(rapports.begin(), rapports.end()), lancements);
  return true;
}

bool mesurermémoire(const QString& dossier) {
  std::vector<double> mémoires;
  for (int i = 0; i < lancementsmémoire; ++i) {
    QProcess lancement;
    lancement.setWorkingDirectory(dossier);
    lancement.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--enfant")});
    if (!lancement.waitForFinished(30000) || lancement.exitCode() != 0) {
      std::fprintf(stderr, "launch %d failed: %s\n", i, lancement.readAllStandardError().data());
      return false;
    }
    mémoires.push_back(lancement.readAllStandardOutput().trimmed().toDouble() / 1024);
  }
  std::printf("start-up: resident memory at the identification screen, median %.1f MB, worst "
              "%.1f MB (target under 60 MB)\n",
              médiane(mémoires), *std::max_element(mémoires.begin(), mémoires.end()));
  return true;
}

} // namespace

int main(int argc, char* argv[]) {
  if (argc == 2 && std::string(argv[1]) == "--enfant")
    return enfant(argc, argv);

  QCoreApplication application(argc, argv);
  QTemporaryDir dossier;
  préparer(dossier);
  for (const QString& taille : {QStringLiteral("1024x768"), QStringLiteral("1920x1080")})
    if (!comparer(taille, dossier.path()))
      return 1;
  return mesurermémoire(dossier.path()) ? 0 : 1;
}
