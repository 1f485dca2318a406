#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include <sys/stat.h>

#include "files/sequences.h"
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

// The program folder a user outside its group cannot write: the message names it and the group.
TEST_F(DossierInstallé, AFolderThatCannotBeWrittenIsNamedWithTheGroupToJoin) {
  fs::create_directories(programme);
  fs::permissions(programme, fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read |
                                 fs::perms::others_exec);
  const std::string texte =
      depuisutf16(messagedossierprogramme({ÉchecDossier::Quoi::écriture, programme}));
  EXPECT_TRUE(texte.starts_with("Le logiciel ne peut pas écrire dans le dossier «\u00A0" +
                                programme + "\u00A0»"))
      << texte;
  EXPECT_NE(texte.find(" au groupe «\u00A0"), std::string::npos) << texte;
  EXPECT_NE(texte.find("(adduser "), std::string::npos) << texte;
}

// A sequences file in its fixed layout: each numbered sequence's title and list, spaces elsewhere,
// and the unused bytes 801 to 1000 marked to see them kept.
using Suites = std::map<int, std::pair<std::string, std::string>>;
std::string fichierséquences(const Suites& suites) {
  std::string fichier(taillefichierséquences, ' ');
  fichier.replace(800, 200, std::string(200, '~'));
  for (const auto& [k, suite] : suites) {
    fichier.replace(static_cast<std::size_t>(longueurtitre * (k - 1)), suite.first.size(),
                    suite.first);
    fichier.replace(static_cast<std::size_t>(emplacementliste(k) - 1), suite.second.size(),
                    suite.second);
  }
  return fichier;
}

// What the previous package shipped, what the new one ships, what the school's file holds.
const Suites précédentes = {{1, {"CP", " 1 à 77,"}},
                            {2, {"CE1", " 78 à 160,"}},
                            {3, {"CE2", " 161 à 240,"}},
                            {5, {"Images", " 1 à 10,"}},
                            {6, {"Tables", " 100 à 110,"}}};
const Suites livrées = {{1, {"CP", " 1 à 80,"}},
                        {2, {"CE1", " 78 à 170,"}},
                        {3, {"CE2", " 161 à 250,"}},
                        {5, {"Images", " 1 à 12,"}},
                        {12, {"Révisions", " 399, 400,"}}};

TEST(SequencesUpdate, TheSequencesNobodyEditedFollowThePackageTheTeachersStay) {
  const Suites école = {{1, {"CP", " 1 à 77,"}},                 // as shipped: takes the new one
                        {2, {"CE1", " 78 à 100,"}},              // list edited by a teacher
                        {3, {"CE2 de Mme Roux", " 161 à 240,"}}, // title edited
                        {6, {"Tables", " 100 à 110,"}},          // the new package ships none
                        {20, {"Ma suite", " 5, 7,"}}};           // created by a teacher
  // Sequence 5 was emptied by a teacher; 12 is new in the package.
  const std::string àjour = séquencesmisesàjour(
      fichierséquences(école), fichierséquences(précédentes), fichierséquences(livrées));
  EXPECT_EQ(àjour, fichierséquences({{1, {"CP", " 1 à 80,"}},
                                     {2, {"CE1", " 78 à 100,"}},
                                     {3, {"CE2 de Mme Roux", " 161 à 240,"}},
                                     {6, {"Tables", " 100 à 110,"}},
                                     {12, {"Révisions", " 399, 400,"}},
                                     {20, {"Ma suite", " 5, 7,"}}}));
}

TEST(SequencesUpdate, AFileThatNeedsNoNewSequenceStaysByteForByte) {
  // Short, as an old editor may have left it: read as spaces past its end, and not rewritten.
  const std::string court = fichierséquences({{2, {"CE1", " 78 à 100,"}}}).substr(0, 1400);
  EXPECT_EQ(
      séquencesmisesàjour(court, fichierséquences(précédentes), fichierséquences(précédentes)),
      court);
  // The same file with sequence 12 new in the package grows to the whole layout.
  const std::string àjour =
      séquencesmisesàjour(court, fichierséquences(précédentes), fichierséquences(livrées));
  EXPECT_EQ(àjour.size(), taillefichierséquences);
  EXPECT_EQ(àjour.substr(0, 1400),
            fichierséquences({{2, {"CE1", " 78 à 100,"}}, {12, {"Révisions", " 399, 400,"}}})
                .substr(0, 1400));
}

TEST_F(DossierInstallé, ANewPackagesSequencesReachAMachineThatRanBefore) {
  écrire(livrés + "SEQUENCE.ABQ", fichierséquences(précédentes));
  EXPECT_FALSE(préparerdossierprogramme(dossiers()));
  EXPECT_EQ(lire(programme + "SEQUENCE.ABQ"), fichierséquences(précédentes));
  EXPECT_EQ(lire(programme + "SEQUENCE.ORIG"), fichierséquences(précédentes));

  // A teacher edits sequence 2, then the new package comes.
  Suites école = précédentes;
  école[2].second = " 78 à 100,";
  écrire(programme + "SEQUENCE.ABQ", fichierséquences(école));
  écrire(livrés + "SEQUENCE.ABQ", fichierséquences(livrées));
  for (int départ = 0; départ < 2; ++départ) { // the second start finds nothing to do
    EXPECT_FALSE(préparerdossierprogramme(dossiers()));
    EXPECT_EQ(lire(programme + "SEQUENCE.ABQ"),
              fichierséquences({{1, {"CP", " 1 à 80,"}},
                                {2, {"CE1", " 78 à 100,"}},
                                {3, {"CE2", " 161 à 250,"}},
                                {5, {"Images", " 1 à 12,"}},
                                {6, {"Tables", " 100 à 110,"}},
                                {12, {"Révisions", " 399, 400,"}}}));
    EXPECT_EQ(lire(programme + "SEQUENCE.ORIG"), fichierséquences(livrées));
  }
}

TEST_F(DossierInstallé, WithoutTheCopyOfThePackagesSequencesEveryOtherSequenceIsTheSchools) {
  // A machine from before the copy was kept: its sequences differ from the package's only where
  // teachers changed them, and they stay.
  Suites école = livrées;
  école[5].second = " 1 à 4,";
  fs::create_directories(programme);
  écrire(programme + "SEQUENCE.ABQ", fichierséquences(école));
  écrire(livrés + "SEQUENCE.ABQ", fichierséquences(livrées));
  EXPECT_FALSE(préparerdossierprogramme(dossiers()));
  EXPECT_EQ(lire(programme + "SEQUENCE.ABQ"), fichierséquences(école));
  EXPECT_EQ(lire(programme + "SEQUENCE.ORIG"), fichierséquences(livrées));
}

} // namespace
} // namespace abaquix::test
