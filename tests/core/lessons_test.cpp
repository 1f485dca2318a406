/*
 * Checks the reader and writer of the lessons file, then the four catalogues that index its
 * lessons. The reader tests write lecons.abq in a temporary folder, call lireleçon on the
 * fixture's Session and look at what it leaves there: the raw bytes in tamponleçon, the fields in
 * fiches at the given index, and the index moved on by one. A nonzero bloc asks for a fact block
 * instead, which touches neither fiches nor index. The catalogue tests need no file, only a
 * Session filled by remplircatalogues.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "files/lessons.h"
#include "tests/core/lessons_fixture.h"
#include "tests/core/temp_folder.h"

using namespace abaquix;
using namespace abaquix::test;

namespace {

class LessonsFileTest : public AvecDossierProgramme {
protected:
  FicheLeçon champslus(std::size_t i) const { return s.fiches[i]; }
};

} // namespace

namespace abaquix {
// GoogleTest finds this overload by argument-dependent lookup, so it has to stand in the namespace
// of FicheLeçon; in the unnamed namespace above it would not be picked, and a failed comparison
// would not show the record as text.
void PrintTo(const FicheLeçon& e, std::ostream* os) {
  *os << '"' << test::enregistrement(e) << '"';
}
} // namespace abaquix

TEST_F(LessonsFileTest, ReadsEachRecordAndBlockAtItsBytes) {
  const std::string contenu = octetsauhasard(13620, 7);
  dossier.écrire("lecons.abq", contenu);
  struct Cas {
    int16 numéro, bloc;
    std::size_t premieroctet, longueur;
  };
  // Record n begins at byte 1621 + 30(n - 1), so 400 begins at 13591 and ends with the file at
  // 13620. Block b begins at 180b + 1, so block 8 begins at 1441. Records count from 1 and blocks
  // from 0, and a bloc of -1 selects a block just as 1 does.
  for (const Cas& cas : {Cas{1, 0, 1621, 30}, Cas{400, 0, 13591, 30}, Cas{2, 0, 1651, 30},
                         Cas{8, 1, 1441, 180}, Cas{0, 1, 1, 180}, Cas{3, -1, 541, 180}}) {
    int16 index = 0;
    EXPECT_EQ(lireleçon(s, cas.numéro, cas.bloc, index), 0);
    EXPECT_EQ(s.tamponleçon, contenu.substr(cas.premieroctet - 1, cas.longueur))
        << "record or block " << cas.numéro << ", bloc " << cas.bloc;
  }
}

TEST_F(LessonsFileTest, EveryLessonRecordFillsItsEntryAndIndexGrows) {
  dossier.écrire("lecons.abq", fichierleçons());
  for (int16 n = 1; n <= 400; ++n) {
    // Successive lessons go to entries 0 to 4 in turn. From 4 the index comes back as 5, which the
    // reader refuses for a record, so a caller has to bring it back into range before the next
    // one.
    int16 index = static_cast<int16>(n % 5);
    const auto entrée = static_cast<std::size_t>(index);
    ASSERT_EQ(lireleçon(s, n, enregistrementleçon, index), 0);
    EXPECT_EQ(s.travail1, 0);
    EXPECT_EQ(index, entrée + 1);
    EXPECT_EQ(champslus(entrée), enregistrementdelaleçon(n)) << "lesson " << n;
  }
}

// The writer the content builder uses lays each field right-aligned at its place, byte 30 blank,
// and the reader gives the fields back.
TEST_F(LessonsFileTest, ARecordIsWrittenAtTheFileLayoutAndReadBack) {
  // Lesson 37, for example, has décor 37 % 3 = 1, maximum1 3799 and maximum2 99962, and its record
  // is "13773 3799   3799962    2 422 ".
  for (const long n : {1L, 37L, 99L, 400L}) {
    const FicheLeçon fiche = enregistrementdelaleçon(n);
    EXPECT_EQ(écrirefiche(fiche), enregistrement(fiche)) << "lesson " << n;
    EXPECT_EQ(lirefiche(écrirefiche(fiche)), fiche) << "lesson " << n;
  }
  // Nothing separates full fields but their widths: 1+2+1+1+5+5+5+5+2+1+1 = 29 digits, then the
  // blank.
  const FicheLeçon pleine{.décor = 9,
                          .champA = 99,
                          .champB = 9,
                          .champC = 9,
                          .maximum1 = 99999,
                          .minimum1 = 99999,
                          .maximum2 = 99999,
                          .minimum2 = 99999,
                          .typeleçon = 99,
                          .opération = 9,
                          .valeur = 9};
  EXPECT_EQ(écrirefiche(pleine), std::string(29, '9') + " ") << "every field at its widest";
}

TEST_F(LessonsFileTest, FieldsIgnoreSpacesAndStopAtOtherCharacters) {
  struct Cas {
    std::string champs; // the 30 bytes, fields separated by "|" for the reader of this test
    FicheLeçon attendu;
  };
  // Spaces are skipped even between digits, so "1 2  " is 12. Another character ends the number: "
  // 7x " is 7, while "x7   " and "-5   " are 0 because nothing was read before it. The final 2 of
  // the last row is byte 30, which belongs to no field.
  const Cas cas[] = {
      {"1|12|3|4|56789|01234|56789|01234|12|3|4| ",
       {1, 12, 3, 4, 56789, 1234, 56789, 1234, 12, 3, 4}},
      {" | 2| | |   12|1 2  |  7x |x7   | 1| | | ", {0, 2, 0, 0, 12, 12, 7, 0, 1, 0, 0}},
      {"2| 1| |3| 99  | 5 4 |     |-5   |  |\xB1|4|2", {2, 1, 0, 3, 99, 54, 0, 0, 0, 0, 4}},
  };
  for (const Cas& c : cas) {
    std::string octets = c.champs;
    std::erase(octets, '|');
    ASSERT_EQ(octets.size(), 30u) << c.champs;
    dossier.écrire("lecons.abq", zonefaits() + octets);
    int16 index = 0;
    EXPECT_EQ(lireleçon(s, 1, 0, index), 0);
    EXPECT_EQ(champslus(0), c.attendu) << '"' << c.champs << '"';
  }
}

TEST_F(LessonsFileTest, EmptyRecordIsBlankWithZeroFields) {
  // Lesson 30 starts at offset 1620 + 29 * 30 = 2490; only its 30 bytes are blanked.
  dossier.écrire("lecons.abq", fichierleçons().replace(1620 + 29 * 30, 30, 30, ' '));
  int16 index = 3;
  // A leftover value shows that blank fields are written as 0, not merely skipped.
  s.fiches[3].valeur = 9;
  EXPECT_EQ(lireleçon(s, 30, 0, index), 0);
  EXPECT_EQ(s.tamponleçon, std::string(30, ' '));
  EXPECT_EQ(champslus(3), FicheLeçon{});
  EXPECT_EQ(index, 4);
}

TEST_F(LessonsFileTest, FactBlockLeavesArraysAndIndex) {
  dossier.écrire("lecons.abq", fichierleçons());
  int16 index = 2;
  s.fiches[2].décor = 5;
  EXPECT_EQ(lireleçon(s, 8, 1, index), 0);
  // A block holds 180 / 6 = 30 facts, so block 8 runs from fact 8 * 30 + 1 = 241 to 270.
  EXPECT_EQ(s.tamponleçon.substr(0, 6), "F 241=");
  EXPECT_EQ(s.tamponleçon.substr(174), "F 270=");
  EXPECT_EQ(index, 2);
  EXPECT_EQ(s.fiches[2].décor, 5);
}

TEST_F(LessonsFileTest, ReadingPastTheEndGivesSpaces) {
  const std::string entier = fichierleçons();
  dossier.écrire("lecons.abq", entier.substr(0, 13591 + 9)); // lesson 400 cut after 10 bytes
  int16 index = 0;
  EXPECT_EQ(lireleçon(s, 400, 0, index), 0);
  EXPECT_EQ(s.tamponleçon, entier.substr(13590, 10) + std::string(20, ' '));
  EXPECT_EQ(index, 1);

  // An empty file still counts as present: the reads succeed and the buffer is filled with spaces
  // to the full 30 or 180 bytes.
  dossier.écrire("lecons.abq", "");
  index = 0;
  EXPECT_EQ(lireleçon(s, 12, 0, index), 0);
  EXPECT_EQ(s.tamponleçon, std::string(30, ' '));
  EXPECT_EQ(lireleçon(s, 3, 1, index), 0);
  EXPECT_EQ(s.tamponleçon, std::string(180, ' '));
}

TEST_F(LessonsFileTest, MissingFileFailsAndIsNeverCreated) {
  // A failed read must leave the index and the entry as they were, so both get values that a stray
  // write would change.
  int16 index = 1;
  s.fiches[1].décor = 2;
  EXPECT_EQ(lireleçon(s, 1, 0, index), 1);
  EXPECT_EQ(s.travail1, 1);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(s.fiches[1].décor, 2);
  EXPECT_EQ(lireleçon(s, 1, 1, index), 1);
  EXPECT_FALSE(fichierexiste(dossier.chemin("lecons.abq")));
}

TEST_F(LessonsFileTest, FileIsFoundWhateverItsLetterCase) {
  dossier.écrire("LECONS.abq", fichierleçons());
  int16 index = 0;
  EXPECT_EQ(lireleçon(s, 5, 0, index), 0);
  EXPECT_EQ(champslus(0), enregistrementdelaleçon(5));
  // The path returned carries the spelling found on disk, which matters where file names are
  // case-sensitive.
  EXPECT_EQ(cheminleçons(s), dossier.chemin("LECONS.abq"));
}

TEST_F(LessonsFileTest, RecordOutsideTheLessonsOrIndexOutsideTheArraysFails) {
  dossier.écrire("lecons.abq", fichierleçons());
  // Lesson numbers start at 1 and entries run from 0 to 4; each pair breaks one of these bounds.
  for (const auto& [numéro, entrée] : {std::pair<int16, int16>{0, 0}, {-3, 0}, {1, 5}, {1, -1}}) {
    int16 index = entrée;
    EXPECT_EQ(lireleçon(s, numéro, 0, index), 1) << numéro << " at " << entrée;
    EXPECT_EQ(index, entrée);
  }
  int16 index = 0;
  EXPECT_EQ(lireleçon(s, -1, 1, index), 1);
}

TEST_F(LessonsFileTest, RandomAndTruncatedFilesNeverFailTheReader) {
  const std::string entier = fichierleçons();
  for (unsigned graine = 1; graine <= 20; ++graine) {
    const std::string hasard = octetsauhasard(graine * 731, graine);
    // The random files reach 14620 bytes, longer than a real one. The cut ones grow by 683 bytes,
    // often ending inside a record, until the last holds the whole file.
    for (const std::string& contenu : {hasard, entier.substr(0, graine * 683)}) {
      dossier.écrire("lecons.abq", contenu);
      for (int16 n = 1; n <= 400; n += 13) {
        int16 index = static_cast<int16>(n % 5);
        ASSERT_EQ(lireleçon(s, n, 0, index), 0);
        ASSERT_EQ(s.tamponleçon.size(), 30u);
        EXPECT_TRUE(s.fiches[static_cast<std::size_t>(n % 5)].maximum1 >= 0 &&
                    s.fiches[static_cast<std::size_t>(n % 5)].maximum1 <= 99999);
        // The record read has already advanced index, so n = 14 passes 5 here; a fact block
        // accepts that because it does not use the index.
        ASSERT_EQ(lireleçon(s, static_cast<int16>(n % 9), 1, index), 0);
        ASSERT_EQ(s.tamponleçon.size(), 180u);
      }
    }
  }
}

TEST(Catalogue, EveryLessonHasExactlyOneEntryInRisingOrder) {
  Session s;
  remplircatalogues(s);
  std::set<int> vues;
  for (const std::string& catalogue : s.catalogues) {
    ASSERT_EQ(catalogue.size() % 4, 0u);
    int précédente = 0;
    for (std::size_t p = 0; p < catalogue.size(); p += 4) {
      // An entry is a symbol and three digits, so the number starts one character in and the
      // entry's rank is p / 4.
      const int leçon = std::stoi(catalogue.substr(p + 1, 3));
      EXPECT_GT(leçon, précédente) << catalogue.substr(p, 4);
      EXPECT_TRUE(vues.insert(leçon).second) << leçon;
      EXPECT_EQ(entréecatalogue(catalogue, leçon), static_cast<int>(p / 4));
      précédente = leçon;
    }
  }
  // With no number seen twice, 400 numbers lying between 1 and 400 must be the whole range.
  EXPECT_EQ(vues.size(), 400u);
  EXPECT_EQ(*vues.begin(), 1);
  EXPECT_EQ(*vues.rbegin(), 400);
}

TEST(Catalogue, SymbolsOfEachActivity) {
  Session s;
  remplircatalogues(s);
  // The rows add up to 107, 124, 57 and 112 entries, 400 in all. Comparing whole maps also catches
  // a symbol that should not be there.
  const std::map<char, int> attendus[] = {
      {{'+', 43}, {'-', 42}, {'\xB1', 22}},
      {{'x', 53}, {'\xF7', 51}, {'*', 20}},
      {{'\xB1', 30}, {'+', 19}, {'*', 8}},
      {{'+', 18}, {'-', 26}, {'x', 28}, {'\xF7', 40}},
  };
  for (std::size_t k = 0; k < 4; ++k) {
    std::map<char, int> symboles;
    for (std::size_t p = 0; p < s.catalogues[k].size(); p += 4)
      ++symboles[s.catalogues[k][p]];
    EXPECT_EQ(symboles, attendus[k]) << "catalogue " << k;
  }
  EXPECT_EQ(s.catalogues[0].substr(68, 4), std::string(1, '\xB1') + "018");
  EXPECT_EQ(s.catalogues[1].substr(0, 8), "x145x146");
  EXPECT_EQ(s.catalogues[3].substr(s.catalogues[3].size() - 4), std::string(1, '\xF7') + "396");
}

TEST(Catalogue, LookupGivesTheEntryIndex) {
  Session s;
  remplircatalogues(s);
  struct Cas {
    std::size_t catalogue;
    int leçon, entrée;
  };
  // Entry 106 is the last of the 107 in catalogue 0, and 123 the last of the 124 in catalogue 1.
  // Lesson 145 shows that the lookup stays within the catalogue given; -1 answers for a lesson
  // absent from it and for numbers outside 1 to 400.
  for (const Cas& c :
       {Cas{3, 24, 0}, Cas{3, 145, -1}, Cas{1, 145, 0}, Cas{1, 400, 123}, Cas{0, 1, 0},
        Cas{0, 334, 106}, Cas{2, 32, 0}, Cas{0, 0, -1}, Cas{0, 1000, -1}, Cas{0, -5, -1}})
    EXPECT_EQ(entréecatalogue(s.catalogues[c.catalogue], c.leçon), c.entrée)
        << "lesson " << c.leçon << " in catalogue " << c.catalogue;
}
