#pragma once
// Whether a printed PDF keeps everything inside the printable area of its paper: the paper less
// the 6.35 mm margins the program sets. Every word's box (pdftotext) and every mark drawn
// (pdftoppm's picture of the page, which shows the table rules too) must lie inside it. A new
// printed document is checked by printing it to PDF on each of `papiers` and calling horszone.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QProcess>
#include <QRectF>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "pdf_reader.h"

namespace abaquix::test {

struct Papier {
  QPageSize::PageSizeId taille;
  const char* nom;
};
inline const Papier papiers[] = {{QPageSize::A4, "A4"}, {QPageSize::Letter, "Letter"}};

inline constexpr double margeimprimante = 6.35 / 25.4 * 72; // points

// The printable area of `papier`, in points from the page's top left corner.
inline QRectF zoneimprimable(QPageSize::PageSizeId papier) {
  const QSizeF taille = QPageSize(papier).size(QPageSize::Point);
  return QRectF(0, 0, taille.width(), taille.height())
      .adjusted(margeimprimante, margeimprimante, -margeimprimante, -margeimprimante);
}

inline QString enmm(double points) {
  return QString::number(points / 72 * 25.4, 'f', 1) + QStringLiteral(" mm");
}

// The first mark of a page picture outside `zone` (points), as a fault, or nothing.
inline QString encrehorszone(const QImage& image, double pointsparpixel, const QRectF& zone,
                             int page) {
  // One pixel of slack on each side: the edge of a mark drawn right at the limit is smoothed.
  const int gauche = static_cast<int>(std::floor(zone.left() / pointsparpixel)) - 1;
  const int haut = static_cast<int>(std::floor(zone.top() / pointsparpixel)) - 1;
  const int droite = static_cast<int>(std::ceil(zone.right() / pointsparpixel)) + 1;
  const int bas = static_cast<int>(std::ceil(zone.bottom() / pointsparpixel)) + 1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (x >= gauche && x < droite && y >= haut && y < bas)
        x = droite; // the inside of the area is not looked at
      if (x < image.width() && qGray(image.pixel(x, y)) < 200)
        return QStringLiteral("page %1: a mark at %2 from the left, %3 from the top")
            .arg(page)
            .arg(enmm(x * pointsparpixel))
            .arg(enmm(y * pointsparpixel));
    }
  return {};
}

// What of the PDF `chemin`, printed on `papier`, lies outside the printable area: a page of
// another size, words and marks past the margins. Empty when everything is inside.
inline QStringList horszone(const QString& chemin, QPageSize::PageSizeId papier) {
  QStringList fautes;
  const PdfLu pdf(chemin);
  const QSizeF taille = QPageSize(papier).size(QPageSize::Point);
  if (pdf.pages < 1)
    return {QStringLiteral("no page printed")};
  if (std::abs(pdf.largeur - taille.width()) > 1 || std::abs(pdf.hauteur - taille.height()) > 1)
    fautes << QStringLiteral("the page is %1 x %2 points").arg(pdf.largeur).arg(pdf.hauteur);
  const QRectF zone = zoneimprimable(papier);
  constexpr double jeu = 0.5; // points: pdftotext rounds its boxes
  for (int page = 1; page <= pdf.pages; ++page)
    for (const MotImprimé& mot : pdf.mots(page))
      if (mot.gauche < zone.left() - jeu || mot.haut < zone.top() - jeu ||
          mot.droite > zone.right() + jeu || mot.bas > zone.bottom() + jeu)
        fautes << QStringLiteral("page %1: \"%2\" from %3 to %4 across, %5 to %6 down")
                      .arg(page)
                      .arg(mot.texte)
                      .arg(enmm(mot.gauche), enmm(mot.droite), enmm(mot.haut), enmm(mot.bas));

  // The pictures of the pages, two pixels a point.
  constexpr int résolution = 144;
  QTemporaryDir images;
  const QString préfixe = images.filePath(QStringLiteral("page"));
  const QStringList arguments = {QStringLiteral("-gray"), QStringLiteral("-r"),
                                 QString::number(résolution), chemin, préfixe};
  if (QProcess::execute(QStringLiteral("pdftoppm"), arguments) != 0)
    return fautes << QStringLiteral("pdftoppm failed");
  const QStringList fichiers =
      QDir(images.path()).entryList({QStringLiteral("page*.pgm")}, QDir::Files, QDir::Name);
  if (fichiers.size() != pdf.pages)
    fautes << QStringLiteral("%1 page pictures for %2 pages").arg(fichiers.size()).arg(pdf.pages);
  for (int i = 0; i < fichiers.size(); ++i) {
    const QImage image(images.filePath(fichiers[i]));
    if (image.isNull()) {
      fautes << QStringLiteral("page %1: no picture").arg(i + 1);
      continue;
    }
    const QString faute = encrehorszone(image, 72.0 / résolution, zone, i + 1);
    if (!faute.isEmpty())
      fautes << faute;
  }
  return fautes;
}

// How a test reads a printed page: line by line as laid out (its no-break spaces plain), or on
// one line with its runs of spaces made one (for a table's rows).
enum class Lecture { lignes, uneligne };

// The PDF `chemin` a test printed: one page inside the printable area of A4 whose text, read as
// `lecture` says, holds each of `attendus`; kept as `nom`_printed.pdf when ABAQUIX_SCREENSHOTS
// names a folder.
inline void vérifierpageimprimée(const QString& chemin, const QString& nom,
                                 const QStringList& attendus, Lecture lecture = Lecture::uneligne) {
  const PdfLu pdf(chemin);
  QCOMPARE(pdf.pages, 1);
  const QString texte = lecture == Lecture::uneligne
                            ? pdf.texteuni(1)
                            : pdf.texte(1).replace(QChar(0xA0), QLatin1Char(' '));
  for (const QString& attendu : attendus)
    QVERIFY2(texte.contains(attendu), qPrintable(attendu + "\n" + texte));
  QVERIFY(horszone(chemin, QPageSize::A4).isEmpty());
  if (const QString images = qEnvironmentVariable("ABAQUIX_SCREENSHOTS"); !images.isEmpty())
    QFile::copy(chemin, images + "/" + nom + "_printed.pdf");
}

} // namespace abaquix::test
