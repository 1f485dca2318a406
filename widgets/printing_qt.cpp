/*
 * Runs a print job from the choice of its destination to its last message. `commencer` settles the
 * printer or PDF file and starts the painter; the drawing and measuring methods then convert
 * between twips and the printer's units; `terminer` closes the document and reports the result.
 * Fonts and pens live in the one painter, which `toile` shares. The answer that replaces the
 * dialog is static and holds for all jobs until it is reset.
 */
#include "widgets/printing_qt.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include "files/cp1252_qt.h"
#include "widgets/scaling_qt.h"

namespace abaquix {

namespace {

// An empty `chemin` stands for a cancelled dialog.
struct RéponseEssai {
  QString chemin;
  QPageSize::PageSizeId papier;
};
std::optional<RéponseEssai>& réponseessai() {
  static std::optional<RéponseEssai> réponse;
  return réponse;
}

} // namespace

QString nomdocumentgroupe(const QString& quoi, const std::string& groupetexte) {
  // One arg call with all three values fills the places in a single pass, so a "%2" inside a value
  // would stay as it is.
  return QStringLiteral("%1-groupe-%2-%3")
      .arg(quoi, versQString(groupetexte),
           QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
}

QString dossierpdf() {
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // mkpath also succeeds when the folder already exists; the current folder serves only when it
  // cannot be made.
  if (!documents.isEmpty() && QDir().mkpath(documents))
    return documents;
  return QDir::currentPath();
}

void Impression::répondredialogue(std::optional<QString> chemin, QPageSize::PageSizeId papier) {
  if (chemin)
    réponseessai() = RéponseEssai{*chemin, papier};
  else
    réponseessai().reset();
}

// With "bilan.pdf" and "bilan-2.pdf" present, gives "bilan-3.pdf". The file is not created here,
// so two calls before anything is written give the same name.
QString fichierlibre(const QString& dossier, const QString& nom, const QString& extension) {
  const QDir lieu(dossier);
  QString chemin = lieu.filePath(nom + extension);
  for (int n = 2; QFileInfo::exists(chemin); ++n)
    chemin = lieu.filePath(QStringLiteral("%1-%2%3").arg(nom).arg(n).arg(extension));
  return chemin;
}

// "bilan 07/08" becomes "bilan_07_08"; accented letters stay. The body must use `this->nom`, since
// the bare name is the parameter as it was passed.
Impression::Impression(QWidget* parent, const std::string& légende, const QString& nom)
    : parent(parent), légende(légende),
      nom(QString(nom).replace(QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}_-]")),
                               QStringLiteral("_"))) {
  imprimante.setDocName(this->nom);
  imprimante.setPageSize(QPageSize(QPageSize::A4));
  imprimante.setPageOrientation(QPageLayout::Portrait);
  // About the margins a printer cannot print in anyway; the layouts assume them.
  imprimante.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
}

// The painter is still active only when `terminer` was not reached. The abort comes first, because
// ending the painter would complete the document.
Impression::~Impression() {
  if (peintre.isActive()) {
    imprimante.abort();
    peintre.end();
  }
}

// The prepared answer is tried first, then the fall-back without a printer, then the dialog.
bool Impression::choisir() {
  if (const auto& réponse = réponseessai()) {
    if (réponse->chemin.isEmpty())
      return false;
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(réponse->chemin);
    imprimante.setPageSize(QPageSize(réponse->papier));
    return true;
  }
  // With no printer at all Qt would print to nothing: the file name must be set before begin().
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    // Set on this path alone, so `terminer` names the file only when the user did not choose it.
    enpdffautedimprimante = true;
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(fichierlibre(dossierpdf(), nom));
    return true;
  }
  QPrintDialog dialogue(&imprimante, parent);
  // Nothing in the job reads a selection or a page range, so the dialog does not offer them.
  dialogue.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialogue.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialogue.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  return dialogue.exec() == QDialog::Accepted;
}

// After a false return the painter is inactive: `terminer` then returns false with no second
// message, and the destructor has nothing to abandon.
bool Impression::commencer() {
  if (!choisir()) {
    dire(QStringLiteral("L'impression est annulée."), false);
    return false;
  }
  if (!peintre.begin(&imprimante)) {
    dire(QStringLiteral("L'impression n'a pas pu commencer sur « %1 ».")
             .arg(imprimante.outputFileName().isEmpty() ? imprimante.printerName()
                                                        : imprimante.outputFileName()),
         true);
    return false;
  }
  numéropage = 1;
  // The pen that `ligne` and `texte` draw with: 15 twips, or 6.25 dots at 600 per inch.
  peintre.setPen(QPen(Qt::black, versappareil(15)));
  return true;
}

// At 600 dots per inch, 720 twips give 300. The resolution is that of the printer in use, so
// measure after `commencer`.
double Impression::versappareil(double twips) const {
  return twips * imprimante.resolution() / twipsparpouce;
}

double Impression::verstwips(double unités) const {
  return unités * twipsparpouce / imprimante.resolution();
}

// The points need no scaling here, unlike in `Toile::police`: Qt sizes them from the printer's own
// resolution.
void Impression::police(const QString& famille, double points, bool gras) {
  QFont police(famille);
  police.setPointSizeF(points);
  police.setBold(gras);
  peintre.setFont(police);
}

void Impression::texte(double x, double y, const QString& texte) {
  // Measured for the printer, not the screen, to match the font as it is printed.
  const QFontMetricsF mesures(peintre.font(), &imprimante);
  peintre.drawText(QPointF(versappareil(x), versappareil(y) + mesures.ascent()), texte);
}

void Impression::ligne(double x1, double y1, double x2, double y2) {
  peintre.drawLine(QPointF(versappareil(x1), versappareil(y1)),
                   QPointF(versappareil(x2), versappareil(y2)));
}

double Impression::largeur(const QString& texte) const {
  return verstwips(QFontMetricsF(peintre.font(), &imprimante).horizontalAdvance(texte));
}

double Impression::hauteurligne() const {
  return verstwips(QFontMetricsF(peintre.font(), &imprimante).lineSpacing());
}

// pageRect leaves out the margins: A4 with 6.35 mm on each side keeps 197.3 mm, about 11185 twips.
double Impression::largeurpage() const {
  return verstwips(imprimante.pageRect(QPrinter::DevicePixel).width());
}

double Impression::hauteurpage() const {
  return verstwips(imprimante.pageRect(QPrinter::DevicePixel).height());
}

// Fills each line with as many words as fit. If ten characters fit, "le grand chat dort" gives "le
// grand" and "chat dort". An empty paragraph gives an empty line, so blank lines survive.
QStringList Impression::couper(const QString& texte, double largeurmax) const {
  QStringList lignes;
  for (const QString& paragraphe : texte.split(QLatin1Char('\n'))) {
    QString ligne;
    for (const QString& mot : paragraphe.split(QLatin1Char(' '))) {
      const QString essai = ligne.isEmpty() ? mot : ligne + QLatin1Char(' ') + mot;
      if (largeur(essai) <= largeurmax) {
        ligne = essai;
        continue;
      }
      if (!ligne.isEmpty())
        lignes << ligne;
      ligne = mot;
      // A word wider than the line goes over several lines.
      while (ligne.size() > 1 && largeur(ligne) > largeurmax) {
        // The whole word is known to be too wide, so the search starts one character shorter. It
        // takes at least one character, so the loop ends even when a single one is too wide. With
        // room for four, "abcdefghij" gives "abcd" and "efgh"; "ij" stays open for the next word.
        int n = ligne.size() - 1;
        while (n > 1 && largeur(ligne.left(n)) > largeurmax)
          --n;
        lignes << ligne.left(n);
        ligne = ligne.mid(n);
      }
    }
    lignes << ligne;
  }
  return lignes;
}

// The Toile draws with the job's own painter, so it must not outlive the job. The font and pen it
// sets stay in force for later calls to `texte` and `ligne`; call `police` again after it.
Toile Impression::toile() {
  return {peintre, versappareil(1)};
}

void Impression::nouvellepage() {
  imprimante.newPage();
  ++numéropage;
}

bool Impression::terminer() {
  if (!peintre.isActive())
    return false;
  // Ending the painter is what completes the document, so the printer's state is read only
  // afterwards.
  peintre.end();
  if (imprimante.printerState() == QPrinter::Error) {
    dire(QStringLiteral("L'impression n'a pas pu se faire sur « %1 ».")
             .arg(imprimante.outputFileName().isEmpty() ? imprimante.printerName()
                                                        : imprimante.outputFileName()),
         true);
    return false;
  }
  if (enpdffautedimprimante)
    dire(QStringLiteral("Aucune imprimante n'est installée : le document est enregistré dans "
                        "le fichier\n%1")
             .arg(QDir::toNativeSeparators(imprimante.outputFileName())),
         false);
  return true;
}

// Also gives the path when the user picked a PDF file in the dialog; empty for a real printer.
QString Impression::fichierpdf() const {
  return imprimante.outputFormat() == QPrinter::PdfFormat ? imprimante.outputFileName() : QString();
}

void Impression::dire(const QString& texte, bool avertissement) const {
  afficherMessage(parent, depuisQString(texte), légende,
                  avertissement ? Icône::exclamation : Icône::information, Boutons::ok);
}

} // namespace abaquix
