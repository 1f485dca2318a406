#pragma once
// Pieces shared by the readers and writers of the data files: numbers as the files write them,
// and reads of fixed-layout files by byte position.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace abaquix {

// The text without the spaces at both ends.
std::string rogner(std::string_view texte);

// Cuts a text file into fields: carriage return, line feed and the pair of them each end one.
// Nothing once the text is used up.
class LecteurChamps {
public:
  explicit LecteurChamps(std::string_view texte) : reste(texte) {}
  std::optional<std::string_view> suivant();

private:
  std::string_view reste;
};

// A number as the text files write it: a sign position (space, or "-"), the digits, one
// trailing space; 12 gives " 12 ", -1 gives "-1 ".
std::string nombrefichier(long valeur);

// A number field of a text file: spaces around it ignored, an optional "-", then digits only.
// Nothing when the field holds anything else or does not fit in an int32.
std::optional<std::int32_t> lirenombre(std::string_view champ);

// The decimal value of the digits that open `texte`, spaces ignored wherever they stand; the
// reading stops at the first character that is neither a digit nor a space; no digit gives 0.
// Too many digits saturate at `plafond` rather than overflow.
long valeurchiffres(std::string_view texte, long plafond = 99999999);

// `longueur` bytes of the file from the 1-based byte `position`; what lies beyond the end of the
// file reads as spaces. Nothing when the file cannot be opened or the position is below 1.
std::optional<std::string> lireplage(const std::string& chemin, long position,
                                     std::size_t longueur);

} // namespace abaquix
