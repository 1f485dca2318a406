/*
 * Checks the routines that put a problem on the exercise page against exact pixel positions,
 * picture numbers and colours. The tests fill the state in s, é.p and é.v by hand, call the
 * drawing routines, then read the elements of é.page or the counters and cursor left for the next
 * routine. Glyph positions come from cells: x is the column times largeurcase and y the row times
 * 13, with a fixed offset for some elements. Timed effects are followed through horloge, whose
 * pendant hook samples the page while écoulé gives the total wait.
 */
#include <gtest/gtest.h>

#include <vector>

#include "exercise/drawing.h"
#include "exercise/generator.h"
#include "exercise_fixture.h"

using namespace abaquix;

class DrawingTest : public test::ExerciceTest {
protected:
  void SetUp() override {
    ExerciceTest::SetUp();
    s.typeleçon = 4;
    s.champA = 2;
    s.champB = 2;
    é.v.thème = 1;
    // Cells of 16 pixels, with 2 columns from one character to the next, suit a problem written on
    // one line. The column operation test replaces these values with 13 and 3 before it draws.
    é.v.largeurcase = 16;
    é.v.pas = 2;
  }

  // Sets the terms, the result and the sign, then lets nvproblème prepare the problem with the
  // result as the unknown. The sign goes in twice, as signe in é.p and as signe + 9 in é.v, so an
  // addition, 1, has code 10.
  void opération(int32 n1, int32 n2, int32 résultat, int16 signe) {
    é.p.nombre1 = n1;
    é.p.nombre2 = n2;
    é.p.résultat = résultat;
    é.p.opération = signe;
    é.v.codeopération = static_cast<int16>(signe + 9);
    nvproblème(s, é.p, Conversion::résultat);
  }

  // Visible problem glyphs as (picture, x, y).
  struct Glyphe {
    int image;
    double x, y;
    bool operator==(const Glyphe&) const = default;
  };
  // Keeps the visible pictures among the first nbimages, in the order they were written, so a
  // comparison fails on a missing, extra or reordered glyph as well as on a shifted one.
  std::vector<Glyphe> glyphes() const {
    std::vector<Glyphe> liste;
    for (int i = 0; i < é.v.nbimages; ++i) {
      const Élément& g = é.page.Image_problème[i];
      if (g.visible)
        liste.push_back({g.image, g.x, g.y});
    }
    return liste;
  }
};

TEST_F(DrawingTest, ALineIsCentredWithItsAnswerAfterTheEqualsSign) {
  opération(3, 4, 7, 1);
  écrirenombre(é, Écriture::rangée12);
  EXPECT_EQ(é.v.ligneécrite, "3 + 4");
  // A digit d is picture 107 + d, so 3 is 110 and 4 is 111. The x values are columns 15, 19, 23
  // and 26 times 16, and y is row 12 times 13. The sign's column, 19, is also what colsigne must
  // hold.
  EXPECT_EQ(glyphes(), (std::vector<Glyphe>{
                           {110, 240, 156}, {117, 304, 156}, {111, 368, 156}, {121, 416, 156}}));
  EXPECT_EQ(é.v.colsigne, 19);
  EXPECT_EQ(é.v.colréponse, 29);
  EXPECT_EQ(é.v.rangréponse, 12);
}

TEST_F(DrawingTest, AThreeTermLineRecordsPlainSigns) {
  é.p.texte1 = "12";
  // The terms carry the program's own sign characters, while ligneécrite must come back with a
  // plain + and -.
  é.p.texteopération = {' ', signeplus, ' '};
  é.p.texte2 = "5";
  é.p.texte3 = {' ', signemoins, ' ', '3'};
  é.v.colonne = 9;
  é.v.rangée = 13;
  écrirenombre(é, Écriture::termes);
  EXPECT_EQ(é.v.ligneécrite, "12 + 5 - 3");
  const auto g = glyphes();
  // Spaces move the column on but take no picture. From column 9 with a step of 2, the minus is
  // character 7 of the line, hence column 9 + 7 x 2 = 23.
  ASSERT_EQ(g.size(), 7u) << "six glyphs and =";
  EXPECT_EQ(g[2].image, 117);
  EXPECT_EQ(g[4].image, 118);
  EXPECT_DOUBLE_EQ(g[4].x, 23 * 16.0) << "the third sign's column, read back by the help";
}

TEST_F(DrawingTest, AColumnOperationRightAlignsItsShorterTermAboveTheBar) {
  s.typeleçon = 20;
  é.v.largeurcase = 13;
  é.v.pas = 3;
  opération(457, 38, 495, 1);
  écrirenombre(é, Écriture::rangée12);
  // The shorter term is padded on the left to the length of the longer one, which is what puts 3
  // and 8 under 5 and 7, at x 260 and 299.
  EXPECT_EQ(é.p.texte2, " 38");
  EXPECT_EQ(glyphes(), (std::vector<Glyphe>{{111, 221, 156},
                                            {112, 260, 156},
                                            {114, 299, 156},
                                            {117, 182, 182},
                                            {110, 260, 208},
                                            {115, 299, 208}}))
      << "units under units, the sign left of the terms";
  // The bar lies between the second term, at y 208, and the answer row, 21 x 13 = 273. The answer
  // starts in column 17, under the hundreds digit at x 221.
  const Élément& barre = é.page.Shape4[0];
  EXPECT_TRUE(barre.visible);
  EXPECT_DOUBLE_EQ(barre.x, 205);
  EXPECT_DOUBLE_EQ(barre.y, 253);
  EXPECT_DOUBLE_EQ(barre.largeur, 141);
  EXPECT_EQ(é.v.rangréponse, 21);
  EXPECT_EQ(é.v.colréponse, 17);
}

TEST_F(DrawingTest, GlyphsGoToTheHelpDigitsOrShiftBesideAColumn) {
  é.v.colonne = 10;
  é.v.rangée = 10;
  é.v.symbole = glyphemoins;
  écriresignedécalé(é);
  // The cell of column 10, row 10 starts at (160, 130). The shifted sign stands 8 pixels left of
  // it and 6 above, and the plain digit that follows shows that the shift did not move the cursor.
  EXPECT_DOUBLE_EQ(é.page.Image_problème[0].x, 152);
  EXPECT_DOUBLE_EQ(é.page.Image_problème[0].y, 124);
  écrirechiffre(é);
  EXPECT_DOUBLE_EQ(é.page.Image_problème[1].x, 160) << "the next glyph in its cell";
  EXPECT_DOUBLE_EQ(é.page.Image_problème[1].y, 130);

  // With this flag the same routine writes into Image_aide and counts in nbaides. The sign then
  // sits 3 pixels below the cell's top, and nbimages keeps its value of 2.
  é.v.chiffresaide = vrai;
  é.v.symbole = glypheplus;
  écriresignedécalé(é);
  EXPECT_EQ(é.v.nbaides, 1);
  EXPECT_EQ(é.page.Image_aide[0].image, 117);
  EXPECT_DOUBLE_EQ(é.page.Image_aide[0].y, 133);
  EXPECT_EQ(é.v.nbimages, 2);
}

TEST_F(DrawingTest, AFullPageDropsFurtherGlyphs) {
  // Starting at 86 leaves room for a single picture: the first call brings the count to 87 and the
  // other two must change nothing.
  é.v.nbimages = 86;
  for (int i = 0; i < 3; ++i)
    écrirechiffre(é);
  EXPECT_EQ(é.v.nbimages, 87);
  // The page is still full here, so affdessin must not count objects it had no picture for.
  é.v.nbdessins = 0;
  affdessin(é, 5, 12);
  EXPECT_EQ(é.v.nbdessins, 0);
}

TEST_F(DrawingTest, ObjectsWrapIntoRowsOfTheGivenWidth) {
  s.champB = 3;
  é.v.colonne = 1;
  é.v.rangée = 5;
  // Objects are champB = 3 columns apart, so a row from column 1 takes columns 1, 4 and so on up
  // to 34, which makes 12. The thirteenth starts again at column 1, four rows lower, at 9 x 13 =
  // 117.
  affdessin(é, 13, 33);
  EXPECT_EQ(é.v.nbdessins, 13);
  for (int i = 0; i < 12; ++i)
    EXPECT_DOUBLE_EQ(é.page.Image_problème[i].y, 65);
  EXPECT_DOUBLE_EQ(é.page.Image_problème[12].y, 117);
  EXPECT_DOUBLE_EQ(é.page.Image_problème[12].x, 16);
  // A drawn object's place is packed as row x 40 + column and numbered from 1, whereas the
  // pictures are numbered from 0.
  EXPECT_EQ(é.v.positiondessin[13], 9 * 40 + 1);
  EXPECT_EQ(é.page.Image_problème[0].image, 2 + 1 + 5);
  // The row comes back to its starting value although the drawing wrapped, while the column ends
  // one step past the last object of the full row, 34 + 3 = 37.
  EXPECT_EQ(é.v.rangée, 5);
  EXPECT_EQ(é.v.colonne, 37) << "the drawing's right edge";
}

TEST_F(DrawingTest, BothSetsStandUnderTheirTerms) {
  opération(3, 2, 5, 1);
  écrirenombre(é, Écriture::rangée12);
  affdessin2(é, Ensembles::premier);
  EXPECT_EQ(é.v.nbdessins, 5);
  // The first three objects end under the 3, in column 15, and the other two start under the 2, in
  // column 23.
  const double attendus[] = {11, 13, 15, 23, 25};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(é.v.positiondessin[k] % 40, attendus[k - 1]);
    EXPECT_EQ(é.v.positiondessin[k] / 40, 15);
  }
  EXPECT_EQ(é.v.rangée, 12);

  é.p.opération = 2; // a difference draws the first set only
  é.v.nbimages = 0;
  affdessin2(é, Ensembles::premier);
  EXPECT_EQ(é.v.nbdessins, 3);
}

TEST_F(DrawingTest, CountingNumbersBlinkAndTwoDigitsMoveLeft) {
  std::vector<bool> états;
  // The hook samples the first label only. It must go out once and then stay lit while the
  // counting goes on.
  horloge.pendant = [&] { états.push_back(é.page.Label3[0].visible); };
  é.v.positiondessin[9] = 15 * 40 + 11;
  é.v.positiondessin[10] = 15 * 40 + 13;
  é.v.nbdessins = 10;
  compter2(é, 9);
  // Labels are used from index 0 whatever the first number counted, so 9 is in Label3[0] although
  // its object is number 9 in positiondessin.
  const Élément& neuf = é.page.Label3[0];
  const Élément& dix = é.page.Label3[1];
  EXPECT_EQ(neuf.texte, "9");
  EXPECT_DOUBLE_EQ(neuf.x, 11 * 16 + 6);
  EXPECT_DOUBLE_EQ(neuf.y, 15 * 13 + 30);
  EXPECT_EQ(dix.texte, "10");
  // A two-digit number is moved 4 pixels left of where a single digit would start, which keeps it
  // centred on its object.
  EXPECT_DOUBLE_EQ(dix.x, 13 * 16 + 6 - 4);
  EXPECT_EQ(dix.couleurtexte, rgb(0, 0, 192));
  EXPECT_DOUBLE_EQ(dix.police, 14);
  EXPECT_TRUE(neuf.visible && dix.visible);
  EXPECT_DOUBLE_EQ(horloge.écoulé, 1.5);
  EXPECT_EQ(états, (std::vector<bool>{true, false, true, true, true, true}));
}

TEST_F(DrawingTest, TheSecondSetMovesOntoTheLastPicturesOfTheFirst) {
  é.p.nombre2 = 2;
  é.v.nbimages = 6;
  for (int i = 0; i < 6; ++i) {
    é.page.Image_problème[i].placer(32.0 * i, 195);
    é.page.Image_problème[i].visible = true;
  }
  // The second set starts at another height, so the move has to change y as well as x.
  é.page.Image_problème[4].y = é.page.Image_problème[5].y = 190;
  // With nombre2 = 2 the last two pictures travel onto the two before them, 4 onto 2 and 5 onto 3,
  // and the covered ones are hidden. Picture 5 goes first, which leaves 4 at the end of the
  // drawing order.
  bougenombre(é);
  EXPECT_FALSE(é.page.Image_problème[2].visible);
  EXPECT_FALSE(é.page.Image_problème[3].visible);
  EXPECT_TRUE(é.page.Image_problème[1].visible);
  EXPECT_TRUE(é.page.Image_problème[4].està(é.page.Image_problème[2]));
  EXPECT_TRUE(é.page.Image_problème[5].està(é.page.Image_problème[3]));
  EXPECT_EQ(é.page.ordredessin().back(), &é.page.Image_problème[4]) << "moved last, in front";
  EXPECT_GT(horloge.écoulé, 0.5) << "each step waits";
}

TEST_F(DrawingTest, EffacepageHidesTheProblemAndEmptiesTheBoxes) {
  é.page.Text1[2].visible = é.page.Text1[2].actif = true;
  é.page.Text1[2].texte = "4";
  é.page.Image_réponse[7].visible = true;
  é.page.Label3[35].visible = é.page.Shape2[3].visible = é.page.Line1[15].visible = true;
  é.page.Label1.visible = true;
  é.v.nbimages = 12;
  effacepage(é);
  EXPECT_FALSE(é.page.Text1[2].visible || é.page.Text1[2].actif);
  EXPECT_EQ(é.page.Text1[2].texte, "");
  EXPECT_FALSE(é.page.Image_réponse[7].visible);
  // An answer picture is also moved off the page, so showing it again needs a new position first.
  EXPECT_DOUBLE_EQ(é.page.Image_réponse[7].x, -100);
  EXPECT_FALSE(é.page.Label3[35].visible || é.page.Shape2[3].visible || é.page.Line1[15].visible);
  EXPECT_TRUE(é.page.Label1.visible) << "the cloud's points stay";
  EXPECT_EQ(é.v.nbimages, 12) << "counters are not reset";
}

TEST_F(DrawingTest, FramesSitBehindTheGlyphs) {
  s.typeleçon = 20;
  é.v.largeurcase = 13;
  // No operation is written in this test, so the bar's height is given by hand. The frame measures
  // itself against it: 150 + 95 = 245, 8 pixels above the bar.
  é.page.Shape4[0].y = 253;
  é.v.coldépart = 17;
  é.v.position = 3;
  é.v.ycadre = 150;
  encadré5(é, HauteurCadre::jusquàlabarre, 0);
  const Élément& cadre = é.page.Shape3[0];
  EXPECT_TRUE(cadre.visible);
  EXPECT_DOUBLE_EQ(cadre.x, 294);
  EXPECT_DOUBLE_EQ(cadre.y, 150);
  EXPECT_DOUBLE_EQ(cadre.largeur, 40);
  EXPECT_DOUBLE_EQ(cadre.hauteur, 95);
  EXPECT_EQ(cadre.fond, rgb(255, 255, 192));
  é.page.Image_problème[0].visible = true;
  // The front of ordredessin is drawn first and so lies at the back. A frame placed later in that
  // order would cover the digits with its fill.
  EXPECT_EQ(é.page.ordredessin().front(), &cadre);
  EXPECT_EQ(é.v.nbimages, 0) << "a column frame writes nothing";

  s.typeleçon = 23;
  é.v.hauteurcadre = 60;
  encadré5(é, HauteurCadre::gardée, 1);
  EXPECT_DOUBLE_EQ(é.page.Shape3[1].hauteur, 60) << "mode 2 keeps the caller's height";
  EXPECT_DOUBLE_EQ(é.page.Shape3[1].largeur, 44);
  EXPECT_DOUBLE_EQ(é.page.Shape3[1].x, 288);
}

TEST_F(DrawingTest, TheFrameOfTwoTermsWritesThemAgainBelow) {
  é.v.débutligne = "12 + 5";
  é.v.coldépart = 9;
  é.v.xcadre = 136;
  é.v.ycadre = 161;
  é.v.largeurcadre = 204;
  é.v.hauteurcadre = 48;
  encadré2(é, 0);
  EXPECT_TRUE(é.page.Shape3[0].visible);
  EXPECT_EQ(é.v.nbimages, 4) << "1, 2, + and 5, without =";
  // The frame ends at 161 + 48 = 209, and the copy is written under it, in row 18 at y 234, from
  // the column given by coldépart.
  EXPECT_DOUBLE_EQ(é.page.Image_problème[0].y, 18 * 13);
  EXPECT_DOUBLE_EQ(é.page.Image_problème[0].x, 9 * 16);
}

TEST_F(DrawingTest, GroupFramesAlternateTheirYellows) {
  s.typeleçon = 6;
  s.champB = 2;
  é.p.nombre1 = 6;
  é.p.nombre2 = 3;
  // Six objects in row 9, columns 1 to 11, stand in for what affdessin would have recorded. Groups
  // of nombre2 = 3 give 6 / 3 = 2 frames, so the third one stays hidden.
  for (int k = 1; k <= 6; ++k)
    é.v.positiondessin[k] = static_cast<int16>(9 * 40 + 1 + 2 * (k - 1));
  encadré3(é);
  const Élément& premier = é.page.Shape3[0];
  const Élément& second = é.page.Shape3[1];
  EXPECT_TRUE(premier.visible && second.visible);
  EXPECT_FALSE(é.page.Shape3[2].visible);
  EXPECT_DOUBLE_EQ(premier.x, 16 + 6 - 6);
  EXPECT_DOUBLE_EQ(premier.y, 9 * 13 + 30 - 32);
  // Three objects, each 2 columns of 16 pixels, make 96, less 3 pixels so that neighbouring frames
  // do not touch.
  EXPECT_DOUBLE_EQ(premier.largeur, 2 * 16 * 3 - 3);
  EXPECT_EQ(premier.bord, rgb(255, 0, 0));
  EXPECT_EQ(premier.fond, rgb(255, 255, 192));
  EXPECT_EQ(second.fond, rgb(255, 255, 0));
}

TEST_F(DrawingTest, CirclesAndArrowsJoinTheirCells) {
  é.v.colréponse = 20;
  é.v.rangréponse = 21;
  é.page.Text1[0].placer(560, 150);
  cercle1(é, Cercles::réponse);
  EXPECT_DOUBLE_EQ(é.page.Shape5[0].x, 20 * 16 - 9);
  EXPECT_DOUBLE_EQ(é.page.Shape5[0].y, 21 * 13 - 8);
  EXPECT_DOUBLE_EQ(é.page.Shape5[1].x, 551);
  EXPECT_DOUBLE_EQ(é.page.Shape5[1].largeur, 49);
  // The line leaves the answer's circle 50 pixels from its left edge, 311, and ends 24 pixels
  // below the top of the circle around the text box, 142.
  EXPECT_DOUBLE_EQ(é.page.Line1[0].x, 311 + 50);
  EXPECT_DOUBLE_EQ(é.page.Line1[0].y2, 142 + 24);
  effacecercle(é);
  EXPECT_FALSE(é.page.Shape5[0].visible || é.page.Line1[0].visible);

  é.v.phase = Phase::guidage1;
  flèchebas(é);
  EXPECT_FALSE(é.page.Line1[0].visible) << "the arrow is drawn at the most guided level only";
  é.v.phase = Phase::guidage0;
  é.v.auxiliaire = 550;
  é.v.yflèche = 166;
  é.v.longflèche = 100;
  flèchebas(é);
  // The arrow goes down from yflèche by longflèche, 166 + 100 = 266, then across to the answer's
  // column. Its head reaches 20 pixels higher, to 246.
  EXPECT_DOUBLE_EQ(é.page.Line1[1].y, 266);
  EXPECT_DOUBLE_EQ(é.page.Line1[1].x2, 20 * 16 + 15);
  EXPECT_DOUBLE_EQ(é.page.Line1[2].y2, 246);
  EXPECT_TRUE(é.page.Line1[4].visible);
  EXPECT_FALSE(é.page.Line1[5].visible);
}

TEST_F(DrawingTest, TheFactBoxBlinksThenShowsTheFactCentred) {
  std::vector<bool> états;
  horloge.pendant = [&] { états.push_back(é.page.Label4.visible); };
  é.v.textefait = "56/7=8";
  afftable(é, Fait::énoncé);
  const Élément& boîte = é.page.Label4;
  // The compact fact is spaced out and its slash becomes the division sign, character F7 in
  // Latin-1.
  EXPECT_EQ(boîte.texte, " 56 \xF7 7 = 8 ");
  const double largeur = mesure.largeur(boîte.texte, 24);
  EXPECT_DOUBLE_EQ(boîte.x, 320 - largeur / 2);
  EXPECT_DOUBLE_EQ(boîte.y, 84);
  EXPECT_EQ(états, (std::vector<bool>{true, false, true, false, true, true}));
  // Five waits of 0.6 second make the blinking, then the fact is held for 3 seconds, or 4 when the
  // text is wider than 190 pixels.
  EXPECT_DOUBLE_EQ(horloge.écoulé, 5 * 0.6 + (largeur > 190 ? 4 : 3));
  EXPECT_FALSE(boîte.visible);
}

TEST_F(DrawingTest, TheFactBoxCountsAnErrorForTheSumOfTwoTerms) {
  é.v.valeur = 3;
  é.p.nombre1 = 12;
  é.p.nombre2 = 5;
  é.v.codeopération = glypheplus;
  // The line on the page has three terms, yet the box must show only the sum of nombre1 and
  // nombre2, so its text cannot be taken from this line.
  é.v.ligneécrite = "12 + 5 - 3";
  afftable(é, Fait::erreur);
  EXPECT_EQ(é.v.erreurs, 1);
  EXPECT_EQ(é.page.Label4.texte, " 12 + 5 = 17 ");
  EXPECT_EQ(é.p.nbcases, 2) << "the boxes of the sum";
  EXPECT_EQ(é.v.ligneécrite, "");

  é.v.codeopération = glyphemoins;
  é.p.nombre1 = 17;
  é.p.nombre2 = 3;
  afftable(é, Fait::erreur);
  EXPECT_EQ(é.page.Label4.texte, " 17 - 3 = 14 ");
}

TEST_F(DrawingTest, TheSideOperationIsRightAligned) {
  é.p.énoncé = "7 x 8 + 3 = 59";
  é.v.yaide = 140;
  opération1(é, 10);
  const Élément& côté = é.page.Label3[35];
  // The statement is cut before its equals sign, so the result 59 is not given away. The right
  // edge is checked as well, because the text is set against it.
  EXPECT_EQ(côté.texte, "7 x 8 + 3");
  EXPECT_EQ(côté.alignement, Alignement::droite);
  EXPECT_DOUBLE_EQ(côté.x, 396);
  EXPECT_DOUBLE_EQ(côté.droite(), 531);
  EXPECT_TRUE(côté.visible);
}
