/*
 * Runs the report window inside a whole program, in its two forms: the pupil's own report, drawn
 * from the session's progress, and the manager's, which steps through the student files of a list
 * of registrations. Each test fills the session or writes student files, opens the report by a
 * menu, a list or a direct call, then works its buttons and keys and reads back labels, focus,
 * session fields and callback counters. The printing tests set the answer to the print dialog
 * first, click, and then read the resulting PDF word by word. Closing and loading may finish a
 * little later than the click, so those results are awaited with the QTRY macros.
 */
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QtTest>

#include "admin/registration.h"
#include "choice_helpers.h"
#include "files/student.h"
#include "pdf_reader.h"
#include "program_fixture.h"
#include "pupil/report_screen.h"
#include "widgets/printing_qt.h"

using namespace abaquix;
using namespace abaquix::test;

namespace {

// Cell colours of the lesson grid: cyan for a lesson passed, red for one below the pass mark.
const QColor cyan(0x00, 0xFF, 0xFF);
const QColor rouge(0xFF, 0x00, 0x00);
const QString abîmé = QStringLiteral("Le fichier de cet utilisateur est abîmé.");

// Reads the palette's Window role, so the colour checks hold as long as the screen colours its
// cells through the palette.
QColor fond(const QLabel* l) {
  return l->palette().color(QPalette::Window);
}

// The day as the report prints it.
QString aujourdhui() {
  return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// What inscrire() needs to write one student file. The names are raw bytes, one per accented
// letter, as in "ANA\xCFS" for ANAÏS.
struct Élève {
  std::string prénom, nom;
  std::vector<std::pair<int, int>> notes; // lesson, percent
};

// The registration list as the manager's report sees it.
class ListeEnEssai final : public QWidget, public ListeChoisie {
public:
  // Parallel to choix: the flag at an index tells whether the entry at the same index is chosen,
  // so both must grow together.
  std::vector<Inscription> entrées;
  std::vector<bool> choix;
  // Count the calls made back to the list, so a test can tell which of the two a button made.
  int groupes = 0, autres = 0;
  const std::vector<Inscription>& inscriptions() const override { return entrées; }
  const std::vector<bool>& choisies() const override { return choix; }
  void autregroupe() override { ++groupes; }
  void autresinscriptions() override { ++autres; }
};

} // namespace

class ReportScreenTest : public ProgrammeEnEssai {
  Q_OBJECT

  QTemporaryDir pdfs;

  // Looked up afresh at each call, because the report closes and reopens within a test. It is null
  // once the report has gone, which is what the tests wait for with !bilan().
  QWidget* bilan() const { return fenêtre->écranouvert(Écran::bilan); }
  QLabel* étiquette(const QString& nom) const { return contrôle<QLabel>(bilan(), nom); }
  QPushButton* bouton(int i) const {
    return contrôle<QPushButton>(bilan(), QStringLiteral("Commande1(%1)").arg(i));
  }
  QLabel* case_(int j) const { return étiquette(QStringLiteral("Etiquette4(%1)").arg(j)); }
  // The visible cells in index order. A position in this list equals the cell's own number only
  // while the visible cells run from 0 without a gap.
  QList<QLabel*> cases() const {
    QList<QLabel*> liste;
    for (int j = 0; j < casesbilan; ++j)
      if (case_(j)->isVisible())
        liste << case_(j);
    return liste;
  }

  // The "Bilan" menu, over the identification screen.
  void ouvrirbilan() {
    fenêtre->ouvrir(Écran::identification);
    // A disabled action ignores trigger(), so this check tells a greyed menu entry from a report
    // that failed to open.
    QVERIFY(fenêtre->actionbilan()->isEnabled());
    fenêtre->actionbilan()->trigger();
    QVERIFY(bilan());
  }

  // A registration's student file in the test's folder.
  InscriptionListe inscrire(const Élève& élève, bool choisie = true) {
    // A session of its own, so that writing a student file leaves the running program's session
    // alone.
    Session fiche;
    fiche.prénom = élève.prénom;
    fiche.nom = élève.nom;
    for (const auto& [leçon, note] : élève.notes)
      noter(fiche.progrès, leçon, note);
    const std::string fichier =
        dossier->chemin(QString::fromStdString(nomdefichier(élève.prénom, élève.nom)));
    // QVERIFY returns without a value and so cannot be used in a function that returns one; qFatal
    // stops the whole run instead.
    if (!écrireélève(fiche, fichier))
      qFatal("cannot write %s", fichier.c_str());
    return {élève.prénom + " " + élève.nom, fichier, choisie};
  }

  // Opens the manager's report for group "07". The counters are kept by pointer and must outlive
  // the report; a null one means the test does not care about that callback.
  void ouvrirgestion(std::vector<InscriptionListe> liste, int* groupes = nullptr,
                     int* autres = nullptr) {
    ChoixBilan choix{std::move(liste), "07",
                     [groupes] {
                       if (groupes)
                         ++*groupes;
                     },
                     [autres] {
                       if (autres)
                         ++*autres;
                     }};
    fenêtre->ouvrirbilangestion(std::move(choix));
    QVERIFY(bilan());
    // The name is filled in after the window opens, so wait for it before reading any figure. The
    // list therefore needs a chosen registration; the test without one opens the report directly.
    QTRY_VERIFY(!étiquette("Etiquette2(0)")->text().isEmpty());
  }

  // MARIE passed 3 of 5 lessons, PAUL nothing finished, JEAN all passed; LUC unchosen.
  std::vector<InscriptionListe> groupe() {
    // How many lessons MARIE has passed depends on critère: at 1, which is 80 % and over, only her
    // 80 and 95 count, so 2 of 5; at 60 % it would be 3.
    return {inscrire({"MARIE", "DUPONT", {{1, 50}, {2, 60}, {3, 80}, {145, 95}, {300, 20}}}),
            inscrire({"LUC", "MARTIN", {{1, 10}}}, false), inscrire({"PAUL", "DURAND", {}}),
            inscrire({"JEAN", "PETIT", {{5, 100}, {146, 90}}})};
  }

private slots:
  // Qt Test calls init() before and cleanup() after each test, so every test starts from a fresh
  // program and session.
  void init() {
    ouvrirprogramme();
    lessonsshipped(*dossier);
    fenêtre->ouvrirfenêtre();
    // At scale 1, where the places below are the design's twips / 15.
    s->échelle = s->échelledessin = 1;
    s->dossierprogramme = dossier->texte();
  }
  void cleanup() {
    // The dialog's answer is set through a static call and would otherwise carry over into the
    // next test.
    Impression::répondredialogue(std::nullopt);
    fermerprogramme();
  }

  void pupilSeesHisCountsAndHisLast133Lessons() {
    s->critère = 2;
    // Lessons 270, 280 and so on to 400 make 14 failures at the 70 % of critère 2, hence 140 - 14
    // = 126 passed.
    for (int leçon = 261; leçon <= 400; ++leçon) // 140 finished, every tenth at 50 %
      noter(s->progrès, leçon, leçon % 10 == 0 ? 50 : 90);
    ouvrirbilan();
    QCOMPARE(étiquette("Etiquette2(1)")->text(), QStringLiteral("126"));
    QCOMPARE(étiquette("Etiquette2(2)")->text(), QStringLiteral("140"));
    QCOMPARE(étiquette("Etiquette2(3)")->text(), QStringLiteral("70\u00A0% et +"));
    QVERIFY(!étiquette("Etiquette1(0)")->isVisible());
    const QList<QLabel*> montrées = cases();
    QCOMPARE(montrées.size(), 133);
    for (int j = 0; j < montrées.size(); ++j) {
      // The grid holds 133 cells, 7 rows of 19, for 140 finished lessons. The first 7, 261 to 267,
      // drop out and cell 0 shows 268.
      const int leçon = 268 + j;
      QCOMPARE(montrées[j]->text(), QString::number(leçon));
      QCOMPARE(fond(montrées[j]), leçon % 10 == 0 ? rouge : cyan);
      QCOMPARE(montrées[j]->font().underline(), leçon % 10 == 0);
      // 19 columns of 440 twips from 240, rows of 300 from 1080: 15 twips a pixel at scale 1.
      QCOMPARE(montrées[j]->x(), std::lround((240 + (j % 19) * 440) / 15.0));
      // For j = 20, column 1 of row 1, x is 680 / 15 = 45.33, rounded to 45, and y is 1380 / 15 =
      // 92.
      QCOMPARE(montrées[j]->y(), std::lround((1080 + (j / 19) * 300) / 15.0));
    }
    // These belong to the manager's form; button 2 is shared by both forms, with another caption
    // and action in each.
    for (int b : {0, 1, 3, 4, 5, 6})
      QVERIFY(!bouton(b)->isVisible());
    QVERIFY(bouton(2)->isVisible());
    QCOMPARE(bouton(2)->text(), QStringLiteral("&Reprendre les leçons qui ne sont pas réussies"));
    QVERIFY(étiquette("Etiquette5(1)")->isVisible() && étiquette("Etiquette5(2)")->isVisible());
  }

  void retakeRunsTheFailedLessonsThroughTheSequencer() {
    s->critère = 3; // 60 %
    // 59 and 60 sit on either side of the pass mark: lesson 5, exactly at 60 %, counts as passed
    // and must stay out of the retake.
    noter(s->progrès, 2, 59);
    noter(s->progrès, 5, 60);
    noter(s->progrès, 9, 10);
    s->listeleçons = "001";
    ouvrirbilan();
    QCOMPARE(étiquette("Etiquette2(1)")->text(), QStringLiteral("1"));
    cliquer(bouton(2));
    // Lesson numbers are joined as three digits each without a separator, so 2 and 9 give
    // "002009", and the retake starts at the first of them.
    QCOMPARE(s->listereprises, std::string("002009"));
    QCOMPARE(s->leçon, 2);
    QVERIFY(fenêtre->écranouvert(Écran::exercice));
    QTRY_VERIFY(!bilan());
    QCOMPARE(s->bilanouvert, int16(0));
  }

  void noRetakeOverALessonNorWithoutPermissionNorFailures() {
    noter(s->progrès, 2, 10);
    // A lesson on screen: the retake would throw it away.
    ouvrirbilan();
    // Set by hand to stand for a lesson in progress. The retake button is then greyed, whereas a
    // missing permission hides it.
    s->écranactif = 4;
    fenêtre->actionbilan()->trigger();
    QVERIFY(!bouton(2)->isEnabled());
    // The button's state is read on a newly opened report, so close this one before changing the
    // session.
    fenêtre->fermer(Écran::bilan);
    s->écranactif = 1;
    s->reprisepermise = faux;
    fenêtre->actionbilan()->trigger();
    QVERIFY(!bouton(2)->isVisible());
    fenêtre->fermer(Écran::bilan);
    // Nothing failed: the retake only closes, like "Continuer".
    s->reprisepermise = vrai;
    noter(s->progrès, 2, 100);
    fenêtre->actionbilan()->trigger();
    cliquer(bouton(2));
    QTRY_VERIFY(!bilan());
    QCOMPARE(s->listereprises, std::string());
    QVERIFY(fenêtre->écranouvert(Écran::identification));
  }

  void continueEscapeAndSpaceCloseThePupilsReport() {
    noter(s->progrès, 2, 80);
    // Each row gives the key, the activité while the report is open, and the value bilanouvert
    // must have after closing: 99 with activité 4, 0 with activité 0. Key_unknown stands for a
    // click on Commande2 instead of a key.
    for (const auto& [touche, activité, drapeau] :
         {std::tuple{Qt::Key_Escape, 4, 99}, std::tuple{Qt::Key_Space, 0, 0},
          std::tuple{Qt::Key_unknown, 4, 99}}) {
      ouvrirbilan();
      s->activité = static_cast<int16>(activité);
      // Opening sets the flag to 1 again, even after the 99 left by the first round.
      QCOMPARE(s->bilanouvert, int16(1));
      if (touche == Qt::Key_unknown)
        cliquer(contrôle<QPushButton>(bilan(), "Commande2"));
      else
        QTest::keyClick(bilan()->focusWidget(), touche);
      QTRY_VERIFY(!bilan());
      QCOMPARE(s->bilanouvert, int16(drapeau));
    }
    // A click on the lesson choice beneath closes it too.
    article("&Leçons", 0)->trigger();
    fenêtre->actionbilan()->trigger();
    QVERIFY(bilan());
    QTest::mouseClick(fenêtre->écranouvert(Écran::choixleçons), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(!bilan());
    QCOMPARE(s->bilanouvert, int16(0));
  }

  void managerStepsOverTheChosenRegistrations() {
    s->critère = 1; // 80 %
    // A name that is in none of the files, so the last check can show that reading them did not
    // overwrite the session.
    s->prénom = "GESTION";
    std::vector<InscriptionListe> liste = groupe();
    liste.push_back({"ABIME", dossier->chemin("ABIME.EGL"), true});
    // One line is too little for a student file, so this one reads as damaged. It is last in the
    // list, and the walk goes MARIE, PAUL, JEAN, then this one.
    dossier->écrire("ABIME.EGL", "JEAN\r\n");
    ouvrirgestion(liste);
    // Two spaces here, where the list's own name has one.
    QCOMPARE(étiquette("Etiquette2(0)")->text(), QStringLiteral("MARIE  DUPONT"));
    QCOMPARE(étiquette("Etiquette2(1)")->text(), QStringLiteral("2")); // 80 and 95
    QCOMPARE(étiquette("Etiquette2(2)")->text(), QStringLiteral("5"));
    QCOMPARE(étiquette("Etiquette2(3)")->text(), QStringLiteral("80\u00A0% et +"));
    QVERIFY(bouton(0)->isEnabled());
    QVERIFY(!bouton(1)->isEnabled());
    QVERIFY(bouton(3)->isEnabled());
    QCOMPARE(fenêtre->focusWidget(), bouton(0));

    cliquer(bouton(0)); // LUC is not chosen
    QCOMPARE(étiquette("Etiquette2(0)")->text(), QStringLiteral("PAUL  DURAND"));
    QCOMPARE(étiquette("Etiquette2(2)")->text(), QStringLiteral("0"));
    QTest::keyClick(bouton(0), Qt::Key_PageDown);
    QCOMPARE(étiquette("Etiquette2(0)")->text(), QStringLiteral("JEAN  PETIT"));
    QCOMPARE(étiquette("Etiquette2(1)")->text(), QStringLiteral("2"));
    QTest::keyClick(bouton(0), Qt::Key_PageDown);
    QTRY_COMPARE(boîtes->textes(),
                 QStringList{abîmé + QStringLiteral("\r\n«\u00A0") +
                             QString::fromStdString(dossier->chemin("ABIME.EGL")) +
                             QStringLiteral("\u00A0».")});
    // A damaged file still takes its place in the walk, with zero counts, so Page Up from it leads
    // back to JEAN.
    QCOMPARE(étiquette("Etiquette2(2)")->text(), QStringLiteral("0"));
    QVERIFY(!bouton(0)->isEnabled());
    // Button 0 is greyed at the end of the list, so the focus has to move to a button that still
    // works.
    QCOMPARE(fenêtre->focusWidget(), bouton(1));
    QTest::keyClick(bouton(1), Qt::Key_PageDown); // no next: nothing
    QTest::keyClick(bouton(1), Qt::Key_PageUp);
    QCOMPARE(étiquette("Etiquette2(0)")->text(), QStringLiteral("JEAN  PETIT"));
    QCOMPARE(s->prénom, std::string("GESTION")); // the session keeps its own
  }

  void theRegistrationListOpensTheManagersReport() {
    auto* liste = new ListeEnEssai;
    const std::vector<InscriptionListe> groupe = this->groupe();
    for (const InscriptionListe& i : groupe) {
      // Inscription takes the file first and the name second, the reverse of InscriptionListe.
      liste->entrées.push_back({i.fichier, i.nom});
      // Differs on purpose from the flags inside groupe(), where MARIE is chosen too. PAUL showing
      // first proves that the report goes by choisies().
      liste->choix.push_back(i.nom == "PAUL DURAND" || i.nom == "JEAN PETIT");
    }
    fenêtre->afficher(Écran::inscription, liste);
    // With 0 here and the registration list on screen, opening the report gives the manager's
    // form; with 1, further down, the pupil's.
    s->bilanélève = 0;
    s->groupetexte = "12";
    fenêtre->ouvrir(Écran::bilan);
    QVERIFY(bilan());
    QTRY_COMPARE(étiquette("Etiquette2(0)")->text(), QStringLiteral("PAUL  DURAND"));
    cliquer(bouton(0));
    QCOMPARE(étiquette("Etiquette2(0)")->text(), QStringLiteral("JEAN  PETIT"));
    QVERIFY(!bouton(0)->isEnabled());
    cliquer(bouton(3));
    QTRY_VERIFY(!bilan());
    QCOMPARE(liste->autres, 1);
    QCOMPARE(liste->groupes, 0);
    // The pupil's "Bilan" is the pupil's report, list or no list.
    s->bilanélève = 1;
    fenêtre->ouvrir(Écran::bilan);
    QVERIFY(contrôle<QPushButton>(bilan(), "Commande2")->isVisible());
  }

  void managerWithOneOrNoRegistration() {
    ouvrirgestion({inscrire({"MARIE", "DUPONT", {}})});
    QVERIFY(!bouton(0)->isEnabled() && !bouton(1)->isEnabled() && !bouton(3)->isEnabled());
    // With a single registration there is nowhere to step, so the focus falls on button 2 instead
    // of button 0.
    QCOMPARE(fenêtre->focusWidget(), bouton(2));
    fenêtre->fermer(Écran::bilan);
    QTRY_VERIFY(!bilan());

    // Nobody is chosen, so there is no name to wait for and ouvrirgestion() cannot be used. Both
    // print buttons must be greyed as well, and no message box may appear.
    fenêtre->ouvrirbilangestion(ChoixBilan{
        {inscrire({"MARIE", "DUPONT", {}}, false), inscrire({"PAUL", "DURAND", {}}, false)},
        "07",
        {},
        {}});
    QVERIFY(bilan());
    // hasFocus() needs an active window, which a test run may not get; focusWidget() gives the
    // widget that would have the focus.
    QTRY_VERIFY(bouton(2)->hasFocus() || fenêtre->focusWidget() == bouton(2));
    QVERIFY(!bouton(0)->isEnabled() && !bouton(1)->isEnabled());
    QVERIFY(!bouton(4)->isEnabled() && !bouton(5)->isEnabled());
    QVERIFY(boîtes->vues.empty());
  }

  void managerButtonsHandBackToTheList() {
    // Button 2 asks the list for another group, button 3 for other registrations, and button 6
    // returns to the identification screen. The report closes in all three cases.
    int groupes = 0, autres = 0;
    ouvrirgestion(groupe(), &groupes, &autres);
    cliquer(bouton(2));
    QTRY_VERIFY(!bilan());
    QCOMPARE(groupes, 1);
    ouvrirgestion(groupe(), &groupes, &autres);
    cliquer(bouton(3));
    QTRY_VERIFY(!bilan());
    QCOMPARE(autres, 1);
    ouvrirgestion(groupe(), &groupes, &autres);
    cliquer(bouton(6));
    QTRY_VERIFY(!bilan());
    QVERIFY(fenêtre->écranouvert(Écran::identification));
    QCOMPARE(s->bilanouvert, int16(0));
  }

  void printThisReportGivesItsFiguresOnA4() {
    s->critère = 1;
    ouvrirgestion(groupe());
    const QString chemin = pdfs.filePath("un.pdf");
    // Must be set before the click, since the print takes its destination from this answer.
    Impression::répondredialogue(chemin);
    cliquer(bouton(4));
    const PdfLu pdf(chemin);
    QCOMPARE(pdf.pages, 1);
    // The printed text may hold no-break spaces; turning them into plain ones lets the expected
    // strings below be written with ordinary spaces.
    const QString texte = pdf.texte(1).replace(QChar(0xA0), ' ');
    // 63 % agrees with the mean of MARIE's lessons 1 to 3: (50 + 60 + 80) / 3 = 63.3. 95 % is her
    // lesson 145 by itself.
    for (const QString& attendu :
         {"ABAQUIX (" + aujourdhui() + ")", QStringLiteral("Groupe 07"),
          QStringLiteral("Nom : MARIE DUPONT"), QStringLiteral("Leçons réussies : 2"),
          QStringLiteral("Leçons terminées : 5"), QStringLiteral("Critère de réussite : 80 % et +"),
          QStringLiteral("Additions et soustractions"), QStringLiteral("Leçons non réussies"),
          QStringLiteral("63 %"), QStringLiteral("95 %")})
      QVERIFY2(texte.contains(attendu), qPrintable(attendu + "\n" + texte));
    // The lessons not passed, highest first: 300, 2, 1.
    const double y = pdf.mot(1, "300").haut;
    // Gathers the words whose top is within a point of that of "300", which makes up one printed
    // line, then orders them from left to right.
    std::vector<MotImprimé> ligne;
    for (const MotImprimé& mot : pdf.mots(1))
      if (std::abs(mot.haut - y) < 1)
        ligne.push_back(mot);
    std::sort(ligne.begin(), ligne.end(),
              [](const MotImprimé& a, const MotImprimé& b) { return a.gauche < b.gauche; });
    QStringList nombres;
    for (const MotImprimé& mot : ligne)
      nombres << mot.texte;
    QCOMPARE(nombres, (QStringList{"300", "2", "1"}));
    // 500 twips (25 points) from one right edge to the next.
    QVERIFY(std::abs(ligne[1].droite - ligne[0].droite - 25) < 0.5);
    // Every word within the printable width of the page.
    for (const MotImprimé& mot : pdf.mots(1))
      QVERIFY2(mot.droite <= pdf.largeur - 17, qPrintable(mot.texte));
    QVERIFY(boîtes->vues.empty());
  }

  // Without a printer the PDF goes to Documents: one pupil's is named with him, accents kept.
  void aOnePupilsPdfIsNamedWithThePupil() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
      QSKIP("this system has a printer");
    // HOME points to an empty folder during the print, so the PDF lands there and not in the real
    // Documents folder.
    QTemporaryDir maison;
    const QByteArray avant = qgetenv("HOME");
    qputenv("HOME", maison.path().toUtf8());
    ouvrirgestion({inscrire({"ANA\xCFS", "LE M\xDCLLER", {{1, 50}}})});
    Impression::répondredialogue(std::nullopt);
    cliquer(bouton(4));
    // Put back before the check, because a failing QVERIFY2 leaves the test at once.
    qputenv("HOME", avant);
    // In the file name spaces become hyphens and the date runs year first, unlike the day printed
    // on the report.
    const QString attendu = QStringLiteral("bilan-ANAÏS-LE-MÜLLER-groupe-07-%1.pdf")
                                .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    QVERIFY2(QFileInfo::exists(maison.filePath(QStringLiteral("Documents/") + attendu)),
             qPrintable(boîtes->textes().join(QLatin1Char('\n'))));
  }

  void printAllGivesTwoReportsAPageAndNamesTheDamaged() {
    s->critère = 1;
    std::vector<InscriptionListe> liste = groupe();
    // Placed right after MARIE to show that a damaged file takes no room on the page: PAUL must
    // still share page 1 with her.
    liste.insert(liste.begin() + 1, {"ABIME ABIME", dossier->chemin("ABIME.EGL"), true});
    dossier->écrire("ABIME.EGL", "JEAN\r\n");
    liste.push_back(inscrire({"ZOE", "BLANC", {{7, 30}}}));
    ouvrirgestion(liste);
    const QString chemin = pdfs.filePath("tous.pdf");
    Impression::répondredialogue(chemin);
    // The notice is up while the job runs.
    QString avis;
    QTimer guet;
    // The notice is gone again by the end of the job, so a timer looks for it every 2 ms and keeps
    // its text. This works because events are still handled during printing.
    connect(&guet, &QTimer::timeout, this, [&] {
      if (étiquette("Etiquette3")->isVisible())
        avis = étiquette("Etiquette3")->text();
    });
    guet.start(2);
    cliquer(bouton(5));
    QTRY_COMPARE(boîtes->vues.size(), size_t(1));
    guet.stop();
    // Counts the chosen registrations, the damaged one included: MARIE, ABIME, PAUL, JEAN and ZOE.
    // Four of them print, two to a page, which gives the 2 pages.
    QCOMPARE(avis, QStringLiteral("\nImpression du bilan\ndes 5 inscriptions choisies"));
    QCOMPARE(
        boîtes->vues[0].texte,
        QStringLiteral("Ces fichiers sont abîmés et n'ont pas été imprimés\u00a0:\nABIME ABIME"));
    QVERIFY(!étiquette("Etiquette3")->isVisible());
    QVERIFY(bouton(0)->isVisible());

    const PdfLu pdf(chemin);
    QCOMPARE(pdf.pages, 2);
    const QString un = pdf.texte(1), deux = pdf.texte(2);
    QVERIFY(un.contains("MARIE DUPONT") && un.contains("PAUL DURAND"));
    QVERIFY(!un.contains("JEAN") && !un.contains("LUC") && !un.contains("ZOE"));
    QVERIFY(deux.contains("JEAN PETIT") && deux.contains("ZOE BLANC"));
    // Either kind of space before the colon is accepted, as this text is not normalised like the
    // one above.
    QVERIFY(un.contains(QStringLiteral("Leçons non réussies\u00a0: aucune")) ||
            un.contains(QStringLiteral("Leçons non réussies : aucune"))); // PAUL
    // The second report of a page 7800 twips (390 points) below the first.
    std::vector<double> hauts;
    for (const MotImprimé& mot : pdf.mots(1))
      if (mot.texte == "ABAQUIX")
        hauts.push_back(mot.haut);
    QCOMPARE(hauts.size(), size_t(2));
    QVERIFY(std::abs(hauts[1] - hauts[0] - 390) < 1);
    // The window still shows its own registration.
    QCOMPARE(étiquette("Etiquette2(0)")->text(), QStringLiteral("MARIE  DUPONT"));
    if (!qEnvironmentVariable("ABAQUIX_SCREENSHOTS").isEmpty())
      QFile::copy(chemin, qEnvironmentVariable("ABAQUIX_SCREENSHOTS") + "/report_printed.pdf");
  }

  void screenshots() {
    s->critère = 2;
    // Odd lessons up to 149 fill 75 cells; the 11 that are multiples of 7 get 45 % and fail, so
    // both colours appear in the picture.
    for (int leçon = 1; leçon <= 150; leçon += 2)
      noter(s->progrès, leçon, leçon % 7 == 0 ? 45 : 85);
    const std::vector<InscriptionListe> liste = groupe();
    for (const float échelle : {1.0f, 2.0f}) {
      // Set before the windows are built, so that each is laid out at this scale.
      s->échelle = s->échelledessin = échelle;
      // Built directly, without the main window: the session alone gives the pupil's form, and an
      // added ChoixBilan the manager's.
      resultat élève(*s);
      resultat gestion(*s, ChoixBilan{liste, "07", {}, {}});
      for (resultat* écran : {&élève, &gestion}) {
        écran->show();
        QVERIFY(QTest::qWaitForWindowExposed(écran));
        QTest::qWait(20);
        for (const QWidget* w : écran->findChildren<QWidget*>())
          if (w->isVisible())
            QVERIFY2(écran->rect().contains(w->geometry()), qPrintable(w->objectName()));
        const QString nom = QStringLiteral("report_%1_scale%2")
                                .arg(écran == &élève ? "pupil" : "manager")
                                .arg(échelle);
        // QSKIP ends the whole test and not just this turn of the loop, so a false here leaves the
        // remaining windows and scales undone.
        if (!photographier(écran, nom))
          QSKIP("no screenshots asked for (ABAQUIX_SCREENSHOTS)");
      }
    }
  }
};

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because a Q_OBJECT class is defined in a source file.
QTEST_MAIN(ReportScreenTest)
#include "report_screen_test.moc"
