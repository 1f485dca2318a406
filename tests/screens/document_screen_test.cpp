#include <QLabel>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>
#include <cmath>

#include "admin/document_screen.h"
#include "files/cp1252_qt.h"
#include "pdf_reader.h"
#include "program_fixture.h"
#include "screen_shots.h"
#include "tests/core/line_breaks.h"
#include "widgets/printing_qt.h"

using namespace abaquix;

namespace {

// Where twip 0 of the printable area lies on the page (6.35 mm of margin), in points.
constexpr double marge = 6.35 / 25.4 * 72;
// 1440 twips and 72 points both make an inch, so a twip is 0.05 point.
constexpr double pointspartwip = 72.0 / 1440;
// Lines start at 900 twips, 240 apart, and none below the A4 printable height less 1700.
const int lignesparpage = static_cast<int>(((297 - 12.7) / 25.4 * 1440 - 1700 - 900) / 240) + 1;

// A guide of three printed pages: page 1 ends at a "_" line, page 2 fills up and runs onto 3.
std::string guide() {
  // The "_" line ends page 1 even though it is indented.
  std::string texte = "Premier\tdeux\ttrois\r\nCourt\tsuite\r\n  _\r\nApres\r\n";
  // The A4 height gives 57 lines a page. "Apres" is the first on page 2 and 56 numbered lines fill
  // it, so "Debordement" falls on page 3.
  for (int i = 1; i < lignesparpage; ++i)
    texte += "ligne" + std::to_string(i) + "\r\n";
  // 300 letters without a space cannot fit on one line, so the word itself must be broken.
  texte += "Debordement\r\n" + std::string(300, 'W') + " fin";
  return texte;
}

} // namespace

class DocumentScreenTest : public test::ProgrammeEnEssai {
  Q_OBJECT

  document* ouvrir() {
    // Gives null if the guide did not open, which the tests check before using it.
    article(QStringLiteral("&Informations"), 1)->trigger();
    return dynamic_cast<document*>(fenêtre->écranouvert(Écran::guide));
  }
  bool ouvert(Écran nom) const { return fenêtre->écranouvert(nom) != nullptr; }
  QString pdf() const {
    return QString::fromStdString(dossier->chemin(QStringLiteral("guide.pdf")));
  }

private slots:
  // The guide is written and the print dialog answered before a test opens the screen. The
  // identification screen is opened first because it must still be there once the guide closes.
  void init() {
    ouvrirprogramme();
    s->initialiservaleurs();
    fenêtre->ouvrirfenêtre();
    fenêtre->ouvrir(Écran::identification);
    dossier->écrire(QStringLiteral("abaquix.txt"), guide());
    Impression::répondredialogue(pdf());
  }
  void cleanup() {
    Impression::répondredialogue(std::nullopt);
    fermerprogramme();
  }

  void showsTheGuideReadOnlyAndSaysWhatIsMissing() {
    document* écran = ouvrir();
    QVERIFY(écran);
    QVERIFY(écran->Texte1->isVisible());
    QVERIFY(écran->Texte1->isReadOnly());
    QVERIFY(écran->Option1[0]->isChecked());
    // The text box ends lines with a line feed alone, so the carriage returns are taken out of the
    // expected text.
    QCOMPARE(écran->Texte1->toPlainText(), versQString(guide()).remove(QLatin1Char('\r')));

    écran->Option1[1]->click();
    QCOMPARE(boîtes->textes(),
             QStringList{QStringLiteral("Le fichier «\u00A0%1\u00A0» est absent ou défectueux.")
                             .arg(QString::fromStdString(dossier->chemin("annexes.txt")))});
    // After a failed switch the text shown before stays in place.
    QVERIFY(écran->Texte1->toPlainText().startsWith(QStringLiteral("Premier")));

    // The file appears after the failure, and the next click must read the disk again.
    dossier->écrire(QStringLiteral("annexes.txt"), "Annexe 1\r\n\xC9t\xE9\r\n");
    écran->Option1[1]->click();
    QCOMPARE(écran->Texte1->toPlainText(), QStringLiteral("Annexe 1\nÉté\n"));

    écran->Commande1[1]->click();
    // The screen may close only once the event loop runs, hence the retry.
    QTRY_VERIFY(!ouvert(Écran::guide));
    QVERIFY(ouvert(Écran::identification));
  }

  void theShownGuideNeverBreaksASignOrANumberFromItsWord() {
    for (const QString& nom : {QStringLiteral("abaquix.txt"), QStringLiteral("annexes.txt")}) {
      QFile::remove(QString::fromStdString(dossier->chemin(nom)));
      QVERIFY(QFile::copy(QStringLiteral(ABAQUIX_PROGRAM_DIR "/") + nom,
                          QString::fromStdString(dossier->chemin(nom))));
    }
    document* écran = ouvrir();
    QVERIFY(écran);
    QPlainTextEdit* boîte = écran->Texte1;
    auto* miseenpage = qobject_cast<QPlainTextDocumentLayout*>(boîte->document()->documentLayout());
    QVERIFY(miseenpage);
    for (int k = 0; k < 2; ++k) {
      écran->montrer(k);
      // Every width from half the box's at the smallest scale to a wide one, so that the breaks
      // fall everywhere; narrower, an indented fact no longer fits a line and Qt must cut it.
      for (int largeur = 240; largeur <= 900; largeur += 12) {
        boîte->resize(largeur, boîte->height());
        int nombrelignes = 0;
        for (QTextBlock bloc = boîte->document()->begin(); bloc.isValid(); bloc = bloc.next()) {
          miseenpage->blockBoundingRect(bloc); // lays the block out
          const QTextLayout* lignes = bloc.layout();
          std::string avant;
          for (int i = 0; i < lignes->lineCount(); ++i) {
            const QTextLine ligne = lignes->lineAt(i);
            const std::string texte = depuisQString(
                bloc.text().mid(ligne.textStart(), ligne.textLength()).remove(QChar(0x2060)));
            if (const auto faute = test::coupuremauvaise(avant, texte))
              QFAIL(qPrintable(QStringLiteral("%1 in a box %2 pixels wide")
                                   .arg(versQString(*faute))
                                   .arg(largeur)));
            avant = texte;
          }
          nombrelignes += lignes->lineCount();
        }
        // The lines are the box's: wrapped, the narrower the more of them.
        QVERIFY(nombrelignes > boîte->document()->blockCount() * 3 / 2 || largeur > 400);
      }
    }
  }

  // The screen opens all the same, with one message that names the file.
  void missingGuideIsSaidOnOpening() {
    dossier->effacer(QStringLiteral("abaquix.txt"));
    QVERIFY(ouvrir());
    QCOMPARE(boîtes->vues.size(), std::size_t(1));
    QVERIFY(boîtes->vues[0].texte.contains(QStringLiteral("abaquix.txt")));
  }

  void printedPagesBreakTabAndNumberAsLaidOut() {
    document* écran = ouvrir();
    QVERIFY(écran);
    écran->Commande1[0]->click();
    QVERIFY2(boîtes->vues.empty(), qPrintable(boîtes->textes().join(QLatin1Char('|'))));
    const test::PdfLu lu(pdf());
    QCOMPARE(lu.pages, 3);

    // Page 1: up to the "_" line, which is not printed; no number.
    const QString page1 = lu.texte(1);
    QVERIFY(page1.contains(QStringLiteral("Court")));
    QVERIFY(!page1.contains(QStringLiteral("_")));
    QVERIFY(!page1.contains(QStringLiteral("Apres")));
    // Nothing follows the last word, so page 1 carries no number.
    QVERIFY(page1.trimmed().split(QLatin1Char('\n')).last().endsWith(QStringLiteral("suite")));
    // Tab stops every 1200 twips after the 1500 twips margin.
    const double gauche = marge + 1500 * pointspartwip;
    for (const auto& [mot, stop] : {std::pair{"Premier", 0}, std::pair{"deux", 1},
                                    std::pair{"trois", 2}, std::pair{"suite", 1}}) {
      const double x = lu.mot(1, QString::fromLatin1(mot)).gauche;
      QVERIFY2(std::abs(x - (gauche + stop * 1200 * pointspartwip)) < 1.5,
               qPrintable(QStringLiteral("%1 at %2").arg(QString::fromLatin1(mot)).arg(x)));
    }
    QVERIFY(std::abs(lu.mot(1, QStringLiteral("Premier")).haut - (marge + 900 * pointspartwip)) <
            4);

    // Page 2 starts with the text after the break, ends with its number at the foot.
    const QStringList page2 = lu.texte(2).trimmed().split(QLatin1Char('\n'));
    QCOMPARE(page2.first().trimmed(), QStringLiteral("Apres"));
    QCOMPARE(page2.last().trimmed(), QStringLiteral("2"));
    QVERIFY(!lu.texte(2).contains(QStringLiteral("Debordement")));
    const test::MotImprimé numéro = lu.mot(2, QStringLiteral("2"));
    // Half the printable width less 100 twips, about 293 points from the page's left edge.
    const double milieu = marge + ((210 - 12.7) / 25.4 * 1440 / 2 - 100) * pointspartwip;
    QVERIFY2(std::abs(numéro.gauche - milieu) < 8, qPrintable(QString::number(numéro.gauche)));
    // On A4 the top of the number must lie below about 757 points.
    QVERIFY(numéro.haut > lu.hauteur - marge - 1300 * pointspartwip - 2);

    // Page 3: the rest, a word wider than the line broken onto lines of its own, then "fin".
    const QString page3 = lu.texte(3);
    QVERIFY(page3.trimmed().startsWith(QStringLiteral("Debordement")));
    // Breaking the word must neither lose nor repeat a letter.
    QCOMPARE(page3.count(QLatin1Char('W')), 300);
    QVERIFY(page3.contains(QStringLiteral("fin")));
    QCOMPARE(page3.trimmed().split(QLatin1Char('\n')).last().trimmed(), QStringLiteral("3"));
    // No word may end beyond the right margin, about 503 points with 1 point of tolerance.
    for (const test::MotImprimé& mot : lu.mots(3))
      QVERIFY2(mot.droite < lu.largeur - marge - 1500 * pointspartwip + 1,
               qPrintable(mot.texte.left(10) + QStringLiteral(" runs past the margin")));
  }

  void cancelledPrintingIsSaid() {
    // An empty name stands for a dialog that the user cancelled.
    Impression::répondredialogue(QString());
    document* écran = ouvrir();
    QVERIFY(écran);
    écran->Commande1[0]->click();
    QCOMPARE(boîtes->vues.size(), std::size_t(1));
    QVERIFY(!dossier->existe(QStringLiteral("guide.pdf")));
  }

  void looksRightAtBothScales() {
    for (const int échelle : {1, 2}) {
      s->échelle = s->échelledessin = static_cast<float>(échelle);
      document* écran = ouvrir();
      QVERIFY(écran);
      QCOMPARE(écran->width(), 640 * échelle); // the design surface's width, never wider
      test::vérifiermiseenpage(écran);
      test::photographier(écran, QStringLiteral("guide_scale%1").arg(échelle));
      écran->Commande1[1]->click();
      QTRY_VERIFY(!ouvert(Écran::guide));
    }
  }
};

QTEST_MAIN(DocumentScreenTest)
#include "document_screen_test.moc"
