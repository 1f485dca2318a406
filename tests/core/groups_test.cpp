/*
 * Checks how a session's group folders are named, created and removed, and which entries in them
 * count as pupils' registrations. The tests work in temporary folders, which dossierélèves points
 * at wherever a group path is built. The registration test fills one folder with sound, damaged
 * and foreign entries, then puts it through the classifier, the counter and both listings, which
 * must agree on the same total.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "fake_screens.h"
#include "files/groups.h"
#include "files/student.h"
#include "new_student_file.h"
#include "read_only.h"
#include "temp_folder.h"

using namespace abaquix;
namespace fs = std::filesystem;

TEST(GroupFolders, FolderHasTwoDigitsAndTheCountStopsAt41) {
  test::DossierTemporaire dossier;
  Session s;
  s.dossierélèves = dossier.texte();
  // The number is appended straight to dossierélèves with no separator added, so that setting has
  // to end with one itself.
  EXPECT_EQ(dossiernuméro(s, 0), dossier.texte() + "abq#00");
  EXPECT_EQ(dossiernuméro(s, 5), dossier.texte() + "abq#05");
  EXPECT_EQ(dossiernuméro(s, 9), dossier.texte() + "abq#09");
  EXPECT_EQ(dossiernuméro(s, 10), dossier.texte() + "abq#10");
  EXPECT_EQ(dossiernuméro(s, 42), dossier.texte() + "abq#42");

  EXPECT_EQ(compterinscriptions(dossier.chemin("absent")), 0);
  // AA, BB ... ZZ, AAA, BBB ...: 50 pupils, 50 file names.
  for (int i = 0; i < 50; ++i) {
    // The length grows by one letter after 26 pupils, so no name repeats: i = 25 gives ZZ, i = 26
    // gives AAA and the last, i = 49, gives XXX.
    const std::string prénom(static_cast<std::size_t>(2 + i / 26), static_cast<char>('A' + i % 26));
    dossier.écrire(nomdefichier(prénom, "DUPONT"), test::fichiernouveau(prénom, "DUPONT", 0, ""));
  }
  // Fifty are there, yet the count gives 41, one more than a full group and enough to tell that it
  // is over.
  EXPECT_EQ(compterinscriptions(dossier.texte()), 41);

  EXPECT_TRUE(surdisquette("a:/"));
  EXPECT_TRUE(surdisquette("B:/ELEVES/"));
  EXPECT_FALSE(surdisquette("C:/"));
  EXPECT_FALSE(surdisquette("/a:/"));
}

// Only registrations count and are listed, a damaged one as much as a sound one: what the card,
// registration and an import count towards the 40 is what registration lists.
TEST(GroupFolders, OnlyRegistrationsCountAndEveryOneOfThemDoes) {
  test::DossierTemporaire dossier;
  const std::string marie = test::fichiernouveau("MARIE", "DUPONT", 0, "");
  std::string spoilt = test::fichiernouveau("PAUL", "DURAND", 0, "");
  // Three characters replace three, so the size and the two name lines stay right and just the
  // number is unreadable: the file still says whose it is.
  spoilt.replace(spoilt.find(" 0 "), 3, "abc");
  struct Cas {
    std::string nom, contenu;
    GenreFichier genre;
  };
  const Cas cas[] = {
      {nomdefichier("MARIE", "DUPONT"), marie, GenreFichier::élève},
      {nomdefichier("PAUL", "DURAND"), spoilt, GenreFichier::abîmé},
      {nomdefichier("TOM", "ROUX"), "TOM\r\nROUX\r\n" + std::string(300 * 1024, 'x'),
       GenreFichier::abîmé},
      {nomdefichier("ANNE", "ROUX"), "ANNE\r\nROUX\r\n 0 \r\n", GenreFichier::abîmé},
      // No longer saying whose it is: nobody's.
      {nomdefichier("LÉA", "ROUX"), test::octetsauhasard(marie.size(), 3), GenreFichier::autre},
      {nomdefichier("LOU", "ROUX"), "", GenreFichier::autre},
      {nomdefichier("ELIAS", "MARTIN"), marie, GenreFichier::autre}, // Marie's copied there
      {"MARCYDUP - Copie.EGL", marie, GenreFichier::autre},
      {"MARCYDUP.EGL.bak", marie, GenreFichier::autre},
      {"ALICDUP.EGL", marie, GenreFichier::autre},
      {"liste.csv", "MARIE;DUPONT\r\n", GenreFichier::autre},
      {"LISEZMOI.TXT", "MARIE\r\nDUPONT\r\n", GenreFichier::autre},
      {"desktop.ini", "[.ShellClassInfo]\r\n", GenreFichier::autre},
      {"Thumbs.db", test::octetsauhasard(2000, 4), GenreFichier::autre},
      {".MARCYDUP.EGL.a8Kd9z", marie, GenreFichier::autre},
  };
  int inscriptions = 0;
  for (const Cas& c : cas) {
    dossier.écrire(c.nom, c.contenu);
    // The comparison adds 1 for élève and for abîmé alike: one sound file and three damaged ones
    // make 4.
    inscriptions += c.genre != GenreFichier::autre;
  }
  // Both entries bear a registration's name without being a regular file; they come after the
  // loop, so the expected total stays 4.
  fs::create_directory(dossier.chemin(nomdefichier("ZOÉ", "ROUX")));
  fs::create_symlink(dossier.chemin(nomdefichier("MARIE", "DUPONT")),
                     dossier.chemin(nomdefichier("MARIE", "DUPOND")));

  for (const Cas& c : cas)
    EXPECT_EQ(genrefichier(dossier.chemin(c.nom)), c.genre) << c.nom;
  EXPECT_EQ(genrefichier(dossier.chemin(nomdefichier("ZOÉ", "ROUX"))), GenreFichier::autre);
  EXPECT_EQ(genrefichier(dossier.chemin(nomdefichier("MARIE", "DUPOND"))), GenreFichier::autre);
  EXPECT_EQ(compterinscriptions(dossier.texte()), inscriptions);
  EXPECT_EQ(fichiersélèves(dossier.texte(), inscriptionslistées).size(),
            static_cast<std::size_t>(inscriptions));
  EXPECT_EQ(lireinscriptions(dossier.texte()).inscriptions.size(),
            static_cast<std::size_t>(inscriptions));
}

class GroupFolderCreation : public test::AvecÉcrans {
protected:
  void SetUp() override { s.dossierélèves = dossier.texte(); }
};

TEST_F(GroupFolderCreation, SaysWhetherItMadeTheFolder) {
  const std::string sept = dossiernuméro(s, 7);
  // The optional has three outcomes: true for a folder just made, false for one already there,
  // nullopt for a failure whose cause goes to causeerreur.
  EXPECT_EQ(créerdossiergroupe(s, sept), std::optional<bool>(true));
  EXPECT_TRUE(fs::is_directory(sept));
  EXPECT_EQ(créerdossiergroupe(s, sept), std::optional<bool>(false)) << "there already";
  EXPECT_TRUE(écrans.messages.empty());

  retirersivide(sept);
  EXPECT_FALSE(fs::exists(sept));
}

// One attempt, nothing shown: the cause is left for the caller's question.
TEST_F(GroupFolderCreation, AFolderThatCannotBeMadeGivesTheCause) {
  const std::string sept = dossiernuméro(s, 7);
  test::DossierEnLectureSeule fermé(dossier.texte());
  // Root ignores permission bits, so the folder would be made after all; the test is skipped
  // unless the read-only state really holds.
  if (!fermé.fermé())
    GTEST_SKIP() << "root could not give up his rights";
  EXPECT_EQ(créerdossiergroupe(s, sept), std::nullopt);
  EXPECT_EQ(s.causeerreur, "accès refusé");
  EXPECT_TRUE(écrans.messages.empty());
  EXPECT_FALSE(fs::exists(sept));
}
