/*
 * Converts paths between cp1252 bytes and the file system's own names, by way of UTF-16 in both
 * directions, and lists folders under the converted names. Each platform branch supplies the same
 * two helpers, so the functions after them are common to both. A name from the disk is decoded and
 * checked for characters cp1252 lacks before it becomes bytes, so no question mark can slip into a
 * path.
 */
#include "files/disk_names.h"

#include "files/cp1252.h"

namespace abaquix {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32

// Windows names files in UTF-16: exact, whatever the machine's ANSI code page.
fs::path cheminnatif(const std::u16string& texte) {
  return std::wstring(texte.begin(), texte.end());
}

std::u16string textenatif(const fs::path& nom, bool& valide) {
  // Nothing is decoded here, so there is no failure to report.
  valide = true;
  return {nom.native().begin(), nom.native().end()};
}

#else

// Linux names files in UTF-8, as Qt does.
fs::path cheminnatif(const std::u16string& texte) {
  return versutf8(texte);
}

// The character that starts at `i` of UTF-8 `octets`, `i` moved past it; nothing for a byte
// that starts no well-formed character (then `i` moves past that byte alone).
std::optional<char32_t> caractèreutf8(const std::string& octets, std::size_t& i) {
  const auto octet = [&octets](std::size_t k) { return static_cast<unsigned char>(octets[k]); };
  const unsigned char tête = octet(i++);
  if (tête < 0x80)
    return tête;
  // The number of bytes that must follow. A stray continuation byte, 0xC0 and 0xC1 get 0; a byte
  // above 0xF4 gets 2, which is why the next test refuses it by name.
  const int suite = tête >= 0xF0 && tête <= 0xF4 ? 3 : tête >= 0xE0 ? 2 : tête >= 0xC2 ? 1 : 0;
  if (suite == 0 || tête > 0xF4 || i + static_cast<std::size_t>(suite) > octets.size())
    return std::nullopt;
  // Keeps the payload bits of the first byte: five, four or three for one, two or three bytes to
  // follow.
  char32_t c = tête & (0x3F >> suite);
  for (int k = 0; k < suite; ++k) {
    if ((octet(i + static_cast<std::size_t>(k)) & 0xC0) != 0x80)
      return std::nullopt;
    c = (c << 6) | (octet(i + static_cast<std::size_t>(k)) & 0x3F);
  }
  constexpr char32_t minimum[] = {0, 0x80, 0x800, 0x10000}; // shorter forms are refused
  if (c < minimum[suite] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
    return std::nullopt;
  // Moved only on success, so that after a malformed sequence the reading resumes at its second
  // byte.
  i += static_cast<std::size_t>(suite);
  return c;
}

std::u16string textenatif(const fs::path& nom, bool& valide) {
  const std::string& octets = nom.native();
  std::u16string texte;
  valide = true;
  for (std::size_t i = 0; i < octets.size();) {
    const std::optional<char32_t> c = caractèreutf8(octets, i);
    // One bad byte marks the whole name, yet decoding goes on: textedudisque still shows the rest,
    // with U+FFFD in its place.
    valide = valide && c.has_value();
    const char32_t lu = c.value_or(U'\uFFFD');
    if (lu < 0x10000) {
      texte.push_back(static_cast<char16_t>(lu));
    } else {
      texte.push_back(static_cast<char16_t>(0xD800 + ((lu - 0x10000) >> 10)));
      texte.push_back(static_cast<char16_t>(0xDC00 + ((lu - 0x10000) & 0x3FF)));
    }
  }
  return texte;
}

#endif

} // namespace

fs::path disque(const std::string& chemin) {
  return cheminnatif(versutf16(chemin));
}

std::optional<std::string> depuisdisque(const fs::path& nom) {
  bool valide = false;
  const std::u16string texte = textenatif(nom, valide);
  if (!valide || caractèreintenable(texte))
    return std::nullopt;
  return depuisutf16(texte);
}

std::u16string textedudisque(const fs::path& nom) {
  bool valide = false;
  return textenatif(nom, valide);
}

std::optional<std::u16string> caractèreintenable(const std::u16string& texte) {
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (octetde(texte[i]))
      continue;
    // Both halves of a pair are returned together, as half of one cannot be displayed.
    const bool paire = texte[i] >= 0xD800 && texte[i] <= 0xDBFF && i + 1 < texte.size() &&
                       texte[i + 1] >= 0xDC00 && texte[i + 1] <= 0xDFFF;
    return texte.substr(i, paire ? 2 : 1);
  }
  return std::nullopt;
}

std::u16string entreguillemets(const std::u16string& texte) {
  return u"\u00AB\u00A0" + texte + u"\u00A0\u00BB";
}

std::optional<std::string> répertoirecourant() {
  std::error_code erreur;
  const fs::path chemin = fs::current_path(erreur);
  // A directory the system cannot name is still reachable as "."; nothing is kept for a name
  // cp1252 cannot hold.
  if (erreur)
    return ".";
  return depuisdisque(chemin);
}

void parcourirdossier(
    const std::string& dossier,
    const std::function<bool(const std::string& nom, const fs::directory_entry&)>& visiter) {
  std::error_code erreur;
  // A folder that cannot be opened, or an error on the way, ends the loop without a word to the
  // caller.
  for (fs::directory_iterator it(disque(dossier.empty() ? "." : dossier), erreur), fin;
       !erreur && it != fin; it.increment(erreur))
    if (const std::optional<std::string> nom = depuisdisque(it->path().filename()))
      if (!visiter(*nom, *it))
        return;
}

} // namespace abaquix
