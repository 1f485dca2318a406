#pragma once
// What the tests of the journal of a pupil's work share: moments of the local calendar, a clock
// the test moves on, and journals written entry by entry.

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "files/journal.h"

namespace abaquix::test {

// The instant of a local date and time, as the machine's clock would give it.
inline std::chrono::system_clock::time_point instantlocal(const Date& date, int heure = 12,
                                                          int minute = 0, int seconde = 0) {
  std::tm local{};
  local.tm_year = date.année - 1900;
  local.tm_mon = date.mois - 1;
  local.tm_mday = date.jour;
  local.tm_hour = heure;
  local.tm_min = minute;
  local.tm_sec = seconde;
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// A clock that stands still until the test moves it.
struct HorlogeEssai {
  std::chrono::system_clock::time_point instant = instantlocal({2026, 3, 2}, 9);
  void avancer(std::chrono::seconds durée) { instant += durée; }
  void brancher(Session& s) {
    s.maintenant = [this] { return instant; };
  }
};

// A finished lesson as the journal writes it.
inline EntréeJournal entrée(const Date& date, int heure, int leçon, int note, int secondes = 300,
                            const std::string& machine = "PC1") {
  EntréeJournal e;
  e.moment = {date, heure * 3600};
  e.leçon = leçon;
  e.note = note;
  e.obtenus = note / 10;
  e.possibles = 10;
  e.secondes = secondes;
  e.machine = machine;
  return e;
}

// False when the entries could not be written.
inline bool écrirejournal(const std::string& chemin, const std::vector<EntréeJournal>& entrées) {
  std::vector<std::string> lignes;
  for (const EntréeJournal& e : entrées)
    lignes.push_back(lignejournal(e));
  return ajouterjournal(chemin, lignes);
}

} // namespace abaquix::test
