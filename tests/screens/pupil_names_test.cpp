// French names keep every letter from the class list to the spreadsheet: a class imported with
// diaereses and ligatures is found whole in the registration list, a child typing her own name on
// the card is recognised, and the report, its printed page and the results export say the names
// as she writes them.

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

#include "admin/class_list_dialog.h"
#include "admin/csv.h"
#include "controls.h"
#include "files/file_io.h"
#include "pdf_reader.h"
#include "program_fixture.h"
#include "session/management.h"
#include "widgets/printing_qt.h"

using namespace abaquix;
namespace fs = std::filesystem;

namespace {

// The class list as a French spreadsheet saves it: UTF-8, a header, semicolons.
const char* const liste = "Prénom;Nom\r\n"
                          "Anaïs;Müller\r\n"
                          "Noël;Dupont\r\n"
                          "Maël;Le Goff\r\n"
                          "Raphaël;Martin\r\n"
                          "Gaëlle;Roux\r\n"
                          "Loïc;Petit\r\n"
                          "Zoë;Lefèvre\r\n"
                          "Lætitia;Cœur\r\n";

// The list's names as the card takes them: capitals, every letter kept, last name first.
const QStringList inscrits = {"CŒUR LÆTITIA",   "DUPONT NOËL",  "LE GOFF MAËL", "LEFÈVRE ZOË",
                              "MARTIN RAPHAËL", "MÜLLER ANAÏS", "PETIT LOÏC",   "ROUX GAËLLE"};

} // namespace

class PupilNamesTest : public test::ProgrammeEnEssai {
  Q_OBJECT

  QTemporaryDir maison; // the user's home: Documents, where the export and the PDFs go

  QStringList entrées(const QString& nom) const {
    QStringList textes;
    const auto* l = dans<QListWidget>(Écran::inscription, nom);
    for (int r = 0; r < l->count(); ++r)
      textes << l->item(r)->text();
    return textes;
  }
  // Typed key by key as a child types, accented letters included.
  static void taper(QWidget* champ, const QString& texte) {
    for (const QChar c : texte)
      QTest::sendKeyEvent(QTest::Click, champ, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }

private slots:
  void init() {
    ouvrirprogramme();
    qputenv("HOME", maison.path().toUtf8());
    fenêtre->ouvrirfenêtre();
    s->dossierprogramme = dossier->texte();
    s->dossierélèves = dossier->texte() + "eleves/";
    s->catalogues = {"A001A002A003", "M010", "", ""};
    fs::create_directories(s->dossierélèves);
    fenêtre->ouvrir(Écran::identification);
    fenêtre->show();
  }
  void cleanup() {
    DialogueImport::répondre(std::nullopt);
    Impression::répondredialogue(std::nullopt);
    fermerprogramme();
  }

  void importedNamesAreWholeOnTheCardInTheListTheReportAndTheExport() {
    // The import.
    const QString fichier = maison.filePath(QStringLiteral("classe.csv"));
    QVERIFY(écrireatomique(fichier.toStdString(), liste));
    DialogueImport::répondre(fichier);
    groupecinq(0);
    QTimer::singleShot(50, [] {
      if (auto* dialogue = dynamic_cast<DialogueImport*>(QApplication::activeModalWidget()))
        dialogue->findChild<QPushButton*>(QStringLiteral("inscrire"))->click();
    });
    dans<QPushButton>(Écran::inscription, QStringLiteral("Importer"))->click();
    QCOMPARE(boîtes->textes(), QStringList{QStringLiteral("8 élèves ont été inscrits.")});
    QCOMPARE(entrées(QStringLiteral("Liste1")), inscrits);
    dans<QPushButton>(Écran::inscription, QStringLiteral("Commande3(3)"))->click(); // "Annuler"
    QTest::qWait(20);

    // The card: Anaïs types her name as she writes it and is recognised.
    QVERIFY(écran(Écran::identification));
    QApplication::setActiveWindow(fenêtre.get()); // back from the dialog and the message
    QVERIFY(QTest::qWaitForWindowActive(fenêtre.get()));
    const QString champs[] = {QStringLiteral("5"), QStringLiteral("anaïs"),
                              QStringLiteral("müller")};
    for (int i = 0; i < 3; ++i) {
      auto* champ = dans<QLineEdit>(Écran::identification, QStringLiteral("élève(%1)").arg(i));
      champ->setFocus();
      taper(champ, champs[i]);
      QTest::keyClick(champ, Qt::Key_Return);
    }
    QCOMPARE(dans<QLineEdit>(Écran::identification, QStringLiteral("élève(1)"))->text(),
             QStringLiteral("ANAÏS"));
    QCOMPARE(fenêtre->focusWidget(),
             dans<QWidget>(Écran::identification, QStringLiteral("Commande1")));
    QTest::keyClick(fenêtre->focusWidget(), Qt::Key_Return);
    QTest::qWait(20);
    QCOMPARE(fenêtre->windowTitle(), QStringLiteral("ANAÏS -- ABAQUIX"));
    QVERIFY2(!dans<QWidget>(Écran::identification, QStringLiteral("Cadre2"))->isVisible(),
             "nobody offers her a new registration");
    QCOMPARE(boîtes->vues.size(), std::size_t(1));

    // The results list, the report of the chosen pupil and its printed page.
    article(QStringLiteral("&Quitter"), 0)->trigger(); // she leaves
    groupecinq(3);
    QCOMPARE(entrées(QStringLiteral("Liste3")), inscrits);
    auto* liste3 = dans<QListWidget>(Écran::inscription, QStringLiteral("Liste3"));
    QTest::mouseClick(liste3->viewport(), Qt::LeftButton, {},
                      liste3->visualItemRect(liste3->item(5)).center()); // MÜLLER ANAÏS
    dans<QPushButton>(Écran::inscription, QStringLiteral("Commande3(0)"))->click();
    QTRY_VERIFY(écran(Écran::bilan));
    QTRY_COMPARE(dans<QLabel>(Écran::bilan, QStringLiteral("Etiquette2(0)"))->text(),
                 QStringLiteral("ANAÏS  MÜLLER"));
    const QString pdf = maison.filePath(QStringLiteral("bilan.pdf"));
    Impression::répondredialogue(pdf);
    dans<QPushButton>(Écran::bilan, QStringLiteral("Commande1(4)"))->click();
    const QString page = test::PdfLu(pdf).texteuni(1);
    QVERIFY2(page.contains(QStringLiteral("Nom : ANAÏS MÜLLER")), qPrintable(page));
    dans<QPushButton>(Écran::bilan, QStringLiteral("Commande1(3)"))->click(); // other pupils
    QTRY_VERIFY(!écran(Écran::bilan));

    // The export.
    dans<QPushButton>(Écran::inscription, QStringLiteral("Exporter"))->click();
    const QString csv =
        QDir(maison.filePath(QStringLiteral("Documents")))
            .filePath(QStringLiteral("resultats-groupe-05-%1.csv")
                          .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    const auto lignes = lirecsv(*décodertexte(lirefichier(csv.toStdString()).value_or("")), u';');
    QStringList exportés;
    for (std::size_t l = 1; l < lignes.size(); ++l)
      exportés << QString::fromStdU16String(lignes[l].champs[0]) + QLatin1Char(' ') +
                      QString::fromStdU16String(lignes[l].champs[1]);
    QCOMPARE(exportés, inscrits);
  }
};

QTEST_MAIN(PupilNamesTest)
#include "pupil_names_test.moc"
