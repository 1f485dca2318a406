/*
 * Turns dates into day numbers and back, so that shifting a date or finding its Monday is plain
 * integer arithmetic, and reads and writes dates and hours as fixed-width text. Both conversions
 * count years from 1 March in eras of 400 years, and share the same offset to 1970. The readers
 * check the shape, then the digits, then the ranges, and give nothing at the first failure.
 */
#include "files/calendar.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace abaquix {

namespace {

// Days from the civil calendar, after Howard Hinnant's algorithm: exact over the proleptic
// Gregorian calendar.
long joursdepuisépoque(long a, long m, long j) {
  // January and February count as the end of the year before, so that the leap day comes last.
  a -= m <= 2 ? 1 : 0;
  // Division truncates toward zero; taking off 399 first rounds it down, so year -1 falls in era
  // -1.
  const long ère = (a >= 0 ? a : a - 399) / 400;
  const long annéedelère = a - ère * 400;
  // March is month 0: 1 March gives day 0, and 1 January (153 * 10 + 2) / 5 = 306.
  const long jourdelan = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + j - 1;
  const long jourdelère = annéedelère * 365 + annéedelère / 4 - annéedelère / 100 + jourdelan;
  return ère * 146097 + jourdelère - 719468;
}

// Digits only: no sign, no space.
std::optional<int> entier(std::string_view texte) {
  // from_chars alone would accept a leading minus.
  if (texte.empty() || texte.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  int valeur = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  if (erreur != std::errc() || fin != texte.data() + texte.size())
    return std::nullopt;
  return valeur;
}

} // namespace

long numérodujour(const Date& date) {
  return joursdepuisépoque(date.année, date.mois, date.jour);
}

Date datedunuméro(long jours) {
  jours += 719468;
  const long ère = (jours >= 0 ? jours : jours - 146096) / 146097;
  const long jourdelère = jours - ère * 146097;
  // The leap days are taken out before dividing by 365: the last day of an era, 146096, becomes
  // 145999 and gives year 399, not 400.
  const long annéedelère =
      (jourdelère - jourdelère / 1460 + jourdelère / 36524 - jourdelère / 146096) / 365;
  const long jourdelan = jourdelère - (365 * annéedelère + annéedelère / 4 - annéedelère / 100);
  const long mp = (5 * jourdelan + 2) / 153;
  const long jour = jourdelan - (153 * mp + 2) / 5 + 1;
  const long mois = mp < 10 ? mp + 3 : mp - 9;
  const long année = annéedelère + ère * 400 + (mois <= 2 ? 1 : 0);
  return {static_cast<int>(année), static_cast<int>(mois), static_cast<int>(jour)};
}

Date décaler(const Date& date, long jours) {
  return datedunuméro(numérodujour(date) + jours);
}

Date lundide(const Date& date) {
  // 1 January 1970 was a Thursday: day 0 is weekday 3 counted from Monday.
  const long n = numérodujour(date);
  // The second modulo keeps days before 1970 in range: day -4 gives -1, then 6, a Sunday.
  const long jourdesemaine = ((n + 3) % 7 + 7) % 7;
  return datedunuméro(n - jourdesemaine);
}

int joursdumois(int année, int mois) {
  static constexpr int jours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (mois < 1 || mois > 12)
    return 0;
  const bool bissextile = (année % 4 == 0 && année % 100 != 0) || année % 400 == 0;
  return jours[mois - 1] + (mois == 2 && bissextile ? 1 : 0);
}

bool datevalide(const Date& date) {
  // The month needs no test of its own: joursdumois gives 0 for a bad one, which no day from 1 up
  // can meet.
  return date.année >= 1900 && date.année <= 9999 && date.jour >= 1 &&
         date.jour <= joursdumois(date.année, date.mois);
}

Moment momentlocal(std::chrono::system_clock::time_point instant) {
  const std::time_t t = std::chrono::system_clock::to_time_t(instant);
  std::tm local{};
  ::localtime_r(&t, &local);
  return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
          local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec};
}

std::string textedate(const Date& date) {
  char texte[16];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%04d", date.jour, date.mois, date.année);
  return texte;
}

std::string texteheure(int seconde) {
  char texte[16];
  // 32700 gives 09:05:00.
  std::snprintf(texte, sizeof texte, "%02d:%02d:%02d", seconde / 3600, seconde / 60 % 60,
                seconde % 60);
  return texte;
}

std::optional<Date> liredate(std::string_view texte) {
  if (texte.size() != 10 || texte[2] != '/' || texte[5] != '/')
    return std::nullopt;
  const auto jour = entier(texte.substr(0, 2));
  const auto mois = entier(texte.substr(3, 2));
  const auto année = entier(texte.substr(6, 4));
  if (!jour || !mois || !année)
    return std::nullopt;
  const Date date{*année, *mois, *jour};
  return datevalide(date) ? std::optional(date) : std::nullopt;
}

std::optional<int> lireheure(std::string_view texte) {
  if (texte.size() != 8 || texte[2] != ':' || texte[5] != ':')
    return std::nullopt;
  const auto h = entier(texte.substr(0, 2));
  const auto m = entier(texte.substr(3, 2));
  const auto s = entier(texte.substr(6, 2));
  // No lower bounds are needed, as entier yields no negative number.
  if (!h || !m || !s || *h > 23 || *m > 59 || *s > 59)
    return std::nullopt;
  return *h * 3600 + *m * 60 + *s;
}

} // namespace abaquix
