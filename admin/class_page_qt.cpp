#include "admin/class_page_qt.h"

#include <QApplication>
#include <QDate>
#include <algorithm>

#include "files/cp1252_qt.h"
#include "widgets/palette.h"
#include "widgets/printing_qt.h"

namespace abaquix {

namespace {

// The columns of the table, in twips from the left of the printable area.
constexpr double gauchenoms = 200;
constexpr double débutchiffres = 3000; // the first figure column starts here
constexpr double largeurchiffre = 590; // one figure column, where the paper has room for it
constexpr double margedroite = 200; // the table and the group's number end this far from the edge
constexpr double hautligne = 270;   // one pupil
constexpr double haut = 350;        // the page's first line
constexpr int colonnesactivité = 3; // passed, finished, average
constexpr int colonneschiffres = activitésbilan * colonnesactivité + 2; // and the two totals

// Indexed by the same r as bilan.activités: a title out of order would stand above another
// activity's figures.
const QString activitéscourtes[activitésbilan] = {
    QStringLiteral("Additions et soustractions"), QStringLiteral("Multiplications et divisions"),
    QStringLiteral("Calcul mental"), QStringLiteral("Jeux de tables")};

// The page being printed and its table, whose figure columns share what the printable width
// leaves beside the names.
class PageGroupe {
public:
  explicit PageGroupe(Impression& t)
      : t(t), chiffre(std::min(largeurchiffre, (t.largeurpage() - margedroite - débutchiffres) /
                                                   colonneschiffres)) {}

  Impression& t;

  double colonne(int k) const { return débutchiffres + k * chiffre; }
  double fin() const { return colonne(colonneschiffres); }
  void àdroite(int k, double y, const QString& texte) {
    t.texte(colonne(k + 1) - 80 - t.largeur(texte), y, texte);
  }
  double largeurtitre() const { return colonnesactivité * chiffre - 100; }

private:
  double chiffre;
};

// The title lines and the two heading rows; the y of the first pupil's line.
double entête(PageGroupe& p, const Session& s, const std::string& groupetexte, int élèves) {
  Impression& t = p.t;
  entêtegroupe(t, gauchenoms, haut, margedroite, groupetexte);
  t.police(polices::arial, 14, true);
  t.texte(gauchenoms, haut + 400,
          QStringLiteral("Bilan du groupe %1 (%2 élève%3)")
              .arg(versQString(groupetexte))
              .arg(élèves)
              .arg(élèves > 1 ? QStringLiteral("s") : QString()));
  t.police(polices::arial, 10);
  t.texte(gauchenoms, haut + 850,
          QStringLiteral("Critère de réussite\u00a0: ") + versQString(textecritère(s.critère)));

  const double y = haut + 1350;
  t.police(polices::arial, 8, true);
  for (int r = 0; r <= activitésbilan; ++r) {
    const int k = r * colonnesactivité;
    const QString titre = r < activitésbilan ? activitéscourtes[r] : QStringLiteral("Total");
    const QStringList lignes = t.couper(titre, p.largeurtitre());
    for (int i = 0; i < lignes.size(); ++i)
      t.texte(p.colonne(k) + 60, y + i * 200, lignes[i]);
    t.ligne(p.colonne(k), y, p.colonne(k), y + 780);
  }
  t.police(polices::arial, 8);
  const QString sous[] = {QStringLiteral("Réus."), QStringLiteral("Term."), QStringLiteral("Moy.")};
  for (int k = 0; k < colonneschiffres; ++k)
    p.àdroite(k, y + 500, sous[k % colonnesactivité]);
  t.police(polices::arial, 8, true);
  t.texte(gauchenoms, y + 500, QStringLiteral("Élève"));
  t.ligne(gauchenoms, y + 780, p.fin(), y + 780);
  return y + 850;
}

void lignepupil(PageGroupe& p, const Session& s, const InscriptionListe& inscription, double y) {
  Impression& t = p.t;
  // The activities' rules go down beside every line.
  for (int r = 0; r <= activitésbilan; ++r)
    t.ligne(p.colonne(r * colonnesactivité), y - 70, p.colonne(r * colonnesactivité),
            y + hautligne - 70);
  t.police(polices::arial, 8);
  QString nom = versQString(inscription.nom);
  while (nom.size() > 1 && t.largeur(nom) > débutchiffres - gauchenoms - 100)
    nom.chop(1);
  t.texte(gauchenoms, y, nom);
  const InscriptionLue élève = lireinscription(inscription.fichier);
  if (!élève.lue) {
    t.texte(p.colonne(0) + 60, y, QStringLiteral("fichier abîmé"));
    return;
  }
  const BilanGestion bilan = bilangestion(élève.progrès, s.critère, s.catalogues);
  for (int r = 0; r < activitésbilan; ++r) {
    const LigneBilan& l = bilan.activités[static_cast<std::size_t>(r)];
    const int k = r * colonnesactivité;
    p.àdroite(k, y, QString::number(l.réussies));
    p.àdroite(k + 1, y, QString::number(l.terminées));
    if (l.moyenne)
      p.àdroite(k + 2, y, QStringLiteral("%1\u00a0%").arg(*l.moyenne));
  }
  p.àdroite(activitésbilan * colonnesactivité, y, QString::number(bilan.réussies));
  p.àdroite(activitésbilan * colonnesactivité + 1, y, QString::number(bilan.terminées));
}

} // namespace

void entêtegroupe(Impression& t, double gauche, double haut, double droite,
                  const std::string& groupetexte) {
  const QDate jour = QDate::currentDate();
  t.police(polices::arial, 11);
  t.texte(gauche, haut,
          QStringLiteral("ABAQUIX (%1)")
              .arg(versQString(datecourte(jour.day(), jour.month(), jour.year()))));
  const QString groupe = QStringLiteral("Groupe ") + versQString(groupetexte);
  t.texte(t.largeurpage() - droite - t.largeur(groupe), haut, groupe);
}

bool imprimerpagegroupe(QWidget* parent, const Session& s,
                        const std::vector<InscriptionListe>& inscriptions,
                        const std::string& groupetexte) {
  Impression travail(parent, s.titre, nomdocumentgroupe(QStringLiteral("page"), groupetexte));
  if (!travail.commencer())
    return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int élèves = static_cast<int>(inscriptions.size());
  PageGroupe page(travail);
  double y = entête(page, s, groupetexte, élèves);
  for (std::size_t i = 0; i < inscriptions.size(); ++i) {
    // A group longer than the page goes on with its headings on the next one.
    if (y + hautligne > travail.hauteurpage() - 300) {
      travail.nouvellepage();
      y = entête(page, s, groupetexte, élèves);
    }
    lignepupil(page, s, inscriptions[i], y);
    if (i % 5 == 4)
      travail.ligne(gauchenoms, y + hautligne - 30, page.fin(), y + hautligne - 30);
    y += hautligne;
  }
  QApplication::restoreOverrideCursor();
  return travail.terminer();
}

} // namespace abaquix
