// A machine switched off while it writes a student file: a writer process writes the file over
// and over and is killed (SIGKILL) at a random moment, a few hundred times. After each kill the
// file must be there, whole, one of the versions written and none older than the last seen, and
// what the write left behind must never count as a pupil of the group: its temporary files are
// cleaned at once, and its lock broken at once by the next writer, its writer being gone.
//
// kill_drill [-n KILLS] [FOLDER]: a fresh temporary folder by default. Exits 1 on any fault.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "drill_folder.h"
#include "files/groups.h"
#include "files/lock.h"

using namespace abaquix;
using namespace abaquix::drill;

namespace {

constexpr auto duréemaximale = std::chrono::minutes(2);

// Version n of the file: every mark, every mastery digit and the points say n, so that a file
// mixing two versions shows.
void version(Session& s, int n) {
  s.pointsobtenus = static_cast<int16>(n);
  for (int leçon = 1; leçon <= nombreleçons; ++leçon)
    s.progrès[static_cast<std::size_t>(leçon)] = static_cast<char>(48 + n % 101);
  s.maîtrisetables.assign(s.maîtrisetables.size(), static_cast<char>('0' + n % 10));
}

// The version the file holds, or -1 when it is not one the writer wrote.
int versionlue(const Session& s) {
  Session attendu = s;
  version(attendu, s.pointsobtenus);
  const bool cohérent = s.prénom == "MARIE" && s.nom == "DUPONT" && s.pointsobtenus >= 0 &&
                        s.progrès == attendu.progrès && s.maîtrisetables == attendu.maîtrisetables;
  return cohérent ? s.pointsobtenus : -1;
}

// Reads the file as the card does and writes the next versions until killed.
[[noreturn]] void écrire(const std::string& chemin) {
  Session s;
  if (lireélève(s, chemin, faux) != 0)
    std::_Exit(3);
  for (int n = s.pointsobtenus + 1;; ++n) {
    version(s, n);
    écrireélève(s, chemin);
  }
}

} // namespace

int main(int argc, char** argv) {
  int tués = 300;
  std::string dossier;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "-n" && i + 1 < argc)
      tués = std::atoi(argv[++i]);
    else
      dossier = a.ends_with(séparateur) ? a : a + séparateur;
  }
  const bool temporaire = dossier.empty();
  if (temporaire)
    dossier = dossierneuf("abaquix-kill-drill");
  const std::string groupe = dossier + "abq#01" + séparateur;
  const std::string chemin = élèveneuf(groupe);
  Session initial; // version 0
  lireélève(initial, chemin, faux);
  version(initial, 0);
  if (!écrireélève(initial, chemin))
    return 2;

  std::mt19937 hasard(std::random_device{}());
  std::uniform_int_distribution<int> attente(0, 20000); // µs: a few writes
  int absents = 0, déchirés = 0, inattendus = 0, reculs = 0, comptésàtort = 0;
  int temporaires = 0, verrous = 0, restésaprèsnettoyage = 0, dernière = 0, faits = 0;
  int cassésaussitôt = 0;
  std::chrono::steady_clock::duration pluslongueattente{};
  const auto début = std::chrono::steady_clock::now();
  for (; faits < tués && std::chrono::steady_clock::now() - début < duréemaximale; ++faits) {
    const pid_t écrivain = ::fork();
    if (écrivain == 0)
      écrire(chemin);
    std::this_thread::sleep_for(std::chrono::microseconds(attente(hasard)));
    ::kill(écrivain, SIGKILL);
    ::waitpid(écrivain, nullptr, 0);

    Session lu;
    const int16 état = lireélève(lu, chemin, faux);
    const int n = état == 0 ? versionlue(lu) : -1;
    absents += état == 1;
    déchirés += état == 2;
    inattendus += état == 0 && n < 0;
    reculs += n >= 0 && n < dernière;
    dernière = std::max(dernière, n);

    const Restes reste = restes(groupe);
    temporaires += reste.temporaires;
    verrous += reste.verrous;
    comptésàtort += compterinscriptions(groupe) != 1;
    // The usual age: what a writer known to be gone left is cleaned at once all the same.
    nettoyertemporaires(groupe);
    comptésàtort += compterinscriptions(groupe) != 1;
    restésaprèsnettoyage += restes(groupe).temporaires;
    // A lock the kill left is broken at once by the next writer, without the stale limit.
    if (reste.verrous > 0) {
      const auto avant = std::chrono::steady_clock::now();
      const Verrou verrou(chemin);
      const auto attendu = std::chrono::steady_clock::now() - avant;
      cassésaussitôt += verrou.pris() && verrou.acassé() && attendu < std::chrono::seconds(1);
      pluslongueattente = std::max(pluslongueattente, attendu);
    }
    if (état != 0)
      break; // nothing left to write from
  }
  const double secondes =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - début).count();
  std::printf("%d kills of a writer in %.1f s, last version on disk %d\n", faits, secondes,
              dernière);
  std::printf("  student file missing %d, torn %d, not a version written %d, older than the "
              "last seen %d\n",
              absents, déchirés, inattendus, reculs);
  const Restes àlafin = restes(groupe);
  std::printf("  left by the kills: %d temporary files (cleaned at once, %d left after), %d lock "
              "folders (broken at once by the next writer: %d, longest wait %.0f ms)\n",
              temporaires, restésaprèsnettoyage, verrous, cassésaussitôt,
              std::chrono::duration<double, std::milli>(pluslongueattente).count());
  std::printf("  group counted other than 1 pupil: %d times\n", comptésàtort);
  std::printf("  figures: %d kills, %d locks left, %d temporary files left\n", faits,
              àlafin.verrous, àlafin.temporaires);
  if (temporaire)
    fs::remove_all(dossier);
  const int fautes = absents + déchirés + inattendus + reculs + comptésàtort +
                     restésaprèsnettoyage + (verrous - cassésaussitôt) + àlafin.verrous +
                     àlafin.temporaires;
  return fautes == 0 ? 0 : 1;
}
