#pragma once
// The work of a group over a period (this week unless the teacher chooses another), from the
// journals of its pupils: for each pupil the days he worked, the lessons he finished, their
// average mark, the time he spent, the lessons he did not pass, and when he last worked.

#include <optional>
#include <string>
#include <vector>

#include "files/calendar.h"
#include "files/journal.h"
#include "pupil/progress.h"
#include "pupil/report.h"

// moc cannot read accented names, and Qt files see this header: none of it is moc's.
#ifndef Q_MOC_RUN
namespace abaquix {

// From its first day to its last, both included.
struct Période {
  Date début, fin;
  bool contient(const Date& jour) const { return jour >= début && jour <= fin; }
};
// Monday to Sunday of the week of `jour`.
Période semainede(const Date& jour);
// The week under way by the session's clock.
Période cettesemaine(const Session& s);
// "du 02/03/2026 au 08/03/2026"; "le 02/03/2026" for one day.
std::string textepériode(const Période& période);

struct LigneSemaine {
  std::string nom; // the registration's display name
  int jours = 0;   // days with a lesson finished
  int leçons = 0;  // lessons finished, a lesson done twice counted twice
  long sommenotes = 0;
  int notées = 0;
  int secondes = 0;
  int nonréussies = 0; // lessons whose last mark of the period is below the criterion
  std::optional<Moment> dernièrefois; // his last lesson, before the period's end or not
  std::optional<int> moyenne() const; // percent, truncated as the report does
};

// One pupil's line from his journal. A month's summary counts when the whole month lies in the
// period: its lessons, marks and time, not its days nor its lessons not passed.
LigneSemaine lignesemaine(const std::string& nom, const std::vector<EntréeJournal>& journal,
                          const Période& période, int critère);
// The lines of a group's registrations, each from the journal beside its student file.
std::vector<LigneSemaine> semainegroupe(const std::vector<InscriptionListe>& inscriptions,
                                        const Période& période, int critère);

enum class ColonneSemaine { nom, jours, leçons, moyenne, temps, nonréussies, dernièrefois };
inline constexpr int colonnessemaine = 7;
// Sorted by `colonne`, the names breaking ties; a line without a value (no mark, never worked)
// comes first when increasing.
void triersemaine(std::vector<LigneSemaine>& lignes, ColonneSemaine colonne, bool croissant);

// The column names of the week's table, on the window and on paper, and the texts of a line's
// cells in the same order.
extern const char* const colonnessemainetitres[colonnessemaine];
std::vector<std::string> textessemaine(const LigneSemaine& ligne);

// "12/03/2026 14:05", "jamais".
std::string textedernièrefois(const std::optional<Moment>& moment);

} // namespace abaquix
#endif
