#pragma once
// A pupil's progress over the weeks, from the journal of his work: for each week, the average
// mark of each activity and the time he spent, as the report's chart shows them.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "files/calendar.h"
#include "files/journal.h"
#include "pupil/report.h"

// moc cannot read accented names, and Qt files see this header: none of it is moc's.
#ifndef Q_MOC_RUN
namespace abaquix {

// A school year and a little more.
inline constexpr int semainesprogrès = 40;

struct SemaineProgrès {
  Date lundi;
  // Per activity of the catalogues, the average of the marks of the week, truncated.
  std::array<std::optional<int>, activitésbilan> moyennes;
  int leçons = 0;
  int secondes = 0;
};

struct Progrès {
  std::vector<SemaineProgrès> semaines; // oldest first; none before the first lesson
  int critère = 0;                      // percent
};

// The activity whose catalogue holds `leçon`, 0 to 3; nothing for a lesson in none.
std::optional<int> activitédelaleçon(int leçon,
                                     const std::array<std::string, activitésbilan>& catalogues);

// The weeks from the first entry's (at most `semaines` of them) to the week of `aujourdhui`.
Progrès progrès(const std::vector<EntréeJournal>& journal,
                const std::array<std::string, activitésbilan>& catalogues, const Date& aujourdhui,
                int critère, int semaines = semainesprogrès);

// "45 min", "1 h 05": time spent as the views write it; "" for no time at all.
std::string textedurée(int secondes);

} // namespace abaquix
#endif
