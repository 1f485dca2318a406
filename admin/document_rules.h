#pragma once
// The guide and annexes viewer: which file each option shows, and how a document is laid out on
// printed pages (word wrapping, "_" page breaks, tab stops, page numbers from page 2).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/session.h"

// moc cannot read accented names, and Qt files see this header: none of it is moc's.
#ifndef Q_MOC_RUN
namespace abaquix {

inline constexpr int nombredocuments = 2; // the guide, the annexes

// Path of document `k` (0 the guide abaquix.txt, 1 the annexes annexes.txt).
std::string chemindocument(const Session& s, int k);
// The whole file of document `k`, or nothing after saying it is missing.
std::optional<std::string> liredocument(Session& s, int k);

// The printer's font size for the text box's font: 11 for Arial (or its metric-compatible
// stand-in), 12 otherwise.
double taillepoliceimpression(std::string_view famille);

// Page geometry, in twips of the printable area.
inline constexpr double margegauche = 1500;
inline constexpr double premièreligne = 900;
inline constexpr double hauteurligneimprimée = 240;
inline constexpr double margeslatérales = 3000; // the two side margins
inline constexpr double basnuméro = 1300;       // page number, from the bottom
inline constexpr double basdepage = 1700;       // no line starts below this, from the bottom
inline constexpr double pastabulation = 1200;

// A piece of a printed line, at its place.
struct Morceau {
  double x, y;
  std::string texte;
  bool operator==(const Morceau&) const = default;
};
struct PageImprimée {
  std::vector<Morceau> morceaux; // the lines, cut at their tabs, and the page number
};
// Width in twips of a piece of text without tab in the printer's font.
using Mesure = std::function<double(std::string_view)>;

// `texte` (lines ending with CR LF or LF) laid out on pages of `largeur` x `hauteur` twips.
std::vector<PageImprimée> mettreenpages(std::string_view texte, double largeur, double hauteur,
                                        const Mesure& mesure);

// "Quitter": back to the identification screen.
void quitterdocument(Session& s);

} // namespace abaquix
#endif
