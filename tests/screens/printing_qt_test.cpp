/*
 * Prints small jobs to PDF through Impression and reads the files back with poppler's tools to see
 * where words landed, on what paper and on which page. A test gives the print dialog's answer
 * beforehand with répondredialogue, then calls commencer, draws in twips, and calls terminer
 * before it opens the PDF. The other tests cover text measuring and line cutting, the messages for
 * a job that cannot start, and the PDF written when the system has no printer. The dialog's answer
 * outlives a job, so cleanup takes it back after each test.
 */
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "message_boxes.h"
#include "pdf_reader.h"
#include "widgets/printing_qt.h"

using namespace abaquix;
using namespace abaquix::test;

namespace {
// 6.35 mm of margin, in points: where twip 0 of the printable area lies on the page.
constexpr double marge = 6.35 / 25.4 * 72;
// A twip is 1/1440 inch and a point 1/72, so a twip is 0.05 point: 4320 twips make 216 points.
constexpr double pointspartwip = 72.0 / 1440;
} // namespace

// One temporary folder serves the whole class, so each test prints to a file name of its own.
class PrintingTest : public QObject {
  Q_OBJECT
  QTemporaryDir dossier;

private slots:
  // With no answer left set, the test without a printer meets the program's own choice of a file.
  void cleanup() { Impression::répondredialogue(std::nullopt); }

  void textAndPagesLandWhereTheTwipsSayOnA4() {
    const QString chemin = dossier.filePath("places.pdf");
    Impression::répondredialogue(chemin);
    BoîtesMessages boîtes;
    Impression travail(nullptr, "Message", "essai");
    QVERIFY(travail.commencer());
    travail.police("Arial", 11);
    travail.texte(1440, 2880, "Premier");
    travail.texte(4320, 2880, "Voisin");
    travail.ligne(1440, 5000, 7200, 5000);
    QCOMPARE(travail.page(), 1);
    travail.nouvellepage();
    QCOMPARE(travail.page(), 2);
    travail.texte(1440, 720, "Second");
    QVERIFY(travail.terminer());
    QVERIFY(boîtes.vues.empty()); // a PDF the user chose is not announced

    // The file is read only after terminer, which completes it.
    const PdfLu pdf(chemin);
    QCOMPARE(pdf.pages, 2);
    // A4 in points, the paper used when répondredialogue is given no size.
    QVERIFY(std::abs(pdf.largeur - 595.28) < 1 && std::abs(pdf.hauteur - 841.89) < 1);
    // 1440 twips = one inch = 72 points from the printable area's corner.
    const MotImprimé premier = pdf.mot(1, "Premier");
    // The margin is 18 points, so the word must start 18 + 72 = 90 points from the page's left
    // edge, give or take 1.5.
    QVERIFY2(std::abs(premier.gauche - (marge + 72)) < 1.5,
             qPrintable(QString::number(premier.gauche)));
    // The top of the text sits at y: the word's box starts there, within the font's leading.
    QVERIFY2(premier.haut >= marge + 144 - 1 && premier.haut < marge + 144 + 4,
             qPrintable(QString::number(premier.haut)));
    // 18 + 216 = 234 points from the left edge.
    QVERIFY(std::abs(pdf.mot(1, "Voisin").gauche - (marge + 4320 * pointspartwip)) < 1.5);
    QVERIFY(pdf.texte(1).contains("Premier") && !pdf.texte(1).contains("Second"));
    QVERIFY(std::abs(pdf.mot(2, "Second").gauche - (marge + 72)) < 1.5);

    // The printable area of A4 within those margins.
    QVERIFY(std::abs(travail.largeurpage() - (210 - 12.7) / 25.4 * 1440) < 20);
    // 12.7 mm is the two margins together: 284.3 mm are left, about 16118 twips.
    QVERIFY(std::abs(travail.hauteurpage() - (297 - 12.7) / 25.4 * 1440) < 20);
  }

  void letterPaperKeepsTheMargins() {
    const QString chemin = dossier.filePath("letter.pdf");
    Impression::répondredialogue(chemin, QPageSize::Letter);
    Impression travail(nullptr, "Message", "lettre");
    QVERIFY(travail.commencer());
    travail.police("Arial", 11);
    travail.texte(1440, 2880, "Premier");
    QVERIFY(travail.terminer());
    // 8.5 x 11 inches, the same margins.
    QVERIFY(std::abs(travail.largeurpage() - (8.5 * 1440 - 12.7 / 25.4 * 1440)) < 20);
    // Half an inch of margins off 11 inches leaves 15840 - 720 = 15120 twips.
    QVERIFY(std::abs(travail.hauteurpage() - (11 * 1440 - 12.7 / 25.4 * 1440)) < 20);
    const PdfLu pdf(chemin);
    QVERIFY(std::abs(pdf.largeur - 612) < 1 && std::abs(pdf.hauteur - 792) < 1);
    // The same 90 points as on A4: places count from the margin corner, whatever the paper.
    QVERIFY(std::abs(pdf.mot(1, "Premier").gauche - (marge + 72)) < 1.5);
  }

  void measuresAndLineCuttingFitTheWidth() {
    Impression::répondredialogue(dossier.filePath("mesures.pdf"));
    Impression travail(nullptr, "Message", "mesures");
    QVERIFY(travail.commencer());
    travail.police("Arial", 11);
    const double petit = travail.largeur("Bilan des apprentissages");
    travail.police("Arial", 22);
    const double grand = travail.largeur("Bilan des apprentissages");
    // Twice the font size must give twice the width; the ratio may run from 1.95 to 2.05, as glyph
    // widths can be rounded.
    QVERIFY2(std::abs(grand - 2 * petit) < petit * 0.05,
             qPrintable(QString::number(grand / petit)));
    // Arial 22: a line holds about 22 points of text and leading, 440 twips and a little.
    QVERIFY(travail.hauteurligne() > 440 && travail.hauteurligne() < 560);

    // The font stays set until the next call, so the size of 11 has to be asked for again before
    // cutting.
    travail.police("Arial", 11);
    // The last word is far wider than 2000 twips (100 points) and has no space, so couper has to
    // cut inside a word as well as between words.
    const QString texte =
        "Pour choisir une leçon, il faut cliquer sur son numéro avec la souris.\nOn peut effectuer "
        "plusieurs choix. Anticonstitutionnellementanticonstitutionnellement";
    const double largeurmax = 2000;
    const QStringList lignes = travail.couper(texte, largeurmax);
    QVERIFY(lignes.size() > 4);
    for (const QString& ligne : lignes)
      QVERIFY2(travail.largeur(ligne) <= largeurmax, qPrintable(ligne));
    // Nothing is lost or reordered, and the text's own line break starts a line.
    QCOMPARE(lignes.join("").remove(' '), QString(texte).remove(' ').remove('\n'));
    const auto fin = std::find_if(lignes.begin(), lignes.end(),
                                  [](const QString& l) { return l.endsWith("souris."); });
    // Makes sure there is a following line before reading it.
    QVERIFY(fin != lignes.end() && fin + 1 != lignes.end() && (fin + 1)->startsWith("On "));
    QVERIFY(travail.terminer());
  }

  void aCancelledDialogOrAFailingPrinterIsSaid() {
    struct Cas {
      QString réponse;
      QString texte;
      QMessageBox::Icon icône;
    };
    // An empty path stands for a dialog the user cancelled, which is only information; a path in a
    // folder that does not exist stands for a job that cannot start, which is a warning.
    const QList<Cas> cas{
        {"", "L'impression est annulée.", QMessageBox::Information},
        {"/nonexistent-folder/x.pdf",
         "L'impression n'a pas pu commencer sur «\u00a0/nonexistent-folder/x.pdf\u00a0».",
         QMessageBox::Warning},
    };
    for (const Cas& c : cas) {
      Impression::répondredialogue(c.réponse);
      BoîtesMessages boîtes;
      Impression travail(nullptr, "Message", "essai");
      QVERIFY(!travail.commencer());
      // Ending a job that never began reports failure and adds no second box, as the count below
      // shows.
      QVERIFY(!travail.terminer());
      // The box may appear only once the event loop runs, so it is waited for.
      QTRY_COMPARE(boîtes.vues.size(), size_t(1));
      QCOMPARE(boîtes.vues[0].texte, c.texte);
      QCOMPARE(boîtes.vues[0].icône, c.icône);
      QCOMPARE(boîtes.vues[0].légende, QString("Message"));
    }
  }

  void withNoPrinterAPdfGoesToDocumentsNamedAndNeverOverAnother() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
      QSKIP("this system has a printer");
    QTemporaryDir maison;
    // On Linux, Qt finds the Documents folder from HOME and from a settings file under
    // XDG_CONFIG_HOME. Both are turned to a temporary folder, so that neither the user's files nor
    // his settings come into play.
    const QByteArray avant = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", maison.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", maison.filePath(".config").toUtf8());
    const QString documents = maison.filePath("Documents");
    QStringList écrits;
    // The same name is printed twice, so the second job meets the first one's file.
    for (int fois = 0; fois < 2; ++fois) {
      BoîtesMessages boîtes;
      // A name that tries to leave the folder stays a plain file name.
      Impression travail(nullptr, "Message", "../bilan groupe 07");
      QVERIFY(travail.commencer());
      travail.police("Arial", 11);
      travail.texte(0, 0, QString("Fois %1").arg(fois));
      QVERIFY(travail.terminer());
      écrits << travail.fichierpdf();
      QTRY_COMPARE(boîtes.vues.size(), size_t(1));
      QCOMPARE(boîtes.vues[0].texte,
               "Aucune imprimante n'est installée\u00a0: le document est enregistré dans le "
               "fichier\n" +
                   écrits.last());
    }
    qputenv("HOME", avant);
    // qgetenv gives an empty array for a variable that was not set, so an empty value is put back
    // as unset.
    if (config.isEmpty())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", config);
    // Each dot, slash and space becomes an underscore: "../" gives three, which keeps the file
    // inside Documents. The second job gets "-2" before the extension.
    QCOMPARE(écrits, QStringList({documents + "/___bilan_groupe_07.pdf",
                                  documents + "/___bilan_groupe_07-2.pdf"}));
    // Each file still holds its own text, so the second job did not write over the first.
    QVERIFY(PdfLu(écrits[0]).texte(1).contains("Fois 0"));
    QVERIFY(PdfLu(écrits[1]).texte(1).contains("Fois 1"));
  }
};

QTEST_MAIN(PrintingTest)
#include "printing_qt_test.moc"
