/*
 * Turns the bytes of a spreadsheet's text file into records, and records back into lines of such a
 * file. Reading hands one UTF-16 string along: the bytes are decoded, the likely separator is
 * counted in that text, then a single pass cuts it into fields. Only the decoding can refuse its
 * input; the cutting takes any text. Writing shares nothing with reading: it works on UTF-8 and
 * cuts with ';'.
 */
#include "admin/csv.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "files/cp1252.h"

namespace abaquix {

namespace {

// Tab, CR, LF and form feed are the only characters below 0x20 let through.
bool contrôleinterdit(char16_t c) {
  return c < 0x20 && c != u'\t' && c != u'\r' && c != u'\n' && c != 0x0C;
}

bool sansinterdits(const std::u16string& texte) {
  return std::none_of(texte.begin(), texte.end(), contrôleinterdit);
}

// Strict UTF-8: nothing when a byte sequence is not one.
std::optional<std::u16string> lireutf8(const std::string& octets, std::size_t début) {
  std::u16string texte;
  for (std::size_t i = début; i < octets.size();) {
    const auto o = static_cast<unsigned char>(octets[i]);
    // The first byte tells how many continuation bytes follow; -1 marks one that cannot lead a
    // sequence, such as a lone 0x80.
    const int suite = o < 0x80             ? 0
                      : (o & 0xE0) == 0xC0 ? 1
                      : (o & 0xF0) == 0xE0 ? 2
                      : (o & 0xF8) == 0xF0 ? 3
                                           : -1;
    if (suite < 0 || i + static_cast<std::size_t>(suite) >= octets.size())
      return std::nullopt;
    // The mask drops the length bits of the first byte: 0x1F, 0x0F or 0x07 is kept for one, two or
    // three continuation bytes.
    char32_t point = suite == 0 ? o : o & (0x3F >> suite);
    for (int k = 1; k <= suite; ++k) {
      const auto c = static_cast<unsigned char>(octets[i + static_cast<std::size_t>(k)]);
      if ((c & 0xC0) != 0x80)
        return std::nullopt;
      point = (point << 6) | (c & 0x3F);
    }
    // Each length has a least value, which refuses overlong forms: C0 80 gives 0, below the 0x80
    // that two bytes must reach. Surrogates and points past U+10FFFF are refused too.
    const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (point < minimum[suite] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
      return std::nullopt;
    if (point >= 0x10000) {
      // Beyond 16 bits a surrogate pair is needed: U+1F600 leaves 0xF600, which gives D83D then
      // DE00.
      point -= 0x10000;
      texte += static_cast<char16_t>(0xD800 + (point >> 10));
      texte += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
    } else {
      texte += static_cast<char16_t>(point);
    }
    i += static_cast<std::size_t>(suite) + 1;
  }
  return texte;
}

// Starts after the two bytes of the mark; an odd byte at the end is dropped.
std::u16string lireutf16(const std::string& octets, bool grospoids) {
  std::u16string texte;
  for (std::size_t i = 2; i + 1 < octets.size(); i += 2) {
    const auto a = static_cast<unsigned char>(octets[i]);
    const auto b = static_cast<unsigned char>(octets[i + 1]);
    texte += static_cast<char16_t>(grospoids ? (a << 8) | b : (b << 8) | a);
  }
  return texte;
}

} // namespace

std::optional<std::u16string> décodertexte(const std::string& octets) {
  std::optional<std::u16string> texte;
  // The order matters: strict UTF-8 is tried before code page 1252, since the latter has no such
  // structure to check. A file with the UTF-8 mark gets no second try when its bytes are
  // malformed.
  if (octets.starts_with("\xFF\xFE") || octets.starts_with("\xFE\xFF"))
    texte = lireutf16(octets, octets[0] == '\xFE');
  else if (octets.starts_with(marqueutf8))
    texte = lireutf8(octets, marqueutf8.size());
  else if (!(texte = lireutf8(octets, 0)))
    texte = versutf16(octets);
  // Checked on the decoded characters, because the zero bytes of plain letters in UTF-16 are no
  // NUL.
  if (!texte || !sansinterdits(*texte))
    return std::nullopt;
  return texte;
}

char16_t séparateurprobable(const std::u16string& texte) {
  constexpr std::array<char16_t, 3> candidats = {u';', u'\t', u','};
  std::array<int, 3> comptes{};
  bool citation = false;
  for (char16_t c : texte) {
    // A doubled quote flips the state twice, so it leaves it unchanged.
    if (c == u'"')
      citation = !citation;
    else if (!citation && (c == u'\n' || c == u'\r')) {
      // Lines without any candidate are passed over, so a bare title on the first line does not
      // decide.
      if (std::any_of(comptes.begin(), comptes.end(), [](int n) { return n > 0; }))
        break;
    } else if (!citation)
      for (std::size_t k = 0; k < candidats.size(); ++k)
        comptes[k] += c == candidats[k] ? 1 : 0;
  }
  // On a tie the first candidate wins, semicolon before tab before comma. "a;b,c;d" counts 2, 0
  // and 1 and gives ';'.
  const auto plus = std::max_element(comptes.begin(), comptes.end());
  return *plus > 0 ? candidats[static_cast<std::size_t>(plus - comptes.begin())] : u';';
}

namespace {

bool vide(const Enregistrement& e) {
  return std::all_of(e.champs.begin(), e.champs.end(), [](const std::u16string& champ) {
    return std::all_of(champ.begin(), champ.end(), [](char16_t c) { return c == u' '; });
  });
}

} // namespace

std::vector<Enregistrement> lirecsv(const std::u16string& texte, char16_t séparateur,
                                    const BornesCsv& bornes, std::size_t* laissés) {
  std::vector<Enregistrement> enregistrements;
  // A record has at least one field from the start, so that `garder` can rely on champs.back().
  Enregistrement courant{1, {std::u16string()}};
  int ligne = 1;
  bool citation = false;
  bool champsdebord = false; // the record has all the fields kept: the rest of it is passed over
  // Closes the current record and opens the next. `ligne` must already be advanced by then, as the
  // new record takes it for its starting line. Blank records are neither kept nor counted in
  // `laissés`, which is added to and not reset here.
  const auto finir = [&] {
    if (!vide(courant)) {
      if (enregistrements.size() < bornes.enregistrements)
        enregistrements.push_back(courant);
      else if (laissés)
        ++*laissés;
    }
    courant = {ligne, {std::u16string()}};
    champsdebord = false;
  };
  const auto garder = [&](char16_t c) {
    std::u16string& champ = courant.champs.back();
    if (!champsdebord && champ.size() < bornes.caractères)
      champ += c;
  };
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const char16_t c = texte[i];
    if (citation) {
      if (c == u'"' && i + 1 < texte.size() && texte[i + 1] == u'"') {
        garder(u'"');
        ++i;
      } else if (c == u'"') {
        citation = false;
      } else {
        // Only LF counts inside quotes, so a quoted CR LF adds one line; both characters stay in
        // the field.
        if (c == u'\n')
          ++ligne;
        garder(c);
      }
    } else if (c == u'"') {
      // Quotes may open anywhere in a field and are not kept: a"b;c"d reads as ab;cd when ';'
      // separates.
      citation = true;
    } else if (c == séparateur) {
      // Past the limit no field is added, and the flag stops later characters from running into
      // the last one kept.
      if (courant.champs.size() < bornes.champs)
        courant.champs.emplace_back();
      else
        champsdebord = true;
    } else if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < texte.size() && texte[i + 1] == u'\n')
        ++i;
      ++ligne;
      finir();
    } else {
      garder(c);
    }
  }
  // The last record may have no line break after it. When it has one, the record left open is
  // empty and `finir` drops it.
  finir();
  return enregistrements;
}

namespace {

// The bytes of the space, control or invisible character (UTF-8) that opens `texte`; 0 when it
// opens with anything else.
std::size_t blancentête(std::string_view texte) {
  if (texte.empty())
    return 0;
  const auto octet = static_cast<unsigned char>(texte[0]);
  if (octet <= 0x20 || octet == 0x7F)
    return 1;
  // C1 controls and the no-break space; U+1680; U+2000 to U+200F, U+2028 to U+202F, U+205F,
  // U+2060; U+3000; the byte-order mark U+FEFF.
  if (texte.size() >= 2 && octet == 0xC2) {
    const auto suite = static_cast<unsigned char>(texte[1]);
    return suite >= 0x80 && suite <= 0xA0 ? 2 : 0;
  }
  if (texte.size() < 3)
    return 0;
  const auto b = static_cast<unsigned char>(texte[1]);
  const auto c = static_cast<unsigned char>(texte[2]);
  const bool blanc = (octet == 0xE1 && b == 0x9A && c == 0x80) ||
                     (octet == 0xE2 && b == 0x80 && (c <= 0x8F || (c >= 0xA8 && c <= 0xAF))) ||
                     (octet == 0xE2 && b == 0x81 && (c == 0x9F || c == 0xA0)) ||
                     (octet == 0xE3 && b == 0x80 && c == 0x80) ||
                     (octet == 0xEF && b == 0xBB && c == 0xBF);
  return blanc ? 3 : 0;
}

// A spreadsheet takes a field that starts like a formula for one, whatever spaces or control
// characters stand before it.
bool commeuneformule(std::string_view champ) {
  // Ends on an empty rest, for which blancentête gives 0.
  while (const std::size_t blanc = blancentête(champ))
    champ.remove_prefix(blanc);
  return !champ.empty() && std::string_view("=+-@").find(champ.front()) != std::string_view::npos;
}

} // namespace

std::string lignecsv(const std::vector<std::string>& champsutf8) {
  std::string ligne;
  for (std::size_t i = 0; i < champsutf8.size(); ++i) {
    // Such text is kept as text.
    const std::string champ = commeuneformule(champsutf8[i]) ? "'" + champsutf8[i] : champsutf8[i];
    if (i > 0)
      ligne += ';';
    // Looks at the field with its apostrophe, which thus falls inside the quotes. A field holding
    // a"b is written "a""b".
    if (champ.find_first_of(";\"\r\n") == std::string::npos) {
      ligne += champ;
      continue;
    }
    ligne += '"';
    for (char c : champ)
      ligne += c == '"' ? std::string("\"\"") : std::string(1, c);
    ligne += '"';
  }
  return ligne + "\r\n";
}

} // namespace abaquix
