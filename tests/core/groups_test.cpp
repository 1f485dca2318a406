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

// A folder that cannot be made is asked about until the user gives up, naming the cause.
TEST_F(GroupFolderCreation, AFolderThatCannotBeMadeAsksRetryWithTheCause) {
  const std::string sept = dossiernuméro(s, 7);
  test::DossierEnLectureSeule fermé(dossier.texte());
  if (!fermé.fermé())
    GTEST_SKIP() << "root could not give up his rights";
  écrans.réponses = {Réponse::réessayer, Réponse::annuler};
  EXPECT_EQ(créerdossiergroupe(s, sept), std::nullopt);
  ASSERT_EQ(écrans.messages.size(), 2u);
  EXPECT_EQ(écrans.messages[0].boutons, Boutons::réessayerAnnuler);
  EXPECT_TRUE(
      écrans.messages[0].texte.starts_with("Impossible d'écrire sur le disque.\r\n«\u00A0" + sept))
      << écrans.messages[0].texte;
  EXPECT_TRUE(écrans.messages[1].texte.ends_with("\u00A0: accès refusé."))
      << écrans.messages[1].texte;
  EXPECT_FALSE(fs::exists(sept));
}
