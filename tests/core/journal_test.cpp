// The journal of a pupil's work: its lines, its appends under a crash or a full disk, its size
// kept bounded, and what registration does to it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "admin/registration.h"
#include "files/journal.h"
#include "full_disk.h"
#include "journal_fixture.h"
#include "registration_fixture.h"
#include "temp_folder.h"

using namespace abaquix;
using namespace abaquix::test;

namespace {

namespace fs = std::filesystem;

// The three leading bytes are the UTF-8 byte-order mark. The literal is cut after \xA9 because the
// "e" that follows is a hexadecimal digit and would otherwise be read as part of the escape.
const std::string entête = "\xEF\xBB\xBF"
                           "Date;Heure;Le\xC3\xA7on;Note (%);Points obtenus;Points possibles;"
                           "Dur\xC3\xA9"
                           "e (s);Ordinateur;Le\xC3\xA7ons\r\n";

} // namespace

TEST(JournalLines, AnEntryAndASummaryAreWrittenForASpreadsheetAndReadBack) {
  EntréeJournal e = entrée({2026, 3, 2}, 9, 23, 88, 312, "PC-1");
  // The moment counts seconds from midnight: 9 h is 32400, and 904 more make 33304, written
  // 09:15:04.
  e.moment.seconde += 15 * 60 + 4;
  e.obtenus = 7;
  e.possibles = 8;
  EXPECT_EQ(lignejournal(e), "02/03/2026;09:15:04;23;88;7;8;312;PC-1;1\r\n");
  // The reader takes a line without its CR LF, while the writer ends each line with them.
  EXPECT_EQ(lireentrée("02/03/2026;09:15:04;23;88;7;8;312;PC-1;1"), e);

  EntréeJournal r;
  r.résumé = true;
  // A summary shows only its month and year, so its date must be the first of the month for the
  // line to read back equal. Its lesson and machine stay empty, and the last column tells how many
  // lessons it stands for.
  r.moment = {{2025, 9, 1}, 0};
  r.note = 70;
  r.obtenus = 560;
  r.possibles = 800;
  r.secondes = 45000;
  r.leçons = 37;
  EXPECT_EQ(lignejournal(r), "09/2025;r\xC3\xA9sum\xC3\xA9;;70;560;800;45000;;37\r\n");
  EXPECT_EQ(lireentrée("09/2025;r\xC3\xA9sum\xC3\xA9;;70;560;800;45000;;37"), r);

  // A machine's name never cuts a field.
  e.machine = "salle;2\r\n";
  // The separator and both line-end characters each become an underscore, so the name keeps its
  // length and the line its nine fields. The substr takes off the line's own CR LF before reading.
  EXPECT_EQ(lireentrée(lignejournal(e).substr(0, lignejournal(e).size() - 2))->machine,
            "salle_2__");
}

TEST(JournalLines, WhatIsNotAnEntryIsNotRead) {
  // After the empty line and the header, each case departs from a valid line of the test above in
  // a single place, so a line wrongly accepted points straight to the check that let it through.
  for (const char* ligne : {
           "",
           entête.c_str() + 3,                       // the header line, without its byte-order mark
           "02/03/2026;09:15:04;23;88;7;8;312;PC-1", // a field missing
           "02/03/2026;09:15:04;23;88;7;8;312;PC-1;1;x",          // one too many
           "31/02/2026;09:15:04;23;88;7;8;312;PC-1;1",            // no such day
           "02/03/2026;24:00:00;23;88;7;8;312;PC-1;1",            // no such hour
           "02/03/2026;09:15:04;0;88;7;8;312;PC-1;1",             // lesson 0
           "02/03/2026;09:15:04;401;88;7;8;312;PC-1;1",           // lesson 401
           "02/03/2026;09:15:04;23;101;7;8;312;PC-1;1",           // 101 %
           "02/03/2026;09:15:04;23;88;-7;8;312;PC-1;1",           // negative points
           "02/03/2026;09:15:04;23;88;7;8;312;PC-1;2",            // an entry stands for one lesson
           "2026-03-02;09:15:04;23;88;7;8;312;PC-1;1",            // another date format
           "09/2025;r\xC3\xA9sum\xC3\xA9;4;70;560;800;45000;;37", // a summary names no lesson
           "13/2025;r\xC3\xA9sum\xC3\xA9;;70;560;800;45000;;37",  // no such month
       })
    EXPECT_FALSE(lireentrée(ligne)) << ligne;
}

// Journal tests at the level of the session: `finir` plays the end of a lesson by setting the
// session's counters and calling `consignerleçon`, without any screen. The session's clock points
// to `horloge`, which has to stay alive as long as that clock is used.
class JournalTest : public AvecÉcrans {
protected:
  HorlogeEssai horloge;
  std::string élève;

  // One test also calls this by hand to restore the pupil between its cases, so it must bear being
  // repeated. It does not set the clock back.
  void SetUp() override {
    horloge.brancher(s);
    élève = dossier.chemin("MARCYDUP.EGL");
    s.prénom = "MARIE";
    s.nom = "DUPONT";
    s.fichierélève = élève;
    s.sauvegarde = vrai;
  }

  // Lesson `leçon` finished with `obtenus` points of `possibles`, `durée` after it opened.
  void finir(int leçon, int obtenus, int possibles, std::chrono::seconds durée) {
    // The start is taken before the clock moves, and the entry is written after, so the time
    // recorded is exactly `durée` and the moment recorded is the lesson's end.
    s.débutleçon = s.maintenant();
    horloge.avancer(durée);
    s.leçon = static_cast<int16>(leçon);
    s.pointsobtenus = static_cast<int16>(obtenus);
    s.pointspossibles = static_cast<int16>(possibles);
    // Halves round to the even number: 7 of 8 is 87.5 and gives 88, 5 of 8 is 62.5 and gives 62.
    consignerleçon(s, arrondipair(obtenus * 100L, possibles));
  }
  // The placeholder text tells a missing journal from an empty one when a comparison fails.
  std::string journal() const { return lirefichier(cheminjournal(élève)).value_or("<absent>"); }
};

TEST_F(JournalTest, EachLessonEndAddsItsLineToTheJournalBesideTheStudentFile) {
  finir(23, 7, 8, std::chrono::seconds(312));
  finir(24, 5, 8, std::chrono::minutes(10));
  const std::string machine = nommachine();
  // The suffix is added to the full name, extension included, so MARCYDUP.EGL and MARCYDUP.D0L
  // have separate journals.
  EXPECT_EQ(cheminjournal(élève), dossier.chemin("MARCYDUP.EGL.csv"));
  // The clock starts at 09:00:00; 312 seconds lead to 09:05:12 and ten more minutes to 09:15:12.
  // The header is written once, with the first entry.
  EXPECT_EQ(journal(), entête + "02/03/2026;09:05:12;23;88;7;8;312;" + machine + ";1\r\n" +
                           "02/03/2026;09:15:12;24;62;5;8;600;" + machine + ";1\r\n");
  EXPECT_TRUE(s.journalenattente.empty());
  const std::vector<EntréeJournal> lues = lirejournal(cheminjournal(élève));
  ASSERT_EQ(lues.size(), 2u);
  EXPECT_EQ(lues[1].leçon, 24);
  EXPECT_EQ(lues[1].secondes, 600);
}

TEST_F(JournalTest, NoJournalForAPupilWithoutAFile) {
  const std::vector<std::function<void()>> sansfichier = {
      [&] { s.nom.clear(); },          // anonymous work
      [&] { s.fichierélève.clear(); }, // no file
      [&] { s.sauvegarde = faux; },    // a file not to be written
  };
  // Each case takes away one condition for keeping a journal, and `SetUp` puts the others back
  // first. The queue must stay empty too: an entry left waiting there could be written with a
  // later lesson.
  for (const auto& enlever : sansfichier) {
    SetUp();
    enlever();
    finir(23, 7, 8, std::chrono::seconds(10));
    EXPECT_FALSE(fs::exists(cheminjournal(élève)));
    EXPECT_TRUE(s.journalenattente.empty());
  }
  // Nor a lesson out of the catalogue.
  SetUp();
  for (const int leçon : {0, 401}) {
    finir(leçon, 7, 8, std::chrono::seconds(10));
    EXPECT_FALSE(fs::exists(cheminjournal(élève))) << leçon;
  }
}

TEST_F(JournalTest, ALessonNeverOpenedCountsNoTime) {
  s.leçon = 23;
  s.pointsobtenus = 8;
  s.pointspossibles = 8;
  // The entry is made without `finir`, so no opening time was ever set. The lesson still counts,
  // with 0 seconds.
  consignerleçon(s, 100);
  ASSERT_EQ(lirejournal(cheminjournal(élève)).size(), 1u);
  EXPECT_EQ(lirejournal(cheminjournal(élève))[0].secondes, 0);
}

TEST_F(JournalTest, ATornLastLineIsNeverReadAndIsCutOffByTheNextEntry) {
  finir(23, 7, 8, std::chrono::seconds(312));
  const std::string avant = journal();
  // The fragment has no line end, as after a write cut short. The temporary stream closes at the
  // end of the statement, so the bytes are in the file before it is read.
  std::ofstream(cheminjournal(élève), std::ios::app | std::ios::binary) << "02/03/2026;09:2";
  EXPECT_EQ(lirejournal(cheminjournal(élève)).size(), 1u);
  finir(24, 8, 8, std::chrono::seconds(60));
  const std::string après = journal();
  EXPECT_EQ(après.substr(0, avant.size()), avant);
  EXPECT_EQ(après.find("09:2;"), std::string::npos);
  // Were the fragment kept, the new entry would run on from it as "02/03/2026;09:202/03/2026;..."
  // and would not be read, leaving one entry instead of two.
  EXPECT_EQ(lirejournal(cheminjournal(élève)).size(), 2u);

  // Torn in its header: the file starts again.
  dossier.écrire("MARCYDUP.EGL.csv", entête.substr(0, 12));
  // Twelve bytes hold the byte-order mark and "Date;Heur", so the file has no complete line to
  // keep. The two earlier entries went when it was overwritten, which is why a single one is
  // expected.
  finir(25, 8, 8, std::chrono::seconds(60));
  ASSERT_EQ(lirejournal(cheminjournal(élève)).size(), 1u);
  EXPECT_EQ(journal().substr(0, entête.size()), entête);
}

TEST_F(JournalTest, AFullDiskLeavesTheJournalAsItWasAndTheEntryWaitsForTheNext) {
  finir(23, 7, 8, std::chrono::seconds(312));
  const std::string avant = journal();
  {
    // Room for half a line more.
    const DisquePlein plein(avant.size() + 20);
    // Twenty bytes cover just the date, the time and their two separators, so the disk fills in
    // the middle of the line, and what did get through must be taken back.
    finir(24, 5, 8, std::chrono::seconds(60));
    EXPECT_EQ(journal(), avant) << "nothing of the failed write stays";
    EXPECT_EQ(s.journalenattente.size(), 1u);
    // A second failure adds to the queue without dropping what was already waiting.
    finir(25, 6, 8, std::chrono::seconds(60));
    EXPECT_EQ(journal(), avant);
    EXPECT_EQ(s.journalenattente.size(), 2u);
  }
  // The disk has room again once `plein` is out of scope. This lesson's write also carries the two
  // waiting entries, which must go before it for the journal to stay in order of time.
  finir(26, 8, 8, std::chrono::seconds(60));
  EXPECT_TRUE(s.journalenattente.empty());
  std::vector<int> leçons;
  for (const EntréeJournal& e : lirejournal(cheminjournal(élève)))
    leçons.push_back(e.leçon);
  EXPECT_EQ(leçons, (std::vector<int>{23, 24, 25, 26}));
}

TEST_F(JournalTest, AnEntryAlreadyWrittenByATryThoughtFailedIsNotWrittenTwice) {
  // A network share reports a full disk at the close, after the line may have reached it.
  const std::string ligne = lignejournal(entrée({2026, 3, 2}, 9, 23, 88));
  const std::string autre = lignejournal(entrée({2026, 3, 2}, 10, 24, 50));
  ASSERT_TRUE(ajouterjournal(cheminjournal(élève), {ligne}));
  // This is how a retry looks after a false failure: the line already in the journal is sent again
  // along with the next one, and only the new one may be added.
  ASSERT_TRUE(ajouterjournal(cheminjournal(élève), {ligne, autre}));
  EXPECT_EQ(journal(), entête + ligne + autre);
}

TEST_F(JournalTest, TheWaitingEntriesOfAPupilWhoLeftGoToHisOwnJournal) {
  {
    // Ten bytes are not enough even for the header, so no journal exists for the first pupil and
    // his entry can only wait in the session.
    const DisquePlein plein(10);
    finir(23, 7, 8, std::chrono::seconds(312));
  }
  const std::string autre = dossier.chemin("ZOECYDUP.EGL");
  s.prénom = "ZOE";
  s.fichierélève = autre;
  // One lesson end writes to two files. The waiting entry goes by the student file it was earned
  // under, not by the one the session holds now.
  finir(40, 8, 8, std::chrono::seconds(30));
  ASSERT_EQ(lirejournal(cheminjournal(élève)).size(), 1u);
  EXPECT_EQ(lirejournal(cheminjournal(élève))[0].leçon, 23);
  ASSERT_EQ(lirejournal(cheminjournal(autre)).size(), 1u);
  EXPECT_EQ(lirejournal(cheminjournal(autre))[0].leçon, 40);
}

TEST(JournalSummaries, TheOldestMonthsAreFoldedAndEveryLessonIsKept) {
  // Twenty a month from September 2024 to February 2026 (18 months), then five this month.
  std::vector<EntréeJournal> entrées;
  long points = 0, secondes = 0;
  // Eighteen months of 20 entries make 360, and the five of March 2026 bring them to 365. Days 1
  // to 20 exist in each month, and marks alternate between 60 and 80 so that a month averages 70.
  for (Date mois{2024, 9, 1}; mois < Date{2026, 3, 1};
       mois = mois.mois == 12 ? Date{mois.année + 1, 1, 1} : Date{mois.année, mois.mois + 1, 1})
    for (int k = 0; k < 20; ++k)
      entrées.push_back(entrée({mois.année, mois.mois, 1 + k}, 10, 1 + k, k % 2 == 0 ? 60 : 80));
  for (int k = 0; k < 5; ++k)
    entrées.push_back(entrée({2026, 3, 2 + k}, 10, 100 + k, 90));
  for (const EntréeJournal& e : entrées) {
    points += e.obtenus;
    secondes += e.secondes;
  }
  const std::vector<EntréeJournal> résumées = résumer(entrées, 200);
  // Folding goes well below the maximum of 200, so the next few entries don't call for another
  // fold. A month folded saves 19 lines: eleven leave 11 + 7 × 20 + 5 = 156, twelve leave 12 + 6 ×
  // 20 + 5 = 137.
  EXPECT_LE(résumées.size(), 150u);
  int leçons = 0;
  long pointsrésumés = 0, secondesrésumées = 0;
  for (const EntréeJournal& e : résumées) {
    leçons += e.leçons;
    pointsrésumés += e.obtenus;
    secondesrésumées += e.secondes;
  }
  // An entry counts for 1 lesson and a folded month for 20, so the sum stays at 365 whatever
  // number of months was folded.
  EXPECT_EQ(leçons, 365);
  EXPECT_EQ(pointsrésumés, points);
  EXPECT_EQ(secondesrésumées, secondes);
  // The first months in one line each, their marks averaged; the latest entries as they were.
  ASSERT_TRUE(résumées[0].résumé);
  EXPECT_EQ(résumées[0].moment.date, (Date{2024, 9, 1}));
  EXPECT_EQ(résumées[0].leçons, 20);
  // Ten marks of 60 and ten of 80 average 70, which is also 140 points out of 200.
  EXPECT_EQ(résumées[0].note, 70);
  EXPECT_EQ(résumées[1].moment.date, (Date{2024, 10, 1}));
  EXPECT_FALSE(résumées.back().résumé);
  EXPECT_EQ(résumées.back().leçon, 104);
  // Nothing to fold under the maximum.
  EXPECT_EQ(résumer(entrées, 400).size(), entrées.size());
  // The month under way stays as it is, however full.
  std::vector<EntréeJournal> mois = {entrée({2026, 2, 2}, 9, 1, 50)};
  for (int jour = 1; jour <= 28; ++jour)
    mois.push_back(entrée({2026, 3, jour}, 9, jour, 80));
  const std::vector<EntréeJournal> plein = résumer(mois, 10);
  // February's lone entry becomes one summary, which saves no line, and March's 28 are left alone:
  // 29 lines remain although the maximum is 10. The maximum is therefore a trigger for folding,
  // not a guaranteed size.
  ASSERT_EQ(plein.size(), 29u);
  EXPECT_TRUE(plein[0].résumé);
  EXPECT_FALSE(plein[1].résumé);
}

TEST_F(JournalTest, AJournalPastItsMaximumIsFoldedOnDisk) {
  std::vector<std::string> lignes;
  for (int jour = 1; jour <= 28; ++jour)
    lignes.push_back(lignejournal(entrée({2025, 2, jour}, 10, jour, 50)));
  // Twenty-eight entries stay under the maximum of 30 passed here, so this first write folds
  // nothing.
  ASSERT_TRUE(ajouterjournal(cheminjournal(élève), lignes, 30));
  // Three more make 31, one past the maximum. February 2025 shrinks to one line and the three of
  // March stay, hence four entries.
  ASSERT_TRUE(ajouterjournal(cheminjournal(élève),
                             {lignejournal(entrée({2025, 3, 1}, 10, 40, 50)),
                              lignejournal(entrée({2025, 3, 2}, 10, 41, 50)),
                              lignejournal(entrée({2025, 3, 3}, 10, 42, 50))},
                             30));
  const std::vector<EntréeJournal> lues = lirejournal(cheminjournal(élève));
  ASSERT_EQ(lues.size(), 4u);
  EXPECT_TRUE(lues[0].résumé);
  EXPECT_EQ(lues[0].leçons, 28);
  EXPECT_EQ(lues[3].leçon, 42);
  // Folding rewrites the start of the file, so the header has to be put back in front of the
  // summary.
  EXPECT_EQ(journal().substr(0, entête.size()), entête);
}

TEST_F(JournalTest, ARenamedPupilTakesHisJournalAlongJoinedToOneThere) {
  const std::string nouveau = dossier.chemin("MARCYDUP.D0L");
  écrirejournal(cheminjournal(élève), {entrée({2026, 3, 2}, 9, 23, 88)});
  // With no journal at the destination, the file simply changes name, and nothing stays under the
  // old one.
  EXPECT_TRUE(déplacerjournal(élève, nouveau));
  EXPECT_FALSE(fs::exists(cheminjournal(élève)));
  ASSERT_EQ(lirejournal(cheminjournal(nouveau)).size(), 1u);

  // Back, onto a journal left there: both kept, the entry they share once.
  écrirejournal(cheminjournal(nouveau), {entrée({2026, 3, 3}, 9, 30, 75)});
  // The 2 March entry is the same in both journals, and the 20 February one is written after it,
  // out of order. The join must therefore drop a duplicate and sort by date: four entries give
  // lessons 12, 23 and 30.
  écrirejournal(cheminjournal(élève),
                {entrée({2026, 3, 2}, 9, 23, 88), entrée({2026, 2, 20}, 9, 12, 40)});
  EXPECT_TRUE(déplacerjournal(nouveau, élève));
  const std::vector<EntréeJournal> lues = lirejournal(cheminjournal(élève));
  ASSERT_EQ(lues.size(), 3u);
  EXPECT_EQ(lues[0].leçon, 12);
  EXPECT_EQ(lues[1].leçon, 23);
  EXPECT_EQ(lues[2].leçon, 30);
  // The source goes once its entries are in the other journal; left there, it would be joined
  // again at the next move.
  EXPECT_FALSE(fs::exists(cheminjournal(nouveau)));
  // Without a journal, nothing to carry.
  EXPECT_TRUE(déplacerjournal(nouveau, élève));
}

// ---- What registration does with the journals ------------------------------------------------

class JournalRegistrationTest : public RegistrationTest {};

TEST_F(JournalRegistrationTest, AJournalIsNeverCountedNorListedAsARegistration) {
  const std::string marie = écrire("MARIE", "DUPONT");
  écrirejournal(cheminjournal(marie), {entrée({2026, 3, 2}, 9, 23, 88)});
  // The journal lies in the group's folder beside the student file and its name begins the same
  // way; a count of the folder's files would give 2.
  EXPECT_EQ(compterinscriptions(groupe()), 1);
  const ListeGroupe liste = lireinscriptions(groupe());
  ASSERT_EQ(liste.inscriptions.size(), 1u);
  EXPECT_EQ(liste.inscriptions[0].fichier, marie);
}

TEST_F(JournalRegistrationTest, ARenameCarriesTheJournalToTheNewFile) {
  const std::string marie = écrire("MARIE", "DUPONT");
  écrirejournal(cheminjournal(marie), {entrée({2026, 3, 2}, 9, 23, 88)});
  // The content is kept before the rename, since the old path no longer exists afterwards.
  // Comparing the full text shows that the journal is carried over unchanged.
  const std::string avant = lirefichier(cheminjournal(marie)).value_or("");
  ASSERT_TRUE(choisirinscription(s, marie));
  ASSERT_EQ(modifierinscription(s, marie, Fiche{"MARIE", "DUPOND", 1, 0, vrai}),
            Modification::écrite);
  const std::string nouveau = groupe() + "/MARCYDUP.D0L";
  // The new surname changes the student file's extension, so the journal has to follow to keep its
  // name tied to that file. The exact list also shows that nothing remains under the old name.
  EXPECT_EQ(fichiers(), (std::vector<std::string>{"MARCYDUP.D0L", "MARCYDUP.D0L.csv"}));
  EXPECT_EQ(lirefichier(cheminjournal(nouveau)).value_or(""), avant);
  EXPECT_TRUE(écrans.messages.empty());
}

TEST_F(JournalRegistrationTest, DeletingAPupilOrHisGroupRemovesHisJournal) {
  const std::string marie = écrire("MARIE", "DUPONT");
  const std::string zoe = écrire("ZOE", "DUPONT");
  for (const std::string& f : {marie, zoe})
    écrirejournal(cheminjournal(f), {entrée({2026, 3, 2}, 9, 23, 88)});
  ListeGroupe liste = lireinscriptions(groupe());
  // The flags go by position in the list just read: the first is taken, the second left. The count
  // that comes back is of registrations, so a journal removed along with its pupil does not add to
  // it.
  const Suppression faite = supprimerinscriptions(liste.inscriptions, {true, false}); // MARIE
  EXPECT_EQ(faite.inscriptions, 1);
  // The remaining names are derived from the path `écrire` returned, so the test does not depend
  // on the file name given to the second pupil.
  EXPECT_EQ(fichiers(), (std::vector<std::string>{fs::path(zoe).filename().string(),
                                                  fs::path(zoe).filename().string() + ".csv"}));
  // Again one registration is counted though two files go. A journal left behind would keep the
  // folder from being empty.
  EXPECT_EQ(supprimergroupe(groupe()).inscriptions, 1);
  EXPECT_FALSE(fs::exists(groupe())) << "emptied of the journal too, then removed";
}
