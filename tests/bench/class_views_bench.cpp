// The class at a glance for a group of 40 pupils with a year of journal each (about 150 entries
// a pupil): time to open the week's table and the group's mastery page and draw them, to print
// each to a PDF file, and what the journal adds to a lesson's end (its entry appended, the lock
// taken and the file flushed to the disk), against the limits the views are built for.
//
// class_views_bench: exits 1 when a figure is over its limit.

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "admin/group_mastery_dialog.h"
#include "admin/group_mastery_drawing_qt.h"
#include "admin/week_dialog.h"
#include "admin/week_printing_qt.h"
#include "files/journal.h"
#include "files/student.h"
#include "session/sequencer.h"
#include "widgets/printing_qt.h"

using namespace abaquix;

namespace {

using Horloge = std::chrono::steady_clock;

double depuis(Horloge::time_point début) {
  return std::chrono::duration<double, std::milli>(Horloge::now() - début).count();
}

struct Mesures {
  std::vector<double> ms;
  double médiane() {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
  }
  double centile95() {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() * 95 / 100];
  }
  double pire() { return *std::max_element(ms.begin(), ms.end()); }
};

template <class F> Mesures mesurer(int fois, F f) {
  Mesures m;
  for (int i = 0; i < fois; ++i) {
    const auto début = Horloge::now();
    f();
    m.ms.push_back(depuis(début));
  }
  return m;
}

const char* const prénoms[] = {"ADAM",  "ALICE",  "ANNA", "ARTHUR",  "CAMILLE", "CHLOE",   "CLARA",
                               "EMMA",  "ETHAN",  "EVA",  "GABRIEL", "HUGO",    "INES",    "JADE",
                               "JULES", "LEA",    "LEO",  "LINA",    "LOUIS",   "LUCAS",   "MANON",
                               "MAEL",  "NATHAN", "NOAH", "NOE",     "PAUL",    "RAPHAEL", "ROSE",
                               "SACHA", "SARAH",  "TOM",  "ZOE",     "OSCAR",   "LOUISE",  "JULIA",
                               "MILA",  "AXEL",   "LENA", "TIMEO",   "ELENA"};

// A school year of work: about four lessons a week from September to June.
std::vector<std::string> année(const Date& aujourdhui, int graine) {
  std::vector<std::string> lignes;
  for (int jour = 350; jour >= 0; --jour) {
    const Date date = décaler(aujourdhui, -jour);
    if ((jour + graine) % 2 != 0 || numérodujour(date) % 7 == 3) // every other day, no Sunday
      continue;
    EntréeJournal e;
    e.moment = {date, 9 * 3600 + graine * 60};
    e.leçon = 1 + (jour * 13 + graine) % 400;
    e.note = (jour * 7 + graine * 11) % 101;
    e.possibles = 8;
    e.obtenus = e.note * 8 / 100;
    e.secondes = 300 + jour % 600;
    e.machine = "SALLE-" + std::to_string(graine % 3);
    lignes.push_back(lignejournal(e));
  }
  return lignes;
}

} // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QTemporaryDir dossier;
  Session s;
  initialiser(s);
  s.critère = 2;
  const Date aujourdhui = momentlocal(s.maintenant()).date;
  std::vector<InscriptionListe> groupe;
  std::size_t entrées = 0;
  for (int i = 0; i < 40; ++i) {
    Session élève;
    élève.prénom = prénoms[i];
    élève.nom = "DUPONT";
    for (std::size_t f = 0; f < élève.maîtrisetables.size(); ++f)
      élève.maîtrisetables[f] = static_cast<char>('0' + (f * 7 + static_cast<std::size_t>(i)) % 6);
    const std::string fichier =
        dossier.filePath(QString::fromStdString(nomdefichier(élève.prénom, élève.nom)))
            .toStdString();
    const std::vector<std::string> lignes = année(aujourdhui, i);
    entrées += lignes.size();
    if (!écrireélève(élève, fichier, false) || !ajouterjournal(cheminjournal(fichier), lignes)) {
      std::fprintf(stderr, "cannot write %s\n", fichier.c_str());
      return 1;
    }
    groupe.push_back({élève.nom + " " + élève.prénom, fichier, true});
  }

  constexpr int fois = 20;
  Mesures semaine = mesurer(fois, [&] {
    DialogueSemaine d(s, groupe, "07", nullptr);
    d.show();
    d.grab();
  });
  Mesures maîtrise = mesurer(fois, [&] {
    DialogueMaîtriseGroupe d(s, groupe, "07", nullptr);
    d.show();
    d.grab();
  });

  const QString pdf = dossier.filePath(QStringLiteral("page.pdf"));
  Impression::répondredialogue(pdf);
  Mesures imprimersem = mesurer(5, [&] {
    const Période p = semainede(aujourdhui);
    imprimersemaine(nullptr, s, semainegroupe(groupe, p, s.critère), p, "07", ColonneSemaine::nom,
                    true);
    QFile::remove(pdf);
  });
  Mesures imprimermaî = mesurer(5, [&] {
    imprimerpagemaîtrise(nullptr, s, pagemaîtrise(groupe, "07"), "07");
    QFile::remove(pdf);
  });

  // The lesson end of the first pupil, 200 times: his journal grows from about 150 entries.
  Session pupille;
  lireélève(pupille, groupe[0].fichier, faux);
  pupille.fichierélève = groupe[0].fichier;
  pupille.sauvegarde = vrai;
  pupille.pointsobtenus = 7;
  pupille.pointspossibles = 8;
  // Each its own lesson: two entries alike to the second are one.
  Mesures fin = mesurer(200, [&] {
    pupille.leçon = static_cast<int16>(pupille.leçon % nombreleçons + 1);
    pupille.débutleçon = pupille.maintenant() - std::chrono::minutes(5);
    consignerleçon(pupille, 88);
  });
  const bool écrites = pupille.journalenattente.empty() &&
                       lirejournal(cheminjournal(groupe[0].fichier)).size() >= 200;

  std::printf("a group of 40 pupils, %zu journal entries (%.0f a pupil)\n", entrées,
              static_cast<double>(entrées) / 40);
  std::printf("open and draw the week's table:      median %6.2f ms, worst %6.2f ms (limit 50)\n",
              semaine.médiane(), semaine.pire());
  std::printf("open and draw the mastery page:      median %6.2f ms, worst %6.2f ms (limit 50)\n",
              maîtrise.médiane(), maîtrise.pire());
  std::printf("print the week's table to PDF:       median %6.1f ms, worst %6.1f ms (limit 1000)\n",
              imprimersem.médiane(), imprimersem.pire());
  std::printf("print the mastery page to PDF:       median %6.1f ms, worst %6.1f ms (limit 1000)\n",
              imprimermaî.médiane(), imprimermaî.pire());
  std::printf("journal entry at a lesson's end:     median %6.3f ms, 95th %6.3f ms, worst %6.3f ms "
              "(limit 1)\n",
              fin.médiane(), fin.centile95(), fin.pire());
  const bool dans = écrites && semaine.médiane() < 50 && maîtrise.médiane() < 50 &&
                    imprimersem.pire() < 1000 && imprimermaî.pire() < 1000 && fin.médiane() < 1;
  if (!écrites)
    std::printf("  the lesson ends' entries were not all written\n");
  return dans ? 0 : 1;
}
