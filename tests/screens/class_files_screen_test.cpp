/*
 * Exercises the registration screen as a teacher would use it: importing a class list, exporting a
 * group's results, printing the group's page, and checking the layout that goes with them. Pupil
 * files are written to disk first, then the screen is opened on group 5, a button is clicked, and
 * the messages, files and PDF that result are compared with exact texts. The file chooser and the
 * print dialogue get their answers through static setters, so an answer has to be given before the
 * click that uses it. Modal dialogues block that click, so a timer armed beforehand reads and
 * closes them.
 */
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "admin/class_list_dialog.h"
#include "admin/csv.h"
#include "admin/registration_screen.h"
#include "controls.h"
#include "files/cp1252_qt.h"
#include "files/file_io.h"
#include "files/student.h"
#include "home_session.h"
#include "pdf_reader.h"
#include "screen_shots.h"
#include "tests/core/new_student_file.h"
#include "widgets/printing_qt.h"

using namespace abaquix;
namespace fs = std::filesystem;

namespace {

// 28 pupils each with a file of his own, in the class list's spelling.
const char* const nouveaux[] = {"Adam;Leroy",         "Arthur;Leroy",     "Camille;Leroy",
                                "Chlo\xC3\xA9;Leroy", "Clara;Leroy",      "Emma;Leroy",
                                "Ethan;Leroy",        "Gabriel;Leroy",    "Hugo;Leroy",
                                "In\xC3\xA8s;Leroy",  "Jade;Leroy",       "Jules;Leroy",
                                "L\xC3\xA9o;Leroy",   "Lina;Leroy",       "Louis;Leroy",
                                "Lucas;Leroy",        "Manon;Leroy",      "Nathan;Leroy",
                                "Noah;Leroy",         "Paul;Leroy",       "Rapha\xC3\xABl;Leroy",
                                "Rose;Leroy",         "Sacha;Leroy",      "Sarah;Leroy",
                                "Tom;Leroy",          "Zo\xC3\xA9;Leroy", "Anna;Leroy",
                                "Oscar;Leroy"};

} // namespace

// The screen is built on the session `s` and refers to it, so `écran` has to be destroyed before
// the session is closed; cleanup() keeps that order.
class ClassFilesScreenTest : public QObject, test::SessionChezSoi {
  Q_OBJECT

  std::unique_ptr<inscription> écran;

  // The separator comes from `dossierélèves` itself, as nothing is inserted between the two parts.
  // The 05 has to agree with the "5" that ouvrir() types, otherwise files are written for one
  // group and looked for in another.
  std::string groupe() const { return s->dossierélèves + "abq#05"; }
  // Two different names can give the same path: ELIAS MARTIN and ELISA MARTIN do, and the
  // collision tests rest on it. Accented names are passed in CP1252, as in "IN\xC8S".
  std::string chemin(const std::string& prénom, const std::string& nom) const {
    return groupe() + "/" + nomdefichier(prénom, nom);
  }
  // An absent file reads as a marker text, so a comparison fails showing "<absent>" instead of
  // reading an empty optional.
  static std::string lire(const std::string& chemin) {
    return lirefichier(chemin).value_or("<absent>");
  }
  template <typename T> T* trouver(const QString& nom) const {
    return test::contrôle<T>(écran.get(), nom);
  }
  // A pupil registered earlier, with work of his own: lessons 1 to 3 scored 50, 60 and 65 %,
  // lesson 10 scored 100 %.
  std::string écrire(const std::string& prénom, const std::string& nom) {
    Session autre;
    autre.prénom = prénom;
    autre.nom = nom;
    // A score is one byte, 48 plus the percentage, at the lesson's number minus one: 50 % is
    // stored as 98 and 100 % as 148. The last exceeds what a signed char holds, hence the explicit
    // casts.
    autre.progrès[0] = static_cast<char>(48 + 50);
    autre.progrès[1] = static_cast<char>(48 + 60);
    autre.progrès[2] = static_cast<char>(48 + 65);
    autre.progrès[9] = static_cast<char>(48 + 100);
    fs::create_directories(groupe());
    // QVERIFY expands to a plain return, which a function returning a string cannot contain, so a
    // failed write ends the whole program instead.
    if (!écrireélève(autre, chemin(prénom, nom)))
      qFatal("cannot write");
    // The bytes are read back from the disk, so that a test can later prove the file was left
    // exactly as it was.
    return lire(chemin(prénom, nom));
  }
  // Opens the screen for one function at one scale and enters group 5. The function and both
  // scales go into the session before the screen is built on it. On return the group's buttons can
  // be used.
  void ouvrir(int16 fonction, float échelle = 1) {
    s->fonctiongestion = fonction;
    s->échelle = échelle;
    s->échelledessin = échelle;
    écran = std::make_unique<inscription>(*s);
    écran->show();
    QApplication::setActiveWindow(écran.get());
    QVERIFY(QTest::qWaitForWindowActive(écran.get()));
    // The label is filled some time after the window shows. QTRY_VERIFY runs the event loop until
    // then, so the group number is not typed into a screen that is still starting.
    QTRY_VERIFY(!trouver<QLabel>(QStringLiteral("Etiquette3"))->text().isEmpty());
    trouver<QLineEdit>(QStringLiteral("élève(0)"))->setText(QStringLiteral("5"));
    trouver<QPushButton>(QStringLiteral("Commande1"))->click();
    // The group's entry state comes one timer tick later.
    QTRY_VERIFY(trouver<QPushButton>(QStringLiteral("Commande3(0)"))->isEnabled());
  }
  QString documents() const { return dossier->filePath(QStringLiteral("Documents")); }

private slots:
  void init() {
    ouvrirsession();
    // Lessons 1 to 3 belong to the additions and lesson 10 to the multiplications, the very
    // lessons écrire() scores. The expected results by operation depend on this split.
    s->catalogues = {"A001A002A003", "M010", "", ""};
  }
  void cleanup() {
    // Both prepared answers are static and would outlive the test, so they are withdrawn for the
    // next one.
    DialogueImport::répondre(std::nullopt);
    Impression::répondredialogue(std::nullopt);
    // The screen goes first, then whatever was handed to deleteLater, and the session they use
    // last.
    écran.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fermersession();
  }

  // Imports 31 pupils into a group that already holds two. 28 are new, two are registered already,
  // and the last would take the file of ELIAS MARTIN. The preview, the closing message and the
  // files on disk must all tell the same story.
  void importsAClassListKeepingTheRegisteredAndRefusingACollision() {
    const std::string marie = écrire("MARIE", "DUPONT");
    const std::string elias = écrire("ELIAS", "MARTIN");
    // A French spreadsheet's CSV: a header, semicolons, UTF-8 with a byte-order mark.
    std::string liste = "\xEF\xBB\xBFPr\xC3\xA9nom;Nom\r\n";
    for (const char* ligne : nouveaux)
      liste += std::string(ligne) + "\r\n";
    // Elisa comes after Elias and differs from him by two swapped letters, which gives the same
    // file name. The mixed case of these three lines also checks that names are matched in
    // capitals.
    liste += "Marie;Dupont\r\nElias;Martin\r\nElisa;Martin\r\n";
    const QString fichier = dossier->filePath(QStringLiteral("classe.csv"));
    QVERIFY(écrireatomique(fichier.toStdString(), liste));
    DialogueImport::répondre(fichier);

    ouvrir(fonctioninscrire);
    QStringList lignes;
    QString résumé;
    // The click on "Importer" does not return while the preview is open, so the timer is armed
    // before it and fires inside the dialogue's own event loop. Results are copied into the outer
    // variables and compared after the click.
    QTimer::singleShot(50, [&] {
      auto* dialogue = dynamic_cast<DialogueImport*>(QApplication::activeModalWidget());
      // Without a preview the lambda leaves `lignes` empty, and the count checked after the click
      // reports it.
      if (!dialogue)
        return;
      auto* table = dialogue->findChild<QTableWidget*>(QStringLiteral("aperçu"));
      for (int r = 0; r < table->rowCount(); ++r)
        lignes << table->item(r, 0)->text() + QLatin1Char(' ') + table->item(r, 1)->text() +
                      QLatin1Char(' ') + table->item(r, 2)->text() + QStringLiteral(": ") +
                      table->item(r, 3)->text();
      résumé = dialogue->findChild<QLabel*>(QStringLiteral("résumé"))->text();
      test::photographier(dialogue, QStringLiteral("class-import-preview"));
      // This option decides the share written in the new files, which the comparison of INÈS
      // LEROY's file checks further down.
      dialogue->findChild<QRadioButton*>(QStringLiteral("option(1)"))->setChecked(true);
      dialogue->findChild<QPushButton*>(QStringLiteral("inscrire"))->click();
    });
    trouver<QPushButton>(QStringLiteral("Importer"))->click();

    QCOMPARE(lignes.size(), 31);
    QCOMPARE(lignes[0], QStringLiteral("2 ADAM LEROY: à inscrire"));
    QCOMPARE(lignes[9], QStringLiteral("11 INÈS LEROY: à inscrire"));
    QCOMPARE(lignes[20], QStringLiteral("22 RAPHAËL LEROY: à inscrire"));
    QCOMPARE(lignes[28], QStringLiteral("30 MARIE DUPONT: déjà inscrit, gardé tel quel"));
    QCOMPARE(lignes[29], QStringLiteral("31 ELIAS MARTIN: déjà inscrit, gardé tel quel"));
    QCOMPARE(lignes[30], QStringLiteral("32 ELISA MARTIN: refusé\u00a0: ELIAS MARTIN, déjà "
                                        "inscrit, a le même fichier\u00a0; ajouter une initiale "
                                        "ou un chiffre au prénom ou au nom dans la liste"));
    // The refused line does not count towards the group: 28 new and 2 kept give 30 of the 40
    // places.
    QCOMPARE(résumé, QStringLiteral("28 élèves seront inscrits, 2 déjà inscrits sont gardés tels "
                                    "quels, 1 ligne est refusée.\nLe groupe comptera 30 élèves "
                                    "sur 40."));
    QCOMPARE(écrans.messages.size(), std::size_t(1));
    QCOMPARE(
        versQString(écrans.messages[0].texte),
        QStringLiteral("28 élèves ont été inscrits.\r\n\r\n1 ligne n'a pas été inscrite\u00a0:"
                       "\r\nligne 32\u00a0: ELISA MARTIN\u00a0: ELIAS MARTIN, déjà inscrit, a "
                       "le même fichier\u00a0; ajouter une initiale ou un chiffre au prénom ou "
                       "au nom dans la liste"));

    // Byte for byte the same as before the import: the earlier scores of the two registered pupils
    // survive.
    QCOMPARE(lire(chemin("MARIE", "DUPONT")), marie);
    QCOMPARE(lire(chemin("ELIAS", "MARTIN")), elias);
    // 2 earlier files and 28 new ones. A file for ELISA, or a temporary one left behind, would
    // make it more.
    QCOMPARE(static_cast<int>(std::distance(fs::directory_iterator(groupe()), {})), 30);
    // "50 %" of the tables gives share 1.
    QCOMPARE(lire(chemin("IN\xC8S", "LEROY")), test::fichierinscrit("IN\xC8S", "LEROY", 0, "", 1));
    QCOMPARE(trouver<QListWidget>(QStringLiteral("Liste1"))->count(), 30);
    // With 30 pupils in the group, the form moves on to the next number, 31.
    QCOMPARE(trouver<QLabel>(QStringLiteral("Etiquette1(1)"))->text(),
             QStringLiteral("Fiche d'inscription #31"));
  }

  // /dev/zero typed in the chooser is refused at once; a file far larger than a class shows its
  // first lines in the preview and says what it leaves out.
  void aDeviceIsRefusedAndAHugeFileShowsWhatAClassNeeds() {
    ouvrir(fonctioninscrire);
    // Reading /dev/zero never reaches an end, so a reader waiting for the end of the file would
    // hang here.
    DialogueImport::répondre(QStringLiteral("/dev/zero"));
    trouver<QPushButton>(QStringLiteral("Importer"))->click();
    QCOMPARE(écrans.messages.size(), std::size_t(1));
    QVERIFY(versQString(écrans.messages[0].texte)
                .startsWith(
                    QStringLiteral("Ce fichier n'est pas un fichier texte\u00a0:\r\n/dev/zero")));

    std::string grande;
    // Rows are added until the text reaches three times the size limit. The running number makes
    // each name different, so the rows do not repeat one pupil.
    for (int i = 0; grande.size() < 3 * taillelisteclasse; ++i)
      grande += "PRENOM;NOM" + std::to_string(i) + "\r\n";
    const QString fichier = dossier->filePath(QStringLiteral("grande.csv"));
    QVERIFY(écrireatomique(fichier.toStdString(), grande));
    DialogueImport::répondre(fichier);
    int rangées = 0;
    QString résumé;
    QTimer::singleShot(50, [&] {
      auto* dialogue = dynamic_cast<DialogueImport*>(QApplication::activeModalWidget());
      if (!dialogue)
        return;
      rangées = dialogue->findChild<QTableWidget*>(QStringLiteral("aperçu"))->rowCount();
      résumé = dialogue->findChild<QLabel*>(QStringLiteral("résumé"))->text();
      // Cancelling must leave nothing on disk, which the last check of this test confirms.
      dialogue->reject();
    });
    trouver<QPushButton>(QStringLiteral("Importer"))->click();
    QCOMPARE(rangées, static_cast<int>(lignesgardées));
    QVERIFY2(résumé.contains(QStringLiteral("\nCe fichier dépasse 1 Mo")), qPrintable(résumé));
    QVERIFY2(résumé.contains(QStringLiteral("seules les 1000 premières le sont.")),
             qPrintable(résumé));
    // directory_iterator throws on a missing folder, so a count of 0 means the folder exists and
    // is empty.
    QCOMPARE(static_cast<int>(std::distance(fs::directory_iterator(groupe()), {})), 0);
  }

  // MARIE has the four scored lessons of écrire(); ADAM and LÉO have none, which covers the rows
  // full of zeros.
  void exportsAndPrintsTheGroupsResults() {
    écrire("MARIE", "DUPONT");
    for (const char* prénom : {"ADAM", "L\xC9O"}) {
      Session autre;
      autre.prénom = prénom;
      autre.nom = "ROUX";
      QVERIFY(écrireélève(autre, chemin(prénom, "ROUX")));
    }
    ouvrir(fonctionrésultats);
    // With nobody selected in the list, the export takes the whole group.
    trouver<QPushButton>(QStringLiteral("Exporter"))->click();
    QCOMPARE(écrans.messages.size(), std::size_t(1));
    const QString texte = versQString(écrans.messages[0].texte);
    const QString attendu =
        QDir(documents())
            .filePath(QStringLiteral("resultats-groupe-05-%1.csv")
                          .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    QCOMPARE(texte, QStringLiteral("Les résultats de 3 élèves sont enregistrés dans le fichier\n") +
                        attendu);
    const auto csv = lirefichier(attendu.toStdString());
    QVERIFY(csv);
    const auto lignes = lirecsv(*décodertexte(*csv), u';');
    // One header row and three pupils, so `lignes[1]` is the first pupil.
    QCOMPARE(lignes.size(), std::size_t(4));
    // The list's order: DUPONT MARIE, ROUX ADAM, ROUX LÉO.
    QCOMPARE(QString::fromStdU16String(lignes[1].champs[0]), QStringLiteral("DUPONT"));
    // The average of the additions: (50 + 60 + 65) / 3 = 58.33, written with one decimal and a
    // comma. The printed page shows the same value as 58 %.
    QCOMPARE(QString::fromStdU16String(lignes[1].champs[4]), QStringLiteral("58,3"));
    QCOMPARE(QString::fromStdU16String(lignes[3].champs[1]), QStringLiteral("LÉO"));
    QCOMPARE(QString::fromStdU16String(lignes[3].champs[15]), QStringLiteral("0"));

    // Chosen ROUX LÉO only: the second export holds him alone, in a file of its own.
    auto* liste3 = trouver<QListWidget>(QStringLiteral("Liste3"));
    liste3->item(2)->setSelected(true);
    trouver<QPushButton>(QStringLiteral("Exporter"))->click();
    // The first export of the day is kept, so the second takes the suffix "-2" in place of
    // overwriting it.
    const QString second =
        QString(attendu).replace(QStringLiteral(".csv"), QStringLiteral("-2.csv"));
    const auto seul = lirecsv(*décodertexte(lirefichier(second.toStdString()).value_or("")), u';');
    QCOMPARE(seul.size(), std::size_t(2));
    // The page printed next is expected to hold all three pupils, so the selection of one is
    // undone first.
    liste3->clearSelection();

    const QString pdf = dossier->filePath(QStringLiteral("page.pdf"));
    Impression::répondredialogue(pdf);
    trouver<QPushButton>(QStringLiteral("PageGroupe"))->click();
    const test::PdfLu page(pdf);
    QCOMPARE(page.pages, 1);
    const QString imprimé = page.texteuni(1);
    QVERIFY2(imprimé.contains(QStringLiteral("Bilan du groupe 05 (3 élèves)")),
             qPrintable(imprimé));
    QVERIFY2(imprimé.contains(QStringLiteral("Critère de réussite : 70 % et +")),
             qPrintable(imprimé));
    // Additions: 0 passed of 3, 58 %; multiplications: 1 of 1, 100 %; totals 1 and 4.
    QVERIFY2(imprimé.contains(QStringLiteral("DUPONT MARIE 0 3 58 % 1 1 100 % 0 0 0 0 1 4")),
             qPrintable(imprimé));
    QVERIFY2(imprimé.contains(QStringLiteral("ROUX LÉO 0 0 0 0 0 0 0 0 0 0")), qPrintable(imprimé));
    // Makes an image of the page for a person to look at. The exit code is ignored, so the test
    // does not depend on pdftoppm being installed.
    QProcess::execute(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
         QStringLiteral("-singlefile"), pdf,
         QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/class-page")});
  }

  void theNewButtonsFitAtBothScales() {
    écrire("MARIE", "DUPONT");
    for (float échelle : {1.0f, 2.0f})
      for (int16 fonction : {fonctioninscrire, fonctionrésultats}) {
        ouvrir(fonction, échelle);
        const auto* bouton = trouver<QPushButton>(
            fonction == fonctioninscrire ? QStringLiteral("Importer") : QStringLiteral("Exporter"));
        QVERIFY(bouton->isVisible() && bouton->isEnabled());
        test::vérifiermiseenpage(écran.get());
        test::photographier(
            écran.get(),
            QStringLiteral("class-files-%1-scale%2").arg(fonction).arg(static_cast<int>(échelle)));
        // Assigning a new screen in ouvrir() would destroy the old one only after building the
        // new. Resetting here avoids two screens living on the same session while its scale
        // changes.
        écran.reset();
      }
  }

  void thePreviewsReasonStaysInViewWhateverTheNamesLength() {
    // Names of 23 and 24 characters, the longest a field takes, and two pupils giving one file:
    // the longest reason beside the widest names.
    const ListeClasse liste = lirelisteclasse("GWENDOLINE MARIE-MAXIME;DE MONTMORENCY-WOLFHAGEN\n"
                                              "GWENDOLINE MARIE-MAXMIE;DE MONTMORENCY-WOLFHAGEN\n");
    fs::create_directories(groupe());
    const AperçuImport aperçu = aperçuimport(liste, groupe());
    // MAXIME and MAXMIE differ by two swapped letters, so the second row collides with the first
    // inside the list itself, with nobody registered yet.
    QCOMPARE(aperçu.lignes[1].état, ÉtatImport::collision);
    s->échelle = 1;
    // The dialogue is built directly and shown without being run modally, so it can be measured in
    // line, without a timer.
    DialogueImport dialogue(*s, aperçu, QStringLiteral("classe.csv"), nullptr);
    dialogue.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogue));
    auto* table = dialogue.findChild<QTableWidget*>(QStringLiteral("aperçu"));
    // A maximum of 0 means that the columns fit the width and there is nothing to scroll to.
    QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
    const int largeur = table->viewport()->width();
    const int début = table->columnViewportPosition(3);
    // The reason's column must end inside the visible area and keep at least a fifth of it: in a
    // view 500 pixels wide, 100 or more.
    QVERIFY2(
        début + table->columnWidth(3) <= largeur && table->columnWidth(3) >= largeur / 5,
        qPrintable(
            QStringLiteral("%1 + %2 in %3").arg(début).arg(table->columnWidth(3)).arg(largeur)));
    // Every name whole, every reason whole: wrapped, never cut.
    for (int r = 0; r < 2; ++r) {
      for (int c = 1; c < 3; ++c)
        QVERIFY(table->columnWidth(c) >=
                table->fontMetrics().horizontalAdvance(table->item(r, c)->text()));
      // Measures the height the wrapped reason needs. The width is the column's less 8 pixels, and
      // 10000 is merely a height the text will not reach.
      const QRect place =
          table->fontMetrics().boundingRect(QRect(0, 0, table->columnWidth(3) - 8, 10000),
                                            Qt::TextWordWrap, table->item(r, 3)->text());
      QVERIFY(table->rowHeight(r) >= place.height());
    }
    test::photographier(&dialogue, QStringLiteral("class-import-long-names"));
  }

  void theChooserOpensInDocumentsOnSpreadsheetFiles() {
    DialogueImport::répondre(std::nullopt); // the real chooser
    ouvrir(fonctioninscrire);
    QString lieu;
    QStringList filtres;
    QTimer::singleShot(50, [&] {
      // If another widget is modal, `lieu` stays empty and the comparison after the click fails.
      if (auto* choix = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        lieu = choix->directory().absolutePath();
        filtres = choix->nameFilters();
        choix->reject();
      }
    });
    trouver<QPushButton>(QStringLiteral("Importer"))->click();
    QCOMPARE(lieu, QDir(documents()).absolutePath());
    // value(0) gives an empty string when there is no filter at all, so the check fails cleanly
    // instead of reading past the list.
    QCOMPARE(filtres.value(0), QStringLiteral("Listes d'élèves d'un tableur (*.csv *.tsv *.txt)"));
    QVERIFY(écrans.messages.empty()); // cancelled: nothing said, nothing written
  }

  void aFileThatIsNotTextIsRefused() {
    const QString fichier = dossier->filePath(QStringLiteral("photo.csv"));
    // The start of a PNG under a .csv name, so the refusal has to come from the content. The
    // length 12 is given because the text holds null bytes, at the first of which a plain string
    // would stop.
    QVERIFY(écrireatomique(fichier.toStdString(), std::string("\x89PNG\r\n\x1A\n\0\0\0\r", 12)));
    DialogueImport::répondre(fichier);
    ouvrir(fonctioninscrire);
    trouver<QPushButton>(QStringLiteral("Importer"))->click();
    QCOMPARE(écrans.messages.size(), std::size_t(1));
    QVERIFY(versQString(écrans.messages[0].texte)
                .startsWith(QStringLiteral("Ce fichier n'est pas un fichier texte")));
    QCOMPARE(static_cast<int>(std::distance(fs::directory_iterator(groupe()), {})), 0);
  }
};

// Supplies main() with a QApplication and runs the private slots. The moc file is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ClassFilesScreenTest)
#include "class_files_screen_test.moc"
