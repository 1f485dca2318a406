/*
 * Sorts journal entries into Monday-based weeks and derives the figures of the progress chart. The
 * main routine fixes the range of weeks, adds up time, lessons and marks, then turns the marks
 * into averages; the catalogues tell it which activity a lesson belongs to. Durations are worded
 * separately, as Latin-1 text with no-break spaces.
 */
#include "pupil/progress.h"

#include <algorithm>

#include "files/fields.h"

namespace abaquix {

// The first catalogue holding the lesson wins, and an incomplete entry at a catalogue's end is
// ignored.
std::optional<int> activitédelaleçon(int leçon,
                                     const std::array<std::string, activitésbilan>& catalogues) {
  for (std::size_t r = 0; r < catalogues.size(); ++r)
    // Four characters per entry: the symbol, then the lesson number on three digits.
    for (std::size_t entrée = 0; entrée + 4 <= catalogues[r].size(); entrée += 4)
      if (valeurchiffres(catalogues[r].substr(entrée + 1, 3)) == leçon)
        return static_cast<int>(r);
  return std::nullopt;
}

Progrès progrès(const std::vector<EntréeJournal>& journal,
                const std::array<std::string, activitésbilan>& catalogues, const Date& aujourdhui,
                int critère, int semaines) {
  Progrès p;
  p.critère = seuilréussite(critère) - codeminimum;
  if (journal.empty())
    return p;
  // Both bounds are Mondays, so their difference divides exactly by 7. The front entry is taken as
  // the oldest: entries of earlier weeks are skipped below.
  const long dernier = numérodujour(lundide(aujourdhui));
  long premier = numérodujour(lundide(journal.front().moment.date));
  premier = std::max(premier, dernier - 7L * (semaines - 1));
  // A journal that starts after the current week yields no weeks, but the criterion is already
  // set.
  if (premier > dernier)
    return p;
  const auto nombre = static_cast<std::size_t>((dernier - premier) / 7 + 1);
  p.semaines.resize(nombre);
  struct Somme {
    long notes = 0, leçons = 0;
  };
  std::vector<std::array<Somme, activitésbilan>> sommes(nombre);
  for (std::size_t k = 0; k < nombre; ++k)
    p.semaines[k].lundi = datedunuméro(premier + 7 * static_cast<long>(k));
  for (const EntréeJournal& e : journal) {
    const long lundi = numérodujour(lundide(e.moment.date));
    if (lundi < premier || lundi > dernier)
      continue;
    const auto k = static_cast<std::size_t>((lundi - premier) / 7);
    p.semaines[k].leçons += e.leçons;
    p.semaines[k].secondes += e.secondes;
    // A month's summary knows no activity: its time counts, its marks cannot be placed.
    if (const auto activité = e.résumé ? std::nullopt : activitédelaleçon(e.leçon, catalogues)) {
      Somme& somme = sommes[k][static_cast<std::size_t>(*activité)];
      somme.notes += e.note;
      ++somme.leçons;
    }
  }
  for (std::size_t k = 0; k < nombre; ++k)
    for (std::size_t r = 0; r < activitésbilan; ++r)
      if (sommes[k][r].leçons > 0)
        p.semaines[k].moyennes[r] = static_cast<int>(sommes[k][r].notes / sommes[k][r].leçons);
  return p;
}

std::string textedurée(int secondes) {
  if (secondes <= 0)
    return {};
  // Rounds to the nearest minute before splitting off hours: 3570 s gives 60, hence "1 h 00", and
  // 29 s gives "0 min".
  const int minutes = (secondes + 30) / 60;
  if (minutes < 60)
    return std::to_string(minutes) + "\xA0min";
  const int reste = minutes % 60;
  return std::to_string(minutes / 60) + "\xA0h\xA0" + (reste < 10 ? "0" : "") +
         std::to_string(reste);
}

} // namespace abaquix
