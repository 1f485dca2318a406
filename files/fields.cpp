/*
 * Reads and writes the fields of the data files, and fetches byte ranges from fixed-layout ones.
 * LecteurChamps and the space trimming copy nothing: they return views, so the text must outlive
 * the reader and its fields. Strict parsing (lirenombre) refuses a bad field, while valeurchiffres
 * keeps what it has read so far.
 */
#include "files/fields.h"

#include <algorithm>
#include <fstream>
#include <limits>

#include "files/disk_names.h"

namespace abaquix {

namespace {

bool chiffre(char c) {
  return c >= '0' && c <= '9';
}

std::string_view sansespaces(std::string_view texte) {
  const auto début = texte.find_first_not_of(' ');
  if (début == std::string_view::npos)
    return {};
  return texte.substr(début, texte.find_last_not_of(' ') - début + 1);
}

} // namespace

std::string rogner(std::string_view texte) {
  return std::string(sansespaces(texte));
}

std::optional<std::string_view> LecteurChamps::suivant() {
  if (reste.empty())
    return std::nullopt;
  // With no line end left the search gives npos, which the minimum turns into the whole remainder.
  // "a\n\nb" yields "a", an empty field and "b"; a final line end adds no field.
  const std::size_t fin = std::min(reste.find_first_of("\r\n"), reste.size());
  const std::string_view champ = reste.substr(0, fin);
  reste.remove_prefix(fin);
  if (reste.starts_with("\r\n"))
    reste.remove_prefix(2);
  else if (!reste.empty())
    reste.remove_prefix(1);
  return champ;
}

std::string nombrefichier(long valeur) {
  const std::string chiffres = std::to_string(valeur < 0 ? -valeur : valeur);
  return (valeur < 0 ? "-" : " ") + chiffres + " ";
}

std::optional<std::int32_t> lirenombre(std::string_view champ) {
  champ = sansespaces(champ);
  const bool négatif = !champ.empty() && champ.front() == '-';
  if (négatif)
    champ.remove_prefix(1);
  if (champ.empty())
    return std::nullopt;
  long long valeur = 0;
  for (const char c : champ) {
    if (!chiffre(c))
      return std::nullopt;
    valeur = valeur * 10 + (c - '0');
    // Tested after each digit, so the next multiplication cannot overflow however long the field
    // is.
    if (valeur > std::numeric_limits<std::int32_t>::max())
      return std::nullopt;
  }
  return static_cast<std::int32_t>(négatif ? -valeur : valeur);
}

long valeurchiffres(std::string_view texte, long plafond) {
  long valeur = 0;
  for (const char c : texte) {
    if (c == ' ')
      continue;
    if (!chiffre(c))
      break;
    // The bound is checked before multiplying. With the default ceiling and a digit 9 the limit is
    // 9999999: that value becomes 99999999, and anything larger saturates.
    valeur = valeur > (plafond - (c - '0')) / 10 ? plafond : valeur * 10 + (c - '0');
  }
  return valeur;
}

std::optional<std::string> lireplage(const std::string& chemin, long position,
                                     std::size_t longueur) {
  if (position < 1)
    return std::nullopt;
  std::ifstream fichier(disque(chemin), std::ios::binary);
  if (!fichier)
    return std::nullopt;
  std::string octets(longueur, ' ');
  fichier.seekg(position - 1);
  // Past the end of the file the read stops short and the bytes stay spaces.
  if (fichier)
    fichier.read(octets.data(), static_cast<std::streamsize>(longueur));
  // A short read sets only the end and fail flags, so this catches real input errors.
  if (fichier.bad())
    return std::nullopt;
  return octets;
}

} // namespace abaquix
