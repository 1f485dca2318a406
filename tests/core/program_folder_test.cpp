/*
 * Checks where an installed program finds its shipped files and its working folder, and how that
 * working folder is filled and brought up to date at start. The fixture builds a small
 * installation inside a temporary folder; `dossiersinstallés` is tested for the choice of paths
 * and `préparerdossierprogramme` for the copying. The second returns a failure object that reads
 * as false when all went well. A test can call it again after changing the files, as a later start
 * would.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include "read_only.h"
#include "session/program_folder.h"
#include "temp_folder.h"

namespace abaquix::test {
namespace {

namespace fs = std::filesystem;

// An installed layout: bin/ beside share/abaquix with the shipped files, and a machine folder.
class DossierInstallé : public ::testing::Test {
protected:
  // Must stay declared first: members are initialised in this order, and the two paths below are
  // made from it.
  DossierTemporaire racine;
  std::string livrés = racine.chemin("share/abaquix") + "/";
  std::string programme = racine.chemin("var/lib/abaquix") + "/";

  // The working folder is deliberately not created, so a test can begin as a first start does.
  // Each shipped file contains "livré " and its own name, which shows where a copy came from.
  DossierInstallé() {
    fs::create_directories(racine.chemin("bin"));
    fs::create_directories(livrés);
    for (const char* nom : {"lecons.abq", "SEQUENCE.ABQ", "abaquix.txt", "annexes.txt"})
      écrire(livrés + nom, std::string("livré ") + nom);
  }
  static void écrire(const std::string& chemin, const std::string& contenu) {
    std::ofstream(chemin, std::ios::binary) << contenu;
  }
  // A file that is missing or cannot be read gives "-", which no test writes as content.
  static std::string lire(const std::string& chemin) { return lirefichier(chemin).value_or("-"); }
  // Both paths end in "/", and file names are joined to them without adding one.
  DossiersInstallés dossiers() const { return {livrés, programme}; }
};

TEST_F(DossierInstallé, TheProgramFolderIsTheVariablesOrTheMachinesAndNoneFromTheBuildTree) {
  const std::string bin = racine.chemin("bin");
  const auto machine = dossiersinstallés(bin, nullptr, "/machine");
  // ASSERT, because the lines below read through the pointer-like result.
  ASSERT_TRUE(machine);
  EXPECT_EQ(machine->livrés, livrés);
  EXPECT_EQ(machine->programme, "/machine/");
  // An empty variable counts as one that is not set. A value that is given wins over the machine's
  // folder and receives the final "/".
  EXPECT_EQ(dossiersinstallés(bin, "", "/machine")->programme, "/machine/");
  EXPECT_EQ(dossiersinstallés(bin, "/école/abaquix", "/machine")->programme, "/école/abaquix/");
  // A build tree has no shipped folder beside it: the program works where it is started.
  EXPECT_FALSE(dossiersinstallés(racine.chemin("share/abaquix"), "/école", "/machine"));
}

TEST_F(DossierInstallé, AFirstStartCreatesTheFolderWithEveryShippedFile) {
  // False means that nothing failed. The parents of the working folder do not exist yet either, so
  // the whole path has to be created.
  EXPECT_FALSE(préparerdossierprogramme(dossiers()));
  for (const char* nom : {"lecons.abq", "SEQUENCE.ABQ", "abaquix.txt", "annexes.txt"})
    EXPECT_EQ(lire(programme + nom), std::string("livré ") + nom);
}

TEST_F(DossierInstallé, ANewPackageBringsItsLessonsAndGuideButNeverTouchesTheSchoolsFiles) {
  fs::create_directories(programme + "abq#03");
  // SEQUENCE.ABQ is among the shipped files too, yet the school's own version must survive: it is
  // copied when absent and not replaced when present.
  const std::pair<const char*, const char*> école[] = {{"defaut", "réglages"},
                                                       {"defaut1", "secours"},
                                                       {"motpasse", "accès"},
                                                       {"SEQUENCE.ABQ", "séquences de l'école"},
                                                       {"abq#03/MARCYDUP.EGL", "travail de Marie"}};
  for (const auto& [nom, contenu] : école)
    écrire(programme + nom, contenu);
  // Written in capitals where the package has "lecons.abq", so a comparison that minds the case
  // would miss it.
  écrire(programme + "LECONS.abq", "leçons de l'ancien paquet");
  écrire(programme + "abaquix.txt", "ancien guide");

  EXPECT_FALSE(préparerdossierprogramme(dossiers()));

  for (const auto& [nom, contenu] : école)
    EXPECT_EQ(lire(programme + nom), contenu) << nom;
  // The lessons file is replaced where it is, whatever its case: never a second copy beside it.
  EXPECT_EQ(lire(programme + "LECONS.abq"), "livré lecons.abq");
  EXPECT_FALSE(fs::exists(programme + "lecons.abq"));
  EXPECT_EQ(lire(programme + "abaquix.txt"), "livré abaquix.txt");
  // Absent before this start, so it is added while the files around it are replaced or kept.
  EXPECT_EQ(lire(programme + "annexes.txt"), "livré annexes.txt");
}

TEST_F(DossierInstallé, AFileTheGroupSharesStaysWritableByTheGroup) {
  EXPECT_FALSE(préparerdossierprogramme(dossiers()));
  // Set after the first copy, as an administrator might do. A replacement made as a new file under
  // the common umask 022 would come out as 0644 and shut the group out.
  chmod((programme + "abaquix.txt").c_str(), 0664);
  // The content has to change, or the second start might have nothing to replace and the test
  // would prove nothing.
  écrire(livrés + "abaquix.txt", "nouveau guide");
  EXPECT_FALSE(préparerdossierprogramme(dossiers()));
  struct stat état {};
  ASSERT_EQ(stat((programme + "abaquix.txt").c_str(), &état), 0);
  // The mask keeps the permission bits and drops the file type, which `st_mode` also holds.
  EXPECT_EQ(état.st_mode & 0777, 0664u);
}

TEST_F(DossierInstallé, WhatGoesWrongIsSaidWithItsPath) {
  fs::remove(livrés + "annexes.txt");
  const ÉchecDossier absent = préparerdossierprogramme(dossiers());
  EXPECT_EQ(absent.quoi, ÉchecDossier::Quoi::livréabsent);
  EXPECT_EQ(absent.chemin, livrés + "annexes.txt");
  // A fixed path is put in, so the expected sentence does not depend on the temporary folder's
  // name.
  EXPECT_EQ(messagedossierprogramme({absent.quoi, "/usr/share/abaquix/annexes.txt"}),
            versutf16("Le fichier «\u00A0/usr/share/abaquix/annexes.txt\u00A0» est absent ou "
                      "défectueux."));

  // The shipped file is put back so that the write is the one thing left to fail.
  écrire(livrés + "annexes.txt", "livré");
  // The guard below changes the permissions of this folder, so the folder has to exist first.
  fs::create_directories(programme);
  // Lives to the end of the test and gives the rights back before the fixture removes its
  // temporary folder.
  DossierEnLectureSeule fermé(programme);
  if (!fermé.fermé())
    GTEST_SKIP() << "root could not give up his rights";
  const ÉchecDossier interdit = préparerdossierprogramme(dossiers());
  EXPECT_EQ(interdit.quoi, ÉchecDossier::Quoi::écriture);
  // The failure names the folder, not one of the files that could not be put in it.
  EXPECT_EQ(interdit.chemin, programme);
}

} // namespace
} // namespace abaquix::test
