/*
 * Checks that a session is reset properly and that a division is rounded half to even. Each
 * session test gets a fresh Session wired to a fake set of screens, which records the calls and
 * flags a reset produces. The rounding test needs neither.
 */
#include <gtest/gtest.h>

#include "fake_screens.h"
#include "session/sequencer.h"
#include "session/session.h"

using namespace abaquix;

class SessionTest : public ::testing::Test {
protected:
  Session s;
  test::FauxÉcrans écrans;
  void SetUp() override { s.écrans = &écrans; }
};

TEST_F(SessionTest, InitialiserClearsThePupilAndHidesTheTotal) {
  // 148 is the mark 100 on top of the offset 48. It lies outside a signed char, hence the cast.
  s.progrès[22] = static_cast<char>(148);
  s.nom = "Durand";
  s.leçon = 23;
  s.critère = 3;
  initialiser(s);
  EXPECT_EQ(s.progrès, std::string(405, '#'));
  EXPECT_EQ(s.maîtrisetables, std::string(254, '0'));
  EXPECT_FALSE(écrans.totalvisible);
  EXPECT_EQ(s.nom, "");
  EXPECT_EQ(s.séquence, -1);
  EXPECT_EQ(s.leçon, 23) << "initialiser leaves the lesson alone";
  EXPECT_EQ(s.critère, 3) << "initialiser leaves the settings alone";
  EXPECT_EQ(s.activités[4], "Suites de leçons");
  EXPECT_EQ(s.dossierprogramme.back(), séparateur);
}

TEST_F(SessionTest, ReinitialiserKeepsNamesOfPupilChoosingHisLessons) {
  struct Cas {
    int16 séquence;
    bool garde;
  };
  // Of these three values only 0 keeps the names, the sequence and the save flag. After 5 or -1
  // the reset must leave séquence at -1, so the loop fills the session anew for each case.
  for (const Cas cas : {Cas{0, true}, Cas{5, false}, Cas{-1, false}}) {
    s.séquence = cas.séquence;
    s.prénom = "Marie";
    s.nom = "Durand";
    s.sauvegarde = vrai;
    réinitialiser(s);
    EXPECT_EQ(s.nom, cas.garde ? "Durand" : "") << cas.séquence;
    EXPECT_EQ(s.séquence, cas.garde ? 0 : -1) << cas.séquence;
    EXPECT_EQ(s.sauvegarde, cas.garde ? vrai : faux) << cas.séquence;
  }
}

TEST_F(SessionTest, ReinitialiserClosesLessonScreensInOrder) {
  réinitialiser(s);
  const std::vector<std::string> attendus{"fermer bilan", "fermer choixleçons", "fermer exercice",
                                          "fermer tables"};
  EXPECT_EQ(écrans.appels, attendus);
}

TEST(Rounding, HalfToEven) {
  struct Cas {
    long n, d;
    int attendu;
  };
  // A tie goes to the even neighbour: 500/8 = 62.5 gives 62, but 700/8 = 87.5 gives 88. Signs
  // follow the same rule, so 5/-2 = -2.5 gives -2, while -5/3, which is no tie, goes to the nearer
  // -2.
  for (const Cas cas :
       {Cas{5 * 100, 8, 62}, Cas{7 * 100, 8, 88}, Cas{270, 3, 90}, Cas{1, 2, 0}, Cas{3, 2, 2},
        Cas{5, 2, 2}, Cas{2, 3, 1}, Cas{100, 1, 100}, Cas{-500, 8, -62}, Cas{-700, 8, -88},
        Cas{-5, 3, -2}, Cas{-1, 3, 0}, Cas{5, -2, -2}, Cas{-3, -2, 2}})
    EXPECT_EQ(arrondipair(cas.n, cas.d), cas.attendu) << cas.n << "/" << cas.d;
  EXPECT_EQ(arrondipair(62.5), 62);
  EXPECT_EQ(arrondipair(87.5), 88);
}
