/*
 * Prints the lines it is given, in the order they come, as a table on a single page. The heading,
 * the criterion and the sort are written first; then the row height and font size are worked out
 * from the number of lines, and the rows are drawn downwards from y. The sort arguments are only
 * printed: the caller must have sorted the lines already.
 */
#include "admin/week_printing_qt.h"

#include <algorithm>

#include "admin/class_page_qt.h"
#include "files/cp1252_qt.h"
#include "widgets/palette.h"
#include "widgets/printing_qt.h"

namespace abaquix {

namespace {

constexpr double haut = 0;
constexpr double hautligne = 270;
// Where each column ends, as a share of the page's width after the names; the names' own width.
constexpr double largeurnoms = 0.34;
// Shares must increase, and the last one, 1.0, puts the final column against the right edge.
constexpr double finscolonnes[colonnessemaine - 1] = {0.1, 0.22, 0.36, 0.5, 0.68, 1.0};

} // namespace

bool imprimersemaine(QWidget* parent, const Session& s, const std::vector<LigneSemaine>& lignes,
                     const Période& période, const std::string& groupetexte, ColonneSemaine colonne,
                     bool croissant) {
  Impression t(parent, s.titre, nomdocumentgroupe(QStringLiteral("semaine"), groupetexte));
  // Nothing is drawn unless the print job has started; the caller gets false.
  if (!t.commencer())
    return false;
  const double page = t.largeurpage() - 100;
  entêtegroupe(t, 0, haut, 100, groupetexte);
  t.police(polices::arial, 14, true);
  t.texte(0, haut + 400,
          QStringLiteral("Travail du groupe %1 %2")
              .arg(versQString(groupetexte), versQString(textepériode(période))));
  t.police(polices::arial, 10);
  t.texte(0, haut + 850,
          QStringLiteral("Critère de réussite\u00a0: %1     Classement\u00a0: %2, %3")
              .arg(versQString(textecritère(s.critère)))
              .arg(versQString(colonnessemainetitres[static_cast<int>(colonne)]).toLower())
              .arg(croissant ? QStringLiteral("croissant") : QStringLiteral("décroissant")));

  const double noms = page * largeurnoms;
  // Right edge of column k, from 1: on a page 10000 wide the names take 3400, so column 1 ends at
  // 3400 + 6600 × 0.1 = 4060 and column 6 at 10000.
  const auto fin = [&](int k) { return noms + (page - noms) * finscolonnes[k - 1]; };
  double y = haut + 1400;
  // All the group on the one page, however many they are.
  const double hauteur =
      std::min(hautligne, (t.hauteurpage() - y - 400) / std::max<double>(1, lignes.size()));
  // The font shrinks with the rows: the full 270 gives 9 points. With a page height of 15000, 60
  // pupils get 13200 / 60 = 220 each and 7.3 points. An empty group counts as one line, which
  // avoids dividing by zero.
  const double points = std::min(9.0, hauteur / 30);
  t.police(polices::arial, points, true);
  t.texte(0, y, versQString(colonnessemainetitres[0]));
  for (int k = 1; k < colonnessemaine; ++k) {
    const QString titre = versQString(colonnessemainetitres[k]);
    // Figures and their titles are aligned on the right, 60 short of the column's edge.
    t.texte(fin(k) - t.largeur(titre) - 60, y, titre);
  }
  y += 300;
  t.ligne(0, y - 40, page, y - 40);
  t.police(polices::arial, points);
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const std::vector<std::string> textes = textessemaine(lignes[i]);
    QString nom = versQString(textes[0]);
    // A name too wide loses its last letters until it fits, but keeps at least one.
    while (nom.size() > 1 && t.largeur(nom) > noms - 100)
      nom.chop(1);
    t.texte(0, y, nom);
    for (int k = 1; k < colonnessemaine; ++k) {
      const QString texte = versQString(textes[static_cast<std::size_t>(k)]);
      t.texte(fin(k) - t.largeur(texte) - 60, y, texte);
    }
    y += hauteur;
    // A rule under every fifth row helps the eye follow a line across.
    if (i % 5 == 4)
      t.ligne(0, y - 30, page, y - 30);
  }
  return t.terminer();
}

} // namespace abaquix
