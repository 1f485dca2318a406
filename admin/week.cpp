/*
 * Reduces each pupil's journal to one line of figures for a period, then sorts these lines and
 * puts them into words. semainegroupe reads the journals and leaves the counting to lignesemaine;
 * triersemaine reorders the lines in place, and textessemaine gives their cells. The order of
 * ColonneSemaine, of the titles and of the cells must stay the same, because callers use one index
 * for all three.
 */
#include "admin/week.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace abaquix {

// Six days on and not seven, because a period includes its last day.
Période semainede(const Date& jour) {
  const Date lundi = lundide(jour);
  return {lundi, décaler(lundi, 6)};
}

Période cettesemaine(const Session& s) {
  return semainede(momentlocal(s.maintenant()).date);
}

std::string textepériode(const Période& période) {
  if (période.début == période.fin)
    return "le " + textedate(période.début);
  return "du " + textedate(période.début) + " au " + textedate(période.fin);
}

// No mark gives no average rather than 0 %, and avoids dividing by zero. Marks of 80 and 81 give
// 161 / 2 = 80.
std::optional<int> LigneSemaine::moyenne() const {
  if (notées == 0)
    return std::nullopt;
  return static_cast<int>(sommenotes / notées);
}

LigneSemaine lignesemaine(const std::string& nom, const std::vector<EntréeJournal>& journal,
                          const Période& période, int critère) {
  LigneSemaine l;
  l.nom = nom;
  std::set<Date> jours;
  std::map<int, int> dernièrenote; // lesson: its last mark in the period
  // Brings the threshold down to the scale of the journal's marks, which does not start at
  // codeminimum.
  const int seuil = seuilréussite(critère) - codeminimum;
  for (const EntréeJournal& e : journal) {
    // A summary is taken to end on the last day of its month. For the week of 02/03 to 08/03,
    // March's summary ends on 31/03 and is left out.
    const Date fin = e.résumé ? Date{e.moment.date.année, e.moment.date.mois,
                                     joursdumois(e.moment.date.année, e.moment.date.mois)}
                              : e.moment.date;
    const Moment quand = e.résumé ? Moment{fin, 0} : e.moment;
    // Done before the period is tested, so that work outside it still counts as the last time.
    if (!l.dernièrefois || quand > *l.dernièrefois)
      l.dernièrefois = quand;
    if (!période.contient(e.moment.date) || !période.contient(fin))
      continue;
    l.leçons += e.leçons;
    // An entry weighs as many lessons as it stands for: a summary of 10 lessons at 80, then one
    // lesson at 100, give 900 / 11 = 81.
    l.sommenotes += static_cast<long>(e.note) * e.leçons;
    l.notées += e.leçons;
    l.secondes += e.secondes;
    if (e.résumé)
      continue;
    jours.insert(e.moment.date);
    // A later mark replaces the earlier one: a lesson done at 60 then at 90 is passed when the
    // threshold is 80.
    dernièrenote[e.leçon] = e.note; // the journal is oldest first
  }
  l.jours = static_cast<int>(jours.size());
  for (const auto& [leçon, note] : dernièrenote)
    l.nonréussies += note < seuil ? 1 : 0;
  return l;
}

// Lines come in the order of the registrations, and every call reads the journals again. An empty
// journal still gives a line, with zeros and no last time.
std::vector<LigneSemaine> semainegroupe(const std::vector<InscriptionListe>& inscriptions,
                                        const Période& période, int critère) {
  std::vector<LigneSemaine> lignes;
  lignes.reserve(inscriptions.size());
  for (const InscriptionListe& i : inscriptions)
    lignes.push_back(lignesemaine(i.nom, lirejournal(cheminjournal(i.fichier)), période, critère));
  return lignes;
}

namespace {

// What a line is sorted on: whether it has a value, then the value.
std::tuple<bool, long long> clé(const LigneSemaine& l, ColonneSemaine colonne) {
  switch (colonne) {
  case ColonneSemaine::jours:
    return {true, l.jours};
  case ColonneSemaine::leçons:
    return {true, l.leçons};
  case ColonneSemaine::moyenne:
    return {l.moyenne().has_value(), l.moyenne().value_or(0)};
  case ColonneSemaine::temps:
    return {true, l.secondes};
  case ColonneSemaine::nonréussies:
    return {true, l.nonréussies};
  case ColonneSemaine::dernièrefois:
    // The day and the second make one number. The LL suffix keeps the product in 64 bits, as 32
    // would overflow from day 24856.
    return {l.dernièrefois.has_value(),
            l.dernièrefois ? numérodujour(l.dernièrefois->date) * 86400LL + l.dernièrefois->seconde
                           : 0};
  case ColonneSemaine::nom:
    break;
  }
  return {true, 0};
}

} // namespace

// Equal values fall back on increasing names even when the sort is decreasing. Decreasing order
// swaps the operands instead of negating the comparison, since std::stable_sort needs equal lines
// to compare false both ways.
void triersemaine(std::vector<LigneSemaine>& lignes, ColonneSemaine colonne, bool croissant) {
  std::stable_sort(lignes.begin(), lignes.end(), [&](const LigneSemaine& a, const LigneSemaine& b) {
    if (colonne == ColonneSemaine::nom)
      return croissant ? a.nom < b.nom : b.nom < a.nom;
    const auto ka = clé(a, colonne), kb = clé(b, colonne);
    if (ka != kb)
      return croissant ? ka < kb : kb < ka;
    return a.nom < b.nom;
  });
}

std::string textedernièrefois(const std::optional<Moment>& moment) {
  if (!moment)
    return "jamais";
  // The first five characters of the time are its hours and minutes, as in 14:05.
  return textedate(moment->date) + " " + texteheure(moment->seconde).substr(0, 5);
}

const char* const colonnessemainetitres[colonnessemaine] = {
    "\xC9l\xE8ve", "Jours", "Le\xE7ons", "Moyenne", "Temps", "Non r\xE9ussies", "Derni\xE8re fois"};

std::vector<std::string> textessemaine(const LigneSemaine& l) {
  const std::optional<int> moyenne = l.moyenne();
  return {l.nom,
          std::to_string(l.jours),
          std::to_string(l.leçons),
          moyenne ? std::to_string(*moyenne) + "\xA0%" : std::string(),
          textedurée(l.secondes),
          std::to_string(l.nonréussies),
          textedernièrefois(l.dernièrefois)};
}

} // namespace abaquix
