// The same pupil identified on two machines sharing one students' folder: writer processes
// record marks (A the odd lessons, B the even ones, both some shared lessons), writing the
// student file after each, while another process reads it in a loop. Four runs:
// - with the merge of the other machine's work;
// - each machine overwriting the file with its own record, to show what the merge saves;
// - writer A stopped (SIGSTOP) while it holds the lock, past the stale limit, while B goes on:
//   B breaks the stale lock while A is still in the middle of its write, and A's write, when it
//   comes back, must not be made over B's;
// - writer A's child leaving the "joined work" message open past the stale limit, while B goes
//   on: B must never wait for A, since nothing is shown under the lock.
// Each prints its figures: writes, merges, marks lost, locks left.
//
// shared_folder_drill [-w WRITERS] [-n WRITES] [FOLDER...]: writer k works in FOLDER[k % count]
// (several mounts of one share play several machines), the reader in the last; a fresh temporary
// folder by default. Exits 1 when a read was torn or missing, a mark lost with the merge, a lock
// or a temporary file left behind, or a write never made.

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../core/fake_screens.h"
#include "../core/held_lock.h"
#include "drill_folder.h"
#include "files/lock.h"
#include "session/saving.h"

using namespace abaquix;
using namespace abaquix::drill;

namespace {

constexpr int écrivainsmaximum = 8;
constexpr int leçonspropres = 200; // lessons 1..200, shared out among the writers
constexpr int premièrecommune = 201;
constexpr int leçonscommunes = 10; // lessons 201..210, done by every writer
constexpr int essaismaximum = 10;  // a pupil's Retry, pressed again and again
constexpr int interruptions = 2;   // stalls, or messages left open, per run
// Past the stale limit: long enough for the other writer to judge the lock abandoned.
const auto interruption = DélaisVerrou{}.immobilité + std::chrono::milliseconds(1500);

enum class Épreuve { réunion, écrasement, arrêts, message };

std::int64_t maintenant() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The last mark a writer recorded for a lesson, and when the write that recorded it ran.
struct Marque {
  int note = -1;
  std::int64_t début = 0, fin = 0;
};

struct Écrivain {
  pid_t processus = 0;
  int écritures = 0, refus = 0, jamaisfaites = 0, réunions = 0;
  int messagesouverts = 0, messagessousverrou = 0;
  std::int64_t première = 0, dernière = 0, pluslongue = 0; // ns
  Marque marques[nombreleçons + 1];
};

// Lives in memory shared by the processes.
struct Partagé {
  std::atomic<int> prêts{0};
  std::atomic<bool> départ{false}, arrêt{false}, fin{false};
  long lectures = 0, déchirées = 0, absentes = 0;
  Écrivain écrivains[écrivainsmaximum];
};

struct Réglages {
  int écrivains = 2;
  int écritures = 300;
  std::vector<std::string> dossiers;
};

// Write c of writer k: its own lessons in turn, one write in four a shared lesson.
int leçonde(const Réglages& r, int k, int c) {
  if (c % 4 == 3)
    return premièrecommune + (c / 4) % leçonscommunes;
  const int propres = leçonspropres / r.écrivains;
  return 1 + k + r.écrivains * ((c - c / 4) % propres);
}

// Each writer's marks in a band of its own, so that a mark tells who recorded it.
int notede(const Réglages& r, int k, int c) {
  const int bande = 100 / r.écrivains;
  return 1 + k * bande + c % bande;
}

// The child in front of writer A: he leaves the first "joined work" messages open for long, and
// answers Retry to a failed write as a pupil would.
class ÉcransDuDrill final : public test::FauxÉcrans {
public:
  ÉcransDuDrill(Écrivain& moi, std::string chemin) : moi(moi), chemin(std::move(chemin)) {}
  Réponse message(const std::string& texte, const std::string& légende, Icône icône,
                  Boutons boutons) override {
    réponses = {répondre(texte)};
    return test::FauxÉcrans::message(texte, légende, icône, boutons);
  }

private:
  Écrivain& moi;
  std::string chemin;

  Réponse répondre(const std::string& texte) {
    if (texte != messagetravailréuni()) {
      ++moi.refus;
      return Réponse::réessayer;
    }
    ++moi.réunions;
    const auto p = propriétaireduverrou(chemin);
    moi.messagessousverrou += p && p->auteur == auteur() ? 1 : 0;
    if (moi.messagesouverts < interruptions) {
      std::this_thread::sleep_for(interruption);
      ++moi.messagesouverts;
    }
    return Réponse::ok;
  }
};

// One write as the pupil makes it: a refused write is tried again (his Retry) until made.
bool écrireunefois(Session& s, const std::string& chemin, Écrivain& moi, bool parlécran) {
  if (parlécran)
    return écrireélèveouredemander(s, chemin);
  for (int essai = 0; essai < essaismaximum; ++essai) {
    const ÉcritureÉlève écriture = écrireélève(s, chemin);
    moi.réunions += écriture.réunie ? 1 : 0;
    if (écriture)
      return true;
    ++moi.refus;
  }
  return false;
}

bool terminé(const Réglages& r, Épreuve épreuve, int c, const Partagé& p) {
  return épreuve == Épreuve::réunion || épreuve == Épreuve::écrasement ? c >= r.écritures
                                                                       : p.arrêt.load();
}

void écrire(const Réglages& r, Épreuve épreuve, int k, const std::string& chemin, Partagé& p) {
  Écrivain& moi = p.écrivains[k];
  moi.processus = ::getpid();
  Session s;
  ÉcransDuDrill écrans(moi, chemin);
  s.écrans = &écrans;
  const bool parlécran = épreuve == Épreuve::message && k == 0;
  // Read once, as the identification card does.
  const bool lu = lireélève(s, chemin, faux) == 0;
  ++p.prêts;
  while (!p.départ)
    std::this_thread::yield();
  if (!lu) {
    moi.jamaisfaites = 1;
    return;
  }
  for (int c = 0; !terminé(r, épreuve, c, p); ++c) {
    const int leçon = leçonde(r, k, c), note = notede(r, k, c);
    s.progrès[static_cast<std::size_t>(leçon)] = static_cast<char>(48 + note);
    if (épreuve == Épreuve::écrasement)
      s.élèvelu = {}; // nothing read to compare with: the file is overwritten
    const std::int64_t début = maintenant();
    if (!écrireunefois(s, chemin, moi, parlécran)) {
      ++moi.jamaisfaites;
      continue;
    }
    const std::int64_t fin = maintenant();
    moi.marques[leçon] = {note, début, fin};
    moi.première = moi.première == 0 ? début : moi.première;
    moi.dernière = fin;
    moi.pluslongue = std::max(moi.pluslongue, fin - début);
    ++moi.écritures;
    if (épreuve == Épreuve::arrêts || épreuve == Épreuve::message)
      std::this_thread::sleep_for(std::chrono::milliseconds(5)); // a pupil's pace, roughly
  }
}

void lire(const std::string& chemin, Partagé& p) {
  ++p.prêts;
  while (!p.fin) {
    Session s;
    const int16 lu = lireélève(s, chemin, faux);
    ++p.lectures;
    if (lu == 1)
      ++p.absentes;
    else if (lu != 0 || s.prénom != "MARIE" || s.nom != "DUPONT")
      ++p.déchirées;
  }
}

// Writer A stopped while it holds the lock, past the stale limit, a few times: how many times the
// other writer broke the lock before A came back.
struct Arrêts {
  int faits = 0, cassés = 0;
};

bool tientleverrou(const std::string& chemin, pid_t processus) {
  const auto p = propriétaireduverrou(chemin);
  return p && p->auteur == test::auteurduprocessus(processus);
}

Arrêts arrêter(const std::string& chemin, pid_t écrivain) {
  Arrêts a;
  std::mt19937 hasard(std::random_device{}());
  std::uniform_int_distribution<int> attente(20, 300); // ms
  const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (a.faits < interruptions && std::chrono::steady_clock::now() < limite) {
    std::this_thread::sleep_for(std::chrono::milliseconds(attente(hasard)));
    if (!tientleverrou(chemin, écrivain))
      continue;
    ::kill(écrivain, SIGSTOP);
    if (tientleverrou(chemin, écrivain)) {
      ++a.faits;
      std::this_thread::sleep_for(interruption);
      a.cassés += tientleverrou(chemin, écrivain) ? 0 : 1;
    }
    ::kill(écrivain, SIGCONT);
  }
  return a;
}

// The marks of the final file that are not the last each lesson was given: an exclusive lesson
// must hold its writer's last mark; a shared one the last mark of a writer, and not one whose
// write ended before another writer's last write of it began.
int marquesperdues(const Réglages& r, const Partagé& p, const Session& final) {
  int perdues = 0;
  for (int leçon = 1; leçon < premièrecommune + leçonscommunes; ++leçon) {
    const int note =
        static_cast<unsigned char>(final.progrès[static_cast<std::size_t>(leçon)]) - 48;
    const Marque* gardée = nullptr;
    std::int64_t dernierdébut = 0;
    for (int k = 0; k < r.écrivains; ++k) {
      const Marque& m = p.écrivains[k].marques[leçon];
      if (m.note < 0)
        continue;
      if (m.note == note)
        gardée = &m;
      dernierdébut = std::max(dernierdébut, m.début);
    }
    const bool écrite = dernierdébut > 0;
    if (écrite && (gardée == nullptr || gardée->fin < dernierdébut))
      ++perdues;
  }
  return perdues;
}

const char* titre(Épreuve épreuve) {
  switch (épreuve) {
  case Épreuve::réunion:
    return "with the merge";
  case Épreuve::écrasement:
    return "each overwriting";
  case Épreuve::arrêts:
    return "writer A stopped under the lock past the stale limit";
  case Épreuve::message:
    return "writer A's child leaving the joined-work message open";
  }
  return "";
}

bool exercice(const Réglages& r, const std::string& groupe, Épreuve épreuve) {
  std::vector<std::string> chemins;
  for (const std::string& dossier : r.dossiers)
    chemins.push_back(dossier + groupe + séparateur + nomdefichier("MARIE", "DUPONT"));
  élèveneuf(r.dossiers[0] + groupe + séparateur);

  auto* p = static_cast<Partagé*>(
      ::mmap(nullptr, sizeof(Partagé), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  new (p) Partagé;
  std::vector<pid_t> écrivains;
  const auto début = std::chrono::steady_clock::now();
  const std::int64_t t0 = maintenant();
  for (int k = 0; k < r.écrivains; ++k)
    if (const pid_t pid = ::fork(); pid == 0) {
      écrire(r, épreuve, k, chemins[static_cast<std::size_t>(k) % chemins.size()], *p);
      std::_Exit(0);
    } else
      écrivains.push_back(pid);
  const pid_t lecteur = ::fork();
  if (lecteur == 0) {
    lire(chemins.back(), *p);
    std::_Exit(0);
  }
  while (p->prêts < r.écrivains + 1)
    std::this_thread::yield();
  p->départ = true;
  Arrêts arrêts;
  if (épreuve == Épreuve::arrêts)
    arrêts = arrêter(chemins[0], écrivains[0]);
  if (épreuve == Épreuve::message)
    while (p->écrivains[0].messagesouverts < interruptions && p->écrivains[0].jamaisfaites == 0 &&
           std::chrono::steady_clock::now() - début < std::chrono::minutes(2))
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
  p->arrêt = true;
  for (const pid_t pid : écrivains)
    ::waitpid(pid, nullptr, 0);
  const double secondes =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - début).count();
  p->fin = true;
  ::waitpid(lecteur, nullptr, 0);

  Session final;
  const bool lisible = lireélève(final, chemins[0], faux) == 0;
  const int perdues = lisible ? marquesperdues(r, *p, final) : -1;
  const Restes avantnettoyage = restes(r.dossiers[0] + groupe);
  // As the identification card does: what writers known to be gone left goes at once.
  nettoyertemporaires(r.dossiers[0] + groupe);
  const Restes reste = restes(r.dossiers[0] + groupe);

  std::printf("%s, %d writers, %.1f s:\n", titre(épreuve), r.écrivains, secondes);
  int écritures = 0, réunions = 0, refus = 0, jamaisfaites = 0;
  for (int k = 0; k < r.écrivains; ++k) {
    const Écrivain& e = p->écrivains[k];
    std::printf("  writer %c: %d writes (%d refused and made again, %d never made), %d merges "
                "noticed, writing from %.1f s to %.1f s, longest write %.0f ms\n",
                'A' + k, e.écritures, e.refus, e.jamaisfaites, e.réunions, (e.première - t0) / 1e9,
                (e.dernière - t0) / 1e9, e.pluslongue / 1e6);
    écritures += e.écritures;
    réunions += e.réunions;
    refus += e.refus;
    jamaisfaites += e.jamaisfaites;
  }
  bool sain = jamaisfaites == 0;
  if (épreuve == Épreuve::arrêts) {
    std::printf("  writer A stopped %d times holding the lock for %.1f s; the lock broken by the "
                "other writer while A was still writing: %d times\n",
                arrêts.faits, std::chrono::duration<double>(interruption).count(), arrêts.cassés);
    // A's write, refused when it came back, was made again by itself: the pupil saw nothing.
    sain = sain && arrêts.faits == interruptions && p->écrivains[0].refus == 0;
  }
  if (épreuve == Épreuve::message) {
    const Écrivain& a = p->écrivains[0];
    std::printf("  joined-work messages left open %d times for %.1f s, shown under the lock %d "
                "times\n",
                a.messagesouverts, std::chrono::duration<double>(interruption).count(),
                a.messagessousverrou);
    sain = sain && a.messagesouverts == interruptions && a.messagessousverrou == 0;
    // The others never waited for A: their writes stayed far below the stale limit.
    for (int k = 1; k < r.écrivains; ++k)
      sain = sain &&
             p->écrivains[k].pluslongue < DélaisVerrou{}.immobilité / std::chrono::nanoseconds(1);
  }
  std::printf("  reader: %ld reads, %ld torn, %ld missing\n", p->lectures, p->déchirées,
              p->absentes);
  std::printf("  final file %s, marks lost: %d of %d lessons marked\n",
              lisible ? "whole" : "DAMAGED", perdues, leçonspropres + leçonscommunes);
  std::printf("  left behind: %d temporary files (%d after the card's cleaning), %d lock folders\n",
              avantnettoyage.temporaires, reste.temporaires, reste.verrous);
  std::printf("  figures: %d writes, %d merges, %d marks lost, %d locks left\n", écritures,
              réunions, perdues, reste.verrous);
  const bool réunion = épreuve != Épreuve::écrasement;
  sain = sain && lisible && p->déchirées == 0 && p->absentes == 0 && reste.temporaires == 0 &&
         reste.verrous == 0 && (!réunion || perdues == 0) &&
         (épreuve != Épreuve::réunion || refus == 0);
  p->~Partagé();
  ::munmap(p, sizeof(Partagé));
  fs::remove_all(r.dossiers[0] + groupe);
  return sain;
}

} // namespace

int main(int argc, char** argv) {
  Réglages r;
  bool temporaire = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "-w" || a == "-n") && i + 1 < argc)
      (a == "-w" ? r.écrivains : r.écritures) = std::atoi(argv[++i]);
    else
      r.dossiers.push_back(a.ends_with(séparateur) ? a : a + séparateur);
  }
  if (r.écrivains < 2 || r.écrivains > écrivainsmaximum || r.écritures < 1) {
    std::fprintf(stderr, "usage: %s [-w 2..%d] [-n WRITES] [FOLDER...]\n", argv[0],
                 écrivainsmaximum);
    return 2;
  }
  if (r.dossiers.empty()) {
    r.dossiers.push_back(dossierneuf("abaquix-shared-folder-drill"));
    temporaire = true;
  }
  std::printf("shared students' folder %s, %d writes per writer\n", r.dossiers[0].c_str(),
              r.écritures);
  bool sain = true;
  int groupe = 1;
  // Every run, whatever the ones before found.
  for (const Épreuve épreuve :
       {Épreuve::réunion, Épreuve::écrasement, Épreuve::arrêts, Épreuve::message})
    sain = exercice(r, "abq#0" + std::to_string(groupe++), épreuve) && sain;
  if (temporaire)
    fs::remove_all(r.dossiers[0]);
  return sain ? 0 : 1;
}
