// The journal of a pupil's work under what a school's machines do to it: writers killed
// (SIGKILL) at random moments while they append, with the journal folded into summaries as it
// grows or not; a disk that fills up under a writer, then has room again; two writers on two
// machines appending to the same pupil's journal over the shared folder while a third reads it.
// Each prints the entries written (acknowledged by the writer), lost, torn (a line of the file
// that is no entry, or an unfinished one a later write did not cut off) and duplicated.
//
// journal_drill [-n KILLS] [FOLDER...]: the second writer works in the second FOLDER (another
// mount of one share plays another machine); a fresh temporary folder by default. Exits 1 when an
// entry was lost or torn.

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drill_folder.h"
#include "files/journal.h"

using namespace abaquix;
using namespace abaquix::drill;

namespace {

// Entry n ends n hours after midnight on 1 September 2024: its moment tells it.
const Date rentrée{2024, 9, 1};

EntréeJournal entrée(long n, const std::string& machine) {
  EntréeJournal e;
  e.moment = {décaler(rentrée, n / 24), static_cast<int>(n % 24) * 3600};
  e.leçon = static_cast<int>(1 + n % nombreleçons);
  e.note = static_cast<int>(n % 101);
  e.obtenus = e.note;
  e.possibles = 100;
  e.secondes = static_cast<int>(n % 3600);
  e.machine = machine;
  return e;
}

long numéro(const EntréeJournal& e) {
  return (numérodujour(e.moment.date) - numérodujour(rentrée)) * 24 + e.moment.seconde / 3600;
}

Date moisde(long n) {
  const Date d = décaler(rentrée, n / 24);
  return {d.année, d.mois, 1};
}

// Lives in memory the processes share.
struct Partagé {
  std::atomic<long> acquittées[2]; // per writer, the last entry whose append returned true
  std::atomic<int> prêts{0};
  std::atomic<bool> départ{false}, fin{false};
  std::atomic<long> lectures{0}, lecturesdéchirées{0};
};

Partagé* partagé() {
  auto* p = static_cast<Partagé*>(
      ::mmap(nullptr, sizeof(Partagé), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  return new (p) Partagé;
}

// The lines of the file that end and are no entry, after the header.
int lignesdéchirées(const std::string& chemin) {
  const std::string contenu = lirefichier(chemin).value_or("");
  int déchirées = 0;
  std::size_t début = contenu.find('\n') + 1; // the header
  for (std::size_t fin; (fin = contenu.find('\n', début)) != std::string::npos; début = fin + 1) {
    std::string_view ligne(contenu.data() + début, fin - début);
    if (ligne.ends_with('\r'))
      ligne.remove_suffix(1);
    déchirées += lireentrée(ligne) ? 0 : 1;
  }
  return déchirées;
}

bool finiparunefin(const std::string& chemin) {
  const std::string contenu = lirefichier(chemin).value_or("");
  return contenu.empty() || contenu.back() == '\n';
}

struct Bilan {
  long écrites = 0, perdues = 0, déchirées = 0, doubles = 0;
  bool sain() const { return perdues == 0 && déchirées == 0; }
  void dire(const char* quoi) const {
    std::printf("  %s: entries written %ld, lost %ld, torn %ld, duplicated %ld\n", quoi, écrites,
                perdues, déchirées, doubles);
  }
};

// What the file holds of entries 1..dernier per writer: every one once, or its month's count when
// summaries hold it.
Bilan compter(const std::string& chemin,
              const std::vector<std::pair<std::string, long>>& écrivains) {
  Bilan b;
  const std::vector<EntréeJournal> lues = lirejournal(chemin);
  b.déchirées = lignesdéchirées(chemin);
  for (const auto& [machine, dernier] : écrivains) {
    std::map<long, int> vues;
    std::map<Date, long> résumées, attendues;
    for (const EntréeJournal& e : lues)
      if (e.résumé)
        résumées[e.moment.date] += e.leçons;
      else if (e.machine == machine)
        ++vues[numéro(e)];
    // A summary holds every machine's lessons of its month: one writer at a time here.
    for (long n = 1; n <= dernier; ++n) {
      ++b.écrites;
      if (vues.contains(n))
        b.doubles += vues[n] - 1;
      else if (résumées[moisde(n)] > 0)
        --résumées[moisde(n)];
      else
        ++b.perdues;
    }
  }
  return b;
}

// ---- Kills -----------------------------------------------------------------------------------

[[noreturn]] void écrirejusquàlamort(const std::string& chemin, std::size_t maximum, Partagé& p) {
  long n = 0;
  for (const EntréeJournal& e : lirejournal(chemin))
    n = std::max(n, e.résumé ? numéro(e) + 31 * 24 : numéro(e)); // a summary: its whole month
  n = std::max(n, p.acquittées[0].load());
  for (++n;; ++n) {
    // A few entries at once now and then, as entries kept waiting are written.
    std::vector<std::string> lignes = {lignejournal(entrée(n, "PC-A"))};
    while (n % 5 == 0 && lignes.size() < 3)
      lignes.push_back(lignejournal(entrée(++n, "PC-A")));
    if (ajouterjournal(chemin, lignes, maximum))
      p.acquittées[0] = n;
  }
}

bool tuer(const std::string& dossier, int tués, std::size_t maximum) {
  const std::string chemin = cheminjournal(dossier + "MARCYDUP.EGL");
  Partagé* p = partagé();
  std::mt19937 hasard(std::random_device{}());
  std::uniform_int_distribution<int> attente(0, 5000); // µs: a few appends
  int tailscoupées = 0, verrous = 0;
  const auto début = std::chrono::steady_clock::now();
  std::fflush(stdout);
  for (int k = 0; k < tués; ++k) {
    const pid_t écrivain = ::fork();
    if (écrivain == 0)
      écrirejusquàlamort(chemin, maximum, *p);
    std::this_thread::sleep_for(std::chrono::microseconds(attente(hasard)));
    ::kill(écrivain, SIGKILL);
    ::waitpid(écrivain, nullptr, 0);
    tailscoupées += finiparunefin(chemin) ? 0 : 1;
    // A lock a killed writer left is broken at once by the next: its owner is gone.
    verrous += restes(dossier).verrous > 0 ? 1 : 0;
  }
  const double secondes =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - début).count();
  // One more write, as the next lesson's end would: it cuts off what a kill tore.
  ajouterjournal(chemin, {lignejournal(entrée(p->acquittées[0] + 1000, "PC-B"))}, maximum);
  const int temporaires = restes(dossier).temporaires;
  // What the group's count cleans, as it does before each count.
  nettoyertemporaires(dossier);
  const Bilan b = compter(chemin, {{"PC-A", p->acquittées[0].load()}});
  std::printf("%d kills of a writer in %.1f s, %s:\n", tués, secondes,
              maximum == entréesmaximum ? "the journal kept whole"
                                        : "the journal folded past 60 lines");
  b.dire("after the kills");
  std::printf("  unfinished last lines left by the kills %d (cut off by the next write: %s); "
              "kills that left a lock %d, left at the end %d; temporary files left %d, %d once "
              "cleaned\n",
              tailscoupées, finiparunefin(chemin) ? "yes" : "NO", verrous, restes(dossier).verrous,
              temporaires, restes(dossier).temporaires);
  const bool sain = b.sain() && finiparunefin(chemin) && restes(dossier).verrous == 0 &&
                    restes(dossier).temporaires == 0;
  fs::remove(chemin);
  return sain;
}

// ---- A full disk ----------------------------------------------------------------------------

bool disqueplein(const std::string& dossier) {
  const std::string élève = dossier + "ZOECYDUP.EGL";
  const std::string chemin = cheminjournal(élève);
  Partagé* p = partagé();
  constexpr long entrées = 400; // each its own lesson
  std::fflush(stdout);
  const pid_t écrivain = ::fork();
  if (écrivain == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    Session s;
    s.prénom = "ZOE";
    s.nom = "DUPONT";
    s.fichierélève = élève;
    s.sauvegarde = vrai;
    long n = 0;
    s.maintenant = [&n] {
      const EntréeJournal e = entrée(n, "");
      return std::chrono::system_clock::from_time_t(0) +
             std::chrono::seconds((numérodujour(e.moment.date) * 86400 + e.moment.seconde));
    };
    rlimit avant{};
    ::getrlimit(RLIMIT_FSIZE, &avant);
    int refusées = 0;
    for (n = 1; n <= entrées; ++n) {
      // The disk fills up at the 100th entry, has room again at the 300th.
      if (n == 100 || n == 300) {
        rlimit limite = avant;
        limite.rlim_cur =
            n == 100 ? static_cast<rlim_t>(fs::file_size(chemin) + 30) : avant.rlim_cur;
        ::setrlimit(RLIMIT_FSIZE, &limite);
      }
      const std::size_t attente = s.journalenattente.size();
      s.leçon = static_cast<int16>(1 + n % nombreleçons);
      s.pointsobtenus = static_cast<int16>(n % 101);
      s.pointspossibles = 100;
      consignerleçon(s, static_cast<int>(n % 101));
      refusées += s.journalenattente.size() > attente ? 1 : 0;
      p->acquittées[0] = n;
    }
    std::printf("a disk full from the 100th entry to the 300th: %d appends refused, %zu entries "
                "still waiting at the end\n",
                refusées, s.journalenattente.size());
    std::fflush(stdout);
    std::_Exit(0);
  }
  ::waitpid(écrivain, nullptr, 0);
  std::vector<EntréeJournal> lues = lirejournal(chemin);
  Bilan b;
  b.déchirées = lignesdéchirées(chemin);
  std::map<int, int> vues;
  for (const EntréeJournal& e : lues)
    ++vues[e.leçon];
  for (long n = 1; n <= p->acquittées[0]; ++n) {
    ++b.écrites;
    const int fois = vues[static_cast<int>(1 + n % nombreleçons)];
    b.perdues += fois == 0 ? 1 : 0;
    b.doubles += fois > 1 ? fois - 1 : 0;
  }
  b.dire("after the disk had room again");
  fs::remove(chemin);
  return b.sain() && finiparunefin(chemin);
}

// ---- Two machines ---------------------------------------------------------------------------

bool deuxmachines(const std::vector<std::string>& dossiers) {
  constexpr long entrées = 2000;
  const std::string nom = "LEOCYDUP.EGL";
  const std::string chemins[2] = {cheminjournal(dossiers[0] + nom),
                                  cheminjournal(dossiers[dossiers.size() > 1 ? 1 : 0] + nom)};
  Partagé* p = partagé();
  std::vector<pid_t> enfants;
  std::fflush(stdout);
  for (int k = 0; k < 2; ++k)
    if (const pid_t pid = ::fork(); pid == 0) {
      ++p->prêts;
      while (!p->départ)
        std::this_thread::yield();
      const std::string machine = k == 0 ? "PC-A" : "PC-B";
      for (long n = 1; n <= entrées; ++n)
        if (ajouterjournal(chemins[k], {lignejournal(entrée(n, machine))}))
          p->acquittées[k] = n;
      std::_Exit(0);
    } else
      enfants.push_back(pid);
  const pid_t lecteur = ::fork();
  if (lecteur == 0) {
    ++p->prêts;
    while (!p->fin) {
      ++p->lectures;
      p->lecturesdéchirées += lignesdéchirées(chemins[1]) > 0 ? 1 : 0;
    }
    std::_Exit(0);
  }
  while (p->prêts < 3)
    std::this_thread::yield();
  const auto début = std::chrono::steady_clock::now();
  p->départ = true;
  for (const pid_t pid : enfants)
    ::waitpid(pid, nullptr, 0);
  const double secondes =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - début).count();
  p->fin = true;
  ::waitpid(lecteur, nullptr, 0);
  Bilan b =
      compter(chemins[0], {{"PC-A", p->acquittées[0].load()}, {"PC-B", p->acquittées[1].load()}});
  std::printf("two machines appending %ld entries each to one pupil's journal in %.1f s, a third "
              "reading it:\n",
              entrées, secondes);
  b.dire("both machines");
  std::printf("  appends refused: %ld; reader: %ld reads, %ld with a torn line; left behind: %d "
              "lock folders\n",
              2 * entrées - p->acquittées[0] - p->acquittées[1], p->lectures.load(),
              p->lecturesdéchirées.load(), restes(dossiers[0]).verrous);
  const bool sain = b.sain() && p->lecturesdéchirées == 0 && b.écrites == 2 * entrées;
  fs::remove(chemins[0]);
  return sain;
}

} // namespace

int main(int argc, char** argv) {
  int tués = 300;
  std::vector<std::string> dossiers;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "-n" && i + 1 < argc)
      tués = std::atoi(argv[++i]);
    else
      dossiers.push_back(a.ends_with(séparateur) ? a : a + séparateur);
  }
  const bool temporaire = dossiers.empty();
  if (temporaire)
    dossiers.push_back(dossierneuf("abaquix-journal-drill"));
  std::printf("the journal of a pupil in %s\n", dossiers[0].c_str());
  const bool entier = tuer(dossiers[0], tués, entréesmaximum);
  const bool résumé = tuer(dossiers[0], tués, 60);
  const bool plein = disqueplein(dossiers[0]);
  const bool partagés = deuxmachines(dossiers);
  if (temporaire)
    fs::remove_all(dossiers[0]);
  return entier && résumé && plein && partagés ? 0 : 1;
}
