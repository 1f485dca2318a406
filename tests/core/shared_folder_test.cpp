#include <gtest/gtest.h>

#include <filesystem>

#include "fake_screens.h"
#include "files/file_io.h"
#include "files/student.h"
#include "new_student_file.h"
#include "session/saving.h"
#include "temp_folder.h"

namespace abaquix::test {
namespace {

namespace fs = std::filesystem;

// Two classroom machines whose settings name the same students' folder, and one pupil on both.
class DossierPartagé : public ::testing::Test {
protected:
  DossierTemporaire dossier;
  FauxÉcrans écransA, écransB;
  Session a, b;
  std::string fichier = dossier.chemin("MARCYDUP.EGL");

  DossierPartagé() {
    dossier.écrire("MARCYDUP.EGL", fichiernouveau("MARIE", "DUPONT", 1, "001002003"));
    for (auto [s, écrans] : {std::pair{&a, &écransA}, std::pair{&b, &écransB}}) {
      s->écrans = écrans;
      EXPECT_EQ(lireélève(*s, fichier, 0), 0);
    }
  }
  static void noter(Session& s, int leçon, int note) {
    s.progrès[static_cast<std::size_t>(leçon)] = static_cast<char>(48 + note);
  }
  static int note(const Session& s, int leçon) {
    return static_cast<unsigned char>(s.progrès[static_cast<std::size_t>(leçon)]) - 48;
  }
  Session relu() {
    Session s;
    EXPECT_EQ(lireélève(s, fichier, 0), 0);
    return s;
  }
};

TEST_F(DossierPartagé, WorkDoneOnTheOtherMachineMeanwhileJoinsThisOnesAndTheChildIsTold) {
  noter(b, 5, 100);
  b.maîtrisetables[10] = '3';
  ASSERT_TRUE(écrireélèveouredemander(b, fichier));
  EXPECT_TRUE(écransB.messages.empty());

  noter(a, 7, 80);
  a.maîtrisetables[20] = '5';
  ASSERT_TRUE(écrireélèveouredemander(a, fichier));

  const Session s = relu();
  EXPECT_EQ(note(s, 5), 100);
  EXPECT_EQ(note(s, 7), 80);
  EXPECT_EQ(s.maîtrisetables[10], '3');
  EXPECT_EQ(s.maîtrisetables[20], '5');
  EXPECT_EQ(note(a, 5), 100) << "this machine now holds the other's work too";
  ASSERT_EQ(écransA.messages.size(), 1u);
  EXPECT_EQ(écransA.messages[0].texte, messagetravailréuni());
  EXPECT_EQ(écransA.messages[0].icône, Icône::information);

  // Nothing changed elsewhere since: the next write says nothing more.
  noter(a, 8, 90);
  ASSERT_TRUE(écrireélèveouredemander(a, fichier));
  EXPECT_EQ(écransA.messages.size(), 1u);
  EXPECT_EQ(note(relu(), 5), 100);
}

TEST_F(DossierPartagé, ALessonDoneOnBothMachinesKeepsTheMarkOfTheLastWrite) {
  noter(b, 5, 60);
  ASSERT_TRUE(écrireélève(b, fichier));
  noter(a, 5, 90);
  ASSERT_TRUE(écrireélève(a, fichier));
  EXPECT_EQ(note(relu(), 5), 90);
}

TEST_F(DossierPartagé, AnotherPupilsFileOrADamagedOneIsNeverMergedIn) {
  dossier.écrire("MARCYDUP.EGL", fichiernouveau("MARINE", "DUPONT", 1, ""));
  noter(a, 7, 80);
  const ÉcritureÉlève écriture = écrireélève(a, fichier);
  ASSERT_TRUE(écriture);
  EXPECT_FALSE(écriture.réunie);
  const Session s = relu();
  EXPECT_EQ(s.prénom, "MARIE");
  EXPECT_EQ(note(s, 7), 80);
}

TEST(FichiersTemporaires, OnlyTheHiddenTemporaryFilesOfAWriteAreTakenForOnes) {
  const std::pair<const char*, bool> cas[] = {
      {".MARCYDUP.EGL.a1B2c3", true},  {".defaut.Zz9Zz9", true}, {"MARCYDUP.EGL", false},
      {"MARCYDUP.EGL.a1B2c3", false},  {".MARCYDUP.EGL", false}, {".MARCYDUP.EGL.a1B2c", false},
      {".MARCYDUP.EGL-verrou", false}, {".a1B2c3", false},
  };
  for (const auto& [nom, temporaire] : cas)
    EXPECT_EQ(esttemporaire(nom), temporaire) << nom;
}

TEST(FichiersTemporaires, ACrashsLeftoversAreRemovedOnceOldAndNothingElse) {
  DossierTemporaire dossier;
  for (const char* nom : {".MARCYDUP.EGL.a1B2c3", ".MARCYDUP.EGL.d4E5f6", "MARCYDUP.EGL"})
    dossier.écrire(nom, "x");
  const auto ancien = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(dossier.chemin(".MARCYDUP.EGL.a1B2c3"), ancien);
  fs::last_write_time(dossier.chemin("MARCYDUP.EGL"), ancien);

  nettoyertemporaires(dossier.texte());

  EXPECT_FALSE(fs::exists(dossier.chemin(".MARCYDUP.EGL.a1B2c3")));
  EXPECT_TRUE(fs::exists(dossier.chemin(".MARCYDUP.EGL.d4E5f6"))) << "a write in progress";
  EXPECT_TRUE(fs::exists(dossier.chemin("MARCYDUP.EGL")));
}

TEST(FichiersTemporaires, AWriteLeavesNoTemporaryFileAndALockLeftByACrashIsBroken) {
  DossierTemporaire dossier;
  fs::create_directory(dossier.chemin(".MARCYDUP.EGL-verrou"));
  fs::last_write_time(dossier.chemin(".MARCYDUP.EGL-verrou"),
                      fs::file_time_type::clock::now() - std::chrono::minutes(1));
  {
    const Verrou verrou(dossier.chemin("MARCYDUP.EGL"));
    EXPECT_TRUE(verrou.pris());
    ASSERT_TRUE(écrireatomique(dossier.chemin("MARCYDUP.EGL"), "contenu"));
  }
  std::vector<std::string> noms;
  for (const auto& entrée : fs::directory_iterator(dossier.texte()))
    noms.push_back(entrée.path().filename().string());
  EXPECT_EQ(noms, std::vector<std::string>{"MARCYDUP.EGL"});
}

} // namespace
} // namespace abaquix::test
