#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <functional>

#include "admin/class_page_qt.h"
#include "admin/document_screen.h"
#include "admin/group_mastery_drawing_qt.h"
#include "admin/week_printing_qt.h"
#include "files/journal.h"
#include "files/lessons.h"
#include "files/student.h"
#include "message_boxes.h"
#include "printable_area.h"
#include "program_folder.h"
#include "pupil/report_printing_qt.h"
#include "widgets/printing_qt.h"

using namespace abaquix;

namespace {

namespace fs = std::filesystem;

// The widest names a pupil can be given, 24 capitals W each.
const std::string nomlong(24, 'W');

} // namespace

// Every document the program prints, on each paper, as full as it can be: the longest names,
// three-digit counts, 100 % averages, the 64 lessons not passed, a group of 40 pupils, the whole
// guide and annexes.
class PrintedPagesTest : public QObject {
  Q_OBJECT

  std::unique_ptr<test::DossierProgramme> dossier;
  std::unique_ptr<Session> s;
  std::unique_ptr<test::BoîtesMessages> boîtes;
  std::vector<InscriptionListe> groupe;

  // A pupil of the group whose every lesson is finished with `note` % (none with a negative one),
  // every table fact at a digit of its own, and a journal of a year's work: a lesson of each
  // activity every weekday of the last 40 weeks, 59 minutes each, marks from 0 to 100 %.
  InscriptionListe élève(int numéro, int note) {
    Session autre;
    autre.prénom = nomlong;
    autre.nom = nomlong.substr(0, 22) + std::to_string(10 + numéro);
    for (int leçon = 0; note >= 0 && leçon < 400; ++leçon)
      autre.progrès[static_cast<std::size_t>(leçon)] = static_cast<char>(48 + note);
    for (std::size_t f = 0; f < autre.maîtrisetables.size(); ++f)
      autre.maîtrisetables[f] = static_cast<char>('0' + (f + static_cast<std::size_t>(numéro)) % 6);
    const std::string chemin = s->dossierélèves + "abq#07/" + nomdefichier(autre.prénom, autre.nom);
    if (!écrireélève(autre, chemin))
      qFatal("cannot write %s", chemin.c_str());
    if (note >= 0)
      écrirejournal(chemin);
    return {autre.nom + " " + autre.prénom, chemin, true};
  }

  void écrirejournal(const std::string& chemin) {
    const Date aujourdhui = momentlocal(s->maintenant()).date;
    const int leçons[] = {1, 145, 281, 24}; // one of each activity's catalogue
    std::vector<std::string> lignes;
    for (int jour = 280; jour >= 0; --jour)
      for (int k = 0; k < 4; ++k) {
        EntréeJournal e;
        e.moment = {décaler(aujourdhui, -jour), 8 * 3600 + k * 3600};
        e.leçon = leçons[k];
        e.note = (jour * 7 + k * 31) % 101;
        e.possibles = 100;
        e.obtenus = e.note;
        e.secondes = 59 * 60;
        e.machine = std::string(60, 'M');
        lignes.push_back(lignejournal(e));
      }
    if (!ajouterjournal(cheminjournal(chemin), lignes))
      qFatal("cannot write the journal");
  }

  // Document `k` (0 the guide, 1 the annexes) printed from its screen.
  void imprimerdocument(int k) {
    document écran(*s);
    écran.show();
    écran.montrer(k);
    écran.imprimer();
  }

  using Impressionessai = std::function<void()>;
  std::vector<std::pair<const char*, Impressionessai>> documents() {
    return {
        {"report", [this] { imprimerbilans(nullptr, *s, {groupe[0]}, "07"); }},
        {"two reports a page",
         [this] {
           imprimerbilans(nullptr, *s, {groupe.begin(), groupe.begin() + 3}, "07");
         }},
        {"group page", [this] { imprimerpagegroupe(nullptr, *s, groupe, "07"); }},
        {"tables and progress",
         [this] {
           const InscriptionLue lue = lireinscription(groupe[0].fichier);
           imprimerimageélève(nullptr, *s,
                              imageélève(*s, lue.maîtrisetables, groupe[0].fichier, false,
                                         QString::fromStdString(groupe[0].nom)),
                              "07");
         }},
        {"group mastery",
         [this] { imprimerpagemaîtrise(nullptr, *s, pagemaîtrise(groupe, "07"), "07"); }},
        {"week",
         [this] {
           const Période semaine = cettesemaine(*s);
           imprimersemaine(
               nullptr, *s, semainegroupe(groupe, {décaler(semaine.début, -300), semaine.fin}, 2),
               {décaler(semaine.début, -300), semaine.fin}, "07", ColonneSemaine::nom, true);
         }},
        {"guide", [this] { imprimerdocument(0); }},
        {"annexes", [this] { imprimerdocument(1); }},
    };
  }

  // A session of its own for each document printed, over the one program folder.
  void nouvellesession() {
    s = std::make_unique<Session>();
    s->initialiservaleurs();
    remplircatalogues(*s);
    s->critère = 2;
    s->dossierélèves = s->dossierprogramme + "eleves/";
  }

private slots:
  // The group is costly to write and printing only reads it: it is made once for every document.
  void initTestCase() {
    dossier = std::make_unique<test::DossierProgramme>();
    for (const char* nom : {"abaquix.txt", "annexes.txt"})
      QVERIFY(QFile::copy(QStringLiteral(ABAQUIX_PROGRAM_DIR "/") + nom,
                          QString::fromStdString(dossier->chemin(QString::fromLatin1(nom)))));
    nouvellesession();
    fs::create_directories(s->dossierélèves + "abq#07");
    // All passed with 100 %, all failed with 50 % (64 listed), nothing done; 40 in all.
    for (int i = 0; i < 40; ++i)
      groupe.push_back(élève(i, i % 3 == 0 ? 100 : i % 3 == 1 ? 50 : -1));
  }
  void cleanupTestCase() {
    s.reset();
    groupe.clear();
    dossier.reset();
  }
  void init() {
    nouvellesession();
    dossier->effacer(QStringLiteral("page.pdf")); // each document prints a page of its own
    boîtes = std::make_unique<test::BoîtesMessages>();
  }
  void cleanup() {
    Impression::répondredialogue(std::nullopt);
    boîtes.reset();
    s.reset();
  }

  void everyDocumentLiesInsideThePrintableArea_data() {
    QTest::addColumn<int>("document");
    QTest::addColumn<int>("papier");
    const auto liste = documents();
    for (std::size_t d = 0; d < liste.size(); ++d)
      for (std::size_t p = 0; p < std::size(test::papiers); ++p)
        QTest::addRow("%s on %s", liste[d].first, test::papiers[p].nom)
            << static_cast<int>(d) << static_cast<int>(p);
  }
  void everyDocumentLiesInsideThePrintableArea() {
    QFETCH(int, document);
    QFETCH(int, papier);
    const QPageSize::PageSizeId taille = test::papiers[papier].taille;
    const QString chemin = QString::fromStdString(dossier->chemin(QStringLiteral("page.pdf")));
    Impression::répondredialogue(chemin, taille);
    documents()[static_cast<std::size_t>(document)].second();
    QVERIFY2(boîtes->vues.empty(), qPrintable(boîtes->textes().join(QLatin1Char('|'))));
    QVERIFY(QFile::exists(chemin));
    const QStringList fautes = test::horszone(chemin, taille);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.mid(0, 10).join(QLatin1Char('\n'))));
    // The pages for review, when asked for.
    if (const QString pour = qEnvironmentVariable("ABAQUIX_SCREENSHOTS"); !pour.isEmpty())
      QFile::copy(chemin, QStringLiteral("%1/printed_%2.pdf")
                              .arg(pour, QString::fromLatin1(QTest::currentDataTag())
                                             .replace(QLatin1Char(' '), QLatin1Char('_'))));
  }
};

QTEST_MAIN(PrintedPagesTest)
#include "printed_pages_test.moc"
