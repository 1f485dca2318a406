/*
 * Builds the mastery page of a group, draws it, answers for the cell under a point and prints it.
 * pagemaîtrise reads the student files once; the other routines work from the PageMaîtrise it
 * returns and do not go back to the files. Positions are not stored: disposer works them out again
 * from the zone and the number of rows. Drawing and tooltip therefore agree only when they are
 * given the same zone and the same page.
 */
#include "admin/group_mastery_drawing_qt.h"

#include <algorithm>

#include "admin/class_page_qt.h"
#include "files/cp1252_qt.h"
#include "pupil/mastery_drawing_qt.h"
#include "widgets/palette.h"
#include "widgets/printing_qt.h"

namespace abaquix {

namespace {

struct Disposition {
  QRectF titre, légende;
  double haut = 0; // of the table's headings
  double gauchenoms = 0, largeurnoms = 0;
  double débutcases = 0, largeurcase = 0;
  double hauteurentête = 0, hauteurligne = 0;
  // Two heading rows come before the pupils: the operations, then the table numbers.
  double premièreligne() const { return haut + 2 * hauteurentête; }
  QRectF cellule(std::size_t ligne, std::size_t table) const {
    return {débutcases + static_cast<double>(table) * largeurcase,
            premièreligne() + static_cast<double>(ligne) * hauteurligne, largeurcase, hauteurligne};
  }
};

// Divides the zone from top to bottom. With a height of 10000 the band is capped at 320: title
// 320, legend 272, gap 96, two heading rows of 256, so the first pupil starts 1200 below the top.
// The 8800 left give 30 pupils rows of about 293, while 20 pupils get 320 and not 440.
Disposition disposer(const QRectF& zone, std::size_t lignes) {
  Disposition d;
  const double bande = std::min(320.0, zone.height() * 0.06);
  d.titre = QRectF(zone.left(), zone.top(), zone.width(), bande);
  d.légende = QRectF(zone.left(), zone.top() + bande, zone.width(), bande * 0.85);
  d.haut = d.légende.bottom() + bande * 0.3;
  d.hauteurentête = bande * 0.8;
  d.gauchenoms = zone.left();
  d.largeurnoms = zone.width() * 0.2;
  d.débutcases = zone.left() + d.largeurnoms;
  d.largeurcase = (zone.width() - d.largeurnoms) / static_cast<double>(tablesmaîtrisées().size());
  const double reste = zone.bottom() - d.premièreligne();
  // The cap stops a small group from getting stretched rows, and counting at least one row avoids
  // a division by zero for an empty group.
  d.hauteurligne = std::min(bande, reste / static_cast<double>(std::max<std::size_t>(lignes, 1)));
  return d;
}

// A table's cell: never asked, all known, or the share known as a figure over a gauge.
void dessinerpart(Toile& t, const QRectF& r, const PartTable& part) {
  const ÉtatFait état = part.état();
  // Only a table in progress has a figure and a gauge; the other states are drawn by the same
  // dessinercase as a single fact.
  if (état != ÉtatFait::encours) {
    dessinercase(t, r, état);
    return;
  }
  t.rectangle(r, fondétat(état), couleurs::grisfoncé, traitfin);
  const QRectF jauge(r.left() + r.width() * 0.12, r.top() + r.height() * 0.68, r.width() * 0.76,
                     r.height() * 0.2);
  t.rectangle(jauge, Qt::white, couleurs::grisfoncé, traitfin / 2);
  // The width comes first in the product, so the calculation is in floating point: 3 facts known
  // out of 8 fill 37.5 % of the gauge, where 3 / 8 in integers would give 0.
  t.rectangle(
      QRectF(jauge.left(), jauge.top(), jauge.width() * part.sus / part.faits, jauge.height()),
      couleurs::bleuprofond);
  // The figure stays in the upper 68 % of the cell, where the gauge begins. Its size is limited by
  // the width as well as the height, for narrow columns.
  t.police(polices::arial, pointspour(std::min(r.height() * 0.65, r.width() * 0.55), 0.9, 8));
  t.texte(QRectF(r.left(), r.top(), r.width(), r.height() * 0.68), Qt::AlignCenter,
          QString::number(part.pourcentage()));
}

// The samples go through dessinerpart like the real cells, so a change of look there reaches the
// legend too.
void dessinerlégende(Toile& t, const QRectF& zone) {
  const double h = zone.height();
  t.police(polices::arial, pointspour(h, 0.6, 8));
  PartTable moitié{4, 6, 8};
  const struct {
    PartTable part;
    QString texte;
  } entrées[] = {{PartTable{0, 0, 8}, QStringLiteral("Aucun fait de la table posé")},
                 {moitié, QStringLiteral("En cours : part des faits sus, en %")},
                 {PartTable{8, 8, 8}, QStringLiteral("Tous les faits sus")}};
  double x = zone.left();
  for (const auto& e : entrées) {
    dessinerpart(t, QRectF(x, zone.top() + h * 0.05, h * 1.2, h * 0.9), e.part);
    // dessinerpart may have changed the canvas font for its figure. It is set again before the
    // caption is measured and drawn, otherwise the width and the next position would be wrong.
    t.police(polices::arial, pointspour(h, 0.6, 8));
    x += h * 1.5;
    t.texte(QRectF(x, zone.top(), t.largeur(e.texte) + h, h), Qt::AlignLeft | Qt::AlignVCenter,
            e.texte);
    // The caption's box ends one height after its measured text and the next sample starts 1.2
    // heights after it, so the entries do not overlap.
    x += t.largeur(e.texte) + h * 1.2;
  }
}

// Draws the headings and the thick separators between operations, which run down to the last row;
// without pupils they stop under the headings.
void dessinerentêtes(Toile& t, const Disposition& d, std::size_t lignes) {
  const std::vector<TableFaits>& tables = tablesmaîtrisées();
  const double bas = d.premièreligne() + static_cast<double>(lignes) * d.hauteurligne;
  t.police(polices::arial, pointspour(d.hauteurentête, 0.62, 8), true);
  for (std::size_t k = 0; k < tables.size();) {
    std::size_t fin = k;
    // Gathers neighbouring tables of the same operation under one title. Tables of one operation
    // must follow each other in tablesmaîtrisées(), or its title would appear twice. The first
    // comparison is of a table with itself, so fin always passes k and the outer loop advances.
    while (fin < tables.size() && tables[fin].opération == tables[k].opération)
      ++fin;
    const QRectF titre(d.débutcases + static_cast<double>(k) * d.largeurcase, d.haut,
                       static_cast<double>(fin - k) * d.largeurcase, d.hauteurentête);
    t.texte(titre, Qt::AlignCenter,
            t.réduit(versQString(titrecourt(tables[k].opération)), titre.width()));
    t.ligne(QPointF(titre.left(), d.haut), QPointF(titre.left(), bas), Qt::black, traitfin * 2);
    k = fin;
  }
  // The loop draws only the left edge of each operation; this line closes the last one on the
  // right.
  t.ligne(QPointF(d.débutcases + static_cast<double>(tables.size()) * d.largeurcase, d.haut),
          QPointF(d.débutcases + static_cast<double>(tables.size()) * d.largeurcase, bas),
          Qt::black, traitfin * 2);
  t.police(polices::arial, pointspour(d.hauteurentête, 0.6, 8));
  for (std::size_t k = 0; k < tables.size(); ++k)
    t.texte(QRectF(d.débutcases + static_cast<double>(k) * d.largeurcase, d.haut + d.hauteurentête,
                   d.largeurcase, d.hauteurentête),
            Qt::AlignCenter, QString::number(tables[k].nombre));
  t.police(polices::arial, pointspour(d.hauteurentête, 0.62, 8), true);
  t.texte(QRectF(d.gauchenoms, d.haut + d.hauteurentête, d.largeurnoms, d.hauteurentête),
          Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Élève"));
}

} // namespace

PageMaîtrise pagemaîtrise(const std::vector<InscriptionListe>& inscriptions,
                          const std::string& groupetexte) {
  PageMaîtrise page;
  page.titre = QStringLiteral("Maîtrise des tables du groupe ") + versQString(groupetexte);
  for (const InscriptionListe& i : inscriptions) {
    const InscriptionLue lue = lireinscription(i.fichier);
    // An unreadable file still gives a row, so the pupil does not vanish from the page. Its empty
    // parts leave the tooltip nothing to find on that row.
    page.lignes.push_back(
        {versQString(i.nom), lue.lue,
         lue.lue ? partsdestables(lue.maîtrisetables) : std::vector<PartTable>{}});
  }
  return page;
}

void dessinerpagemaîtrise(Toile& t, const QRectF& zone, const PageMaîtrise& page) {
  const Disposition d = disposer(zone, page.lignes.size());
  t.police(polices::arial, pointspour(d.titre.height(), 0.62, 12), true);
  t.texte(d.titre, Qt::AlignLeft | Qt::AlignVCenter, page.titre);
  dessinerlégende(t, d.légende);
  dessinerentêtes(t, d, page.lignes.size());
  for (std::size_t l = 0; l < page.lignes.size(); ++l) {
    const LigneMaîtrise& ligne = page.lignes[l];
    // The name stops a fifth of a column before the first cell, to keep a gap.
    const QRectF nom(d.gauchenoms, d.premièreligne() + static_cast<double>(l) * d.hauteurligne,
                     d.largeurnoms - d.largeurcase * 0.2, d.hauteurligne);
    // Set again for each row, because the cells of the row before may have left another font.
    t.police(polices::arial, pointspour(d.hauteurligne, 0.6, 9));
    t.texte(nom, Qt::AlignLeft | Qt::AlignVCenter, t.réduit(ligne.nom, nom.width()));
    if (!ligne.lue) {
      t.texte(QRectF(d.débutcases, nom.top(), d.largeurcase * 10, nom.height()),
              Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("  fichier abîmé"),
              couleurs::rougefoncé);
      continue;
    }
    // The margin follows the smaller side: a cell of 300 by 200 is drawn 12 inside each edge.
    const double marge = std::min(d.largeurcase, d.hauteurligne) * 0.06;
    for (std::size_t k = 0; k < ligne.parts.size(); ++k)
      dessinerpart(t, d.cellule(l, k).adjusted(marge, marge, -marge, -marge), ligne.parts[k]);
  }
}

// Tests the full cells, without the margin used in drawing, so there is no dead strip between two
// cells. A point on a shared edge belongs to the first cell met, the upper or left one.
QString bullemaîtrise(const QRectF& zone, const PageMaîtrise& page, QPointF point) {
  const Disposition d = disposer(zone, page.lignes.size());
  const std::vector<TableFaits>& tables = tablesmaîtrisées();
  for (std::size_t l = 0; l < page.lignes.size(); ++l)
    for (std::size_t k = 0; k < page.lignes[l].parts.size(); ++k)
      if (d.cellule(l, k).contains(point)) {
        const PartTable& p = page.lignes[l].parts[k];
        // The first arg call fills %1 and %2 together, the next ones %3, %4 and %5 in turn. %4
        // stands twice so that both words agree: "1 fait su sur 8", "3 faits sus sur 8".
        return QStringLiteral("%1, %2\u00a0: %3 fait%4 su%4 sur %5")
            .arg(page.lignes[l].nom,
                 versQString(nomdelatable(tables[k].opération, tables[k].nombre)))
            .arg(p.sus)
            .arg(p.sus > 1 ? QStringLiteral("s") : QString())
            .arg(p.faits);
      }
  return {};
}

bool imprimerpagemaîtrise(QWidget* parent, const Session& s, const PageMaîtrise& page,
                          const std::string& groupetexte) {
  Impression travail(parent, s.titre, nomdocumentgroupe(QStringLiteral("tables"), groupetexte));
  if (!travail.commencer())
    return false;
  entêtegroupe(travail, 0, 0, 100, groupetexte);
  Toile toile = travail.toile();
  // The top 400 units are left to the group's heading, and the page is laid out in the height that
  // remains.
  dessinerpagemaîtrise(toile, QRectF(0, 400, travail.largeurpage(), travail.hauteurpage() - 400),
                       page);
  return travail.terminer();
}

} // namespace abaquix
