#pragma once
// The program's one way to print. A job asks the user for a printer with the print dialog; when
// the system has no printer at all it writes a PDF file in the user's Documents folder (the
// program folder when there is none) and says where. A cancelled dialog and a printer that fails
// are said in a message, never passed over.
//
// Pages are laid out in twips (1440 per inch) from the top left corner of the printable area,
// whatever the printer's own resolution; the paper is A4 unless the user picks another.
//
//   Impression travail(this, s.titre, QStringLiteral("bilan-groupe-07-2026-12-18"));
//   if (!travail.commencer()) return;          // cancelled or failed: already said
//   travail.police(polices::arial, 11, false);  // the families are in widgets/palette.h
//   travail.texte(1440, 720, QStringLiteral("Nom :"));
//   travail.nouvellepage();
//   travail.terminer();                         // says where a PDF went, or that it failed

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>

#include "widgets/canvas_qt.h"

class QWidget;

namespace abaquix {

class Impression {
public:
  // Tests and benchmarks answer the print dialog in the user's place: every job goes to the PDF
  // file `chemin` (chosen as "print to file" would) on the paper `papier`, or is cancelled when
  // `chemin` is empty. std::nullopt gives the real dialog back.
  static void répondredialogue(std::optional<QString> chemin,
                               QPageSize::PageSizeId papier = QPageSize::A4);

  // `nom` names the job in the print queue and the PDF file (".pdf" is added, and "-2", "-3" ...
  // rather than overwrite a file); it is built by the program, never typed, and anything but
  // letters, digits, "-" and "_" is replaced. `légende` (core bytes) captions the messages.
  Impression(QWidget* parent, const std::string& légende, const QString& nom);
  ~Impression(); // a job never ended is abandoned
  Impression(const Impression&) = delete;
  Impression& operator=(const Impression&) = delete;

  // Chooses where the job goes and starts its first page; false when the user cancelled or the
  // printer could not start, either said in a message.
  bool commencer();

  // Text, font and lines. `texte` puts the top of the text at (x, y), as the text cursor of a
  // printer of old does; the colour is black.
  void police(const QString& famille, double points, bool gras = false);
  void texte(double x, double y, const QString& texte);
  void ligne(double x1, double y1, double x2, double y2);

  // Measures in twips with the current font.
  double largeur(const QString& texte) const;
  double hauteurligne() const;
  // The printable area.
  double largeurpage() const;
  double hauteurpage() const;
  // `texte` cut into lines no wider than `largeurmax`, between words where it can (a word wider
  // than the line is cut between characters); its own line breaks are kept.
  QStringList couper(const QString& texte, double largeurmax) const;

  // The page as a drawing in twips, for the routines that draw a picture on a window as well.
  Toile toile();

  void nouvellepage();
  int page() const { return numéropage; } // from 1

  // Ends the job. True when the document went to the printer or its PDF file; a PDF written for
  // want of a printer is named in a message, a failure is said.
  bool terminer();

  // The PDF file the job writes, when it writes one.
  QString fichierpdf() const;

private:
  QWidget* parent;
  std::string légende;
  QString nom;
  QPrinter imprimante{QPrinter::HighResolution};
  QPainter peintre;
  bool enpdffautedimprimante = false;
  int numéropage = 0;

  double versappareil(double twips) const; // twips to the printer's own units
  double verstwips(double unités) const;
  bool choisir(); // the print dialog, the PDF fall-back or the tests' answer
  void dire(const QString& texte, bool avertissement) const;
};

// A free file name `nom`.pdf in `dossier`: "nom.pdf", else "nom-2.pdf", "nom-3.pdf" ...
QString fichierlibre(const QString& dossier, const QString& nom,
                     const QString& extension = QStringLiteral(".pdf"));
// The name of a document of the group `groupetexte` made today, its kind `quoi` first:
// "semaine-groupe-07-2026-03-02".
QString nomdocumentgroupe(const QString& quoi, const std::string& groupetexte);
// Where a PDF goes for want of a printer, and the program's other documents for the teacher:
// the user's Documents folder, else the current folder.
QString dossierpdf();

} // namespace abaquix
