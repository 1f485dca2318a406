/*
 * Checks that an atomic write puts the whole new content in place or leaves the old file as it
 * was, and that a lookup by name ignores case. gtest builds a new fixture, and so a new folder
 * object, for each test. Counting the folder's entries afterwards reveals a temporary file left by
 * success or by failure.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "files/file_io.h"
#include "full_disk.h"
#include "read_only.h"
#include "temp_folder.h"

using namespace abaquix;
namespace fs = std::filesystem;

class FileIoTest : public ::testing::Test {
protected:
  test::DossierTemporaire dossier;
  std::string chemin(const std::string& nom) const { return dossier.chemin(nom); }
};

TEST_F(FileIoTest, AtomicWriteReplacesAndLeavesNothingBehind) {
  ASSERT_TRUE(écrireatomique(chemin("eleve"), "ancien"));
  // The explicit length of 9 keeps the zero byte: 7 letters, then \0 and \x94. Built from the
  // literal alone, the string would stop at the 0.
  ASSERT_TRUE(écrireatomique(chemin("eleve"), std::string("nouveau\0\x94", 9)));
  EXPECT_EQ(lirefichier(chemin("eleve")), std::string("nouveau\0\x94", 9));
  EXPECT_EQ(std::distance(fs::directory_iterator(dossier.texte()), fs::directory_iterator()), 1);
}

// A new pupil's file, or a renamed one's, never replaces a file that appeared meanwhile.
TEST_F(FileIoTest, WriteWithoutReplacingCreatesButNeverReplaces) {
  ASSERT_TRUE(écrireatomique(chemin("nouveau"), "premier", false));
  EXPECT_EQ(lirefichier(chemin("nouveau")), "premier");
  EXPECT_FALSE(écrireatomique(chemin("nouveau"), "second", false));
  EXPECT_EQ(lirefichier(chemin("nouveau")), "premier");
  EXPECT_EQ(std::distance(fs::directory_iterator(dossier.texte()), fs::directory_iterator()), 1)
      << "no temporary file left";
}

TEST_F(FileIoTest, RefusedWriteKeepsOldFile) {
  ASSERT_TRUE(écrireatomique(chemin("eleve"), "ancien"));
  {
    const test::DossierEnLectureSeule lectureseule(dossier.texte());
    if (!lectureseule.fermé())
      GTEST_SKIP() << "root could not give up his rights";
    EXPECT_FALSE(écrireatomique(chemin("eleve"), "nouveau"));
  }
  EXPECT_EQ(lirefichier(chemin("eleve")), "ancien");
}

TEST_F(FileIoTest, FullDiskKeepsOldFile) {
  ASSERT_TRUE(écrireatomique(chemin("eleve"), "ancien"));
  // The size limit holds for the whole process, so the lambda lifts it before gtest reports
  // anything. The new content is 15 bytes, so it cannot fit in four.
  const bool écrit = [&] {
    const test::DisquePlein plein(4); // the disk fills up after four bytes
    return écrireatomique(chemin("eleve"), "nouveau contenu");
  }();
  EXPECT_FALSE(écrit);
  EXPECT_EQ(lirefichier(chemin("eleve")), "ancien");
  EXPECT_EQ(std::distance(fs::directory_iterator(dossier.texte()), fs::directory_iterator()), 1);
}

TEST_F(FileIoTest, FindsFileWhateverItsCase) {
  ASSERT_TRUE(écrireatomique(chemin("LECONS.abq"), "x"));
  const std::string d = dossier.texte();
  EXPECT_EQ(trouverfichier(d, "lecons.abq"), d + "LECONS.abq");
  // A name without a match comes back as it was asked for.
  EXPECT_EQ(trouverfichier(d, "absent"), d + "absent");
  EXPECT_FALSE(lirefichier(d + "absent"));
}
