/*
 * Exercises the lesson choice screen through its free functions: the grids of single lessons, the
 * view of lesson runs, the two boxes for a run, the CONTINUE step, the opening and the help. Most
 * tests set fields of one session, call a function, then compare the value it returns, the changed
 * session or what the fake screens recorded. Progress is a string with one character per lesson,
 * and catalogues are strings of four-character entries, so much of the checking is index
 * arithmetic on those two. Expected texts with accents or special signs outside the help are
 * spelled as single bytes.
 */
#include <gtest/gtest.h>

#include "app/menus.h"
#include "fake_screens.h"
#include "files/lessons.h"
#include "pupil/lesson_choice.h"
#include "session/sequencer.h"
#include "temp_folder.h"

using namespace abaquix;

namespace {

// The mark of lesson n sits at index n - 1, stored as the character 48 + mark: 69 becomes 117 and
// 80 becomes 128. Lessons count from 1, so 0 would wrap to a huge index.
void noter(std::string& progrès, int leçon, int note) {
  progrès[static_cast<std::size_t>(leçon - 1)] = static_cast<char>(48 + note);
}

const std::string aide =
    "Pour choisir une leçon, il faut cliquer sur son numéro avec la souris."
    "\r\n\r\nPour annuler une leçon déjà choisie, il suffit de la sélectionner "
    "une seconde fois.\r\n\r\nOn peut effectuer plusieurs choix.\r\n\r\nPour "
    "faire les exercices choisis, cliquer sur le bouton CONTINUE avec la "
    "souris.";

} // namespace

// The catalogues are filled after the session is initialised because the grids are built from
// them; a test that changes the activity needs no other preparation.
class LessonChoice : public test::AvecÉcrans {
protected:
  void SetUp() override {
    initialiser(s);
    remplircatalogues(s);
  }
};

TEST_F(LessonChoice, EachGridPlacesTwelveLessonsARowFromItsOwnTop) {
  struct Cas {
    int16 activité;
    int haut, pas;
  };
  // Each case gives an activity, the top of its first row and the distance between rows. The left
  // edge and the column step are the same for the four of them.
  for (const Cas& c : {Cas{0, 55, 36}, Cas{1, 48, 30}, Cas{2, 120, 40}, Cas{3, 55, 33}}) {
    s.activité = c.activité;
    const std::vector<CaseChoix> grille = grillechoix(s);
    const std::string& catalogue = s.catalogues[static_cast<std::size_t>(c.activité)];
    // An entry is a symbol followed by a three-digit lesson number, hence four characters per
    // tile. The assertion stops the test before the loop could index past a shorter catalogue.
    ASSERT_EQ(grille.size(), catalogue.size() / 4) << c.activité;
    for (std::size_t k = 0; k < grille.size(); ++k) {
      EXPECT_EQ(grille[k].symbole, catalogue[4 * k]);
      EXPECT_EQ(grille[k].leçon, std::stoi(catalogue.substr(4 * k + 1, 3)));
      EXPECT_EQ(grille[k].gauche, 76 + static_cast<int>(k % 12) * 46);
      EXPECT_EQ(grille[k].haut, c.haut + static_cast<int>(k / 12) * c.pas);
    }
  }
  // The catalogue's 18th lesson of additions: "±018".
  s.activité = 0;
  EXPECT_EQ(grillechoix(s)[17].symbole, '\xB1');
  EXPECT_EQ(grillechoix(s)[17].leçon, 18);
  // Index 13 is the second tile of the second row: 13 % 12 = 1 gives left 76 + 46 = 122, and 13 /
  // 12 = 1 gives top 55 + 36 = 91.
  EXPECT_EQ(grillechoix(s)[13].gauche, 76 + 46);
  EXPECT_EQ(grillechoix(s)[13].haut, 55 + 36);
  // Activity 4 chooses runs of lessons instead of tiles, so its grid is empty.
  s.activité = 4;
  EXPECT_TRUE(grillechoix(s).empty());
}

TEST_F(LessonChoice, LessonsShowFinishedAndPassedAgainstTheCriterion) {
  s.critère = 2; // 70 %
  noter(s.progrès, 1, 69);
  noter(s.progrès, 2, 70);
  // 200 - 48 = 152 lies above 100, the highest mark, so the character must count as unfinished and
  // not as a pass.
  s.progrès[3] = static_cast<char>(200); // no score: not finished
  s.activité = 0;
  const std::vector<CaseChoix> grille = grillechoix(s);
  EXPECT_EQ(grille[0].état, ÉtatChoix::pasréussie);
  EXPECT_EQ(grille[1].état, ÉtatChoix::réussie);
  EXPECT_EQ(grille[2].état, ÉtatChoix::àfaire);
  EXPECT_EQ(grille[3].état, ÉtatChoix::àfaire);
}

TEST_F(LessonChoice, SuitesShowTheFinishedLessonsAboveTheBoxes) {
  // The view holds at most nine rows of 18, that is 162 numbers. With 200 lessons finished the
  // oldest numbers drop out and the first shown is 200 - 162 + 1 = 39.
  struct Cas {
    int terminées;             // lessons 1 to n finished
    std::size_t montrées;      // how many are shown
    int premier, gauche, haut; // the first shown
    int dernierhaut;           // top of the last shown
    int consigne;
  };
  // L = 146 - ceil(c / 18) x 13, gap 60 from L >= 100, else 36; the instruction under
  // max(last top, 110).
  for (const Cas& c : {Cas{0, 0, 0, 0, 0, 0, 170}, Cas{1, 1, 1, 120, 133, 133, 193},
                       Cas{15, 15, 1, 120, 133, 133, 193}, Cas{16, 16, 1, 74, 133, 133, 193},
                       Cas{72, 72, 1, 74, 94, 94 + 3 * 22, 94 + 66 + 36},
                       Cas{200, 162, 39, 74, 29, 29 + 8 * 22, 29 + 8 * 22 + 36}}) {
    // '#' is character 35, below the 48 that stands for a mark of 0, so the whole string starts
    // out unfinished.
    std::string progrès(tailleprogrès, '#');
    for (int leçon = 1; leçon <= c.terminées; ++leçon)
      noter(progrès, leçon, 80);
    // For 72 lessons there are four rows: the top is 146 - 4 x 13 = 94, the last row 94 + 66 =
    // 160, and the instruction comes 36 lower at 196. With no lesson, 110 + 60 gives 170.
    const VueSuites vue = vuesuites(progrès, 2);
    ASSERT_EQ(vue.numéros.size(), c.montrées) << c.terminées;
    // front() and back() need a non-empty list, so the case without finished lessons checks just
    // the instruction, labels and boxes.
    if (c.montrées > 0) {
      EXPECT_EQ(vue.numéros.front().leçon, c.premier) << c.terminées;
      EXPECT_EQ(vue.numéros.front().gauche, c.gauche) << c.terminées;
      EXPECT_EQ(vue.numéros.front().haut, c.haut) << c.terminées;
      EXPECT_EQ(vue.numéros.back().haut, c.dernierhaut) << c.terminées;
      EXPECT_EQ(vue.numéros.back().leçon, c.terminées) << c.terminées;
    }
    EXPECT_EQ(vue.hautconsigne, c.consigne) << c.terminées;
    EXPECT_EQ(vue.hautétiquette[0], c.consigne + 60);
    EXPECT_EQ(vue.hautétiquette[1], c.consigne + 108);
    EXPECT_EQ(vue.hautboîte[0], c.consigne + 58);
    EXPECT_EQ(vue.hautboîte[1], c.consigne + 106);
  }
  // 18 a row, 31 pixels apart.
  std::string progrès(tailleprogrès, '#');
  // Lesson 19 gets 10, below the criterion of 70. It must still be listed because it is finished,
  // but without being shown as passed; it is also the first number of the second row.
  for (int leçon = 1; leçon <= 20; ++leçon)
    noter(progrès, leçon, leçon == 19 ? 10 : 80);
  const VueSuites vue = vuesuites(progrès, 2);
  EXPECT_EQ(vue.numéros[17].gauche, 74 + 17 * 31);
  EXPECT_EQ(vue.numéros[18].gauche, 74);
  EXPECT_EQ(vue.numéros[18].haut, vue.numéros[0].haut + 22);
  EXPECT_FALSE(vue.numéros[18].réussie);
  EXPECT_TRUE(vue.numéros[17].réussie);
}

TEST_F(LessonChoice, ARunOfLessonsFromTheTwoBoxes) {
  struct Cas {
    std::string première, dernière;
    std::optional<std::string> liste;
  };
  // The bounds may come in either order and the list ascends: 48 and 45 give 045046047048. Leading
  // zeros are accepted, while an empty box, 0, 401 or a number with a letter after it refuses the
  // whole run.
  for (const Cas& c :
       {Cas{"48", "45", "045046047048"}, Cas{"400", "400", "400"}, Cas{"1", "3", "001002003"},
        Cas{"0", "5", std::nullopt}, Cas{"", "5", std::nullopt}, Cas{"5", "", std::nullopt},
        Cas{"401", "1", std::nullopt}, Cas{"1a", "3", std::nullopt}, Cas{"007", "7", "007"}})
    EXPECT_EQ(listesuite(c.première, c.dernière), c.liste) << c.première << "-" << c.dernière;
  numérosrefusés(s);
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_EQ(écrans.messages[0].texte, "Les deux numéros doivent se situer entre 1 et 400.");
  EXPECT_EQ(écrans.messages[0].icône, Icône::exclamation);
  EXPECT_EQ(écrans.messages[0].légende, "Message");
}

TEST_F(LessonChoice, ContinueRunsTheListOrShowsTheHelp) {
  // A leftover list and rank are planted to show that continuing with nothing chosen clears both,
  // returns false and shows the help without any call to a screen.
  s.listeleçons = "999";
  s.rangliste = 3;
  EXPECT_FALSE(continuerchoix(s, ""));
  EXPECT_EQ(s.listeleçons, "");
  EXPECT_EQ(s.rangliste, 0);
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_EQ(écrans.messages[0].texte, aide);
  EXPECT_EQ(écrans.messages[0].icône, Icône::information);
  EXPECT_TRUE(écrans.appels.empty());

  s.rangliste = 3;
  EXPECT_TRUE(continuerchoix(s, "002005"));
  EXPECT_EQ(s.listeleçons, "002005");
  ASSERT_FALSE(écrans.appels.empty());
  EXPECT_EQ(écrans.appels.front(), "fermer identification"); // the sequencer runs
}

TEST_F(LessonChoice, OpeningSetsTheScreenMenusAndCaption) {
  struct Cas {
    std::string prénom;
    int16 activité;
    std::string légende;
  };
  // A first name of one letter is not used in the caption, which then begins with the program's
  // name.
  for (const Cas& c :
       {Cas{"Marie", 2, "Marie -- Calcul mental"}, Cas{"M", 4, "ABAQUIX -- Suites de leçons"}}) {
    s.écranactif = 1;
    s.prénom = c.prénom;
    s.activité = c.activité;
    // Retakes, ranks and points start with non-zero values so that the zeros and the empty list
    // expected below can come from nothing but the opening.
    s.listereprises = "003";
    s.rangreprises = 1;
    s.rangliste = 2;
    s.pointsobtenus = 4;
    s.travail3 = 7;
    ouvrirchoix(s);
    EXPECT_EQ(s.écranactif, 3);
    EXPECT_EQ(écrans.légende, c.légende);
    EXPECT_EQ(s.listereprises, "");
    EXPECT_EQ(s.rangreprises, 0);
    EXPECT_EQ(s.rangliste, 0);
    EXPECT_EQ(s.pointsobtenus, 0);
    EXPECT_EQ(s.travail3, 0);
    for (const Menu menu : {Menu::leçons, Menu::gestionnaire, Menu::guide, Menu::couleur})
      EXPECT_FALSE(écrans.menus.at(menu));
    EXPECT_TRUE(écrans.menus.at(Menu::aide));
  }
  // Referred to while another screen runs: nothing changes.
  s.écranactif = 4;
  s.listereprises = "003";
  ouvrirchoix(s);
  EXPECT_EQ(s.écranactif, 4);
  EXPECT_EQ(s.listereprises, "003");
}

TEST_F(LessonChoice, HelpMenuOnTheChoiceScreenIsTheChoiceHelp) {
  s.écranactif = 3;
  menuaide(s);
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_EQ(écrans.messages[0].texte, aide);
  EXPECT_EQ(écrans.messages[0].icône, Icône::information);
}

TEST(LessonChoiceLegend, TheLegendsNameTheSymbols) {
  const std::string nbsp = "\xA0";
  EXPECT_EQ(légendechoix(0), "+" + nbsp + ": addition" + std::string(20, ' ') + "-" + nbsp +
                                 ": soustraction" + std::string(20, ' ') + "\xB1" + nbsp +
                                 ": addition ou soustraction");
  // find() must return the length of the text expected before the review mark, which fixes where
  // that third entry begins.
  EXPECT_EQ(légendechoix(1).find(std::string(19, ' ') + "*" + nbsp + ": r\xE9vision"),
            std::string("x" + nbsp + ": multiplication" + std::string(20, ' ') + "\xF7" + nbsp +
                        ": division")
                .size());
  EXPECT_EQ(légendechoix(4), "");
}

// Whatever mark a tile of a grid shows, the legend under that grid says what it means.
TEST(LessonChoiceLegend, EveryMarkOfAGridIsInItsLegend) {
  Session s;
  remplircatalogues(s);
  for (int activité = 0; activité < activitésuites; ++activité) {
    const std::string& catalogue = s.catalogues[static_cast<std::size_t>(activité)];
    const std::string légende = légendechoix(activité);
    // Steps from symbol to symbol, skipping the three digits of each number. Looking for the
    // symbol together with its non-breaking space and colon keeps a sign inside ordinary words
    // from counting as an explanation.
    for (std::size_t entrée = 0; entrée < catalogue.size(); entrée += 4)
      EXPECT_NE(légende.find(std::string(1, catalogue[entrée]) + "\xA0: "), std::string::npos)
          << "activity " << activité << ", lesson " << catalogue.substr(entrée + 1, 3);
  }
  EXPECT_EQ(légendechoix(2), "+\xA0: addition" + std::string(13, ' ') +
                                 "\xB1\xA0: addition ou soustraction" + std::string(13, ' ') +
                                 "*\xA0: les quatre op\xE9rations");
  EXPECT_EQ(hautconsigne(2), 50);
  EXPECT_EQ(hautconsigne(0), 8);
}
