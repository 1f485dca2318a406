/*
 * Checks how a pupil's keys and clicks become an answer, and what the screen shows meanwhile. A
 * test either loads a whole sum with commencersomme or sets the fields of é by hand and lets texte
 * lay out the boxes for a mode. Text1_KeyPress then runs the full path, marking included, while
 * toucheboîte, toucheboutons and boutonpressé stop earlier and return an optional RéponseÉlève.
 * The last tests call the drawing helpers directly. Points are read from the session s, boxes,
 * focus and errors from é, and waits from the test clock horloge.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "exercise/answer.h"
#include "exercise/driver.h"
#include "exercise/generator.h"
#include "exercise_fixture.h"
#include "robot_pupil.h"

using namespace abaquix;
using abaquix::test::Champs;

class AnswerTest : public test::ExerciceTest {
protected:
  // A sum of numbers only whose result has `chiffres` digits.
  void commencersomme(int chiffres) {
    Champs c;
    c.typeleçon = 4;
    // The second range is twice the first, so it stays within one digit count: 1 to 4 gives 2 to
    // 8, 5 to 9 gives 10 to 18, 50 to 99 gives 100 to 198. An argument other than 1 or 2 takes the
    // three-digit branch, so 4 would fail the check at the end.
    if (chiffres == 1) {
      c.minimum1 = 1, c.maximum1 = 4, c.minimum2 = 2, c.maximum2 = 8;
    } else if (chiffres == 2) {
      c.minimum1 = 5, c.maximum1 = 9, c.minimum2 = 10, c.maximum2 = 18;
    } else {
      c.minimum1 = 50, c.maximum1 = 99, c.minimum2 = 100, c.maximum2 = 198;
    }
    leçon(c);
    Form_Load(é);
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_EQ(é.p.nbcases, chiffres);
  }

  void taper(const std::string& touches) {
    // The focus is read again for each character, because a digit moves it to the next box. Pass
    // no more characters than there are boxes left: after the last one the focus is -1, which is
    // no box.
    for (const char c : touches)
      Text1_KeyPress(é, é.page.focus, c);
  }

  // Reads the digits from the exercise itself, so a test need not know which sum it was given.
  std::string attendu() const { return chiffres(é.p.résultat); }
};

TEST_F(AnswerTest, BoxesArePlacedByMode) {
  struct Cas {
    ModeSaisie mode;
    double x, y, largeur, police;
  };
  using enum ModeSaisie;
  é.v.largeurcase = 16;
  é.v.colréponse = 10;
  é.v.rangréponse = 12;
  é.v.yaide = 100;
  é.v.décalagecases = 5;
  é.p.nbcases = 3;
  // Box 1 is measured rather than box 0 so that the step between boxes shows: 16 + 1 in question
  // mode, 32 + 5 with the wide boxes of chiffres. There the 5 is décalagecases. In pixels mode
  // colréponse and rangréponse are taken as they are, giving 10 + 16 = 26 and 12, whereas the 160
  // of other modes is 10 x 16.
  for (const Cas cas :
       {Cas{question, 160 + 16 + 1, 156, 15, 10}, Cas{aide, 542 + 16, 102, 15, 10},
        Cas{chiffres, 160 + 32 + 5, 156, 30, 14}, Cas{additionrépétée, 160 + 16 + 1, 158, 15, 10},
        Cas{pixels, 10 + 16, 12, 15, 10}}) {
    texte(é, cas.mode);
    const Élément& boîte = é.page.Text1[1];
    EXPECT_DOUBLE_EQ(boîte.x, cas.x) << "mode " << numéro(cas.mode);
    EXPECT_DOUBLE_EQ(boîte.y, cas.y) << "mode " << numéro(cas.mode);
    EXPECT_DOUBLE_EQ(boîte.largeur, cas.largeur);
    EXPECT_DOUBLE_EQ(boîte.hauteur, cas.largeur == 30 ? 32 : 16);
    EXPECT_DOUBLE_EQ(boîte.police, cas.police);
    EXPECT_TRUE(boîte.visible);
    EXPECT_FALSE(boîte.actif) << "only the first box takes keys";
    EXPECT_TRUE(é.page.Text1[0].actif);
    EXPECT_EQ(é.page.focus, 0);
    // With nbcases at 3 the boxes in use are 0 to 2, so box 3 is the first that must stay hidden.
    EXPECT_FALSE(é.page.Text1[3].visible);
  }
}

// A typed digit in a text mode shows in a label beside its box: 2 right and 6 up for a
// walkthrough question, the help labels from 5 on at 2 up for a side product, 2 up otherwise;
// wiping the entry hides it.
TEST_F(AnswerTest, ATypedDigitShowsBesideItsBoxByMode) {
  struct Cas {
    ModeSaisie mode;
    int étiquette; // the label of box 1
    double dx, dy;
  };
  using enum ModeSaisie;
  é.v.largeurcase = 16;
  é.v.colréponse = 10;
  é.v.rangréponse = 12;
  é.v.yaide = 100;
  é.p.nbcases = 3;
  for (const Cas cas : {Cas{question, 1, 2, -6}, Cas{aide, 6, 0, -2},
                        Cas{additionrépétée, 1, 0, -2}, Cas{pixels, 1, 0, -2}}) {
    texte(é, cas.mode);
    // Box 1 takes keys only once box 0 is filled, hence the 3 first. The third box stays empty,
    // which keeps the entry unfinished and leaves effacersaisie something to wipe.
    Text1_KeyPress(é, 0, '3');
    Text1_KeyPress(é, 1, '8');
    const Élément& boîte = é.page.Text1[1];
    const Élément& chiffre = é.page.Label3[static_cast<std::size_t>(cas.étiquette)];
    EXPECT_TRUE(chiffre.visible) << "mode " << numéro(cas.mode);
    EXPECT_EQ(chiffre.texte, "8") << "mode " << numéro(cas.mode);
    EXPECT_DOUBLE_EQ(chiffre.x, boîte.x + cas.dx) << "mode " << numéro(cas.mode);
    EXPECT_DOUBLE_EQ(chiffre.y, boîte.y + cas.dy) << "mode " << numéro(cas.mode);
    effacersaisie(é);
    EXPECT_FALSE(chiffre.visible) << "mode " << numéro(cas.mode);
  }
}

TEST_F(AnswerTest, OnlyDigitsReachABoxAndEnterDoesNothing) {
  commencersomme(2);
  // 'E' is refused here because the exercise is a sum; LetterTest shows where the same key is
  // accepted.
  for (const char touche : {'a', 'E', ' ', '+', '-', '\r', '\n', '.'}) {
    Text1_KeyPress(é, 0, touche);
    EXPECT_EQ(é.page.focus, 0);
    EXPECT_TRUE(é.page.Text1[0].visible);
    EXPECT_EQ(é.page.Text1[0].texte, "");
  }
  EXPECT_EQ(é.v.erreurs, 0);
  EXPECT_EQ(s.pointspossibles, 0) << "nothing was submitted";
}

TEST_F(AnswerTest, ATypedDigitTakesItsGlyphInTheBoxPlace) {
  commencersomme(2);
  // A copy, not a reference: the place is compared after the key has hidden the box.
  const Élément boîte = é.page.Text1[0];
  // The rectangle has index 4 and the kept digit index 2, while the box is number 0. They can only
  // be matched to it by their position.
  é.page.Shape2[4].placer(boîte.x, boîte.y);
  é.page.Shape2[4].visible = true;
  é.page.Image_réponse[2].placer(boîte.x, boîte.y);
  é.page.Image_réponse[2].visible = true;
  taper("7");
  const Élément& glyphe = é.page.Image_text1[0];
  EXPECT_TRUE(glyphe.visible);
  // Digit pictures are numbered from 107, so 0 is 107 and 7 is 114.
  EXPECT_EQ(glyphe.image, 107 + 7);
  EXPECT_TRUE(glyphe.està(boîte));
  EXPECT_FALSE(é.page.Text1[0].visible);
  EXPECT_EQ(é.page.Text1[0].texte, "7");
  EXPECT_FALSE(é.page.Shape2[4].visible) << "the white rectangle gives way";
  EXPECT_FALSE(é.page.Image_réponse[2].visible) << "so does a digit kept there";
  EXPECT_TRUE(é.page.Text1[1].actif);
  EXPECT_EQ(é.page.focus, 1);
}

TEST_F(AnswerTest, EditingKeysStartTheWholeAnswerAgain) {
  struct Cas {
    int code;
    bool recommence;
  };
  for (const Cas cas : {Cas{8, true}, Cas{36, true}, Cas{37, true}, Cas{39, true}, Cas{46, true},
                        Cas{38, false}, Cas{40, false}, Cas{13, false}}) {
    // A new sum for each code, since a restarting key empties the entry of the round before. Three
    // boxes with one digit typed leave the entry half done, with the focus on box 1.
    commencersomme(3);
    taper(attendu().substr(0, 1));
    ASSERT_EQ(é.page.focus, 1);
    Text1_KeyDown(é, 1, cas.code);
    if (cas.recommence) {
      EXPECT_EQ(é.page.focus, 0) << cas.code;
      for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(é.page.Text1[i].visible);
        EXPECT_EQ(é.page.Text1[i].texte, "");
        EXPECT_EQ(é.page.Text1[i].actif, i == 0);
      }
    } else {
      EXPECT_EQ(é.page.focus, 1) << cas.code;
      EXPECT_EQ(é.page.Text1[0].texte, attendu().substr(0, 1));
    }
  }
}

TEST_F(AnswerTest, AKeyDownClearsThePromptOfTheExpectedAnswer) {
  commencersomme(1);
  // The literal is cut after \xC9 and \xA0 because a hex escape swallows the hex digits that
  // follow: the c of "cris" or the 7 would otherwise become part of the escape. Between the two
  // key presses the test changes nothing but this text, and only the prompt is cleared.
  é.page.Label5.texte = "\xC9"
                        "cris \xAB\xA0"
                        "7\xA0\xBB.";
  Text1_KeyDown(é, 0, 65);
  EXPECT_EQ(é.page.Label5.texte, "");
  é.page.Label5.texte = "E = EMPRUNTER";
  Text1_KeyDown(é, 0, 65);
  EXPECT_EQ(é.page.Label5.texte, "E = EMPRUNTER");
}

// Answer entry hands in the digits of every box once the last is filled, and nothing before; it
// leaves the answer to the driver.
TEST_F(AnswerTest, TheLastBoxHandsInEveryDigit) {
  commencersomme(3);
  const std::string juste = attendu();
  for (int i = 0; i < 2; ++i)
    EXPECT_FALSE(toucheboîte(é, i, juste[i])) << "box " << i;
  const std::optional<RéponseÉlève> réponse = toucheboîte(é, 2, juste[2]);
  // Stops the test here when nothing was handed in, as the next lines dereference the optional.
  ASSERT_TRUE(réponse);
  EXPECT_EQ(réponse->chiffres, juste);
  EXPECT_FALSE(réponse->bouton);
  EXPECT_EQ(é.page.focus, -1);
  EXPECT_EQ(s.pointspossibles, 0) << "the exercise is the driver's to mark";
}

TEST_F(AnswerTest, TheLastDigitSubmitsTheAnswer) {
  commencersomme(2);
  taper(attendu());
  EXPECT_EQ(s.pointspossibles, 3);
  EXPECT_EQ(s.pointsobtenus, 3);
  EXPECT_TRUE(é.page.Timer1.actif) << "an aircraft comes";
  EXPECT_EQ(é.page.focus, -1);
  EXPECT_FALSE(é.page.Text1[0].visible || é.page.Text1[1].visible);

  // The box index is given outright from here on: the focus is -1, so taper would have no box to
  // aim at.
  Text1_KeyPress(é, 0, '5');
  EXPECT_FALSE(é.page.Image_text1[0].visible) << "keys during the animation change nothing";
  EXPECT_EQ(s.pointspossibles, 3);
  Text1_KeyDown(é, 1, toucheeffacement);
  EXPECT_FALSE(é.page.Text1[0].visible) << "nor does an editing key: no answer starts again";
  EXPECT_EQ(é.page.focus, -1);
}

// The keys of a subtraction's letter, handed in by answer entry alone; the walkthrough's reply is
// not tested here.
class LetterTest : public test::ExerciceTest {
protected:
  // Sets the conditions under which a letter counts: lesson type 22, operation 2, a starting
  // position that is not negative, and chiffres mode. texte comes last because it lays out the
  // boxes from nbcases.
  void SetUp() override {
    ExerciceTest::SetUp();
    s.typeleçon = 22;
    é.p.opération = 2;
    é.p.nbcases = 1;
    é.v.positiondépart = 2;
    texte(é, ModeSaisie::chiffres);
  }
};

TEST_F(LetterTest, TheTechniqueLetterIsAcceptedInEitherCase) {
  struct Cas {
    flag retenues;
    char touche;
    bool acceptée;
  };
  // techniquesoustraction picks the letter: E when it is faux, R when it is vrai. The other
  // technique's letter is refused like a wrong key.
  for (const Cas cas : {Cas{faux, 'e', true}, Cas{faux, 'E', true}, Cas{faux, 'R', false},
                        Cas{vrai, 'r', true}, Cas{vrai, 'E', false}}) {
    s.techniquesoustraction = cas.retenues;
    é.v.attentelettre = 2;
    // Shows the box again, since an accepted letter in the previous round has hidden it.
    texte(é, ModeSaisie::chiffres);
    const std::optional<RéponseÉlève> réponse = toucheboîte(é, 0, cas.touche);
    EXPECT_EQ(é.v.attentelettre == 0, cas.acceptée) << cas.touche;
    EXPECT_EQ(réponse.has_value(), cas.acceptée) << cas.touche;
    if (réponse) {
      EXPECT_EQ(réponse->chiffres, "") << "handed in as an empty answer";
    }
    EXPECT_EQ(é.page.Text1[0].visible, !cas.acceptée);
  }
}

TEST_F(LetterTest, TheLetterCountsOnlyInAColumnSubtraction) {
  // Each setting breaks one condition of SetUp. The unary plus turns the lambdas into plain
  // function pointers; without it each would have its own type and the braced list could not be
  // deduced.
  for (const auto réglage :
       {+[](ÉcranExercice& e) { e.s.typeleçon = 21; }, +[](ÉcranExercice& e) { e.p.opération = 1; },
        +[](ÉcranExercice& e) { e.v.positiondépart = -1; },
        +[](ÉcranExercice& e) { texte(e, ModeSaisie::question); }}) {
    // Restores the conditions the previous setting broke, so that one alone is wrong in each
    // round.
    SetUp();
    réglage(é);
    é.v.attentelettre = 1;
    EXPECT_FALSE(toucheboîte(é, 0, 'E'));
    EXPECT_EQ(é.v.attentelettre, 1);
    EXPECT_TRUE(é.page.Text1[0].visible);
  }
}

// An accepted letter and a swallowed digit both hand in an empty answer. attentelettre tells them
// apart: the letter sets it to 0, the digit leaves it at 1.
TEST_F(LetterTest, ADigitWhereTheLetterWasAwaitedIsSubmittedAtOnce) {
  é.v.attentelettre = 1;
  const std::optional<RéponseÉlève> réponse = toucheboîte(é, 0, '4');
  ASSERT_TRUE(réponse);
  EXPECT_EQ(réponse->chiffres, "") << "the digit is swallowed";
  EXPECT_FALSE(é.page.Text1[0].actif);
  EXPECT_EQ(é.v.attentelettre, 1) << "the walkthrough sees the wrong key";
}

// The driver reads an answer handed in without a digit as 0 for the exercise's result: right
// when the result is 0, a counted error otherwise.
TEST_F(LetterTest, AnEmptyAnswerToTheResultReadsZero) {
  for (const int32 résultat : {0, 5}) {
    SetUp();
    é.v.valeur = 3;
    é.v.phase = Phase::dénombrement;
    é.p.résultat = résultat;
    Text1_KeyPress(é, 0, 'E');
    EXPECT_EQ(s.pointspossibles, résultat == 0 ? 3 : 0) << résultat;
    EXPECT_EQ(é.v.erreurs, résultat == 0 ? 0 : 1) << résultat;
    // The round with result 0 leaves 3 points in the session, and the next one expects none.
    s.pointspossibles = s.pointsobtenus = 0;
  }
}

TEST_F(LetterTest, TheFocusShowsTheLetterHintWhileTheLetterIsAwaited) {
  // The hint needs both a letter awaited and a free Label5. Setting messagetouche alone shows
  // nothing, and a message already there is not replaced.
  é.v.messagetouche = "E = EMPRUNTER";
  texte(é, ModeSaisie::chiffres);
  EXPECT_EQ(é.page.Label5.texte, "") << "a digit is asked";
  é.v.attentelettre = 1;
  texte(é, ModeSaisie::chiffres);
  EXPECT_EQ(é.page.Label5.texte, "E = EMPRUNTER");
  EXPECT_TRUE(é.page.Label5.visible);
  é.page.Label5.texte = "Tu dois emprunter.";
  texte(é, ModeSaisie::chiffres);
  EXPECT_EQ(é.page.Label5.texte, "Tu dois emprunter.") << "a message on show stays";
}

TEST_F(AnswerTest, YesAndNoAnswerByClickOrLetter) {
  struct Cas {
    char touche;
    std::optional<int16> bouton;
  };
  // Shown by the division's check, which takes the button handed in.
  for (Élément& bouton : é.page.Command2)
    bouton.visible = true;
  for (const Cas cas : {Cas{'o', boutonoui}, Cas{'O', boutonoui}, Cas{'n', boutonnon},
                        Cas{'N', boutonnon}, Cas{'x', std::nullopt}}) {
    const std::optional<RéponseÉlève> réponse = toucheboutons(é, cas.touche);
    EXPECT_EQ(réponse.has_value(), cas.bouton.has_value()) << cas.touche;
    if (réponse) {
      EXPECT_EQ(réponse->bouton, cas.bouton) << cas.touche;
    }
  }
  const std::optional<RéponseÉlève> non = boutonpressé(é, 1);
  ASSERT_TRUE(non);
  EXPECT_EQ(non->bouton, boutonnon);
  EXPECT_EQ(non->chiffres, "");
  // Visibility decides for clicks and letters alike: the same N that answered above now gives
  // nothing.
  for (Élément& bouton : é.page.Command2)
    bouton.visible = false;
  EXPECT_FALSE(boutonpressé(é, 0)) << "hidden buttons answer nothing";
  EXPECT_FALSE(toucheboutons(é, 'N'));
}

TEST_F(AnswerTest, TheCloudLosesAPointPerErrorThenFliesAway) {
  é.v.valeur = 3;
  é.page.Image_nuage.placer(0, -8);
  é.page.Image_nuage.visible = true;
  // Erreur::aucune only writes the score. The final count of 5 confirms it: three errors in the
  // loop and two after it, with this call adding none.
  afferreur(é, Erreur::aucune);
  EXPECT_EQ(é.page.Label1.texte, "Points\r\n3 sur 3");
  for (const char* points : {"2", "1", "0"}) {
    afferreur(é, Erreur::comptée);
    EXPECT_EQ(é.page.Label1.texte, std::string("Points\r\n") + points + " sur 3");
    EXPECT_TRUE(é.page.Label1.visible);
  }
  // With no point left to lose, the fourth error hides the score and moves the cloud 72 to the
  // right and 72 up, from (0, -8) to (72, -80).
  afferreur(é, Erreur::comptée);
  EXPECT_FALSE(é.page.Label1.visible);
  EXPECT_DOUBLE_EQ(é.page.Image_nuage.x, 72);
  EXPECT_DOUBLE_EQ(é.page.Image_nuage.y, -80);
  EXPECT_NEAR(horloge.écoulé, 0.9, 1e-9);
  afferreur(é, Erreur::comptée);
  EXPECT_DOUBLE_EQ(é.page.Image_nuage.x, 72) << "a fifth error changes nothing on screen";
  EXPECT_FALSE(é.page.Label1.visible);
  EXPECT_EQ(é.v.erreurs, 5);
}

TEST_F(AnswerTest, TheExpectedAnswerBlinksAndStays) {
  std::vector<bool> états;
  // The clock calls this during each wait, so the list records whether the label was shown at each
  // of the five pauses.
  horloge.pendant = [&] { états.push_back(é.page.Label5.visible); };
  é.v.attendu = 56;
  message2(é);
  EXPECT_EQ(é.page.Label5.texte, "\xC9"
                                 "cris \xAB\xA0"
                                 "56\xA0\xBB.");
  EXPECT_EQ(états, (std::vector<bool>{true, false, true, false, true}));
  EXPECT_TRUE(é.page.Label5.visible);
}

TEST_F(AnswerTest, KeptDigitsReuseThePictureAlreadyInTheirPlace) {
  Élément& tapé = é.page.Image_text1[0];
  // Plays one typed digit at the given place. The picture must be made visible again each time,
  // because écrireréponse hides it once the digit is kept.
  const auto garder = [&](double x, int chiffre) {
    tapé.placer(x, 200);
    tapé.image = 107 + chiffre;
    tapé.visible = true;
    écrireréponse(é);
  };
  garder(100, 4);
  garder(100, 5);
  EXPECT_EQ(é.v.nbréponses, 1) << "the digit written again replaces the first";
  EXPECT_EQ(é.page.Image_réponse[0].image, 112);
  // A new place takes a second picture. nbréponses is a count and dernièreréponse an index, hence
  // 2 and 1.
  garder(140, 6);
  EXPECT_EQ(é.v.nbréponses, 2);
  EXPECT_EQ(é.v.dernièreréponse, 1);
  EXPECT_TRUE(é.page.Image_réponse[1].visible);
  EXPECT_FALSE(tapé.visible);
}

TEST_F(AnswerTest, TypedDigitsBecomeHelpDigitsUntilErased) {
  é.p.nbcases = 2;
  for (int i = 0; i < 2; ++i) {
    é.page.Image_text1[i].placer(300 + 32 * i, 100);
    é.page.Image_text1[i].image = 108 + i;
    é.page.Image_text1[i].visible = true;
  }
  réponseaide(é);
  EXPECT_EQ(é.v.nbaides, 2);
  EXPECT_EQ(é.page.Image_aide[1].image, 109);
  EXPECT_TRUE(é.page.Image_aide[1].està(é.page.Image_text1[1]));
  EXPECT_FALSE(é.page.Image_text1[1].visible);
  // Shown by hand to prove that effaide hides the Shape4 marks as well as the help digits.
  é.page.Shape4[1].visible = true;
  effaide(é);
  EXPECT_EQ(é.v.nbaides, 0);
  EXPECT_FALSE(é.page.Image_aide[0].visible || é.page.Shape4[1].visible);
}
