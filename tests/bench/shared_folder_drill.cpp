// The same pupil identified on two machines sharing one students' folder: two writer processes
// record marks (A the odd lessons, B the even ones, both some shared lessons), writing the
// student file after each, while a third process reads it in a loop. Run once with the merge of
// the other machine's work, once with each machine overwriting the file with its own record, to
// show what the merge saves.
//
// shared_folder_drill [-w WRITERS] [-n WRITES] [FOLDER...]: writer k works in FOLDER[k % count]
// (several mounts of one share play several machines), the reader in the last; a fresh temporary
// folder by default. Exits 1 when a read was torn, a mark lost with the merge, or a write left
// something behind.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drill_folder.h"

using namespace abaquix;
using namespace abaquix::drill;

namespace {

constexpr int écrivainsmaximum = 8;
constexpr int leçonspropres = 200; // lessons 1..200, shared out among the writers
constexpr int premièrecommune = 201;
constexpr int leçonscommunes = 10; // lessons 201..210, done by every writer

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
  int écritures = 0, échecs = 0, réunions = 0;
  std::int64_t première = 0, dernière = 0, pluslongue = 0; // ns
  Marque marques[nombreleçons + 1];
};

// Lives in memory shared by the processes.
struct Partagé {
  std::atomic<int> prêts{0};
  std::atomic<bool> départ{false}, fin{false};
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

void écrire(const Réglages& r, int k, const std::string& chemin, bool réunion, Partagé& p) {
  Écrivain& moi = p.écrivains[k];
  Session s;
  // Read once, as the identification card does.
  if (lireélève(s, chemin, faux) != 0)
    moi.échecs = r.écritures;
  ++p.prêts;
  while (!p.départ)
    std::this_thread::yield();
  if (moi.échecs > 0)
    return;
  for (int c = 0; c < r.écritures; ++c) {
    const int leçon = leçonde(r, k, c), note = notede(r, k, c);
    s.progrès[static_cast<std::size_t>(leçon)] = static_cast<char>(48 + note);
    if (!réunion)
      s.élèvelu = {}; // nothing read to compare with: the file is overwritten
    const std::int64_t début = maintenant();
    const ÉcritureÉlève écriture = écrireélève(s, chemin);
    if (!écriture) {
      ++moi.échecs;
      continue;
    }
    moi.réunions += écriture.réunie ? 1 : 0;
    const std::int64_t fin = maintenant();
    moi.marques[leçon] = {note, début, fin};
    moi.première = moi.première == 0 ? début : moi.première;
    moi.dernière = fin;
    moi.pluslongue = std::max(moi.pluslongue, fin - début);
    ++moi.écritures;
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

bool exercice(const Réglages& r, const std::string& groupe, bool réunion) {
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
      écrire(r, k, chemins[static_cast<std::size_t>(k) % chemins.size()], réunion, *p);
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
  for (const pid_t pid : écrivains)
    ::waitpid(pid, nullptr, 0);
  const double secondes =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - début).count();
  p->fin = true;
  ::waitpid(lecteur, nullptr, 0);

  Session final;
  const bool lisible = lireélève(final, chemins[0], faux) == 0;
  const int perdues = lisible ? marquesperdues(r, *p, final) : -1;
  const Restes reste = restes(r.dossiers[0] + groupe);

  std::printf("%s, %d writers, %.1f s:\n", réunion ? "with the merge" : "each overwriting",
              r.écrivains, secondes);
  int échecs = 0;
  for (int k = 0; k < r.écrivains; ++k) {
    const Écrivain& e = p->écrivains[k];
    std::printf("  writer %c: %d writes (%d failed), %d merges noticed, writing from "
                "%.1f s to %.1f s, longest write %.0f ms\n",
                'A' + k, e.écritures, e.échecs, e.réunions, (e.première - t0) / 1e9,
                (e.dernière - t0) / 1e9, e.pluslongue / 1e6);
    échecs += e.échecs;
  }
  std::printf("  reader: %ld reads, %ld torn, %ld missing\n", p->lectures, p->déchirées,
              p->absentes);
  std::printf("  final file %s, marks lost: %d of %d lessons marked\n",
              lisible ? "whole" : "DAMAGED", perdues, leçonspropres + leçonscommunes);
  std::printf("  left behind: %d temporary files, %d lock folders\n", reste.temporaires,
              reste.verrous);
  const bool sain = lisible && p->déchirées == 0 && p->absentes == 0 && reste.temporaires == 0 &&
                    reste.verrous == 0 && (!réunion || (perdues == 0 && échecs == 0));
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
  const bool premier = exercice(r, "abq#01", true);
  const bool second = exercice(r, "abq#02", false); // run whatever the first one found
  const bool sain = premier && second;
  if (temporaire)
    fs::remove_all(r.dossiers[0]);
  return sain ? 0 : 1;
}
