/*
 * Checks the byte layout of SEQUENCE.ABQ from below: reads by position and length, the fitting of
 * a list into its 375 bytes, and writes that replace the titles and one list. Random contents make
 * a byte read or changed in the wrong place show up.
 */
#include <gtest/gtest.h>

#include "files/sequences.h"
#include "tests/core/temp_folder.h"

using namespace abaquix;
using namespace abaquix::test;

namespace {

using SequencesFileTest = AvecDossierProgramme;

} // namespace

TEST_F(SequencesFileTest, ReadsTitlesAndListsAtTheirBytes) {
  const std::string contenu = octetsauhasard(13000, 3);
  dossier.écrire("SEQUENCE.ABQ", contenu);
  struct Cas {
    int32 emplacement;
    int16 longueur;
    std::size_t premieroctet;
  };
  // Positions count from 1 while substr counts from 0, hence the minus one in the check.
  for (const Cas& c : {Cas{emplacementtitres, longueurtitres, 1}, Cas{776, longueurtitre, 776},
                       Cas{emplacementliste(1), longueurliste, 1001},
                       Cas{emplacementliste(32), longueurliste, 12626}}) {
    s.travail1 = 7;
    lireséquences(s, c.emplacement, c.longueur);
    EXPECT_EQ(s.tamponséquence, contenu.substr(c.premieroctet - 1, c.longueur)) << c.emplacement;
    EXPECT_EQ(s.travail1, 7);
  }
}

TEST_F(SequencesFileTest, MissingShortOrDamagedFileReadsAsSpaces) {
  lireséquences(s, emplacementliste(4), longueurliste);
  EXPECT_EQ(s.tamponséquence, std::string(375, ' '));
  EXPECT_FALSE(fichierexiste(dossier.chemin("SEQUENCE.ABQ")));

  dossier.écrire("SEQUENCE.ABQ", std::string(1100, 'x'));
  // List 1 starts at byte 1001, so a file of 1100 bytes holds 100 of its characters and spaces
  // make up the rest. List 2 would start at 1376, past the end.
  lireséquences(s, emplacementliste(1), longueurliste);
  EXPECT_EQ(s.tamponséquence, std::string(100, 'x') + std::string(275, ' '));
  lireséquences(s, emplacementliste(2), longueurliste);
  EXPECT_EQ(s.tamponséquence, std::string(375, ' '));
  // Position 0 lies before the first byte and reads as spaces; a negative length gives an empty
  // buffer.
  lireséquences(s, 0, 10);
  EXPECT_EQ(s.tamponséquence, std::string(10, ' '));
  lireséquences(s, 1, -4);
  EXPECT_EQ(s.tamponséquence, "");
}

TEST_F(SequencesFileTest, FileIsFoundWhateverItsLetterCase) {
  dossier.écrire("sequence.abq", "Tables de 2" + std::string(12989, ' '));
  lireséquences(s, 1, longueurtitre);
  EXPECT_EQ(s.tamponséquence, "Tables de 2" + std::string(14, ' '));
}

TEST(StoredList, PaddedOrSqueezedToItsPlace) {
  EXPECT_EQ(listestockée(" 23, 45 à 48, 55,"), " 23, 45 à 48, 55," + std::string(358, ' '));
  EXPECT_EQ(listestockée(""), std::string(375, ' '));
  std::string pleine;
  for (int n = 1; n <= 75; ++n)
    pleine += " " + std::to_string(100 + n) + ","; // 75 x 5 = 375: fits with its spaces
  EXPECT_EQ(listestockée(pleine), pleine);
  // With " 7," the list reaches 378 characters, so the spaces are dropped: 75 items of 4 make 300,
  // "7," follows at offset 300, and padding fills the rest.
  const std::string serrée = listestockée(pleine + " 7,");
  EXPECT_EQ(serrée.substr(0, 8), "101,102,");
  EXPECT_EQ(serrée.substr(296, 4), "175,");
  EXPECT_EQ(serrée.substr(300, 2), "7,");
  EXPECT_EQ(serrée.size(), 375u);
  std::string troplongue;
  for (int n = 1; n <= 100; ++n)
    troplongue += std::to_string(100 + n) + ",";
  // Even squeezed, 100 items take 400 characters. The cut at 375 keeps 93 whole items and then
  // "194" without its comma.
  EXPECT_EQ(listestockée(" " + troplongue), troplongue.substr(0, 375));
}

TEST_F(SequencesFileTest, WriterReplacesTheTitlesAndOneListOnly) {
  const std::string avant = octetsauhasard(13000, 5);
  dossier.écrire("SEQUENCE.ABQ", avant);
  // 24 filler titles put the last name in place 25; the writer pads the block to 800.
  const std::string titres = std::string(24 * 25, 't') + "Les additions";
  ASSERT_TRUE(écrireséquence(s, 13, titres, " 23, 45 à 48,"));
  const std::string après = dossier.lire("SEQUENCE.ABQ");
  ASSERT_EQ(après.size(), 13000u);
  EXPECT_EQ(après.substr(0, 800), titres + std::string(800 - titres.size(), ' '));
  EXPECT_EQ(après.substr(800, 5500 - 800), avant.substr(800, 5500 - 800)); // 801 to 5500
  EXPECT_EQ(après.substr(5500, 375), listestockée(" 23, 45 à 48,"));
  EXPECT_EQ(après.substr(5875), avant.substr(5875));

  lireséquences(s, emplacementliste(13), longueurliste);
  EXPECT_EQ(s.tamponséquence, listestockée(" 23, 45 à 48,"));
}

TEST_F(SequencesFileTest, WriterNeverCreatesTheFileAndGrowsAShortOne) {
  EXPECT_FALSE(écrireséquence(s, 1, "", " 1,"));
  EXPECT_FALSE(fichierexiste(dossier.chemin("SEQUENCE.ABQ")));

  dossier.écrire("SEQUENCE.ABQ", "");
  // Titles are cut from 900 to 800 characters, and spaces fill the 11825 bytes up to list 32,
  // which starts at offset 12625.
  ASSERT_TRUE(écrireséquence(s, 32, std::string(900, 'T'), " 400,"));
  const std::string après = dossier.lire("SEQUENCE.ABQ");
  EXPECT_EQ(après, std::string(800, 'T') + std::string(11825, ' ') + listestockée(" 400,"));
  EXPECT_FALSE(écrireséquence(s, 0, "", ""));
  EXPECT_FALSE(écrireséquence(s, 33, "", ""));
  EXPECT_EQ(dossier.lire("SEQUENCE.ABQ"), après);
}
