#pragma once
// Code page 1252, the one encoding of every file and every string of the core.
// The five bytes cp1252 leaves undefined map to the control characters of the same value,
// as Windows does, so every byte survives a round trip.

#include <optional>
#include <string>
#include <string_view>

namespace abaquix {

char16_t unicodede(unsigned char octet);
std::optional<unsigned char> octetde(char16_t caractère);

// A byte one types: no control character, none of the five bytes cp1252 leaves undefined.
bool octetimprimable(char octet);

// The capital of a letter (é gives É, ÿ gives Ÿ, œ gives Œ); any other byte as it is.
char majuscule(char octet);

std::u16string versutf16(const std::string& octets);
// Characters outside cp1252 become "?".
std::string depuisutf16(const std::u16string& texte);
// UTF-8 bytes of the text, as spreadsheets' files and the file system's names hold it.
std::string versutf8(const std::u16string& texte);
// The same of cp1252 bytes.
std::string versutf8(const std::string& octets);
// The byte-order mark a UTF-8 file may start with.
inline constexpr std::string_view marqueutf8 = "\xEF\xBB\xBF";

} // namespace abaquix
