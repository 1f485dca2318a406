#include <gtest/gtest.h>

#include <filesystem>

#include "fake_screens.h"
#include "files/groups.h"
#include "files/student.h"
#include "read_only.h"
#include "temp_folder.h"

using namespace abaquix;
namespace fs = std::filesystem;

TEST(GroupFolders, FolderHasTwoDigitsAndTheCardsCountStopsAt41) {
  test::DossierTemporaire dossier;
  Session s;
  s.dossierélèves = dossier.texte();
  EXPECT_EQ(dossiernuméro(s, 0), dossier.texte() + "abq#00");
  EXPECT_EQ(dossiernuméro(s, 5), dossier.texte() + "abq#05");
  EXPECT_EQ(dossiernuméro(s, 9), dossier.texte() + "abq#09");
  EXPECT_EQ(dossiernuméro(s, 10), dossier.texte() + "abq#10");
  EXPECT_EQ(dossiernuméro(s, 42), dossier.texte() + "abq#42");

  EXPECT_EQ(compterfichiers(dossier.chemin("absent")), 0);
  for (int i = 0; i < 50; ++i)
    dossier.écrire("F" + std::to_string(i), "x");
  dossier.écrire(".cache", "x");
  fs::create_directory(dossier.chemin("sous-dossier"));
  EXPECT_EQ(compterfichiers(dossier.texte()), 41);

  EXPECT_TRUE(surdisquette("a:/"));
  EXPECT_TRUE(surdisquette("B:/ELEVES/"));
  EXPECT_FALSE(surdisquette("C:/"));
  EXPECT_FALSE(surdisquette("/a:/"));
}

// The card still counts every plain file of the folder to find the group full, registration
// only the student files: one folder, the two counts.
TEST(GroupFolders, TheCardCountsEveryFileRegistrationOnlyStudentFiles) {
  test::DossierTemporaire dossier;
  Session élève;
  élève.prénom = "MARIE";
  élève.nom = "DUPONT";
  const std::string marie = dossier.chemin(nomdefichier("MARIE", "DUPONT"));
  ASSERT_TRUE(écrireélève(élève, marie));
  dossier.écrire("notes.txt", "MARIE\r\nDUPONT\r\n");
  dossier.écrire(".cache", "x");
  fs::create_directory(dossier.chemin("sous-dossier"));

  EXPECT_EQ(compterfichiers(dossier.texte()), 2);
  EXPECT_EQ(fichiersélèves(dossier.texte(), inscriptionslistées), std::vector<std::string>{marie});
}

class GroupFolderCreation : public test::AvecÉcrans {
protected:
  void SetUp() override { s.dossierélèves = dossier.texte(); }
};

TEST_F(GroupFolderCreation, SaysWhetherItMadeTheFolder) {
  const std::string sept = dossiernuméro(s, 7);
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
  if (!fermé.fermé())
    GTEST_SKIP() << "root could not give up his rights";
  EXPECT_EQ(créerdossiergroupe(s, sept), std::nullopt);
  EXPECT_EQ(s.causeerreur, "accès refusé");
  EXPECT_TRUE(écrans.messages.empty());
  EXPECT_FALSE(fs::exists(sept));
}
