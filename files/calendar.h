#pragma once
// Days of the calendar as the journal of a pupil's work and its views count them: a date, its
// number among the days, the week it opens on Monday, and the local time of a moment.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace abaquix {

struct Date {
  int année = 0, mois = 0, jour = 0;
  auto operator<=>(const Date&) const = default;
};

// Days since 1 January 1970 (negative before), and back.
long numérodujour(const Date& date);
Date datedunuméro(long jours);
// The date `jours` days after `date` (before, when negative).
Date décaler(const Date& date, long jours);
// The Monday of the week of `date`.
Date lundide(const Date& date);
int joursdumois(int année, int mois);
// A real day of the calendar.
bool datevalide(const Date& date);

// A moment in the local time of the machine: its date and the second of its day.
struct Moment {
  Date date;
  int seconde = 0; // 0 to 86399
  auto operator<=>(const Moment&) const = default;
};
Moment momentlocal(std::chrono::system_clock::time_point instant);

// "18/12/2026", "09:05:00": as a French spreadsheet reads them.
std::string textedate(const Date& date);
std::string texteheure(int seconde);
std::optional<Date> liredate(std::string_view texte);
std::optional<int> lireheure(std::string_view texte);

} // namespace abaquix
