// Time to open a group of 40 registrations (the rules' list, then the screen's "Ok") and to list
// the groups of a students' folder of 100 groups.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "admin/registration_screen.h"
#include "files/student.h"
#include "pupil/identification.h"

using namespace abaquix;
namespace fs = std::filesystem;

namespace {

double millisecondes(std::chrono::steady_clock::time_point début) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - début)
      .count();
}

// Group g with `élèves` pupils who have done some work: AA, BB ... ZZ, AAA ... DUPONT.
void remplirgroupe(const Session& s, int g, int élèves) {
  // The folder must exist before the first student file is written into it.
  const std::string dossier = dossiernuméro(s, g);
  fs::create_directories(dossier);
  Session élève;
  élève.séquence = 3;
  élève.listeleçons = "001002003004005006007008009010";
  // Puts the same character over the first 200 places; the string keeps its length, because as
  // many are put in as are taken out.
  élève.progrès.replace(0, 200, 200, static_cast<char>(130));
  for (int i = 0; i < élèves; ++i) {
    // The letter follows i % 26 and the length grows by one every 26 pupils: 0 gives AA, 25 ZZ, 26
    // AAA and 39 NNN. All names differ, so no file overwrites another; the counts checked in main
    // depend on it.
    élève.prénom =
        std::string(static_cast<std::size_t>(2 + i / 26), static_cast<char>('A' + i % 26));
    élève.nom = "DUPONT";
    écrireélève(élève, dossier + "/" + nomdefichier(élève.prénom, élève.nom));
  }
}

} // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const fs::path racine = fs::temp_directory_path() / "abaquix-registration-bench";
  // Clears what an interrupted run may have left, since an extra file would change the counts
  // checked below.
  fs::remove_all(racine);
  Session s;
  s.dossierprogramme = fs::current_path().string() + "/";
  s.dossierélèves = (racine / "eleves").string() + "/";
  // Group 5 alone is filled to the maximum and is the one opened later; the others get 3 pupils,
  // enough to exist.
  for (int g = 0; g < groupesmaximum; ++g)
    remplirgroupe(s, g, g == 5 ? élèvesmaximum : 3);

  constexpr int fois = 100;
  auto début = std::chrono::steady_clock::now();
  for (int i = 0; i < fois; ++i)
    if (lireinscriptions(dossiernuméro(s, 5)).inscriptions.size() != élèvesmaximum) {
      // The result is checked on each turn, so a time is printed only when every list was
      // complete.
      std::fprintf(stderr, "the group of 40 did not list 40 registrations\n");
      return 1;
    }
  std::printf("list a group of 40 registrations: %.2f ms\n", millisecondes(début) / fois);

  début = std::chrono::steady_clock::now();
  for (int i = 0; i < fois; ++i)
    if (groupescréés(s).size() != static_cast<std::size_t>(groupesmaximum)) {
      std::fprintf(stderr, "the 100 groups were not listed\n");
      return 1;
    }
  std::printf("list the groups of a students' folder of 100 groups: %.2f ms\n",
              millisecondes(début) / fois);

  // The screen: the group number, "Ok", and the list of the 40 filled.
  s.fonctiongestion = fonctionrésultats;
  // Sums the clicks alone: building and showing the screen stay outside the measure.
  double total = 0;
  for (int i = 0; i < 10; ++i) {
    inscription écran(s);
    écran.show();
    // Lets the events queued by show() run before the clock starts, so that they are not charged
    // to the click.
    QApplication::processEvents();
    QApplication::processEvents();
    // The controls are found by object name, accent and brackets included. findChild returns null
    // for a name that does not exist, so renaming a control of the screen means changing it here
    // too.
    écran.findChild<QLineEdit*>(QStringLiteral("élève(0)"))->setText(QStringLiteral("5"));
    début = std::chrono::steady_clock::now();
    // click() runs directly connected slots before it returns. The count below, taken with no
    // event handled in between, confirms that the list is already filled when the clock is read.
    écran.findChild<QPushButton*>(QStringLiteral("Commande1"))->click();
    total += millisecondes(début);
    if (écran.findChild<QListWidget*>(QStringLiteral("Liste3"))->count() != élèvesmaximum) {
      std::fprintf(stderr, "the screen did not show the 40 registrations\n");
      return 1;
    }
  }
  std::printf("open a group of 40 registrations on the screen: %.2f ms\n", total / 10);
  fs::remove_all(racine);
  return 0;
}
