/*
 * Parses the UTF-8 sources into rows of cp1252 text and checked numbers. The three table readers
 * share one path: pourchaqueligne hands them numbered lines, champs splits at tabs where there are
 * columns, and versoctets converts each text. Cutting before converting is sound because tab, line
 * feed and "#" are single bytes that never occur inside a longer UTF-8 sequence. Any bad line
 * throws Erreursource with its file and line number.
 */
#include "tools/content_source.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <type_traits>
#include <utility>

#include "files/cp1252.h"
#include "files/file_io.h"
#include "files/lessons.h"

namespace abaquix::contenu {

namespace {

// A group of facts opens with this; other "#" lines are comments.
constexpr std::string_view titregroupe = "## ";

// The code point of the UTF-8 sequence at `i`, which moves past it; nothing for a broken one.
std::optional<char32_t> pointdecode(std::string_view texte, std::size_t& i) {
  const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(texte[k]); };
  const unsigned char tête = octet(i);
  std::size_t suite = 0;
  if (tête >= 0xF0)
    suite = 3;
  else if (tête >= 0xE0)
    suite = 2;
  else if (tête >= 0xC0)
    suite = 1;
  else if (tête >= 0x80)
    return std::nullopt;
  // The sequence's last byte is at i + suite, so a sequence cut off by the end of the text is
  // refused before it is read.
  if (i + suite >= texte.size())
    return std::nullopt;
  // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes.
  // For "é" (C3 A9), C3 gives 3, then 3 << 6 | 0x29 gives 0xE9.
  char32_t code = suite == 0 ? tête : tête & (0x3F >> suite);
  for (std::size_t k = 1; k <= suite; ++k) {
    if ((octet(i + k) & 0xC0) != 0x80)
      return std::nullopt;
    code = (code << 6) | (octet(i + k) & 0x3F);
  }
  // Reached only on success; a broken sequence leaves i in place, so a caller must stop there or
  // loop forever.
  i += suite + 1;
  return code;
}

// Empty fields are kept, so a column count stays reliable: two tabs in a row give an empty piece
// between them. The pieces are views into the line's text.
std::vector<std::string_view> champs(std::string_view ligne) {
  std::vector<std::string_view> morceaux;
  for (;;) {
    const std::size_t tab = ligne.find('\t');
    morceaux.push_back(ligne.substr(0, tab));
    if (tab == std::string_view::npos)
      return morceaux;
    ligne.remove_prefix(tab + 1);
  }
}

// The lines that carry content: comments ("#") and blank lines are for the reader only.
template <typename F> void pourchaqueligne(std::string_view texte, F&& faire) {
  int numéro = 0;
  while (!texte.empty()) {
    const std::size_t fin = texte.find('\n');
    std::string_view ligne = texte.substr(0, fin);
    texte = fin == std::string_view::npos ? std::string_view() : texte.substr(fin + 1);
    // Blank lines and comments count too, so the number matches what an editor shows.
    ++numéro;
    if (!ligne.empty() && ligne.back() == '\r')
      ligne.remove_suffix(1);
    if (ligne.find_first_not_of(' ') == std::string_view::npos)
      continue;
    // Lines with "#" are passed on, and each reader sorts them out, because lirefaits finds its
    // group titles among them. The line is never empty, so readers may call front().
    faire(ligne, numéro);
  }
}

std::string endroit(std::string_view source, int ligne) {
  return std::string(source) + ", line " + std::to_string(ligne);
}

long nombre(std::string_view champ, const std::string& où) {
  long valeur = 0;
  const auto [fin, erreur] = std::from_chars(champ.data(), champ.data() + champ.size(), valeur);
  // The whole field must be digits: an empty field, "12 " and a value too large for long are
  // refused, and "-3" is parsed but fails the sign test.
  if (erreur != std::errc() || fin != champ.data() + champ.size() || valeur < 0)
    throw Erreursource(où + ": not a number: \"" + std::string(champ) + "\"");
  return valeur;
}

} // namespace

std::string versoctets(std::string_view utf8, std::string_view où) {
  std::string octets;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::optional<char32_t> code = pointdecode(utf8, i);
    // The range test comes before the cast, which would otherwise cut a larger code point down to
    // some other character.
    const std::optional<unsigned char> octet =
        code && *code <= 0xFFFF ? octetde(static_cast<char16_t>(*code)) : std::nullopt;
    if (!octet)
      throw Erreursource(std::string(où) + ": a character outside code page 1252");
    octets.push_back(static_cast<char>(*octet));
  }
  return octets;
}

std::vector<Ligneleçon> lireleçons(std::string_view texte) {
  std::vector<Ligneleçon> lignes;
  bool entête = true;
  pourchaqueligne(texte, [&](std::string_view ligne, int numéro) {
    if (ligne.front() == '#')
      return;
    // True once only: the first line that is not a comment is dropped as the heading.
    if (std::exchange(entête, false))
      return; // the column names
    const std::string où = endroit("lessons.tsv", numéro);
    const std::vector<std::string_view> c = champs(ligne);
    // Number, symbol, eleven record fields and description: 1 + 1 + 11 + 1.
    if (c.size() != 14)
      throw Erreursource(où + ": 14 columns expected");
    Ligneleçon l;
    l.numéro = nombre(c[0], où);
    l.symbole = versoctets(c[1], où);
    std::size_t colonne = 2;
    // The columns must stand in the order in which chaquechamp visits the fields, since colonne
    // just counts up from 2.
    chaquechamp(l.fiche, [&](auto& champ, std::size_t, std::size_t largeur, const char* nom) {
      const long valeur = nombre(c[colonne++], où);
      const std::string chiffres = std::to_string(valeur);
      // Measures the number rewritten without leading zeros: "007" needs one byte, while 100 is
      // refused in a field of two.
      if (chiffres.size() > largeur)
        throw Erreursource(où + ": " + nom + " " + chiffres + " does not fit in " +
                           std::to_string(largeur) + " bytes");
      champ = static_cast<std::remove_reference_t<decltype(champ)>>(valeur);
    });
    l.description = versoctets(c[13], où);
    lignes.push_back(std::move(l));
  });
  std::sort(lignes.begin(), lignes.end(),
            [](const Ligneleçon& a, const Ligneleçon& b) { return a.numéro < b.numéro; });
  return lignes;
}

std::vector<Groupefaits> lirefaits(std::string_view texte) {
  std::vector<Groupefaits> groupes;
  pourchaqueligne(texte, [&](std::string_view ligne, int numéro) {
    const std::string où = endroit("facts.txt", numéro);
    // Tested before the comment rule, as a title also starts with "#". Without the space after
    // "##", the line is a comment.
    if (ligne.starts_with(titregroupe)) {
      groupes.push_back({versoctets(ligne.substr(titregroupe.size()), où), {}});
      return;
    }
    if (ligne.front() == '#')
      return;
    if (groupes.empty())
      throw Erreursource(où + ": a fact before any \"## \" group title");
    groupes.back().faits.push_back(versoctets(ligne, où));
  });
  return groupes;
}

std::vector<Séquencesource> lireséquencessource(std::string_view texte) {
  std::vector<Séquencesource> séquences;
  pourchaqueligne(texte, [&](std::string_view ligne, int numéro) {
    if (ligne.front() == '#')
      return;
    const std::string où = endroit("sequences.txt", numéro);
    const std::vector<std::string_view> c = champs(ligne);
    if (c.size() != 2)
      throw Erreursource(où + ": a title, a tab, a lesson list expected");
    séquences.push_back({versoctets(c[0], où), versoctets(c[1], où)});
  });
  return séquences;
}

// The text is returned still in UTF-8. The guide is then converted in one piece, so its errors
// name the file but no line.
std::string lire(const std::string& chemin) {
  std::optional<std::string> contenu = lirefichier(chemin);
  if (!contenu)
    throw Erreursource(chemin + ": missing");
  return *contenu;
}

} // namespace abaquix::contenu
