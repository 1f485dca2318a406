/*
 * Finds and reads the two documents of the viewer and lays a text out on printed pages without
 * drawing anything. The text is taken line by line: a page-break line closes the page, any other
 * is first wrapped to the text width, then its printed lines are stacked on the current page.
 * Widths come from the caller's measuring function, so the result fits the font it measures with.
 * The pieces come out with their positions, ready to be printed in order.
 */
#include "admin/document_rules.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "files/file_io.h"
#include "session/management.h"

namespace abaquix {

namespace {

constexpr const char* fichiers[nombredocuments] = {"abaquix.txt", "annexes.txt"};

// Where the print position ends after `ligne` printed from 0: tabs move it to the next stop.
double avancée(std::string_view ligne, const Mesure& mesure) {
  // A tab always moves forward: from 500 the next stop is 1200, and from exactly 1200 it is 2400.
  double x = 0;
  for (std::size_t début = 0;;) {
    const std::size_t tab = ligne.find('\t', début);
    x += mesure(ligne.substr(début, tab - début));
    if (tab == std::string_view::npos)
      return x;
    x = (std::floor(x / pastabulation) + 1) * pastabulation;
    début = tab + 1;
  }
}

// Only the first character after the spaces counts; whatever follows the '_' is not printed.
bool sautdepage(std::string_view ligne) {
  const std::size_t premier = ligne.find_first_not_of(' ');
  return premier != std::string_view::npos && ligne[premier] == '_';
}

// One line of the text cut into printed lines no wider than `largeur`: words are added while
// the line stays narrower; a word wider than a whole line goes on lines of its own, cut between
// characters. The first printed line keeps the text's leading spaces and the spaces between
// words are kept as they are; a line made by wrapping starts with its word.
class Enveloppe {
public:
  // `mesure` is held by reference and must outlive the object.
  Enveloppe(double largeur, const Mesure& mesure) : largeur(largeur), mesure(mesure) {}

  // Serves for one line of text, as the result is moved out at the end. Spaces after the last word
  // are dropped.
  std::vector<std::string> couper(std::string_view ligne) {
    std::size_t i = ligne.find_first_not_of(' ');
    // A blank line still gives one printed line, so it keeps its height on the page.
    if (i == std::string_view::npos)
      return {std::string(ligne)};
    courante = std::string(ligne.substr(0, i));
    bool sansmot = true;
    std::size_t findernier = i;
    while (i != std::string_view::npos) {
      const std::size_t fin = std::min(ligne.find(' ', i), ligne.size());
      const std::string mot(ligne.substr(i, fin - i));
      const std::string essai =
          courante +
          (sansmot ? std::string() : std::string(ligne.substr(findernier, i - findernier))) + mot;
      if (tient(essai)) {
        courante = essai;
      } else {
        // While no word is placed, `courante` holds only the indentation; it is dropped rather
        // than printed as a blank line.
        if (!sansmot)
          lignes.push_back(std::move(courante));
        courante.clear();
        placer(mot);
      }
      sansmot = false;
      findernier = fin;
      i = ligne.find_first_not_of(' ', fin);
    }
    lignes.push_back(std::move(courante));
    return std::move(lignes);
  }

private:
  double largeur;
  const Mesure& mesure;
  std::vector<std::string> lignes;
  std::string courante;

  // Strictly narrower: a line of exactly `largeur` is wrapped.
  bool tient(const std::string& essai) const { return avancée(essai, mesure) < largeur; }

  // A word at the start of a line, cut between characters where it does not fit.
  void placer(const std::string& mot) {
    for (const char c : mot) {
      // An empty line takes its first character whatever the width, so no empty piece is made. The
      // end of the word stays in `courante`, where the next word may join it.
      if (!courante.empty() && !tient(courante + c))
        lignes.push_back(std::exchange(courante, std::string()));
      courante += c;
    }
  }
};

// Stacks printed lines on pages. The constructor opens the first page, so pages.back() is valid
// until `terminer` moves the pages out.
class Mise {
public:
  Mise(double largeur, double hauteur, const Mesure& mesure)
      : largeur(largeur), hauteur(hauteur), mesure(mesure) {
    commencerpage();
  }

  void ligne(const std::string& texte) {
    const bool vide = texte.find_first_not_of(' ') == std::string::npos;
    const double plein = hauteur - basdepage;
    // A blank line breaks the page three lines early, so that a paragraph does not begin at the
    // very foot. With a height of 15000, text may start down to 13300 but a blank line only down
    // to 12580.
    if (y > plein || (vide && y > plein - 3 * hauteurligneimprimée))
      finirpage();
    // Blank lines are dropped at the top of a page, except on the first. The equality is exact
    // because `y` was set to this very constant.
    if (vide && y == premièreligne && pages.size() > 1)
      return;
    imprimer(texte);
    y += hauteurligneimprimée;
  }
  void finirpage() {
    // Must come before the new page is added, as the number is the count of pages so far.
    numéroter();
    commencerpage();
  }
  std::vector<PageImprimée> terminer() {
    numéroter();
    return std::move(pages);
  }

private:
  double largeur, hauteur;
  const Mesure& mesure;
  std::vector<PageImprimée> pages;
  double y = premièreligne;

  void commencerpage() {
    pages.emplace_back();
    y = premièreligne;
  }
  void numéroter() {
    if (pages.size() >= 2)
      pages.back().morceaux.push_back(
          {largeur / 2 - 100, hauteur - basnuméro, " " + std::to_string(pages.size())});
  }
  // Moves over tabs exactly as `avancée` does; the two must stay alike, or lines would print wider
  // than they were measured. Stops count from the left margin.
  void imprimer(std::string_view texte) {
    double x = 0;
    for (std::size_t début = 0;;) {
      const std::size_t tab = texte.find('\t', début);
      const std::string_view morceau = texte.substr(début, tab - début);
      if (!morceau.empty())
        pages.back().morceaux.push_back({margegauche + x, y, std::string(morceau)});
      x += mesure(morceau);
      if (tab == std::string_view::npos)
        return;
      x = (std::floor(x / pastabulation) + 1) * pastabulation;
      début = tab + 1;
    }
  }
};

} // namespace

std::string chemindocument(const Session& s, int k) {
  return trouverfichier(s.dossierprogramme, fichiers[k == 1 ? 1 : 0]);
}

std::optional<std::string> liredocument(Session& s, int k) {
  const std::string chemin = chemindocument(s, k);
  if (auto contenu = lirefichier(chemin))
    return contenu;
  // The text is in code page 1252. The literal is split after \xE9 because the letters "fec" that
  // follow would be read as more hexadecimal digits.
  s.écrans->message("Le fichier \xAB\xA0" + chemin +
                        "\xA0\xBB est absent ou d\xE9"
                        "fectueux.",
                    s.titre, Icône::aucune, Boutons::ok);
  return std::nullopt;
}

double taillepoliceimpression(std::string_view famille) {
  return famille == "Arial" || famille == "Liberation Sans" || famille == "Arimo" ? 11 : 12;
}

std::vector<PageImprimée> mettreenpages(std::string_view texte, double largeur, double hauteur,
                                        const Mesure& mesure) {
  Mise mise(largeur, hauteur, mesure);
  const double largeurtexte = largeur - margeslatérales;
  // A line break at the very end adds no blank line, and an empty text gives one empty page.
  for (std::size_t début = 0; début < texte.size();) {
    std::size_t fin = texte.find('\n', début);
    fin = fin == std::string_view::npos ? texte.size() : fin;
    std::string_view ligne = texte.substr(début, fin - début);
    // The CR goes before wrapping, or it would be measured and printed with the last word.
    if (ligne.ends_with('\r'))
      ligne.remove_suffix(1);
    début = fin + 1;
    if (sautdepage(ligne)) {
      mise.finirpage();
      continue;
    }
    for (const std::string& imprimée : Enveloppe(largeurtexte, mesure).couper(ligne))
      mise.ligne(imprimée);
  }
  return mise.terminer();
}

void quitterdocument(Session& s) {
  retourcarte(s, Écran::guide);
}

} // namespace abaquix
