/*
 * Checks what becomes of the text a teacher types to choose lessons: how many it names, the form
 * it is rewritten in, and the string of lesson numbers a session loads from it. One table of cases
 * drives both halves, first by calling nombreleçon on the text, then by storing the text in
 * SEQUENCE.ABQ and loading it with chargerséquence. The steps of a fixture test share one session
 * and one temporary folder, so a list has to be stored before its sequence is followed.
 */
#include <gtest/gtest.h>

#include "files/sequences.h"
#include "session/lesson_list.h"
#include "tests/core/temp_folder.h"

using namespace abaquix;
using namespace abaquix::test;

namespace {

struct Cas {
  std::string texte;
  int16 nombre;
  std::string normalisé;
  // Three digits a lesson with no separator: "400 à 399, 1" has its range turned round and gives
  // 399400001, nine characters for a count of 3.
  std::string liste;
};

// Each text as the teacher types it, its count and normalised form, and the lesson list it loads.
const Cas notation[] = {
    {"23, 48 à 45, 0, 55", 6, " 23, 45 à 48, 55,", "023045046047048055"},
    {" 23, 45 à 48, 55,", 6, " 23, 45 à 48, 55,", "023045046047048055"},
    {"23,45à48,55", 6, " 23, 45 à 48, 55,", "023045046047048055"},
    {"395 à 410", 0, "", ""},
    {"4 5", 1, " 45,", "045"},
    {"45 À 48", 1, " 45,", "045"},
    {"45 à 45, 12, 12", 3, " 45 à 45, 12, 12,", "045012012"},
    {"400 à 399, 1", 3, " 399 à 400, 1,", "399400001"},
    {"50 à 0", 0, "", ""},
    {"0 à 5, à 7, 401, 500 à 3", 0, "", ""},
    {"7x8, x7, 3 à 4 à 9, 2 7 à 2 9", 6, " 7, 3 à 4, 27 à 29,", "007003004027028029"},
    {"99999999999999999999 à 1, 1 à 99999999999999999999", 0, "", ""},
    {",,, ,", 0, "", ""},
    {"", 0, "", ""},
};

class LessonListTest : public AvecDossierProgramme {
protected:
  // Rewrites one sequence's place and puts the rest of the file back, so lists stored earlier in a
  // test survive. Without a file it starts from 13000 blanks. emplacementliste counts from 1,
  // hence the - 1.
  void ranger(int numéro, const std::string& liste) {
    std::string contenu = dossier.lire("SEQUENCE.ABQ");
    if (contenu.empty())
      contenu.assign(13000, ' ');
    contenu.replace(static_cast<std::size_t>(emplacementliste(numéro) - 1), longueurliste,
                    listestockée(liste));
    dossier.écrire("SEQUENCE.ABQ", contenu);
  }
  // Gives the six counters non-zero values first, so that compteursàzéro sees a real reset and not
  // values that were zero from the start.
  void suivre(int16 numéro) {
    s.séquence = numéro;
    s.rangliste = 4;
    s.activité = 2;
    s.pointsobtenus = 5;
    s.pointspossibles = 9;
    s.série = 3;
    s.avancement = 30; // a tables game's bricks
    chargerséquence(s);
  }
  void compteursàzéro() const {
    EXPECT_EQ(s.rangliste, 0);
    EXPECT_EQ(s.activité, 0);
    EXPECT_EQ(s.pointsobtenus, 0);
    EXPECT_EQ(s.pointspossibles, 0);
    EXPECT_EQ(s.série, 0);
    EXPECT_EQ(s.avancement, 0);
  }
};

} // namespace

TEST(LessonListNotation, CountsAndNormalises) {
  for (const Cas& c : notation) {
    Session s;
    s.chaîne1 = "avant";
    nombreleçon(s, c.texte);
    EXPECT_EQ(s.travail4, c.nombre) << c.texte;
    EXPECT_EQ(s.chaîne1, c.normalisé) << c.texte;
  }
}

TEST(LessonListNotation, CountStaysWithinItsRange) {
  std::string texte;
  // 100 ranges of 400 lessons make 40000, more than an int16 holds, so the count has to stop at
  // 32767 and not wrap round to a negative number.
  for (int n = 0; n < 100; ++n)
    texte += "1 à 400,";
  Session s;
  nombreleçon(s, texte);
  EXPECT_EQ(s.travail4, 32767);
}

TEST_F(LessonListTest, LoadsTheListOfTheSequence) {
  for (const Cas& c : notation) {
    ranger(7, c.texte);
    s.listeleçons = "999";
    suivre(7);
    EXPECT_EQ(s.listeleçons, c.liste) << c.texte;
    compteursàzéro();
  }
}

TEST_F(LessonListTest, EachSequenceReadsItsOwnPlace) {
  ranger(1, " 1,");
  ranger(32, " 10 à 12,");
  ranger(2, " 2,");
  suivre(32);
  EXPECT_EQ(s.listeleçons, "010011012");
  suivre(1);
  EXPECT_EQ(s.listeleçons, "001");
}

TEST_F(LessonListTest, SequenceZeroKeepsTheChosenLessons) {
  ranger(1, " 1,");
  s.listeleçons = "023045";
  suivre(0);
  EXPECT_EQ(s.listeleçons, "023045");
  compteursàzéro();
}

TEST_F(LessonListTest, NoStoredSequenceGivesAnEmptyList) {
  suivre(3); // no file
  EXPECT_EQ(s.listeleçons, "");
  dossier.écrire("SEQUENCE.ABQ", std::string(250, ' ') + " 5, 6," + std::string(12744, ' '));
  for (const int16 numéro : {int16{-1}, int16{33}}) {
    s.listeleçons = "023";
    suivre(numéro);
    EXPECT_EQ(s.listeleçons, "") << numéro;
    compteursàzéro();
  }
}

TEST_F(LessonListTest, RandomBytesGiveOnlyLessonsOneTo400) {
  for (unsigned graine = 1; graine <= 30; ++graine) {
    // The files shrink by 97 bytes a seed, from 12903 down to 10090, so shortened files are read
    // as well as random ones. The seeds reach sequences 2 to 31.
    dossier.écrire("SEQUENCE.ABQ", octetsauhasard(13000 - graine * 97, graine));
    suivre(static_cast<int16>(graine % 32 + 1));
    ASSERT_EQ(s.listeleçons.size() % 3, 0u);
    for (std::size_t p = 0; p < s.listeleçons.size(); p += 3) {
      const int leçon = std::stoi(s.listeleçons.substr(p, 3));
      ASSERT_TRUE(leçon >= 1 && leçon <= 400) << s.listeleçons.substr(p, 3);
    }
  }
}
