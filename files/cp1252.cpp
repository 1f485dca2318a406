/*
 * Translates single characters between cp1252 and UTF-16, and builds the string conversions on
 * that pair. Only bytes 0x80 to 0x9F need a table; elsewhere byte and character have the same
 * value. Text bound for UTF-8 passes through UTF-16 first.
 */
#include "files/cp1252.h"

#include <array>

namespace abaquix {

namespace {

// Bytes 0x80 to 0x9F; the rest of cp1252 is Latin 1.
constexpr std::array<char16_t, 32> plage80{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char16_t unicodede(unsigned char octet) {
  if (octet >= 0x80 && octet <= 0x9F)
    return plage80[octet - 0x80];
  return octet;
}

std::optional<unsigned char> octetde(char16_t caractère) {
  if (caractère < 0x80 || (caractère >= 0xA0 && caractère <= 0xFF))
    return static_cast<unsigned char>(caractère);
  // The index in the table gives the byte back: U+20AC stands at 0, hence 0x80.
  for (std::size_t i = 0; i < plage80.size(); ++i)
    if (plage80[i] == caractère)
      return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

bool octetimprimable(char octet) {
  switch (static_cast<unsigned char>(octet)) {
  case 0x7F:
  case 0x81:
  case 0x8D:
  case 0x8F:
  case 0x90:
  case 0x9D:
    return false;
  default:
    return static_cast<unsigned char>(octet) >= 0x20;
  }
}

char majuscule(char octet) {
  const auto o = static_cast<unsigned char>(octet);
  // Capitals lie 0x20 lower in both ranges: é, 0xE9, gives É, 0xC9. ß, 0xDF, is outside them and
  // stays as it is.
  if ((o >= 'a' && o <= 'z') || (o >= 0xE0 && o <= 0xFE && o != 0xF7)) // à..þ, but not ÷
    return static_cast<char>(o - 0x20);
  switch (o) {
  case 0x9A: // š
  case 0x9C: // œ
  case 0x9E: // ž
    return static_cast<char>(o - 0x10);
  case 0xFF: // ÿ
    // The usual step of 0x20 would land on ß, so ÿ is handled apart.
    return '\x9F';
  default:
    return octet;
  }
}

std::u16string versutf16(const std::string& octets) {
  std::u16string texte;
  texte.reserve(octets.size());
  for (const char octet : octets)
    texte.push_back(unicodede(static_cast<unsigned char>(octet)));
  return texte;
}

// Each UTF-16 unit is looked up alone, so a character made of a surrogate pair becomes two
// question marks.
std::string depuisutf16(const std::u16string& texte) {
  std::string octets;
  octets.reserve(texte.size());
  for (const char16_t caractère : texte)
    octets.push_back(static_cast<char>(octetde(caractère).value_or('?')));
  return octets;
}

std::string versutf8(const std::string& octets) {
  return versutf8(versutf16(octets));
}

std::string versutf8(const std::u16string& texte) {
  std::string octets;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    char32_t point = texte[i];
    // A high surrogate followed by a low one makes one character, and the index moves past both:
    // D83D DE00 gives U+1F600.
    if (point >= 0xD800 && point <= 0xDBFF && i + 1 < texte.size() && texte[i + 1] >= 0xDC00 &&
        texte[i + 1] <= 0xDFFF)
      point = 0x10000 + ((point - 0xD800) << 10) + (texte[++i] - 0xDC00);
    if (point < 0x80) {
      octets += static_cast<char>(point);
    } else if (point < 0x800) {
      // The first byte tells the length, the following ones carry six bits each: é, U+00E9, gives
      // C3 A9.
      octets += static_cast<char>(0xC0 | (point >> 6));
      octets += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
      octets += static_cast<char>(0xE0 | (point >> 12));
      octets += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
      octets += static_cast<char>(0x80 | (point & 0x3F));
    } else {
      octets += static_cast<char>(0xF0 | (point >> 18));
      octets += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
      octets += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
      octets += static_cast<char>(0x80 | (point & 0x3F));
    }
  }
  return octets;
}

} // namespace abaquix
