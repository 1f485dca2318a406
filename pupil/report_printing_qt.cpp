/*
 * Lays out a registration's report in twips on any SurfaceBilan, and runs the print jobs that put
 * such reports on paper. imprimerbilans opens the job, reads one registration at a time, computes
 * its figures, then draws the table and the header through Page, which passes text and lines on to
 * the Impression. The vertical start `haut` is what places a report in the upper or lower half of
 * a page. Both drawing steps set their own font first, because the two alternate on the same job.
 * imprimerimageélève reuses the header's font and columns for a page that holds just the picture.
 */
#include "pupil/report_printing_qt.h"

#include <QApplication>
#include <QDate>
#include <QRegularExpression>
#include <algorithm>

#include "files/cp1252_qt.h"
#include "files/fields.h"
#include "widgets/palette.h"
#include "widgets/printing_qt.h"
#include "widgets/scaling_qt.h"

namespace abaquix {

namespace {

struct Géométrie {
  double c; // left edge of the table
  double b; // column width
  double a; // row offset
  double d; // top of the table
};

// The order must follow bilan.activités: dessinerbilan prints label r beside the figures at index
// r.
const QString activitéstableau[activitésbilan] = {
    QStringLiteral("Additions et soustractions"), QStringLiteral("Multiplications et divisions"),
    QStringLiteral("Calcul mental"), QStringLiteral("Jeux de tables")};

// The header's columns of text: the width of the character column the page layout assumes, so
// that column 100 still leaves room for "Groupe 07" on A4.
constexpr double twipsparcolonne = 90;
constexpr double décalagesecond = 7800; // the second report of a page
constexpr double hautpremier = 350;
constexpr int bilansparpage = 2;

// Right-aligns the text by subtracting its measured width, so `fin` is where the last character
// ends, and figures of different lengths line up.
void àdroite(SurfaceBilan& surface, double fin, double y, const QString& texte) {
  surface.texte(fin - surface.largeur(texte), y, texte);
}

// A printed page: the print job, its text kept inside the printable width.
class Page final : public SurfaceBilan {
public:
  explicit Page(Impression& travail) : travail(travail) {}
  void texte(double x, double y, const QString& texte) override {
    // Text that would pass the right edge is moved left: on a page 10000 wide, a text of 1500
    // asked for at 9000 starts at 8500. A text wider than the page starts at 0, since the outer
    // max overrides a negative result.
    travail.texte(std::max(0.0, std::min(x, travail.largeurpage() - largeur(texte))), y, texte);
  }
  double largeur(const QString& texte) const override { return travail.largeur(texte); }
  void ligne(double x1, double y1, double x2, double y2) override { travail.ligne(x1, y1, x2, y2); }
  void policetableau() override { travail.police(polices::arial, 9); }
  void policeentête() { travail.police(polices::arial, 11); }
  void colonne(int n, double y, const QString& texte) {
    this->texte(n * twipsparcolonne, y, texte);
  }

private:
  Impression& travail;
};

QString nombre(int n) {
  return QString::number(n);
}

// The header fills the space above the table: its last line is at haut + 1200, and the table
// starts at haut + 1800.
void entête(Page& page, double haut, const QString& date, const std::string& groupetexte,
            const InscriptionLue& élève, const BilanGestion& bilan, int critère) {
  page.policeentête();
  page.colonne(15, haut, QStringLiteral("ABAQUIX (%1)").arg(date));
  page.colonne(100, haut, QStringLiteral("Groupe ") + versQString(groupetexte));
  page.colonne(15, haut + 840,
               QStringLiteral("Nom\u00a0: ") + versQString(élève.prénom + "  " + élève.nom));
  page.colonne(15, haut + 1200, QStringLiteral("Leçons réussies\u00a0: ") + nombre(bilan.réussies));
  page.colonne(50, haut + 1200,
               QStringLiteral("Leçons terminées\u00a0: ") + nombre(bilan.terminées));
  page.colonne(85, haut + 1200,
               QStringLiteral("Critère de réussite\u00a0: ") + versQString(textecritère(critère)));
}

QString datedujour() {
  const QDate aujourdhui = QDate::currentDate();
  return versQString(datecourte(aujourdhui.day(), aujourdhui.month(), aujourdhui.year()));
}

// The picture of a pupil's tables and progress from `haut` down to the foot of the page.
void imageàlapage(Impression& travail, const ImageÉlève& image, double haut) {
  Toile toile = travail.toile();
  dessinerimageélève(toile, QRectF(0, haut, travail.largeurpage(), travail.hauteurpage() - haut),
                     image);
}

} // namespace

ImageÉlève imagedelinscription(const Session& s, const InscriptionLue& élève) {
  return imageélève(s, élève.maîtrisetables, élève.fichier, false,
                    versQString(rogner(élève.prénom) + " " + rogner(élève.nom)));
}

void dessinerbilan(SurfaceBilan& surface, const BilanGestion& bilan, bool papier, double haut) {
  // `haut` counts on paper only; the window's table has a fixed top at 1000. For a first report at
  // 350 the paper table starts at 2150, for a second at 8150 it starts at 9950.
  const Géométrie g =
      papier ? Géométrie{1100, 1650, 550, haut + 1800} : Géométrie{400, 1550, 500, 1000};
  // The printed figures end a little further left in their wider columns.
  const double retrait = papier ? 200 : 0;
  surface.policetableau();

  // Four verticals bound the three columns of figures; on paper they stand at 3700, 5350, 7000 and
  // 8650. Their length, b + 50, ends them exactly on the last horizontal rule.
  for (int k = 0; k < 4; ++k) {
    const double x = g.c + 2600 + k * g.b;
    surface.ligne(x, g.d, x, g.d + g.b + 50);
  }
  const QString premières[3] = {QStringLiteral("Nombre de"), QStringLiteral("Nombre de"),
                                QStringLiteral("      Moyenne")};
  const QString secondes[3] = {QStringLiteral("leçons réussies"),
                               QStringLiteral("leçons terminées"), QString()};
  for (int k = 0; k < 3; ++k) {
    surface.texte(g.c + 2650 + k * g.b, g.d, premières[k]);
    surface.texte(g.c + 2650 + k * g.b, g.d + 200, secondes[k]);
  }
  // Five rules frame four rows, from g.d + 500 to g.d + 1700 on paper and from g.d + 400 to g.d +
  // 1600 in the window. Changing the number of activities means changing this count and the 1150
  // too.
  for (int k = 0; k < 5; ++k) {
    const double y = g.d + g.b - 1150 + k * 300;
    surface.ligne(g.c, y, g.c + 3 * g.b + 2600, y);
  }
  for (int r = 0; r < activitésbilan; ++r) {
    // Both variants put a row's text 50 twips under its rule: 550 against 500 on paper, 450
    // against 400 in the window.
    const double y = g.d + g.a + r * 300 - (papier ? 0 : 50);
    const LigneBilan& ligne = bilan.activités[static_cast<std::size_t>(r)];
    surface.texte(g.c, y, activitéstableau[r]);
    àdroite(surface, g.c + 2620 + g.b - 600 - retrait, y, nombre(ligne.réussies));
    àdroite(surface, g.c + 2620 + 2 * g.b - 600 - retrait, y, nombre(ligne.terminées));
    // An activity without an average keeps its cell blank instead of showing a zero.
    if (ligne.moyenne)
      àdroite(surface, g.c + 2620 + 3 * g.b - 520 - retrait, y,
              QStringLiteral("%1 %").arg(*ligne.moyenne));
  }

  const QString titre = QStringLiteral("Leçons non réussies");
  const double h = g.d + g.a + (papier ? 1300 : 1200);
  surface.texte(g.c, h, titre);
  if (bilan.nonréussies.empty())
    surface.texte(g.c + surface.largeur(titre), h, QStringLiteral("\u00a0: aucune"));
  for (std::size_t i = 0; i < bilan.nonréussies.size(); ++i)
    àdroite(surface, g.c + static_cast<double>(i % 16) * 500 + 350,
            h + static_cast<double>(i / 16) * 250 + 250, nombre(bilan.nonréussies[i]));
}

bool imprimerbilans(QWidget* parent, const Session& s,
                    const std::vector<InscriptionListe>& inscriptions,
                    const std::string& groupetexte, const std::function<void()>& avant) {
  // One pupil's report is found again by his name: bilan-DUPONT-MARIE-groupe-07-...
  const QString qui =
      inscriptions.size() == 1
          ? QStringLiteral("bilan-") +
                versQString(inscriptions.front().nom)
                    .simplified()
                    .replace(QRegularExpression(QStringLiteral("[ ']+")), QStringLiteral("-"))
          : QStringLiteral("bilans");
  Impression travail(parent, s.titre, nomdocumentgroupe(qui, groupetexte));
  if (!travail.commencer())
    return false;
  // The callback is optional, and calling an empty std::function would throw.
  if (avant)
    avant();
  // Override cursors stack, so this one needs its matching restore below; a return added inside
  // the loop would leave the wait cursor on.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Page page(travail);
  const QString date = datedujour();
  QStringList illisibles;
  // Counts printed reports, not registrations read, so an unreadable file leaves no gap on the
  // page.
  int imprimés = 0;
  for (const InscriptionListe& inscription : inscriptions) {
    const InscriptionLue élève = lireinscription(inscription.fichier);
    if (!élève.lue) {
      illisibles << versQString(inscription.nom);
      continue;
    }
    // A new page before a report that will not fit on this one, never a blank one at the end.
    if (imprimés > 0 && imprimés % bilansparpage == 0)
      travail.nouvellepage();
    const double haut = hautpremier + décalagesecond * (imprimés % bilansparpage);
    const BilanGestion bilan = bilangestion(élève.progrès, s.critère, s.catalogues);
    dessinerbilan(page, bilan, true, haut);
    entête(page, haut, date, groupetexte, élève, bilan, s.critère);
    // The test is on the number requested, not the number printed: if one of two files is
    // unreadable, the remaining report gets no picture. The picture starts at 350 + 7800 = 8150,
    // the place a second report would take.
    if (inscriptions.size() == 1)
      imageàlapage(travail, imagedelinscription(s, élève), haut + décalagesecond);
    ++imprimés;
  }
  QApplication::restoreOverrideCursor();
  const bool fait = travail.terminer();
  // Shown whether or not the job succeeded, and after the normal cursor is back.
  if (!illisibles.isEmpty())
    afficherMessage(parent,
                    depuisQString(QStringLiteral("Ces fichiers sont abîmés et n'ont pas été "
                                                 "imprimés\u00a0:\n") +
                                  illisibles.join(QLatin1Char('\n'))),
                    s.titre, Icône::exclamation, Boutons::ok);
  return fait;
}

bool imprimerimageélève(QWidget* parent, const Session& s, const ImageÉlève& image,
                        const std::string& groupetexte) {
  Impression travail(parent, s.titre,
                     nomdocumentgroupe(QStringLiteral("tables-et-progres"), groupetexte));
  if (!travail.commencer())
    return false;
  Page page(travail);
  page.policeentête();
  page.colonne(15, hautpremier, QStringLiteral("ABAQUIX (%1)").arg(datedujour()));
  page.colonne(100, hautpremier, QStringLiteral("Groupe ") + versQString(groupetexte));
  // The picture starts 600 twips below the header line and takes the rest of the page's height.
  imageàlapage(travail, image, hautpremier + 600);
  return travail.terminer();
}

} // namespace abaquix
