// The pupil's tables and progress, opened from the learning report in both modes, shown and
// printed by the one drawing.

#include <QDialog>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "choice_helpers.h"
#include "files/journal.h"
#include "files/lessons.h"
#include "files/student.h"
#include "pdf_reader.h"
#include "printable_area.h"
#include "program_fixture.h"
#include "pupil/progress_dialog.h"
#include "pupil/report_printing_qt.h"
#include "tests/core/journal_fixture.h"
#include "tooltips.h"
#include "widgets/canvas_widget.h"
#include "widgets/printing_qt.h"

using namespace abaquix;
using namespace abaquix::test;

namespace {

// The modal window open over the report, handed to `regarder` once it shows; then closed.
void pendantdialogue(const std::function<void(QDialog*)>& regarder) {
  // The click that opens the window returns only after the window is closed, so this timer has to
  // be armed before the click and fires inside the window's own event loop. `regarder` is captured
  // by value, since the helper has returned by then, and `reject()` is what lets the click return.
  QTimer::singleShot(0, [regarder] {
    QTRY_VERIFY(qobject_cast<QDialog*>(QApplication::activeModalWidget()));
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    regarder(d);
    d->reject();
  });
}

} // namespace

// Qt Test runs every slot on one object, with init() and cleanup() around each, so the folder,
// session and window are new each time while `pdfs` lasts for the whole run.
class ProgressDialogTest : public ProgrammeEnEssai {
  Q_OBJECT

  QTemporaryDir pdfs;

  // Asked of the window on each call and never kept, so the same expression serves to wait for the
  // report, to find its controls and to check that it is still there.
  QWidget* bilan() const { return fenêtre->écranouvert(Écran::bilan); }

  // MARIE DUPONT's file and journal: 1 + 5 = 6 mastered, 2 + 4 = 6 failed, 3 + 3 = 6 twice
  // right since; lesson 1 at 50 % then 80 %, lesson 145 at 95 %, lesson 300 at 20 %.
  std::string marie() {
    // A separate session serves only to write the file, so `s` stays as init() left it. The first
    // three characters of `maîtrisetables` are the three sums that make 6: '5' reads as known, '1'
    // as failed and '3' as two right answers in a row. The other facts stay unseen.
    Session fiche;
    fiche.prénom = "MARIE";
    fiche.nom = "DUPONT";
    fiche.maîtrisetables.replace(0, 3, "513");
    noter(fiche.progrès, 1, 80);
    std::string fichier =
        dossier->chemin(QString::fromStdString(nomdefichier(fiche.prénom, fiche.nom)));
    // This helper returns a value, where QVERIFY's bare `return` would not compile, hence qFatal.
    if (!écrireélève(fiche, fichier))
      qFatal("cannot write %s", fichier.c_str());
    std::vector<EntréeJournal> entrées;
    // Dates count back from today, so the entries keep the same age whatever day the test runs: 14
    // days ago, twice 7 days ago, and today.
    const Date aujourdhui = momentlocal(std::chrono::system_clock::now()).date;
    for (const auto& [jours, leçon, note] :
         {std::tuple{14, 1, 50}, {7, 1, 80}, {7, 145, 95}, {0, 300, 20}})
      entrées.push_back(entrée(décaler(aujourdhui, -jours), 10, leçon, note, 600));
    // The journal's path is derived from the pupil's file, so the path returned below is enough to
    // find both.
    if (!écrirejournal(cheminjournal(fichier), entrées))
      qFatal("cannot write the journal");
    return fichier;
  }

private slots:
  void init() {
    ouvrirprogramme();
    // It needs the folder that ouvrirprogramme() has just made. Further down, the program folder
    // is set before `remplircatalogues`, which is given nothing but the session.
    lessonsshipped(*dossier);
    fenêtre->ouvrirfenêtre();
    s->dossierprogramme = dossier->texte();
    remplircatalogues(*s);
  }
  void cleanup() {
    // The prepared answer is set by a static call and does not belong to the window, so it is
    // withdrawn here, or the next test could print to this one's path.
    Impression::répondredialogue(std::nullopt);
    fermerprogramme();
  }

  void thePupilSeesWhatHeKnowsInHisOwnWords() {
    const std::string fichier = marie();
    // The file is read back into a session of its own, then copied field by field into `s`, which
    // puts the program in the state of a pupil at work without going through the card.
    Session lu;
    QCOMPARE(lireélève(lu, fichier, faux), int16(0));
    s->prénom = lu.prénom;
    s->nom = lu.nom;
    s->progrès = lu.progrès;
    s->maîtrisetables = lu.maîtrisetables;
    s->fichierélève = fichier;
    fenêtre->ouvrir(Écran::identification);
    fenêtre->actionbilan()->trigger();
    QVERIFY(bilan());
    auto* tables = contrôle<QPushButton>(bilan(), "Tables");
    QCOMPARE(tables->text(), QStringLiteral("Ce que je &sais déjà"));
    // A check that fails in the lambda leaves only the lambda. `vu` is set on its last line, so
    // the QVERIFY after the click also stops the test if the window never opened.
    bool vu = false;
    pendantdialogue([&](QDialog* d) {
      QCOMPARE(d->windowTitle(), QStringLiteral("Ce que je sais déjà"));
      QVERIFY(!d->findChild<QPushButton*>("Imprimer"));
      // The drawing has no child widgets to query, so its cells are read through their tooltips.
      // The exact count below also catches a cell that is added or lost.
      const QStringList textes = bulles(contrôle<ToileÉcran>(d, "image"), 3);
      QVERIFY2(textes.contains(QStringLiteral("1 + 5 = 6\u00a0: Je sais")),
               qPrintable(textes.join('|')));
      QVERIFY(textes.contains(QStringLiteral("2 + 4 = 6\u00a0: À revoir")));
      QVERIFY(
          textes.contains(QStringLiteral("3 + 3 = 6\u00a0: J'apprends (2 réussites de suite)")));
      QVERIFY(textes.contains(QStringLiteral("9 × 8 = 72\u00a0: Pas encore vu")));
      QVERIFY(textes.contains(QStringLiteral("81 : 9 = 9\u00a0: Pas encore vu")));
      QCOMPARE(textes.size(), 254);
      vu = true;
    });
    cliquer(tables);
    QVERIFY(vu);
    QVERIFY2(bilan(), "the report stays open");
  }

  void theManagerPrintsTheRegistrationsTablesAndProgress() {
    // Criterion 1 is printed as "critère 80 %"; the next test sets 2 and finds "critère 70".
    s->critère = 1;
    ChoixBilan choix{{{"DUPONT MARIE", marie(), true}}, "07", {}, {}};
    fenêtre->ouvrirbilangestion(std::move(choix));
    // The report fills in the pupil's name some time after it opens, so an empty label means it is
    // not ready. `bilan()` comes first so that no control is looked up on a null screen.
    QTRY_VERIFY(bilan() && !contrôle<QLabel>(bilan(), "Etiquette2(0)")->text().isEmpty());
    auto* tables = contrôle<QPushButton>(bilan(), "Tables");
    QCOMPARE(tables->text(), QStringLiteral("Tables et p&rogrès"));
    const QString chemin = pdfs.filePath("tables.pdf");
    // Given before the click, so that printing goes to this PDF without a print dialog waiting for
    // someone.
    Impression::répondredialogue(chemin);
    pendantdialogue([&](QDialog* d) {
      QCOMPARE(d->windowTitle(), QStringLiteral("Tables et progrès"));
      cliquer(contrôle<QPushButton>(d, "Imprimer"));
    });
    cliquer(tables);
    vérifierpageimprimée(
        chemin, QStringLiteral("tables"),
        {QStringLiteral("Groupe 07"), QStringLiteral("Maîtrise des tables : MARIE DUPONT"),
         QStringLiteral("Additions : maisons de 6 à 10"), QStringLiteral("Divisions par 2 à 9"),
         QStringLiteral("Jamais posé"), QStringLiteral("Raté la dernière fois"),
         QStringLiteral("critère 80 %"), QStringLiteral("Additions et soustractions"),
         QStringLiteral("Jeux de tables"), QStringLiteral("20 min")},
        test::Lecture::lignes);
  }

  void aReportPrintedAloneHasItsTablesAndProgressBelow() {
    s->critère = 2;
    const QString chemin = pdfs.filePath("un.pdf");
    Impression::répondredialogue(chemin);
    // Called without any window: the parent is null, and the pupil and group "07" are passed
    // directly.
    imprimerbilans(nullptr, *s, {{"DUPONT MARIE", marie(), true}}, "07");
    const PdfLu pdf(chemin);
    QCOMPARE(pdf.pages, 1);
    // Heights are in points from the top of the page, so a larger value is lower down. The 1 taken
    // off below allows for rounding.
    const double rapport = pdf.mot(1, "Nombre").haut;
    const double tables = pdf.mot(1, "Maîtrise").haut;
    // The second half of the page, 7800 twips (390 points) below the report's first line.
    QVERIFY2(tables > pdf.mot(1, "ABAQUIX").haut + 390 - 1, qPrintable(QString::number(tables)));
    QVERIFY(tables > rapport);
    QVERIFY(pdf.texte(1).contains(QStringLiteral("critère 70")));
    if (!qEnvironmentVariable("ABAQUIX_SCREENSHOTS").isEmpty())
      QFile::copy(chemin,
                  qEnvironmentVariable("ABAQUIX_SCREENSHOTS") + "/report_alone_printed.pdf");
  }

  void screenshots() {
    const std::string fichier = marie();
    Session lu;
    lireélève(lu, fichier, faux);
    for (const float échelle : {1.0f, 2.0f}) {
      // Both scales are set before the dialog is built, so the drawing and the window grow
      // together.
      s->échelle = s->échelledessin = échelle;
      for (const bool élève : {true, false}) {
        // An empty function stands for the pupil's window, which has no print button; the
        // manager's gets one that does nothing, enough for the button to be in the picture.
        DialogueProgrès d(
            *s, imageélève(*s, lu.maîtrisetables, fichier, élève, QStringLiteral("MARIE DUPONT")),
            élève ? std::function<void()>() : [] {}, nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // The first dialog is built and shown even when no pictures are wanted, so an ordinary run
        // still exercises it before skipping.
        if (!photographier(
                &d,
                QStringLiteral("tables_%1_scale%2").arg(élève ? "pupil" : "manager").arg(échelle)))
          QSKIP("no screenshots asked for (ABAQUIX_SCREENSHOTS)");
      }
    }
  }
};

QTEST_MAIN(ProgressDialogTest)
#include "progress_dialog_test.moc"
