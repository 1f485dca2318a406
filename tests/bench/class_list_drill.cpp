// Class lists as hostile as a file can be, imported under a 1 GB memory limit as far as the
// preview a teacher would see: a spreadsheet's list far larger than a class, millions of lines,
// one line of 10 MB, 10 MB of separators, of the shortest lines, of the shortest fields, and
// /dev/zero typed in the chooser. Each case runs in
// a process of its own, which reads its own peak memory from getrusage; none may crash, and none
// may cost more than a few tens of MB.
//
// class_list_drill [FOLDER]: a fresh temporary folder by default. Exits 1 on any fault.

#include <QApplication>
#include <QTableWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "admin/class_list.h"
#include "admin/class_list_dialog.h"
#include "drill_folder.h"

using namespace abaquix;
using namespace abaquix::drill;

namespace {

constexpr rlim_t limitemémoire = rlim_t{1} << 30;
constexpr long picmaximal = 48 * 1024; // kB: what a case may cost at most, Qt included

long picko() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// One case, in the child: the file read as the import reads it, its preview computed and laid
// out in the dialog's table, then the figures.
int importer(const std::string& fichier, const std::string& groupe, int argc, char** argv) {
  const rlimit limite{limitemémoire, limitemémoire};
  if (setrlimit(RLIMIT_AS, &limite) != 0)
    return 3;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const long départ = picko();
  const auto début = std::chrono::steady_clock::now();

  const FichierListe lu = lirefichierliste(fichier);
  std::string issue;
  int rangées = 0;
  if (lu.état != FichierListe::État::lu) {
    issue = "refused";
  } else {
    const ListeClasse liste = lirelisteclasse(lu.octets, lu.coupé);
    if (!liste.texte) {
      issue = "not text";
    } else {
      const AperçuImport aperçu = aperçuimport(liste, groupe);
      Session s;
      const DialogueImport dialogue(s, aperçu, QString::fromStdString(fichier), nullptr);
      rangées = dialogue.findChild<QTableWidget*>(QStringLiteral("aperçu"))->rowCount();
      issue = std::to_string(liste.lignes.size()) + " lines kept, " +
              std::to_string(liste.laissées) + " left out" + (liste.coupée ? ", file cut" : "");
    }
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - début).count();
  const long pic = picko();
  std::printf("  peak %6.1f MB (%5.1f MB above the start), %7.1f ms, %4d rows: %s\n",
              static_cast<double>(pic) / 1024, static_cast<double>(pic - départ) / 1024, ms,
              rangées, issue.c_str());
  return pic > picmaximal ? 2 : 0;
}

// A file of `taille` bytes: `début`, then `motif` over and over.
void écrire(const std::string& chemin, const std::string& motif, std::size_t taille,
            const std::string& début = "") {
  std::ofstream fichier(chemin, std::ios::binary);
  fichier << début;
  std::string bloc;
  while (bloc.size() < (1 << 20))
    bloc += motif;
  for (std::size_t écrit = début.size(); écrit < taille; écrit += bloc.size())
    fichier.write(bloc.data(), static_cast<std::streamsize>(std::min(bloc.size(), taille - écrit)));
}

// A class list of `taille` bytes or `lignes` pupils, whichever comes first: first name and last
// name a line, all different.
void écrireliste(const std::string& chemin, std::size_t taille, std::size_t lignes = SIZE_MAX) {
  std::ofstream fichier(chemin, std::ios::binary);
  fichier << "Prénom;Nom\r\n";
  std::string bloc;
  for (std::size_t écrit = 0, i = 0; écrit < taille && i < lignes; ++i) {
    bloc += "ELEVE" + std::to_string(i) + ";DUPONT\r\n";
    if (bloc.size() >= (1 << 16) || écrit + bloc.size() >= taille || i + 1 == lignes) {
      fichier << bloc;
      écrit += bloc.size();
      bloc.clear();
    }
  }
}

struct Cas {
  const char* quoi;
  std::string fichier;
};

} // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--cas")
    return importer(argv[2], argv[3], argc, argv);

  const bool temporaire = argc < 2;
  const std::string dossier =
      temporaire ? dossierneuf("abaquix-class-list-drill") : std::string(argv[1]) + séparateur;
  const std::string groupe = dossier + "abq#05";
  élèveneuf(groupe + séparateur);

  const std::size_t mo = 1 << 20;
  const std::vector<Cas> cas = {
      {"a class of 40", dossier + "classe.csv"},
      {"3 MB class list", dossier + "3mo.csv"},
      {"50 MB class list", dossier + "50mo.csv"},
      {"one 10 MB line", dossier + "ligne.csv"},
      {"10 MB of separators", dossier + "separateurs.csv"},
      {"10 MB of one-letter lines", dossier + "lettres.csv"},
      {"one line of 10 MB of fields", dossier + "champs.csv"},
      {"/dev/zero", "/dev/zero"},
  };
  écrireliste(cas[0].fichier, mo, 40);
  écrireliste(cas[1].fichier, 3 * mo);
  écrireliste(cas[2].fichier, 50 * mo);
  écrire(cas[3].fichier, "X", 10 * mo, "JEAN;");
  écrire(cas[4].fichier, ";", 10 * mo);
  écrire(cas[5].fichier, "A\n", 10 * mo);
  écrire(cas[6].fichier, "A;", 10 * mo);

  std::printf("Class list import under a %llu MB memory limit, each case a process of its own:\n",
              static_cast<unsigned long long>(limitemémoire >> 20));
  int fautes = 0;
  for (const Cas& c : cas) {
    std::printf("%s\n", c.quoi);
    std::fflush(stdout);
    const pid_t enfant = fork();
    if (enfant == 0) {
      execl("/proc/self/exe", argv[0], "--cas", c.fichier.c_str(), groupe.c_str(), nullptr);
      std::_Exit(4);
    }
    int état = 0;
    waitpid(enfant, &état, 0);
    if (WIFSIGNALED(état)) {
      std::printf("  FAULT: killed by signal %d\n", WTERMSIG(état));
      ++fautes;
    } else if (WEXITSTATUS(état) != 0) {
      std::printf("  FAULT: %s\n", WEXITSTATUS(état) == 2 ? "above the bound" : "did not run");
      ++fautes;
    }
  }
  std::printf("%d case(s) at fault (bound: %ld MB a case)\n", fautes, picmaximal / 1024);
  if (temporaire)
    fs::remove_all(dossier);
  return fautes == 0 ? 0 : 1;
}
