// The group's views from the registration screen's results: the mastery of the tables, a row per
// pupil and a column per table, and the week's work, each shown, sorted, printed and exported.

#include <QApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "admin/csv.h"
#include "admin/group_mastery_dialog.h"
#include "admin/registration_screen.h"
#include "admin/week_dialog.h"
#include "controls.h"
#include "files/cp1252_qt.h"
#include "files/file_io.h"
#include "files/journal.h"
#include "files/student.h"
#include "home_session.h"
#include "printable_area.h"
#include "screen_shots.h"
#include "tests/core/journal_fixture.h"
#include "tooltips.h"
#include "widgets/canvas_widget.h"
#include "widgets/printing_qt.h"

using namespace abaquix;
namespace fs = std::filesystem;

namespace {

// The texts come in the order displayed, so they follow the current sort. Every cell of the column
// must hold an item, as the pointer is used unchecked.
QStringList colonne(const QTableWidget* table, int k) {
  QStringList textes;
  for (int r = 0; r < table->rowCount(); ++r)
    textes << table->item(r, k)->text();
  return textes;
}

QStringList ligne(const QTableWidget* table, int r) {
  QStringList textes;
  for (int k = 0; k < table->columnCount(); ++k)
    textes << table->item(r, k)->text();
  return textes;
}

} // namespace

// `groupe` is the list handed to the dialogues, and the matching files lie in the session's folder
// for group 5. Both are rebuilt by init() before each test, so a test may change either.
class ClassViewsTest : public QObject, test::SessionChezSoi {
  Q_OBJECT

  std::vector<InscriptionListe> groupe;

  std::string chemin(const std::string& prénom, const std::string& nom) const {
    return s->dossierélèves + "abq#05/" + nomdefichier(prénom, nom);
  }

  // A pupil of group 5 with his mastery digits and his journal.
  void inscrire(const std::string& prénom, const std::string& nom, const std::string& maîtrise,
                const std::vector<EntréeJournal>& journal) {
    Session autre;
    autre.prénom = prénom;
    autre.nom = nom;
    // Overwrites only the leading digits: "" changes nothing, "1" sets the first fact alone, and a
    // text of `taillemaîtrise` digits replaces them all.
    autre.maîtrisetables.replace(0, maîtrise.size(), maîtrise);
    fs::create_directories(s->dossierélèves + "abq#05");
    const std::string fichier = chemin(prénom, nom);
    if (!écrireélève(autre, fichier))
      qFatal("cannot write");
    // The journal's path is derived from the pupil's own file, so the dialogues can find it from
    // the path stored in `groupe`.
    for (const EntréeJournal& e : journal)
      test::écrirejournal(cheminjournal(fichier), {e});
    // The surname comes first, as the tables show it. Pupils are added in the order they are
    // registered, which classe() keeps alphabetical.
    groupe.push_back({nom + " " + prénom, fichier, true});
  }

  // AÏCHA BLANC never worked. BRUNO DUVAL worked this week on two machines and knows the house
  // of 6 and three facts of the table of 7 (facts 177 to 184). CLARA ROY worked last week.
  void classe() {
    using test::entrée;
    // The name is cut in two because the C after \xCF is itself a hexadecimal digit and would be
    // read as part of the escape.
    inscrire("A\xCF"
             "CHA",
             "BLANC", "", {});
    // Index 0 is fact 11, so fact 177 is at index 166. The five leading 5s are the house of 6. Of
    // "55512000" the three 5s count as known while the 1 and the 2 do not, hence the 3 facts out
    // of 8 expected later.
    std::string bruno(taillemaîtrise, '0');
    bruno.replace(0, 5, "55555");
    bruno.replace(177 - 11, 8, "55512000");
    // Each entry gives the date, hour, lesson, score, seconds and machine. Lesson 10 is failed at
    // 50 and then passed at 75, while lesson 12 stays at 60, under the 70 % needed.
    inscrire("BRUNO", "DUVAL", bruno,
             {entrée({2026, 3, 2}, 9, 10, 50, 600, "PC1"),
              entrée({2026, 3, 2}, 10, 11, 90, 300, "PC2"),
              entrée({2026, 3, 5}, 14, 10, 75, 900, "PC2"),
              entrée({2026, 3, 5}, 15, 12, 60, 400, "PC1")});
    inscrire("CLARA", "ROY", "1", {entrée({2026, 2, 26}, 11, 20, 95, 1200, "PC1")});
  }

  // `d` printed by its "Imprimer" to a PDF: one page inside the printable area of A4 whose text
  // holds each of `attendus`; kept as `nom`_printed.pdf when ABAQUIX_SCREENSHOTS names a folder.
  void imprimer(QDialog& d, const QString& nom, const QStringList& attendus) {
    const QString pdf = dossier->filePath(nom + QStringLiteral(".pdf"));
    // The answer must be in place before the click, or the print dialogue would have no file to
    // print to.
    Impression::répondredialogue(pdf);
    test::contrôle<QPushButton>(&d, "Imprimer")->click();
    test::vérifierpageimprimée(pdf, nom, attendus);
  }

private slots:
  void init() {
    ouvrirsession();
    s->groupetexte = "05";
    // Wednesday 4 March 2026.
    s->maintenant = [] { return test::instantlocal({2026, 3, 4}, 10); };
    // Qt Test runs every test on the same object, so without this the pupils of the previous test
    // would still be in the list.
    groupe.clear();
    classe();
  }
  // Objects waiting for deletion are destroyed while the session still exists, and the prepared
  // print answer is withdrawn.
  void cleanup() {
    Impression::répondredialogue(std::nullopt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fermersession();
  }

  void theWeekShowsEachPupilsWorkSortedOnAnyColumn() {
    DialogueSemaine d(*s, groupe, "05", nullptr);
    d.show();
    auto* table = test::contrôle<QTableWidget>(&d, "tableau");
    // The clock is fixed on a Wednesday, and the period offered runs from the Monday before it to
    // the Sunday after.
    QCOMPARE(test::contrôle<QDateEdit>(&d, "début")->date(), QDate(2026, 3, 2));
    QCOMPARE(test::contrôle<QDateEdit>(&d, "fin")->date(), QDate(2026, 3, 8));
    QCOMPARE(ligne(table, 0), (QStringList{"BLANC AÏCHA", "0", "0", "", "", "0", "jamais"}));
    // Two days and four lessons. The average (50 + 90 + 75 + 60) / 4 = 68.75 is shown as 68, and
    // 2200 seconds, 36.7 minutes, as 37. One lesson is not passed: 12, since 10 was passed at the
    // second try.
    QCOMPARE(ligne(table, 1), (QStringList{"DUVAL BRUNO", "2", "4", "68\u00a0%", "37\u00a0min", "1",
                                           "05/03/2026 15:00"}));
    QCOMPARE(ligne(table, 2),
             (QStringList{"ROY CLARA", "0", "0", "", "", "0", "26/02/2026 11:00"}));
    // Lessons, increasing then decreasing; the names break ties.
    table->horizontalHeader()->sectionClicked(2);
    QCOMPARE(colonne(table, 0), (QStringList{"BLANC AÏCHA", "ROY CLARA", "DUVAL BRUNO"}));
    QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), 2);
    table->horizontalHeader()->sectionClicked(2);
    // Only the lesson counts are reversed: the two pupils with 0 stay in alphabetical order.
    QCOMPARE(colonne(table, 0), (QStringList{"DUVAL BRUNO", "BLANC AÏCHA", "ROY CLARA"}));
    QCOMPARE(table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    // Last seen, increasing: never first.
    table->horizontalHeader()->sectionClicked(6);
    // The sort goes by date and not by the text shown: as text, "05/03/2026" would come before
    // "26/02/2026" and put DUVAL ahead of ROY.
    QCOMPARE(colonne(table, 0), (QStringList{"BLANC AÏCHA", "ROY CLARA", "DUVAL BRUNO"}));
    // The week before, by name: CLARA's lesson.
    table->horizontalHeader()->sectionClicked(0);
    test::contrôle<QPushButton>(&d, "précédente")->click();
    QCOMPARE(test::contrôle<QDateEdit>(&d, "début")->date(), QDate(2026, 2, 23));
    // The last visit is the same as in the current week's row, where CLARA had no lesson: that
    // column does not depend on the period.
    QCOMPARE(ligne(table, 2), (QStringList{"ROY CLARA", "1", "1", "95\u00a0%", "20\u00a0min", "0",
                                           "26/02/2026 11:00"}));
    // A period of the teacher's: nothing in it.
    test::contrôle<QDateEdit>(&d, "début")->setDate(QDate(2026, 4, 13));
    test::contrôle<QDateEdit>(&d, "fin")->setDate(QDate(2026, 4, 26));
    // setDate() does not emit editingFinished, so the signal is sent by hand, once both ends of
    // the period are set.
    emit test::contrôle<QDateEdit>(&d, "fin")->editingFinished();
    QCOMPARE(colonne(table, 2), (QStringList{"0", "0", "0"}));
    test::contrôle<QPushButton>(&d, "cettesemaine")->click();
    QCOMPARE(test::contrôle<QDateEdit>(&d, "début")->date(), QDate(2026, 3, 2));
  }

  void theWeekIsPrintedOnOnePageAndExportedWithTheResults() {
    DialogueSemaine d(*s, groupe, "05", nullptr);
    d.show();
    auto* table = test::contrôle<QTableWidget>(&d, "tableau");
    table->horizontalHeader()->sectionClicked(4); // time, increasing
    // The printed rows follow the sort on screen: DUVAL comes last with 37 minutes, where by name
    // he would be second. Blank averages and times leave no text, so BLANC's row reads 0 0 0
    // jamais.
    imprimer(
        d, QStringLiteral("week"),
        {QStringLiteral("Travail du groupe 05 du 02/03/2026 au 08/03/2026"),
         QStringLiteral("Critère de réussite : 70 % et +"),
         QStringLiteral("Classement : temps, croissant"),
         QStringLiteral("Élève Jours Leçons Moyenne Temps Non réussies Dernière fois"),
         QStringLiteral("BLANC AÏCHA 0 0 0 jamais ROY CLARA 0 0 0 26/02/2026 11:00 DUVAL BRUNO "
                        "2 4 68 % 37 min 1 05/03/2026 15:00")});

    test::contrôle<QPushButton>(&d, "Exporter")->click();
    QCOMPARE(écrans.messages.size(), std::size_t(1));
    const QString message = versQString(écrans.messages[0].texte);
    // The message names the file on its second line, which is section 1 counting from 0.
    const QString fichier = message.section(QLatin1Char('\n'), 1, 1);
    const auto csv = lirecsv(*décodertexte(lirefichier(depuisQString(fichier)).value_or("")), u';');
    QCOMPARE(csv.size(), std::size_t(4));
    const auto champ = [&](std::size_t l, std::size_t k) {
      return QString::fromStdU16String(csv[l].champs.at(k));
    };
    // The week's six columns follow those of the results and start at index 17. The first heading
    // carries the period.
    QCOMPARE(champ(0, 17), QStringLiteral("Travail du 02/03/2026 au 08/03/2026\u00a0: jours"));
    // Row 0 is the header, so DUVAL is the second pupil: the export keeps the order of names
    // although the table is sorted by time.
    QCOMPARE(champ(2, 0), QStringLiteral("DUVAL"));
    const QStringList semaine = {champ(2, 17), champ(2, 18), champ(2, 19),
                                 champ(2, 20), champ(2, 21), champ(2, 22)};
    // The file gives the average with a decimal, 68,7 where the table shows 68, and the minutes as
    // a bare number.
    QCOMPARE(semaine, (QStringList{"2", "4", "68,7", "37", "1", "05/03/2026 15:00"}));
  }

  void theGroupsMasteryGivesEachTablesShareAndPrintsOnOnePage() {
    DialogueMaîtriseGroupe d(*s, groupe, "05", nullptr);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(d.windowTitle(), QStringLiteral("Maîtrise des tables du groupe 05"));
    const QStringList bulles = test::bulles(test::contrôle<ToileÉcran>(&d, "image"), 2);
    // One tooltip for each cell: 3 pupils by 38 columns, 114 in all.
    QCOMPARE(bulles.size(), 3 * 38);
    for (const QString& attendu :
         {QStringLiteral("DUVAL BRUNO, la table de 7\u00a0: 3 faits sus sur 8"),
          QStringLiteral("DUVAL BRUNO, la maison du 6\u00a0: 5 faits sus sur 5"),
          QStringLiteral("ROY CLARA, la maison du 6\u00a0: 0 fait su sur 5"),
          QStringLiteral("BLANC AÏCHA, les divisions par 9\u00a0: 0 fait su sur 8"),
          QStringLiteral("ROY CLARA, enlever 2\u00a0: 0 fait su sur 1")})
      QVERIFY2(bulles.contains(attendu), qPrintable(attendu));

    // The 37 is BRUNO's share of the table of 7: 3 facts of 8 make 37.5 %, printed without the
    // decimals.
    imprimer(d, QStringLiteral("group_mastery"),
             {QStringLiteral("Maîtrise des tables du groupe 05"), QStringLiteral("Maisons"),
              QStringLiteral("À partir de"), QStringLiteral("Ajouter à"),
              QStringLiteral("Divisions par"), QStringLiteral("BLANC AÏCHA"),
              QStringLiteral("DUVAL BRUNO"), QStringLiteral("37"),
              QStringLiteral("En cours : part des faits sus, en %")});
  }

  // Here the views are opened by the real screen, which finds the three pupils in the group's
  // folder and does not receive `groupe`.
  void theRegistrationsResultsOpenBothViews() {
    s->fonctiongestion = fonctionrésultats;
    inscription écran(*s);
    écran.show();
    QApplication::setActiveWindow(&écran);
    QVERIFY(QTest::qWaitForWindowActive(&écran));
    QTRY_VERIFY(!test::contrôle<QLabel>(&écran, "Etiquette3")->text().isEmpty());
    test::contrôle<QLineEdit>(&écran, "élève(0)")->setText(QStringLiteral("5"));
    test::contrôle<QPushButton>(&écran, "Commande1")->click();
    QTRY_VERIFY(test::contrôle<QPushButton>(&écran, "Commande3(0)")->isEnabled());
    for (const auto& [bouton, fenêtre] : {std::pair{"MaitriseGroupe", "DialogueMaîtriseGroupe"},
                                          std::pair{"Semaine", "DialogueSemaine"}}) {
      auto* b = test::contrôle<QPushButton>(&écran, bouton);
      QVERIFY(b->isVisible() && b->isEnabled());
      QString vue;
      int lignes = 0;
      // b->click() returns only once the view is closed, so the timer is armed first and fires in
      // the view's event loop.
      QTimer::singleShot(0, [&] {
        QWidget* d = QApplication::activeModalWidget();
        // In a lambda a failed QVERIFY leaves the lambda alone. `vue` then stays empty and the
        // comparison after the click fails too.
        QVERIFY(d);
        vue = d->objectName();
        if (auto* table = d->findChild<QTableWidget*>("tableau"))
          lignes = table->rowCount();
        d->close();
      });
      b->click();
      QCOMPARE(vue, QString::fromUtf8(fenêtre));
      // The row count is checked for the week alone, whose pupils are the rows of a table; the
      // mastery is read from an image in the other tests.
      if (vue == QStringLiteral("DialogueSemaine"))
        QCOMPARE(lignes, 3);
    }
    test::vérifiermiseenpage(&écran);
  }

  void screenshots() {
    const QString pour = qEnvironmentVariable("ABAQUIX_SCREENSHOTS");
    if (pour.isEmpty())
      QSKIP("no screenshots asked for (ABAQUIX_SCREENSHOTS)");
    for (const float échelle : {1.0f, 2.0f}) {
      // The scale is set before the two dialogues are built, and they are built anew for each
      // scale.
      s->échelle = s->échelledessin = échelle;
      DialogueSemaine semaine(*s, groupe, "05", nullptr);
      DialogueMaîtriseGroupe tables(*s, groupe, "05", nullptr);
      // The list's type is spelled out because the two addresses have different types, from which
      // no common one can be deduced.
      for (QDialog* d : std::initializer_list<QDialog*>{&semaine, &tables}) {
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        // The name combines view and scale, as in week_scale1 and group_mastery_scale2, so the
        // four pictures do not overwrite one another.
        const QString nom =
            QStringLiteral("%1_scale%2").arg(d == &semaine ? "week" : "group_mastery").arg(échelle);
        QVERIFY(d->grab().save(pour + QLatin1Char('/') + nom + QStringLiteral(".png")));
      }
    }
  }
};

// Supplies main() with the QApplication that the widgets need. The moc file follows because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(ClassViewsTest)
#include "class_views_test.moc"
