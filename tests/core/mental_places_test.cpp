// Where each mental lesson type (1 to 18) puts its glyphs, pictures, labels, frames and answer
// boxes, as presented and after each answer of its help path: one case per type, the places
// worked out by hand from the layout rules (a grid cell 16 x 13 design pixels, a character of a
// written line two cells on, the counting number of a picture 30 below its row's top and
// 3 x champB right of its left).

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "exercise/driver.h"
#include "exercise_fixture.h"
#include "robot_pupil.h"

using namespace abaquix;
using namespace abaquix::test;

namespace {

enum class Quoi { glyphe, boîte, étiquette, cadre, gardé, blanc, fait };

// An element the page must show at (x, y); a size or a text when given is compared too.
struct Vu {
  Quoi quoi;
  int index;
  double x, y;
  std::string texte = {};
  double largeur = 0, hauteur = 0;
};

const Élément& élément(const Page& page, Quoi quoi, int index) {
  const auto i = static_cast<std::size_t>(index);
  switch (quoi) {
  case Quoi::glyphe:
    return page.Image_problème.at(i);
  case Quoi::boîte:
    return page.Text1.at(i);
  case Quoi::étiquette:
    return page.Label3.at(i);
  case Quoi::cadre:
    return page.Shape3.at(i);
  case Quoi::gardé:
    return page.Image_réponse.at(i);
  case Quoi::blanc:
    return page.Shape2.at(i);
  case Quoi::fait:
    break;
  }
  return page.Label4;
}

const char* nom(Quoi quoi) {
  static const char* const noms[] = {"Image_problème", "Text1",  "Label3", "Shape3",
                                     "Image_réponse",  "Shape2", "Label4"};
  return noms[static_cast<int>(quoi)];
}

void vérifier(const Page& page, const std::vector<Vu>& vus) {
  for (const Vu& vu : vus) {
    SCOPED_TRACE(testing::Message() << nom(vu.quoi) << "(" << vu.index << ")");
    const Élément& é = élément(page, vu.quoi, vu.index);
    EXPECT_TRUE(é.visible || vu.quoi == Quoi::fait);
    EXPECT_NEAR(é.x, vu.x, 1e-9);
    EXPECT_NEAR(é.y, vu.y, 1e-9);
    if (!vu.texte.empty()) {
      EXPECT_EQ(é.texte, vu.texte);
    }
    if (vu.largeur > 0) {
      EXPECT_NEAR(é.largeur, vu.largeur, 1e-9);
    }
    if (vu.hauteur > 0) {
      EXPECT_NEAR(é.hauteur, vu.hauteur, 1e-9);
    }
  }
}

enum class Donnée { aucune, fausse, juste }; // the answer given

// A moment of the exercise: the answer given, then what the page shows, from the problem.
struct Moment {
  Donnée réponse;
  std::function<std::vector<Vu>(const Problème&)> vus;
};

struct Cas {
  int16 type;
  std::optional<ProblèmePosé> posé; // otherwise drawn from the fields below
  std::function<void(Champs&)> champs;
  std::vector<Moment> moments;
};

constexpr double X(int colonne) {
  return 16.0 * colonne;
}
constexpr double Y(int rangée) {
  return 13.0 * rangée;
}

// The counting label `i` showing n under the picture of column `colonne` on row `rangée`.
Vu compte(int i, int n, int colonne, int rangée) {
  return {Quoi::étiquette, i, X(colonne) + 6, Y(rangée) + 30, std::to_string(n)};
}

Vu boîte(int i, double x, double y) {
  return {Quoi::boîte, i, x, y, {}, 30, 32};
}

std::vector<Vu> plus(std::vector<Vu> a, const std::vector<Vu>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// "3 + 4 =" on row 12 from column 15, its box after the "=" (column 29).
const std::vector<Vu> somme34 = {{Quoi::glyphe, 0, X(15), Y(12)},
                                 {Quoi::glyphe, 1, X(19), Y(12)},
                                 {Quoi::glyphe, 2, X(23), Y(12)},
                                 {Quoi::glyphe, 3, X(26), Y(12)},
                                 boîte(0, X(29), Y(12))};
// The pictures of both terms 3 rows lower: the first set ends just before the sign (columns 11,
// 13, 15), the second starts 4 columns after it (23 to 29).
const std::vector<Vu> deuxensembles34 = {{Quoi::glyphe, 4, X(11), Y(15)},
                                         {Quoi::glyphe, 6, X(15), Y(15)},
                                         {Quoi::glyphe, 7, X(23), Y(15)},
                                         {Quoi::glyphe, 10, X(29), Y(15)}};
const std::vector<Vu> secondensemble34 = {{Quoi::glyphe, 4, X(23), Y(15)},
                                          {Quoi::glyphe, 7, X(29), Y(15)}};
const std::vector<Vu> touscomptés34 = {compte(0, 1, 11, 15), compte(2, 3, 15, 15),
                                       compte(3, 4, 23, 15), compte(6, 7, 29, 15)};

// "6 ÷ 2 =" from column 13 on `rangée`, its box at column 27.
std::vector<Vu> partage62(int rangée) {
  return {{Quoi::glyphe, 0, X(13), Y(rangée)},
          {Quoi::glyphe, 1, X(17), Y(rangée)},
          {Quoi::glyphe, 2, X(21), Y(rangée)},
          {Quoi::glyphe, 3, X(24), Y(rangée)},
          boîte(0, X(27), Y(rangée))};
}
// The 6 objects two columns apart from column 1 on `rangée`.
std::vector<Vu> objets6(int rangée) {
  return {{Quoi::glyphe, 4, X(1), Y(rangée)}, {Quoi::glyphe, 9, X(11), Y(rangée)}};
}
// One frame round each group of 2 objects of that row: 6 left of the counting place, 32 above
// it, 2 x 16 x 2 - 3 wide, 36 high.
std::vector<Vu> groupes62(int rangée) {
  std::vector<Vu> vus;
  for (int g = 0; g < 3; ++g)
    vus.push_back({Quoi::cadre, g, X(1 + 4 * g), Y(rangée) - 2, {}, 61, 36});
  return vus;
}
// The groups counted: the number g over the middle of group g, 2 x (8 x 1 + 1) right of its
// first object's counting place.
std::vector<Vu> groupescomptés62(int rangée) {
  std::vector<Vu> vus;
  for (int g = 0; g < 3; ++g)
    vus.push_back(
        {Quoi::étiquette, g, X(1 + 4 * g) + 6 + 18, Y(rangée) + 30, std::to_string(g + 1)});
  return vus;
}

// "5 - 2 =" on row 11 from column 15, the box at 29; the first set 3 rows lower ends before the
// sign (columns 7 to 15), the second set in picture 122 from column 23.
const std::vector<Vu> retrait52 = {{Quoi::glyphe, 0, X(15), Y(11)},
                                   {Quoi::glyphe, 1, X(19), Y(11)},
                                   {Quoi::glyphe, 3, X(26), Y(11)},
                                   boîte(0, X(29), Y(11))};
const std::vector<Vu> premierensemble52 = {{Quoi::glyphe, 4, X(7), Y(14)},
                                           {Quoi::glyphe, 6, X(11), Y(14)}};
const std::vector<Vu> enlevés52 = {{Quoi::glyphe, 9, X(23), Y(14)},
                                   {Quoi::glyphe, 10, X(25), Y(14)}};
// Each taken away onto one of the last pictures of the first set.
const std::vector<Vu> enlevéssurlespremiers52 = {{Quoi::glyphe, 9, X(13), Y(14)},
                                                 {Quoi::glyphe, 10, X(15), Y(14)}};
const std::vector<Vu> restecompté52 = {compte(0, 1, 7, 14), compte(2, 3, 11, 14)};

// A product "3 x 4 =" from column 12 on row 11, its boxes at 26, "fois" under the sign.
const std::vector<Vu> produit34 = {{Quoi::glyphe, 0, X(12), Y(11)},
                                   {Quoi::glyphe, 1, X(16), Y(11)},
                                   {Quoi::glyphe, 2, X(20), Y(11)},
                                   {Quoi::glyphe, 3, X(23), Y(11)}};
const std::vector<Vu> boîtesproduit34 = {boîte(0, X(26), Y(11)), boîte(1, X(26) + 32, Y(11))};
const Vu fois34{Quoi::étiquette, 35, X(16) - 8, Y(11) + 26, "fois"};
// "4 + 4 + 4 =" centred on 290 on row 18, its small boxes from the column after its right end.
std::vector<Vu> répétée34(const MesureTexte& mesure) {
  const std::string texte = "4 + 4 + 4 =";
  const double largeur = mesure.largeur(texte, 18);
  const double colonne = std::nearbyint((290 + largeur / 2) / 16 + 1);
  return {{Quoi::étiquette, 34, 290 - largeur / 2, Y(18), texte},
          {Quoi::boîte, 0, colonne * 16 + 1, Y(18) + 2, {}, 15, 16},
          {Quoi::boîte, 1, colonne * 16 + 17, Y(18) + 2, {}, 15, 16}};
}

// Three one-digit terms from column 9 on row 13, with the result's two boxes after "=" (31).
std::vector<Vu> troistermes(const Problème&) {
  std::vector<Vu> vus;
  for (int i = 0; i < 5; ++i)
    vus.push_back({Quoi::glyphe, i, X(9 + 4 * i), Y(13)});
  vus.push_back({Quoi::glyphe, 5, X(28), Y(13)});
  return vus;
}
std::vector<Vu> résultattroistermes(const Problème& p) {
  return plus(troistermes(p), {boîte(0, X(31), Y(13)), boîte(1, X(31) + 32, Y(13))});
}
// The first two terms framed (8 round the line's first glyph, 10 x 16 + 12 wide, 48 high) and
// written again on row 18, "=" 2 columns after them, their sum's boxes 4 further.
std::vector<Vu> décomposition(const Problème& p) {
  std::vector<Vu> vus = {{Quoi::cadre, 0, X(9) - 8, Y(13) - 8, {}, 172, 48},
                         {Quoi::glyphe, 6, X(9), Y(18)},
                         {Quoi::glyphe, 8, X(17), Y(18)},
                         {Quoi::glyphe, 9, X(21), Y(18)}};
  for (std::size_t i = 0; i < chiffres(p.nombre1 + p.nombre2).size(); ++i)
    vus.push_back(boîte(static_cast<int>(i), X(25) + 32.0 * i, Y(18)));
  return vus;
}
// The partial sum and the third term on row 18, its sign under the first line's third sign
// (column 21), the result's boxes after "=" (31).
std::vector<Vu> sommepartielle(const Problème& p) {
  const int n = static_cast<int>(chiffres(p.nombre1 + p.nombre2).size());
  return {{Quoi::glyphe, 10, X(19 - 2 * n), Y(18)},
          {Quoi::glyphe, 10 + n, X(21), Y(18)},
          {Quoi::glyphe, 11 + n, X(25), Y(18)},
          {Quoi::glyphe, 12 + n, X(28), Y(18)},
          boîte(0, X(31), Y(18)),
          boîte(1, X(31) + 32, Y(18))};
}

// The fact written from column 12 on row 12 with its blank; the boxes in the blank.
std::vector<Vu> fait(const Problème& p) {
  // "a + b = r" with one-digit terms and a two-digit result: the sign at column 16, "=" at 23.
  std::vector<Vu> vus = {{Quoi::glyphe, p.termemanquant == 1 ? 0 : 1, X(16), Y(12)}};
  vus.push_back(boîte(0, p.termemanquant == 1 ? X(16 + 4 - 2 - 6) : X(16 + 4), Y(12)));
  return vus;
}
// Its blank shown white where the digit was typed; after the five glyphs of the fact, the
// inverse fact on row 16 ("10 - 8", "=" at 25), its box at 28.
std::vector<Vu> faitinverse(const Problème& p) {
  return {{Quoi::blanc, 0, p.termemanquant == 1 ? X(12) : X(20), Y(12), {}, 30, 32},
          {Quoi::glyphe, 5, X(12), Y(16)},
          {Quoi::glyphe, 7, X(18), Y(16)},
          {Quoi::glyphe, 8, X(22), Y(16)},
          {Quoi::glyphe, 9, X(25), Y(16)},
          boîte(0, X(28), Y(16))};
}

class MentalPlacesTest : public ExerciceTest {
protected:
  void SetUp() override {
    ExerciceTest::SetUp();
    chargerfaits(s);
  }
};

} // namespace

TEST_F(MentalPlacesTest, EachTypeShowsEveryPieceWhereItsLayoutSays) {
  using P = const Problème&;
  const auto deuxcolonnes = [](Champs& c) { c.champB = 2; };
  const auto aucune = Donnée::aucune, fausse = Donnée::fausse, juste = Donnée::juste;
  const Cas cas[] = {
      // Pictures only: w = (1 + 3 + 4) x 2 + 6, the first at column 20 - w \ 2 = 9; the sign 2
      // columns after the third, the second set 3 further, "=" after it and the box 3 on.
      {1,
       ProblèmePosé{3, 4, 7},
       deuxcolonnes,
       {{aucune,
         [](P) {
           return std::vector<Vu>{{Quoi::glyphe, 0, X(9), Y(12)},  {Quoi::glyphe, 2, X(13), Y(12)},
                                  {Quoi::glyphe, 3, X(15), Y(12)}, {Quoi::glyphe, 4, X(18), Y(12)},
                                  {Quoi::glyphe, 7, X(24), Y(12)}, {Quoi::glyphe, 8, X(26), Y(12)},
                                  boîte(0, X(29), Y(12))};
         }},
        {fausse,
         [](P) {
           return std::vector<Vu>{compte(0, 1, 9, 12), compte(3, 4, 18, 12), compte(6, 7, 24, 12),
                                  boîte(0, X(29), Y(12))};
         }}}},
      {2,
       ProblèmePosé{3, 4, 7},
       deuxcolonnes,
       {{aucune, [](P) { return plus(somme34, deuxensembles34); }},
        {fausse, [](P) { return plus(touscomptés34, {boîte(0, X(29), Y(12))}); }},
        {fausse, [](P) { return touscomptés34; }}}},
      // The second set only; at the first error the problem is drawn again with both sets.
      {3,
       ProblèmePosé{3, 4, 7},
       deuxcolonnes,
       {{aucune, [](P) { return plus(somme34, secondensemble34); }},
        {fausse, [](P) { return plus(somme34, deuxensembles34); }},
        {fausse, [](P) { return touscomptés34; }}}},
      // No picture; then the second set; then counting on from 3, set 8 columns before the 4.
      {4,
       ProblèmePosé{3, 4, 7},
       deuxcolonnes,
       {{aucune, [](P) { return somme34; }},
        {fausse, [](P) { return plus(somme34, secondensemble34); }},
        {fausse,
         [](P) {
           return std::vector<Vu>{compte(0, 3, 15, 15), compte(1, 4, 23, 15), compte(4, 7, 29, 15)};
         }}}},
      // 6 in groups of 2: rows of w = (20 - 2 - 1) x 2 = 34 columns, one row; the division on
      // row 14 - 1, the objects 4 rows lower, the sentence and its picture in the blanks after 6.
      {5,
       ProblèmePosé{6, 2, 3},
       deuxcolonnes,
       {{aucune,
         [this](P) {
           std::vector<Vu> vus = plus(partage62(13), objets6(17));
           vus.push_back({Quoi::étiquette, 35, 20, 80,
                          "Tu as 6       que tu rassembles en groupes de 2.\r\n"
                          "Combien auras-tu de groupes\xA0?",
                          540, 80});
           vus.push_back({Quoi::glyphe, 10, 20 + mesure.largeur("Tu as 6  ", 18) - 5, 80});
           return plus(vus, groupes62(17));
         }},
        {fausse, [](P) { return plus(groupescomptés62(17), {boîte(0, X(27), Y(13))}); }}}},
      // A number of 10 or more: its picture stands right where the nine characters end.
      {5,
       ProblèmePosé{12, 3, 4},
       deuxcolonnes,
       {{aucune,
         [this](P) {
           return std::vector<Vu>{{Quoi::glyphe, 0, X(12), Y(13)},
                                  {Quoi::glyphe, 2, X(18), Y(13)},
                                  {Quoi::glyphe, 17, 20 + mesure.largeur("Tu as 12 ", 18), 80},
                                  {Quoi::cadre, 3, X(19), Y(17) - 2, {}, 93, 36},
                                  boîte(0, X(28), Y(13))};
         }}}},
      {6,
       ProblèmePosé{6, 2, 3},
       deuxcolonnes,
       {{aucune, [](P) { return plus(partage62(12), objets6(16)); }},
        {fausse, [](P) { return groupes62(16); }},
        {fausse, [](P) { return plus(groupes62(16), groupescomptés62(16)); }}}},
      {7,
       ProblèmePosé{6, 2, 3},
       deuxcolonnes,
       {{aucune, [](P) { return partage62(12); }},
        {fausse, [](P) { return objets6(16); }},
        {fausse, [](P) { return plus(groupes62(16), groupescomptés62(16)); }}}},
      {8,
       ProblèmePosé{5, 2, 3},
       deuxcolonnes,
       {{aucune,
         [](P) { return plus(plus(retrait52, premierensemble52), enlevéssurlespremiers52); }},
        {fausse, [](P) { return restecompté52; }}}},
      {9,
       ProblèmePosé{5, 2, 3},
       deuxcolonnes,
       {{aucune, [](P) { return plus(plus(retrait52, premierensemble52), enlevés52); }},
        {fausse, [](P) { return plus(retrait52, enlevéssurlespremiers52); }},
        {fausse, [](P) { return restecompté52; }}}},
      {10,
       ProblèmePosé{5, 2, 3},
       deuxcolonnes,
       {{aucune, [](P) { return plus(retrait52, premierensemble52); }},
        {fausse, [](P) { return plus(retrait52, enlevés52); }},
        {fausse, [](P) { return enlevéssurlespremiers52; }},
        {fausse, [](P) { return restecompté52; }}}},
      // A first term above 14 puts the line two rows higher: "15 - 2 =" from column 13 on row 9,
      // the difference's two boxes 32 apart.
      {11,
       ProblèmePosé{15, 2, 13},
       deuxcolonnes,
       {{aucune,
         [](P) {
           return std::vector<Vu>{{Quoi::glyphe, 0, X(13), Y(9)},
                                  {Quoi::glyphe, 2, X(19), Y(9)},
                                  {Quoi::glyphe, 4, X(26), Y(9)},
                                  boîte(0, X(29), Y(9)),
                                  boîte(1, X(29) + 32, Y(9))};
         }},
        // Both sets again, 3 rows lower: 7 at most on the row before the sign (from column 3).
        {fausse,
         [](P) {
           return std::vector<Vu>{{Quoi::glyphe, 5, X(3), Y(12)}};
         }}}},
      // One-digit terms (maximum1 9: from column 9) and a result of two digits.
      {12,
       std::nullopt,
       [](Champs& c) { c.minimum2 = 10; },
       {{aucune, [](P p) { return plus(troistermes(p), décomposition(p)); }},
        {juste, sommepartielle},
        {juste,
         [](P p) {
           std::vector<Vu> vus = résultattroistermes(p);
           vus.push_back({Quoi::gardé, 0, X(31), Y(18)});
           return vus;
         }}}},
      {13,
       std::nullopt,
       [](Champs& c) { c.minimum2 = 10; },
       {{aucune, résultattroistermes},
        {fausse,
         [](P p) {
           return plus(décomposition(p),
                       {{Quoi::gardé, 0, X(31), Y(13)}, {Quoi::gardé, 1, X(31) + 32, Y(13)}});
         }},
        {fausse, décomposition}}},
      // "2 x 3 =" from column 13 on row 11; two groups of 3 from column 20 - (6 x 2 + 2 x 3) \ 2
      // = 11 on row 18, the "+" one column after the first.
      {14,
       std::nullopt,
       [](Champs& c) {
         c.minimum1 = c.maximum1 = 2;
         c.minimum2 = c.maximum2 = 3;
       },
       {{aucune,
         [](P) {
           return std::vector<Vu>{{Quoi::glyphe, 0, X(13), Y(11)},
                                  {Quoi::glyphe, 1, X(17), Y(11)},
                                  {Quoi::glyphe, 3, X(24), Y(11)},
                                  {Quoi::étiquette, 35, X(17) - 8, Y(11) + 26, "fois"},
                                  {Quoi::glyphe, 4, X(11), Y(18)},
                                  {Quoi::glyphe, 6, X(15), Y(18)},
                                  {Quoi::glyphe, 7, X(18), Y(18)},
                                  {Quoi::glyphe, 8, X(21), Y(18)},
                                  {Quoi::glyphe, 10, X(25), Y(18)},
                                  boîte(0, X(27), Y(11))};
         }},
        {fausse,
         [](P) {
           return std::vector<Vu>{compte(0, 1, 11, 18), compte(3, 4, 21, 18), compte(5, 6, 25, 18),
                                  boîte(0, X(27), Y(11))};
         }}}},
      {15, std::nullopt, {}, {{aucune, fait}, {fausse, faitinverse}, {juste, fait}}},
      // A wrong inverse fact blinks, solved, in the fact box centred on x 320 at y 84.
      {16,
       std::nullopt,
       {},
       {{aucune, fait},
        {fausse, faitinverse},
        {fausse,
         [this](P p) {
           const std::string texte =
               " 10 - " + p.texte1.substr(0, 0) + (p.termemanquant == 1 ? "8 = 2 " : "2 = 8 ");
           return plus(faitinverse(p), {{Quoi::fait, 0, 320 - mesure.largeur(texte, 24) / 2, 84}});
         }}}},
      {17,
       ProblèmePosé{3, 4, 12},
       {},
       {{aucune, [this](P) { return plus(plus(produit34, {fois34}), répétée34(mesure)); }},
        {fausse, [this](P) { return répétée34(mesure); }},
        {juste, [](P) { return plus(plus(produit34, boîtesproduit34), {fois34}); }},
        {fausse, [](P) { return plus(produit34, boîtesproduit34); }}}},
      {18,
       ProblèmePosé{3, 4, 12},
       {},
       {{aucune, [](P) { return plus(produit34, boîtesproduit34); }},
        {fausse, [this](P) { return répétée34(mesure); }},
        {juste, [](P) { return plus(produit34, boîtesproduit34); }}}},
  };
  std::set<std::pair<int16, int16>> blancs; // the fact lessons' blanks seen, by type
  for (const Cas& c : cas) {
    // A fact lesson's blank is tossed: these seeds give both.
    for (const std::uint32_t graine : {1u, 2u, 3u, 4u}) {
      if (c.posé && graine > 1)
        continue;
      s.hasard.figer(graine);
      Champs champs = champsdutype(c.type);
      champs.valeur = 6;
      if (c.type == 15 || c.type == 16) // 2 + 8 = 10, the 17th fact
        champs.minimum1 = champs.maximum1 = 17;
      if (c.champs)
        c.champs(champs);
      leçon(champs, 1, 30);
      ÉcranExercice écran(s, horloge, mesure);
      ÉlèveRobot robot(écran);
      if (c.posé)
        Form_Load(écran, *c.posé);
      else
        Form_Load(écran);
      SCOPED_TRACE(testing::Message()
                   << "type " << c.type << ": " << écran.p.texte1 << " " << écran.p.texteopération
                   << " " << écran.p.texte2 << ", blank " << écran.p.termemanquant);
      blancs.insert({c.type, écran.p.termemanquant});
      for (std::size_t m = 0; m < c.moments.size(); ++m) {
        SCOPED_TRACE(testing::Message() << "moment " << m);
        const Moment& moment = c.moments[m];
        if (moment.réponse != Donnée::aucune) {
          ASSERT_EQ(robot.répondre(moment.réponse == Donnée::juste), "");
        }
        vérifier(écran.page, moment.vus(écran.p));
      }
    }
  }
  for (const int16 type : {int16{15}, int16{16}})
    for (const int16 blanc : {int16{1}, int16{2}})
      EXPECT_TRUE(blancs.count({type, blanc})) << "type " << type << ", blank " << blanc;
}
