// Time to open the learning report, in both modes, for a pupil who has finished all 400 lessons,
// and to print the reports of 40 registrations to a PDF file.

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

#include "files/student.h"
#include "pupil/report_printing_qt.h"
#include "pupil/report_screen.h"
#include "session/sequencer.h"
#include "widgets/printing_qt.h"

using namespace abaquix;

namespace {

// Gives fractional milliseconds, so dividing the total by the number of turns keeps the part below
// one millisecond.
double depuis(std::chrono::steady_clock::time_point début) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - début)
      .count();
}

} // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Holds the pupils' files and the PDF; Qt removes it when main returns, on the error paths too.
  QTemporaryDir dossier;
  Session s;
  initialiser(s);
  // A mark is stored as the character 48 + mark, so each lesson here gets 65, the character 'q'.
  s.progrès.replace(0, nombreleçons, nombreleçons, static_cast<char>(48 + 65));

  std::vector<InscriptionListe> liste;
  for (int i = 0; i < 40; ++i) {
    Session élève;
    élève.prénom = "ELEVE" + std::to_string(i);
    élève.nom = "DUPONT";
    élève.progrès = s.progrès;
    const std::string fichier = dossier.filePath(QString::number(i)).toStdString();
    if (!écrireélève(élève, fichier)) {
      std::fprintf(stderr, "cannot write %s\n", fichier.c_str());
      return 1;
    }
    liste.push_back({élève.prénom, fichier, true});
  }

  constexpr int fois = 50;
  auto début = std::chrono::steady_clock::now();
  // The screen is built and destroyed within each turn, so the average covers both; grab() forces
  // the drawing without waiting for the event loop.
  for (int i = 0; i < fois; ++i) {
    resultat élève(s);
    élève.show();
    élève.grab();
  }
  const double élèvems = depuis(début) / fois;

  début = std::chrono::steady_clock::now();
  for (int i = 0; i < fois; ++i) {
    resultat gestion(s, ChoixBilan{liste, "07", {}, {}});
    gestion.show();
    QApplication::processEvents(); // its first refresh
    gestion.grab();
  }
  const double gestionms = depuis(début) / fois;

  const QString pdf = dossier.filePath(QStringLiteral("bilans.pdf"));
  // Set before the clock starts and before imprimerbilans, which is to print to this path.
  Impression::répondredialogue(pdf);
  début = std::chrono::steady_clock::now();
  if (!imprimerbilans(nullptr, s, liste, "07")) {
    std::fprintf(stderr, "the reports were not printed\n");
    return 1;
  }
  // Time for the whole batch, not divided as the two figures above are.
  const double impressionms = depuis(début);

  std::printf("open and draw the report of a pupil with 400 lessons finished: %.2f ms (pupil), "
              "%.2f ms (manager)\n",
              élèvems, gestionms);
  // The 40 reports and 20 pages are fixed text: change them along with the loop that fills liste.
  // Only the size is read from the file.
  std::printf("print 40 reports to PDF (20 pages, %lld bytes): %.0f ms\n",
              static_cast<long long>(QFileInfo(pdf).size()), impressionms);
  return 0;
}
