#pragma once
// Reads a printed PDF back with poppler's command-line tools: its pages, their size, and every
// word with its place in points from the top left corner of the page.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <vector>

namespace abaquix::test {

struct MotImprimé {
  QString texte;
  double gauche, haut, droite, bas; // points
};

class PdfLu {
public:
  explicit PdfLu(const QString& chemin) : chemin(chemin) {
    const QString info = exécuter(QStringLiteral("pdfinfo"), {chemin});
    pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    const auto taille =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    largeur = taille.captured(1).toDouble();
    hauteur = taille.captured(2).toDouble();
  }

  int pages = 0;
  double largeur = 0, hauteur = 0; // points

  // The plain text of page `page` (from 1), in reading order.
  QString texte(int page) const {
    return exécuter(QStringLiteral("pdftotext"),
                    {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                     QString::number(page), QStringLiteral("-layout"), chemin,
                     QStringLiteral("-")});
  }
  // The same on one line, every run of spaces (no-break spaces too) one space.
  QString texteuni(int page) const {
    return texte(page).replace(QChar(0x00A0), QLatin1Char(' ')).simplified();
  }

  // Every word of page `page` with its box.
  std::vector<MotImprimé> mots(int page) const {
    const QString html =
        exécuter(QStringLiteral("pdftotext"),
                 {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                  QString::number(page), QStringLiteral("-bbox"), chemin, QStringLiteral("-")});
    static const QRegularExpression mot(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<MotImprimé> liste;
    for (auto trouvé = mot.globalMatch(html); trouvé.hasNext();) {
      const auto m = trouvé.next();
      liste.push_back({décoder(m.captured(5)), m.captured(1).toDouble(), m.captured(2).toDouble(),
                       m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return liste;
  }

  // The first word `texte` of page `page`; a test fails when there is none.
  MotImprimé mot(int page, const QString& texte) const {
    for (const MotImprimé& m : mots(page))
      if (m.texte == texte)
        return m;
    qWarning("no word %s on page %d", qPrintable(texte), page);
    return {};
  }

private:
  QString chemin;

  static QString décoder(QString texte) {
    return texte.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  }

  static QString exécuter(const QString& programme, const QStringList& arguments) {
    QProcess outil;
    outil.start(programme, arguments);
    if (!outil.waitForFinished(30000) || outil.exitCode() != 0)
      qWarning("%s failed: %s", qPrintable(programme), outil.readAllStandardError().constData());
    return QString::fromUtf8(outil.readAllStandardOutput());
  }
};

} // namespace abaquix::test
