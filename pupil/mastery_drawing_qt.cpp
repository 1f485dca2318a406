/*
 * Draws a pupil's page: the mastery grid on top and the weekly progress chart below, worded for
 * the pupil or for the adult according to élève. imageélève gathers the data once, and
 * dessinerimageélève then works from that image alone. disposer cuts the zone into bands and
 * disposergrille places each cell; casesous calls the same two functions, so a point is matched
 * with the cell drawn there provided the zone and the image are the same. Positions and sizes are
 * derived from the zone, which lets one layout serve different surfaces.
 */
#include "pupil/mastery_drawing_qt.h"

#include <algorithm>
#include <cmath>

#include "files/cp1252_qt.h"
#include "widgets/palette.h"

namespace abaquix {

namespace {

QColor encre() {
  return {0x30, 0x30, 0x30};
}

// ---- Where everything goes ---------------------------------------------------------------------

struct Disposition {
  QRectF titregrille, légende, grille, titreprogrès, progrès;
};

// Stacks the bands from top to bottom. For a zone 10000 high the title is capped at 320, the
// legend takes 272, the grid 5200, the gap 128 and the second title 320, which leaves 3760 for the
// chart.
Disposition disposer(const QRectF& zone) {
  const double titre = std::min(320.0, zone.height() * 0.055);
  Disposition d;
  double y = zone.top();
  // Each call moves y down, so the order of the calls is the order on the page; a call whose
  // result is dropped is a blank gap.
  const auto bande = [&](double hauteur) {
    const QRectF r(zone.left(), y, zone.width(), hauteur);
    y += hauteur;
    return r;
  };
  d.titregrille = bande(titre);
  d.légende = bande(titre * 0.85);
  d.grille = bande(zone.height() * 0.52);
  bande(titre * 0.4);
  d.titreprogrès = bande(titre);
  d.progrès = QRectF(zone.left(), y, zone.width(), zone.bottom() - y);
  return d;
}

struct CaseDisposée {
  QRectF r;
  // Points into the grid given to disposergrille, which must outlive this layout and stay
  // unmodified.
  const CaseGrille* c;
};

struct Repère {
  QRectF r;
  int valeur;
};

struct BlocDisposé {
  QRectF titre;
  QString texte;
  std::vector<Repère> colonnes, lignes;
  std::vector<CaseDisposée> cases;
  double hauteurligne = 0;
};

// Two rows of three blocks in the annex's order; each block its title, the values of its columns,
// then one row per table.
std::vector<BlocDisposé> disposergrille(const QRectF& zone, const std::vector<BlocGrille>& grille) {
  constexpr int parrangée = 3;
  // Rounds up: six blocks make two rows, seven would make three, and an empty grid makes none.
  const int rangées = (static_cast<int>(grille.size()) + parrangée - 1) / parrangée;
  std::vector<int> lignesparrangée(static_cast<std::size_t>(rangées), 0);
  std::size_t colonnesmax = 1;
  for (std::size_t b = 0; b < grille.size(); ++b) {
    int& n = lignesparrangée[b / parrangée];
    n = std::max(n, static_cast<int>(grille[b].tables.size()));
    colonnesmax = std::max(colonnesmax, grille[b].colonnes.size());
  }
  // The height is counted in lines: each row of blocks needs its tallest block's tables plus two
  // for the title and the column values, with half a line between rows. With 5 tables at most
  // above and 8 below, that is 0.5 + 7 + 10 = 17.5 lines. An empty grid gives -0.5, which the test
  // below turns into a zero height instead of a negative one.
  double unités = 0.5 * (rangées - 1);
  for (const int n : lignesparrangée)
    unités += n + 2;
  const double h = unités > 0 ? zone.height() / unités : 0;
  const double écart = zone.width() * 0.03;
  const double largeurbloc = (zone.width() - écart * (parrangée - 1)) / parrangée;
  // One cell width serves the six blocks, set by the one with most columns. The 1.3 reserves at
  // least that many cell widths for the table numbers on the left, and the limit of 2.4 line
  // heights stops cells from stretching on a wide zone.
  const double l = std::min(largeurbloc / (static_cast<double>(colonnesmax) + 1.3), h * 2.4);
  const double étiquette = largeurbloc - l * static_cast<double>(colonnesmax);

  std::vector<BlocDisposé> blocs;
  double haut = zone.top();
  for (std::size_t b = 0; b < grille.size(); ++b) {
    const std::size_t rangée = b / parrangée;
    // Moves down past the row just finished: its tables, the two heading lines and the half-line
    // gap, the same amounts as counted in unités.
    if (b > 0 && b % parrangée == 0)
      haut += (lignesparrangée[rangée - 1] + 2.5) * h;
    const BlocGrille& bloc = grille[b];
    const double gauche = zone.left() + static_cast<double>(b % parrangée) * (largeurbloc + écart);
    BlocDisposé d;
    d.hauteurligne = h;
    d.titre = QRectF(gauche, haut, largeurbloc, h);
    d.texte = versQString(bloc.titre);
    const double débutcases = gauche + étiquette;
    for (std::size_t k = 0; k < bloc.colonnes.size(); ++k)
      d.colonnes.push_back(
          {QRectF(débutcases + static_cast<double>(k) * l, haut + h, l, h), bloc.colonnes[k]});
    for (std::size_t i = 0; i < bloc.tables.size(); ++i) {
      const TableGrille& table = bloc.tables[i];
      const double y = haut + static_cast<double>(i + 2) * h;
      d.lignes.push_back({QRectF(gauche, y, étiquette - l * 0.25, h), table.nombre});
      for (const CaseGrille& c : table.cases) {
        // The cell is placed by its column value, not by its rank in the table, because some
        // tables leave columns empty: adding to 6 fills only columns 5 and 6 of a block that runs
        // from 2 to 9.
        const auto k =
            static_cast<double>(std::find(bloc.colonnes.begin(), bloc.colonnes.end(), c.colonne) -
                                bloc.colonnes.begin());
        // The margin leaves a gap between neighbouring cells; casesous finds nothing in it.
        const double marge = std::min(l, h) * 0.07;
        d.cases.push_back(
            {QRectF(débutcases + k * l, y, l, h).adjusted(marge, marge, -marge, -marge), &c});
      }
    }
    blocs.push_back(std::move(d));
  }
  return blocs;
}

// ---- The grid ---------------------------------------------------------------------------------

void dessinergrille(Toile& t, const QRectF& zone, const std::vector<BlocGrille>& grille) {
  for (const BlocDisposé& b : disposergrille(zone, grille)) {
    t.police(polices::arial, pointspour(b.hauteurligne, 0.72, 9), true);
    t.texte(b.titre, Qt::AlignLeft | Qt::AlignVCenter, t.réduit(b.texte, b.titre.width()));
    t.police(polices::arial, pointspour(b.hauteurligne, 0.62, 8));
    for (const Repère& c : b.colonnes)
      t.texte(c.r, Qt::AlignCenter, QString::number(c.valeur), encre());
    t.police(polices::arial, pointspour(b.hauteurligne, 0.66, 8), true);
    for (const Repère& l : b.lignes)
      t.texte(l.r, Qt::AlignRight | Qt::AlignVCenter, QString::number(l.valeur));
    for (const CaseDisposée& c : b.cases)
      dessinercase(t, c.r, c.c->état, c.c->réussites);
  }
}

struct Légende {
  ÉtatFait état;
  int réussites;
  const char* gestion;
  const char* élève;
};
// One entry for each ÉtatFait, shared by the legend and by bulle. The 2 is only the number of dots
// in the sample cell. bulle keeps the part of the "encours" texts before the colon, so that colon
// must stay.
const Légende légendes[] = {
    {ÉtatFait::jamaisposé, 0, "Jamais posé", "Pas encore vu"},
    {ÉtatFait::raté, 0, "Raté la dernière fois", "À revoir"},
    {ÉtatFait::encours, 2, "En cours : un point par réussite",
     "J'apprends : un point par réussite"},
    {ÉtatFait::su, 0, "Su", "Je sais"},
};

void dessinerlégende(Toile& t, const QRectF& zone, bool élève) {
  const double h = zone.height();
  // The font must be set before the widths are measured: x advances by the width of each text, and
  // another font would make the entries overlap or drift apart.
  t.police(polices::arial, pointspour(h, 0.6, 8));
  double x = zone.left();
  for (const Légende& l : légendes) {
    const QRectF échantillon(x, zone.top() + h * 0.1, h * 1.3, h * 0.8);
    dessinercase(t, échantillon, l.état, l.réussites);
    const QString texte = QString::fromUtf8(élève ? l.élève : l.gestion);
    t.texte(QRectF(échantillon.right() + h * 0.3, zone.top(), t.largeur(texte) + h, h),
            Qt::AlignLeft | Qt::AlignVCenter, texte);
    x = échantillon.right() + h * 0.3 + t.largeur(texte) + h * 1.2;
  }
}

// ---- The chart --------------------------------------------------------------------------------

const QColor couleursséries[activitésbilan] = {couleurs::bleuprofond, couleurs::vermillon,
                                               couleurs::vertbleu, couleurs::pourpre};
// The dash pattern repeats what the colour says, so the lines can be told apart without it. The
// same activity index picks the colour, the pattern and the figure in marque.
const Qt::PenStyle traitsséries[activitésbilan] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                   Qt::DashDotLine};

// Each activity's own figure, so that its points are told apart without their colour.
void marque(Toile& t, int série, QPointF c, double r) {
  const QColor couleur = couleursséries[série];
  switch (série) {
  case 0:
    t.disque(c, r, couleur);
    break;
  case 1:
    t.rectangle(QRectF(c.x() - r * 0.9, c.y() - r * 0.9, r * 1.8, r * 1.8), couleur);
    break;
  case 2:
    t.polygone(
        QPolygonF({QPointF(c.x(), c.y() - r * 1.15), QPointF(c.x() + r * 1.1, c.y() + r * 0.8),
                   QPointF(c.x() - r * 1.1, c.y() + r * 0.8)}),
        couleur);
    break;
  default:
    t.polygone(QPolygonF({QPointF(c.x(), c.y() - r * 1.25), QPointF(c.x() + r * 1.1, c.y()),
                          QPointF(c.x(), c.y() + r * 1.25), QPointF(c.x() - r * 1.1, c.y())}),
               couleur);
    break;
  }
}

// `r` moved across, if it must, to lie within `zone`.
QRectF dedans(QRectF r, const QRectF& zone) {
  // The inner max covers a rectangle wider than the zone: without it the upper bound would be
  // below the lower one, which std::clamp does not allow. Such a rectangle is set at the left
  // edge.
  r.moveLeft(std::clamp(r.left(), zone.left(), std::max(zone.left(), zone.right() - r.width())));
  return r;
}

void dessinerlégendeséries(Toile& t, const QRectF& zone, const ImageÉlève& image) {
  const double h = zone.height();
  t.police(polices::arial, pointspour(h, 0.6, 8));
  double x = zone.left();
  for (int r = 0; r < activitésbilan; ++r) {
    const double y = zone.center().y();
    // A sample of the line with its figure in the middle, as the chart shows them.
    t.ligne(QPointF(x, y), QPointF(x + h * 1.6, y), couleursséries[r], h * 0.08, traitsséries[r]);
    marque(t, r, QPointF(x + h * 0.8, y), h * 0.2);
    x += h * 1.9;
    const QString nom = image.activités[static_cast<std::size_t>(r)];
    t.texte(QRectF(x, zone.top(), t.largeur(nom) + h, h), Qt::AlignLeft | Qt::AlignVCenter, nom);
    x += t.largeur(nom) + h * 0.9;
  }
}

// Draws two plots over the same weeks, the marks above and the working time below. Both take their
// x from xsemaine, so a week's points stand over its bar.
void dessinerprogrès(Toile& t, const QRectF& zone, const ImageÉlève& image) {
  const Progrès& p = image.progrès;
  const double ligne = std::min(260.0, zone.height() * 0.12);
  // Must come before the layout, which divides the width by the number of weeks.
  if (p.semaines.empty()) {
    t.police(polices::arial, pointspour(ligne, 0.7, 10));
    t.texte(zone, Qt::AlignCenter,
            image.élève ? QStringLiteral("Tu n'as pas encore terminé de leçon.")
                        : QStringLiteral("Pas encore de leçon terminée."),
            encre());
    return;
  }
  dessinerlégendeséries(t, QRectF(zone.left(), zone.top(), zone.width(), ligne), image);
  const double axe = ligne * 2.6;
  const double gauche = zone.left() + axe;
  // The criterion is named right of the plot, clear of its points.
  t.police(polices::arial, pointspour(ligne, 0.55, 7.5));
  const QString critère = QStringLiteral("critère %1\u00a0%").arg(p.critère);
  const double droite = t.largeur(critère) + ligne * 0.4;
  const double largeur = zone.width() - axe - droite;
  // What remains is shared out in full: 66 % for the marks, 6 % for the gap and 28 % for the time.
  const double reste = zone.height() - ligne * 1.3 - ligne; // the legend and the dates
  const QRectF notes(gauche, zone.top() + ligne * 1.3, largeur, reste * 0.66);
  const QRectF temps(gauche, notes.bottom() + reste * 0.06, largeur, reste * 0.28);
  const auto n = static_cast<double>(p.semaines.size());
  const double pas = largeur / n;
  const auto xsemaine = [&](std::size_t k) {
    // The centre of week k's strip: with four weeks over a width of 400, the centres are at 50,
    // 150, 250 and 350 from the left.
    return gauche + (static_cast<double>(k) + 0.5) * pas;
  };
  // y grows downwards, so a mark is subtracted from the bottom: 0 lies on the lower edge and 100
  // on the upper one. Dividing by 100.0 keeps the fraction that an integer division would lose.
  const auto ynote = [&](int note) { return notes.bottom() - note / 100.0 * notes.height(); };

  // The marks' axis, its rules and the criterion.
  for (const int note : {0, 50, 100}) {
    t.ligne(QPointF(gauche, ynote(note)), QPointF(notes.right(), ynote(note)), couleurs::gris,
            traitfin);
    t.texte(QRectF(zone.left(), ynote(note) - ligne / 2, axe - ligne * 0.2, ligne),
            Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1\u00a0%").arg(note), encre());
  }
  t.ligne(QPointF(gauche, ynote(p.critère)), QPointF(notes.right(), ynote(p.critère)), Qt::black,
          traitfin * 2.5, Qt::DashLine);
  t.texte(QRectF(notes.right() + ligne * 0.3, ynote(p.critère) - ligne / 2, droite, ligne),
          Qt::AlignLeft | Qt::AlignVCenter, critère);

  // Each activity's marks, joined from one week to the next it worked in.
  const double rayon = std::min(pas * 0.22, ligne * 0.2);
  for (int r = 0; r < activitésbilan; ++r) {
    std::optional<QPointF> avant;
    for (std::size_t k = 0; k < p.semaines.size(); ++k) {
      const auto& moyenne = p.semaines[k].moyennes[static_cast<std::size_t>(r)];
      if (!moyenne) {
        // A week without a mark breaks the line: marks in weeks 1, 2 and 4 give one segment from 1
        // to 2 and a lone point at 4.
        avant.reset();
        continue;
      }
      const QPointF point(xsemaine(k), ynote(*moyenne));
      if (avant)
        t.ligne(*avant, point, couleursséries[r], ligne * 0.07, traitsséries[r]);
      avant = point;
    }
    // A second pass puts the figures over the activity's finished lines; in a single pass the next
    // segment would cross the figure before it.
    for (std::size_t k = 0; k < p.semaines.size(); ++k)
      if (const auto& moyenne = p.semaines[k].moyennes[static_cast<std::size_t>(r)])
        marque(t, r, QPointF(xsemaine(k), ynote(*moyenne)), rayon);
  }

  // The time of each week.
  int plus = 1;
  for (const SemaineProgrès& s : p.semaines)
    plus = std::max(plus, s.secondes);
  t.ligne(QPointF(gauche, temps.bottom()), QPointF(temps.right(), temps.bottom()), couleurs::gris,
          traitfin);
  t.texte(QRectF(zone.left(), temps.top(), axe - ligne * 0.2, temps.height()),
          Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Temps"), encre());
  for (std::size_t k = 0; k < p.semaines.size(); ++k) {
    const int secondes = p.semaines[k].secondes;
    if (secondes <= 0)
      continue;
    // The longest week fills the plot less 0.8 of a line, kept free for the duration written above
    // its bar. A week of 1800 seconds beside a longest one of 3600 gets half that height.
    const double hauteur = (temps.height() - ligne * 0.8) * secondes / plus;
    const QRectF barre(xsemaine(k) - pas * 0.3, temps.bottom() - hauteur, pas * 0.6, hauteur);
    t.rectangle(barre, couleurs::grisfoncé);
    const QString texte = versQString(textedurée(secondes));
    // A duration too wide for its week is left out rather than run into its neighbours; the bar
    // remains.
    if (t.largeur(texte) <= pas * 1.05)
      t.texte(QRectF(xsemaine(k) - pas / 2, barre.top() - ligne * 0.8, pas, ligne * 0.8),
              Qt::AlignHCenter | Qt::AlignBottom, texte, encre());
  }

  // The Mondays of the weeks, as many as there is room for.
  const double date = t.largeur(QStringLiteral("00/00")) * 1.3;
  // The number of weeks from one date to the next: a date 90 wide over weeks of 40 gives 2.25,
  // rounded up to 3. It is at least 1, which also keeps the modulo valid.
  const auto chaque = static_cast<std::size_t>(std::max(1.0, std::ceil(date / pas)));
  for (std::size_t k = 0; k < p.semaines.size(); ++k)
    if ((p.semaines.size() - 1 - k) % chaque == 0)
      t.texte(
          dedans(QRectF(xsemaine(k) - date / 2, temps.bottom() + ligne * 0.1, date, ligne), zone),
          Qt::AlignHCenter | Qt::AlignTop, versQString(textedate(p.semaines[k].lundi).substr(0, 5)),
          encre());
}

} // namespace

QColor fondétat(ÉtatFait état) {
  switch (état) {
  case ÉtatFait::raté:
    return couleurs::vermillon;
  case ÉtatFait::encours:
    return couleurs::jaunesoleil;
  case ÉtatFait::su:
    return couleurs::bleuprofond;
  case ÉtatFait::jamaisposé:
    break;
  }
  return Qt::white;
}

void dessinercoche(Toile& t, const QRectF& r, const QColor& couleur) {
  const double c = std::min(r.width(), r.height());
  // The corner of the largest square centred in r, so the tick keeps its proportions in a wide
  // cell. In a square of 100 it goes from (18, 52) through (42, 76) to (84, 24).
  const QPointF o(r.center().x() - c / 2, r.center().y() - c / 2);
  t.polyligne(QPolygonF({o + QPointF(c * 0.18, c * 0.52), o + QPointF(c * 0.42, c * 0.76),
                         o + QPointF(c * 0.84, c * 0.24)}),
              couleur, c * 0.16);
}

void dessinercroix(Toile& t, const QRectF& r, const QColor& couleur) {
  // Half the cross's extent, so it spans 64 % of the shorter side.
  const double c = std::min(r.width(), r.height()) * 0.32;
  const QPointF m = r.center();
  t.ligne(m + QPointF(-c, -c), m + QPointF(c, c), couleur, c * 0.45);
  t.ligne(m + QPointF(-c, c), m + QPointF(c, -c), couleur, c * 0.45);
}

// Each state other than jamaisposé has a figure as well as a background, so it can be read without
// colour. réussites matters only for encours, where it is the number of dots.
void dessinercase(Toile& t, const QRectF& r, ÉtatFait état, int réussites) {
  t.rectangle(r, fondétat(état), couleurs::grisfoncé, traitfin);
  switch (état) {
  case ÉtatFait::raté:
    dessinercroix(t, r, Qt::white);
    break;
  case ÉtatFait::su:
    dessinercoche(t, r, Qt::white);
    break;
  case ÉtatFait::encours: {
    // Three dots set 2.6 radii apart span 7.2 radii, which at an eighth of the width is 90 % of
    // the cell.
    const double rayon = std::min(r.width() / 8, r.height() * 0.14);
    for (int i = 0; i < réussites; ++i)
      t.disque(QPointF(r.center().x() + (i - (réussites - 1) / 2.0) * rayon * 2.6, r.center().y()),
               rayon, encre());
    break;
  }
  case ÉtatFait::jamaisposé:
    break;
  }
}

// Reads the journal and the session here, so that drawing and casesous can be repeated from the
// result without going back to the disk.
ImageÉlève imageélève(const Session& s, const std::string& maîtrisetables,
                      const std::string& fichierélève, bool élève, const QString& nom) {
  ImageÉlève image;
  image.élève = élève;
  image.nom = nom;
  image.grille = grillemaîtrise(maîtrisetables);
  // A pupil working without a file has no journal.
  image.progrès = progrès(fichierélève.empty() ? std::vector<EntréeJournal>{}
                                               : lirejournal(cheminjournal(fichierélève)),
                          s.catalogues, momentlocal(s.maintenant()).date, s.critère);
  for (std::size_t r = 0; r < activitésbilan; ++r)
    image.activités[r] = versQString(s.activités[r]);
  return image;
}

void dessinerimageélève(Toile& t, const QRectF& zone, const ImageÉlève& image) {
  const Disposition d = disposer(zone);
  t.police(polices::arial, pointspour(d.titregrille.height(), 0.62, 12), true);
  const QString nom = image.nom.isEmpty() ? QString() : QStringLiteral("\u00a0: ") + image.nom;
  t.texte(d.titregrille, Qt::AlignLeft | Qt::AlignVCenter,
          t.réduit((image.élève ? QStringLiteral("Ce que je sais déjà")
                                : QStringLiteral("Maîtrise des tables")) +
                       nom,
                   d.titregrille.width()));
  dessinerlégende(t, d.légende, image.élève);
  dessinergrille(t, d.grille, image.grille);
  // The legend and the grid have changed the font, so the second title sets it again.
  t.police(polices::arial, pointspour(d.titreprogrès.height(), 0.62, 12), true);
  t.texte(d.titreprogrès, Qt::AlignLeft | Qt::AlignVCenter,
          image.élève ? QStringLiteral("Mes progrès")
                      : QStringLiteral("Notes par semaine et par activité, temps de travail"));
  dessinerprogrès(t, d.progrès, image);
}

// zone must be the one given to dessinerimageélève. Returns null on titles, numbers, gaps and
// empty columns; otherwise the pointer is into image.grille and lasts only as long as that grid is
// unchanged.
const CaseGrille* casesous(const QRectF& zone, const ImageÉlève& image, QPointF point) {
  for (const BlocDisposé& b : disposergrille(disposer(zone).grille, image.grille))
    for (const CaseDisposée& c : b.cases)
      if (c.r.contains(point))
        return c.c;
  return nullptr;
}

QString bulle(const CaseGrille& c, bool élève) {
  const ÉtatFait état = c.état;
  const int réussites = c.réussites;
  const Fait f = fait(c.fait);
  // Shown with the signs used in class: the fact 24/4=6 reads "24 : 4 = 6".
  const QString signe = f.signe == 'x'   ? QStringLiteral("×")
                        : f.signe == '/' ? QStringLiteral(":")
                                         : QString(QLatin1Char(f.signe));
  QString texte =
      QStringLiteral("%1 %2 %3 = %4").arg(f.premier).arg(signe).arg(f.second).arg(f.résultat);
  for (const Légende& l : légendes)
    if (l.état == état) {
      QString quoi = QString::fromUtf8(élève ? l.élève : l.gestion);
      // The explanation of the dots gives way to the actual count: "En cours : un point par
      // réussite" becomes "En cours (2 réussites de suite)", without the plural s for a single
      // success.
      if (état == ÉtatFait::encours)
        quoi = QStringLiteral("%1 (%2 réussite%3 de suite)")
                   .arg(quoi.section(QLatin1Char(':'), 0, 0).trimmed())
                   .arg(réussites)
                   .arg(réussites > 1 ? QStringLiteral("s") : QString());
      return texte + QStringLiteral("\u00a0: ") + quoi;
    }
  return texte;
}

} // namespace abaquix
