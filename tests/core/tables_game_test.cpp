// The rules of one question of the tables game, the construction and the lesson's end.

#include <gtest/gtest.h>

#include "tables_fixture.h"

using namespace abaquix;
using abaquix::test::RobotTables;

class TablesGameTest : public test::TablesTest {
protected:
  JeuTables j{s, horloge, mesure};

  // Shipped lesson `leçon` loaded, up to its "Commencer".
  void charger(int leçon, const std::string& nom = "Robot") {
    ouvrir(leçon, nom);
    Form_Load(j);
  }

  // Asks `fait`, whose mastery digit is at `position`, as "Commencer" would.
  void poser(const std::string& fait, int16 position = 0) {
    j.page.Command1.visible = false;
    j.v.faitchoisi = fait;
    j.v.positiondemandée = position;
    suitetable(j, ÉtapeTables::question);
  }

  void taper(const std::string& chiffres) {
    for (const char c : chiffres)
      Text1_KeyPress(j, j.page.focus, c);
  }

  std::vector<double> xvisibles(const std::array<Élément, nombrecasestables>& éléments) const {
    std::vector<double> x;
    for (const Élément& é : éléments)
      if (é.visible)
        x.push_back(é.x);
    return x;
  }

  int briquesposées() const {
    int n = 0;
    for (const Élément& é : j.page.Image1)
      n += é.visible ? 1 : 0;
    return n;
  }
  int pilemontrée() const {
    int n = 0;
    for (const Élément& é : j.page.Image4)
      n += é.visible ? 1 : 0;
    return n;
  }
};

TEST_F(TablesGameTest, TheQuestionStandsOnTheGridWithOneBoxPerDigit) {
  charger(156);
  struct Cas {
    const char* fait;
    std::vector<int> glyphes;
    std::vector<double> x, cases;
  };
  for (const Cas& c : {Cas{"3x4=12", {3, 12, 4, 14}, {16, 64, 112, 160}, {208, 240}},
                       Cas{"72/9=8", {7, 2, 13, 9, 14}, {16, 48, 96, 144, 192}, {240}},
                       Cas{"9-5=4 ", {9, 11, 5, 14}, {16, 64, 112, 160}, {208}}}) {
    SCOPED_TRACE(c.fait);
    poser(c.fait);
    EXPECT_EQ(xvisibles(j.page.Image2), c.x);
    for (std::size_t i = 0; i < c.glyphes.size(); ++i) {
      EXPECT_EQ(j.page.Image2[i].image, dessinglyphe(c.glyphes[i]));
      EXPECT_EQ(j.page.Image2[i].y, 143);
    }
    EXPECT_EQ(xvisibles(j.page.Text1), c.cases);
    EXPECT_EQ(j.page.Text1[0].y, 143);
    EXPECT_EQ(j.page.focus, 0);
    EXPECT_TRUE(j.page.Text1[0].actif);
    EXPECT_FALSE(j.page.Text1[1].actif) << "the second box waits for the first digit";
    EXPECT_TRUE(j.page.Timer2.actif);
    effaceimage(j);
  }
}

TEST_F(TablesGameTest, TheAnswerTimeFollowsTheSetting) {
  struct Cas {
    int16 délai;
    const char* texte;
    int tics;
  };
  for (const Cas& c : {Cas{0, "Tu as 6 secondes\r\npour r\xE9pondre.", 13},
                       Cas{1, "Tu as 8 secondes\r\npour r\xE9pondre.", 17},
                       Cas{2, "Tu as 10 secondes\r\npour r\xE9pondre.", 21}}) {
    SCOPED_TRACE(c.délai);
    s.délai = c.délai;
    JeuTables jeu(s, horloge, mesure);
    ouvrir(24);
    Form_Load(jeu);
    EXPECT_EQ(jeu.page.Label2.texte, c.texte);
    Command1_Click(jeu);
    int tics = 0;
    while (jeu.page.Timer2.actif && tics < 100) {
      EXPECT_FALSE(jeu.page.Label1.visible);
      Timer2_Timer(jeu);
      ++tics;
    }
    EXPECT_EQ(tics, c.tics);
    EXPECT_EQ(jeu.page.focus, 0) << "the failed fact is asked again";
    EXPECT_FALSE(jeu.page.Timer2.actif) << "without a time limit after a time-out";
  }
}

// A right first answer raises the digit (0 and 4 straight to 5), a failure sets it to 1; facts 1
// to 10 have none.
TEST_F(TablesGameTest, TheMasteryDigitOfTheFactAskedFollowsItsAnswers) {
  charger(156);
  struct Cas {
    char avant;
    bool raté;
    char après;
  };
  const int16 position = 100;
  for (const Cas& c : {Cas{'0', false, '5'}, Cas{'1', false, '2'}, Cas{'2', false, '3'},
                       Cas{'3', false, '4'}, Cas{'4', false, '5'}, Cas{'5', false, '5'},
                       Cas{'0', true, '1'}, Cas{'5', true, '1'}, Cas{'3', true, '1'}}) {
    SCOPED_TRACE(testing::Message() << c.avant << (c.raté ? " failed" : " right"));
    s.maîtrisetables.assign(taillemaîtrise, '7');
    s.maîtrisetables[position - 1] = c.avant;
    const int16 obtenus = s.pointsobtenus, possibles = s.pointspossibles;
    poser("6x7=42", position);
    if (c.raté)
      taper("43");
    EXPECT_EQ(j.page.focus, 0);
    taper("42");
    std::string attendu(taillemaîtrise, '7');
    attendu[position - 1] = c.après;
    EXPECT_EQ(s.maîtrisetables, attendu) << "only the digit of the fact asked changes";
    EXPECT_EQ(s.pointsobtenus, obtenus + (c.raté ? 0 : 1));
    EXPECT_EQ(s.pointspossibles, possibles + 1);
  }
  s.maîtrisetables.assign(taillemaîtrise, '0');
  for (const int16 sans : {0, -3, -9}) {
    poser("2+1=3 ", sans);
    taper("3");
  }
  EXPECT_EQ(s.maîtrisetables, std::string(taillemaîtrise, '0'));
}

// After a wrong answer the failed fact and another are shown with their answers, then it is asked
// again against the clock; no bricks, and the pile back to two.
TEST_F(TablesGameTest, AWrongAnswerShowsTwoFactsAndAsksTheFactAgain) {
  charger(156);
  s.série = 4;
  std::vector<std::string> montrés;
  horloge.pendant = [&] {
    if (j.page.Label1.visible && !j.page.Label1.texte.empty())
      montrés.push_back(j.page.Label1.texte);
  };
  poser("3x4=12", 40);
  taper("13");
  ASSERT_EQ(montrés.size(), 2u);
  EXPECT_TRUE(montrés[0] == " 3 x 4 = 12 " || montrés[1] == " 3 x 4 = 12 ");
  EXPECT_NE(montrés[0], montrés[1]);
  EXPECT_EQ(j.page.Label1.largeur, mesure.largeur(montrés[1], 24));
  EXPECT_EQ(j.page.Label1.x, 120 - j.page.Label1.largeur / 2);
  EXPECT_EQ(j.page.Label1.y, 170);
  EXPECT_EQ(xvisibles(j.page.Text1), (std::vector<double>{208, 240}));
  EXPECT_EQ(j.page.Image2[0].image, dessinglyphe(3));
  EXPECT_TRUE(j.page.Timer2.actif) << "against the clock again";
  EXPECT_EQ(s.série, 2);
  EXPECT_EQ(pilemontrée(), 0);
  taper("12");
  EXPECT_EQ(briquesposées(), 0);
  EXPECT_EQ(pilemontrée(), 2);
  EXPECT_TRUE(j.page.Command1.visible);
}

TEST_F(TablesGameTest, DivisionFactsShowTheDivisionSign) {
  charger(156);
  std::vector<std::string> montrés;
  horloge.pendant = [&] {
    if (j.page.Label1.visible && !j.page.Label1.texte.empty())
      montrés.push_back(j.page.Label1.texte);
  };
  poser("72/9=8", 40);
  taper("9");
  ASSERT_EQ(montrés.size(), 2u);
  EXPECT_TRUE(montrés[0] == " 72 \xF7 9 = 8 " || montrés[1] == " 72 \xF7 9 = 8 ");
}

// Only digits reach the boxes; keys with no box waiting, during the facts shown or after the
// end change nothing; an editing key starts the answer again.
TEST_F(TablesGameTest, OnlyDigitsInTheBoxOnShowCount) {
  charger(156);
  poser("3x4=12");
  for (const char c : {'a', ' ', '-', '.', '\r', '\''})
    Text1_KeyPress(j, 0, c);
  Text1_KeyPress(j, 1, '1');
  EXPECT_EQ(j.page.focus, 0);
  EXPECT_EQ(j.v.échec, 0) << "no answer was submitted";
  EXPECT_FALSE(j.page.Image3[1].visible);
  EXPECT_EQ(j.page.Text1[0].texte, "");
  Form_KeyPress(j, ' ');
  EXPECT_EQ(j.v.faitdemandé, "3x4=12") << "the space bar acts only on the button on show";
  taper("1");
  EXPECT_EQ(j.page.focus, 1);
  EXPECT_TRUE(j.page.Image3[0].visible);
  EXPECT_EQ(j.page.Image3[0].image, dessinglyphe(1));
  EXPECT_EQ(j.page.Image3[0].x, 208);
  for (const int touche : {8, 36, 37, 39, 46}) {
    Text1_KeyDown(j, j.page.focus, touche);
    EXPECT_EQ(j.page.focus, 0) << touche;
    EXPECT_EQ(j.page.Text1[0].texte, "");
    EXPECT_TRUE(j.page.Text1[0].visible);
    EXPECT_TRUE(j.page.Text1[1].visible);
    taper("1");
  }
  Text1_KeyDown(j, 1, 65);
  EXPECT_EQ(j.page.focus, 1) << "a letter's key down is no editing key";

  // Keys typed while the two facts are shown.
  int16 questionsavant = s.pointspossibles;
  horloge.pendant = [&] {
    for (int i = 0; i < nombrecasestables; ++i)
      Text1_KeyPress(j, i, '2');
    Form_KeyPress(j, ' ');
  };
  taper("3");
  horloge.pendant = nullptr;
  EXPECT_EQ(s.pointspossibles, questionsavant);
  EXPECT_EQ(j.page.focus, 0);
  EXPECT_EQ(j.page.Text1[0].texte, "");
}

// The invitation shows 4 s after the button, in black, then turns red and black every 2 s.
TEST_F(TablesGameTest, TheInvitationBlinks) {
  charger(24);
  EXPECT_TRUE(j.page.Command1.visible);
  EXPECT_EQ(j.page.Command1.texte, "Commencer");
  EXPECT_TRUE(j.page.Timer1.actif);
  EXPECT_EQ(j.page.Timer1.intervalle, 2000);
  EXPECT_FALSE(j.page.Label3.visible);
  Timer1_Timer(j);
  EXPECT_FALSE(j.page.Label3.visible);
  Timer1_Timer(j);
  EXPECT_TRUE(j.page.Label3.visible);
  EXPECT_EQ(j.page.Label3.couleurtexte, rgb(0, 0, 0));
  Timer1_Timer(j);
  EXPECT_EQ(j.page.Label3.couleurtexte, rgb(255, 0, 0));
  Command1_Click(j);
  EXPECT_FALSE(j.page.Timer1.actif);
  EXPECT_FALSE(j.page.Label3.visible);
  EXPECT_FALSE(j.page.Command1.visible);
}

// Each first-attempt success lays the bricks the pile shows, one icon taken off per brick, with a
// pause; the pile grows from 2 to 5.
TEST_F(TablesGameTest, TheBricksOfASuccessComeOffThePile) {
  charger(24);
  const Construction& tour = construction(s.décorleçon);
  RobotTables robot(j);
  int posées = 0;
  for (const int série : {2, 3, 4, 5, 5}) {
    EXPECT_EQ(pilemontrée(), série);
    for (int i = 0; i < nombrepile; ++i)
      EXPECT_EQ(j.page.Image4[i].visible, i >= nombrepile - série) << "icon " << i;
    EXPECT_EQ(j.page.Image4[0].image, tour.imagepile);
    Command1_Click(j);
    const double avant = horloge.écoulé;
    robot.taper(RobotTables::réponsede(*robot.question()), true);
    posées += série;
    EXPECT_EQ(s.avancement, posées);
    EXPECT_EQ(briquesposées(), posées);
    EXPECT_EQ(horloge.écoulé - avant, 0.5 * série);
  }
}

// An interrupted lesson comes back with its bricks at once and its saved pile; values a file
// could hold outside their ranges are brought back into them.
TEST_F(TablesGameTest, AResumedGameRebuildsItsConstruction) {
  struct Cas {
    int leçon;
    int16 avancement, série;
    int posées, pile;
    bool fini;
  };
  for (const Cas& c :
       {Cas{24, 30, 4, 30, 4, false}, Cas{33, 70, 3, 70, 3, false}, Cas{24, -3, 40, 0, 5, false},
        Cas{24, 0, -7, 0, 2, false}, Cas{24, 68, 2, 68, 0, true}, Cas{33, 500, 5, 80, 0, true}}) {
    SCOPED_TRACE(testing::Message() << "lesson " << c.leçon << ", " << c.avancement);
    ouvrir(c.leçon);
    s.pointsobtenus = s.pointspossibles = 9;
    s.avancement = c.avancement;
    s.série = c.série;
    JeuTables jeu(s, horloge, mesure);
    horloge.écoulé = 0;
    Form_Load(jeu);
    int posées = 0, pile = 0;
    for (const Élément& é : jeu.page.Image1)
      posées += é.visible ? 1 : 0;
    for (const Élément& é : jeu.page.Image4)
      pile += é.visible ? 1 : 0;
    EXPECT_EQ(posées, c.posées);
    EXPECT_EQ(pile, c.pile);
    EXPECT_EQ(jeu.v.finie, c.fini);
    EXPECT_EQ(jeu.page.Command1.texte, c.fini ? "Continuer" : "Commencer");
    EXPECT_EQ(horloge.écoulé, c.fini ? 1.5 : 0) << "no pause while rebuilding";
    if (c.fini) {
      EXPECT_EQ(marque(), 100);
      continue;
    }
    RobotTables robot(jeu);
    Command1_Click(jeu);
    robot.taper(RobotTables::réponsede(*robot.question()), true);
    EXPECT_EQ(s.avancement, c.posées + c.pile) << "the next success lays the pile shown";
  }
}

// Near the end a success lays only the bricks still missing, from the top of the pile, which
// keeps the others; 5 facts right at once out of 8 give 62.5, recorded as 62.
TEST_F(TablesGameTest, TheLastSuccessLaysOnlyTheMissingBricks) {
  ouvrir(24);
  s.avancement = 66;
  s.série = 5;
  s.pointsobtenus = 4;
  s.pointspossibles = 7;
  Form_Load(j);
  EXPECT_EQ(pilemontrée(), 5);
  Command1_Click(j);
  RobotTables robot(j);
  robot.taper(RobotTables::réponsede(*robot.question()), true);
  EXPECT_EQ(briquesposées(), 68);
  EXPECT_TRUE(j.v.finie);
  for (int i = 0; i < nombrepile; ++i)
    EXPECT_EQ(j.page.Image4[i].visible, i >= 2) << "icon " << i;
  EXPECT_EQ(marque(), 62);
  EXPECT_EQ(j.page.Label2.texte, "Fin de la le\xE7on 24\r\n\r\nTu as obtenu 62 sur 100.");
}

// A retake moves the retakes on; a construction complete without points records nothing.
TEST_F(TablesGameTest, TheEndMovesTheRightListOnAndRecordsOnlyPoints) {
  ouvrir(24);
  s.listereprises = "024";
  s.repriseencours = vrai;
  s.rangreprises = 0;
  s.avancement = 68;
  Form_Load(j);
  EXPECT_EQ(s.rangreprises, 1);
  EXPECT_EQ(s.rangliste, 0);
  EXPECT_EQ(s.progrès[23], '#');
  EXPECT_EQ(s.leçonsfaites, 0);
  EXPECT_EQ(j.page.Label2.texte, "");
  EXPECT_EQ(j.page.Command1.x, 72);
  EXPECT_EQ(j.page.Command1.y, 230);
}

// The screen closed while the facts are shown: the lesson goes no further, and what was earned
// stays in the session.
TEST_F(TablesGameTest, AGameClosedDuringAWaitGoesNoFurther) {
  charger(24);
  RobotTables robot(j);
  Command1_Click(j);
  robot.taper(RobotTables::réponsede(*robot.question()), true);
  const std::string maîtrise = s.maîtrisetables;
  ASSERT_EQ(s.avancement, 2);
  Command1_Click(j);
  horloge.pendant = [&] { horloge.fermée = true; };
  robot.taper(RobotTables::réponsede(*robot.question()), false);
  EXPECT_EQ(j.page.focus, -1);
  EXPECT_FALSE(j.page.Timer2.actif);
  EXPECT_EQ(s.avancement, 2);
  EXPECT_EQ(s.maîtrisetables, maîtrise);
}
