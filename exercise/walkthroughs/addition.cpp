// The written addition worked column by column, from the units leftwards: at level 0 each
// column is added apart on the right first; at every level the pupil writes the column's digit
// and its carry above the next column. It also adds the two partial products of a multiplication.

#include <string>

#include "exercise/answer.h"
#include "exercise/drawing.h"
#include "exercise/generator.h"
#include "exercise/walkthroughs/columns.h"

namespace abaquix {

namespace {

// The final addition of a multiplication is written lower on the page.
bool additionfinale(const ÉcranExercice& é) {
  return multiplicationécrite(é.s.typeleçon);
}

void cacherlecadre(ÉcranExercice& é) {
  é.page.Shape3[0].visible = false;
}

void écrireglyphe(ÉcranExercice& é, int16 colonne, int16 rangée, int16 glyphe) {
  é.v.colonne = colonne;
  é.v.rangée = rangée;
  é.v.symbole = glyphe;
  écrirechiffre(é);
}

// Circles the cell to write in and the help digit `aide` it comes from, joined by a line.
void entourer(ÉcranExercice& é, int16 rang, int aide) {
  const VariablesÉcran& v = é.v;
  if (aide < 0 || aide >= v.nbaides)
    return;
  const Élément& chiffre = é.page.Image_aide[aide];
  cercle1(é, Cercles::données, v.colréponse * v.largeurcase - 9, rang * hauteurcase - 8,
          chiffre.x - 9, chiffre.y - 8);
}

// The help digits of the side sum are the last ones kept: its units, then its tens before them.
int aideunités(const ÉcranExercice& é) {
  return é.v.nbaides - 1;
}
int aidedizaines(const ÉcranExercice& é) {
  return é.v.nbaides - 2;
}

void demanderchiffre(ÉcranExercice& é) {
  texte(é, ModeSaisie::chiffres);
}

void retenue(ÉcranExercice& é);
void rejouercolonne(ÉcranExercice& é);

// e. Level 0: the column added apart on the right, with its carry above.
void sommeàcôté(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  const bool bas = additionfinale(é);
  effaide(é); // a replayed column's side sum is written again from nothing
  v.chiffresaide = vrai;
  if (p.nombre3 != 0) {
    écrireglyphe(é, 42, bas ? 10 : 8, 1);
    écrireglyphe(é, 39, bas ? 12 : 10, glypheplus);
  }
  v.colonne = 42;
  if (v.attendu > 9)
    p.nbcases = 2;
  v.rangée = bas ? 14 : 12;
  v.pas = 2;
  v.rangréponse = 0;
  v.auxiliaire = 2;
  écrirenombre(é, Écriture::telle);
  v.colréponse = static_cast<int16>(44 - 2 * p.nbcases);
  if (bas)
    v.rangréponse = 23;
  v.étape = Étape::sommecolonne;
  texte(é, ModeSaisie::chiffres);
}

// Second part of the digit: circled from its help digit at level 0, then asked on the result row.
void demanderchiffrerésultat(ÉcranExercice& é, int aide) {
  VariablesÉcran& v = é.v;
  if (niveau(é) == 0)
    entourer(é, v.rangsauvé, aide);
  v.rangréponse = v.rangsauvé;
  v.étape = Étape::chiffrecolonne;
  demanderchiffre(é);
}

// 2. The column's digit under the bar; the leftmost column of 10 or more asks its units first.
void chiffrerésultat(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  v.étape = Étape::résultat;
  v.pas = 3;
  v.colréponse = colonnechiffre(v, v.position);
  p.nbcases = 1;
  p.résultat = v.attendu;
  if (v.position == 1 && p.résultat == 0) { // nothing to write in front of the number
    retenue(é);
    return;
  }
  v.attendu = p.résultat % 10;
  if (v.position < 2 && p.résultat > 9) {
    entourer(é, v.rangsauvé, aideunités(é));
    v.rangréponse = v.rangsauvé;
    v.étape = Étape::chiffregauche;
    demanderchiffre(é);
    return;
  }
  demanderchiffrerésultat(é, aideunités(é));
}

// 3. The carry 1 above the next column, when the column made 10 or more.
void retenue(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  if (niveau(é) <= 1)
    cacherlecadre(é);
  if (p.résultat <= 9) {
    colonnesuivante(é);
    return;
  }
  v.rangréponse = additionfinale(é) ? 13 : 8;
  v.attendu = 1;
  v.colréponse = static_cast<int16>(v.colréponse - 3);
  if (v.position >= 2)
    p.texte3[static_cast<std::size_t>(v.position - 2)] = '1';
  if (niveau(é) == 0)
    entourer(é, v.rangréponse, aidedizaines(é));
  v.étape = Étape::retenueaddition;
  demanderchiffre(é);
}

// ---- Answers, in the order of a column.

void sommejuste(ÉcranExercice& é) {
  réponseaide(é);
  é.v.chiffresaide = faux;
  cacherlecadre(é);
  chiffrerésultat(é);
}

void sommefausse(ÉcranExercice& é) {
  fauteaidecomptée(é, [](ÉcranExercice& e) { texte(e, ModeSaisie::chiffres); });
}

void chiffrejuste(ÉcranExercice& é) {
  é.v.étape = Étape::résultat;
  if (niveau(é) == 0)
    effacecercle(é);
  écrireréponse(é);
  cacherlecadre(é);
  retenue(é);
}

void redemanderchiffre(ÉcranExercice& é) {
  montreretredemander(é, demanderchiffre);
}

void chiffrefaux(ÉcranExercice& é) {
  fautesuivantniveau(é, redemanderchiffre, rejouercolonne);
}

// The units of the leftmost column stay written; the 1 of its tens goes in front.
void gauchejuste(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  écrireréponse(é);
  effacecercle(é);
  v.attendu = 1;
  v.colréponse = static_cast<int16>(v.colréponse - 3);
  é.p.résultat = 0;
  cacherlecadre(é);
  demanderchiffrerésultat(é, aidedizaines(é));
}

void retenuejuste(ÉcranExercice& é) {
  é.page.Label5.texte.clear();
  é.v.étape = Étape::résultat;
  écrireréponse(é);
  effacecercle(é);
  cacherlecadre(é);
  colonnesuivante(é);
}

void retenuefausse(ÉcranExercice& é) {
  é.page.Label5.texte.clear();
  chiffrefaux(é);
}

// 5. A counted error: the same column again with the side computation, without the wrong digit.
void rejouercolonne(ÉcranExercice& é) {
  effacersaisie(é);
  if (niveau(é) == 1)
    encadré5(é, HauteurCadre::jusquàlabarre, 0);
  reprendreauniveau0(é);
  reprendreaddition(é);
}

constexpr LigneQuestion questions[] = {
    {Étape::sommecolonne, sommejuste, sommefausse},
    {Étape::chiffrecolonne, chiffrejuste, chiffrefaux},
    {Étape::chiffregauche, gauchejuste, rejouercolonne},
    {Étape::retenueaddition, retenuejuste, retenuefausse},
};

} // namespace

// 1. Set-up: the operation in columns, no carry yet, the units column at the type's level.
void commenceraddition(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  p.texte3.clear();
  écrirenombre(é, Écriture::rangée12);
  // A sum longer than its terms: the bar reaches under its first digit too.
  Élément& barre = é.page.Shape4[barrerésultat];
  if (chiffres(p.nombre1 + p.nombre2).size() > static_cast<std::size_t>(v.position)) {
    barre.x -= 3 * v.largeurcase;
    barre.largeur += 3 * v.largeurcase;
  }
  v.rangsauvé = v.rangréponse;
  p.texte3.assign(static_cast<std::size_t>(std::max<int16>(v.position, 0)), '0');
  v.coldépart = v.colécriture;
  v.opérande1 = p.texte1;
  v.opérande2 = p.texte2;
  reprendreniveaudelaleçon(é);
  reprendreaddition(é);
}

// a to d. The column's digits and carry, framed below level 2.
void reprendreaddition(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  p.nombre3 = chiffreen(p.texte3, v.position);
  v.ycadre = additionfinale(é) ? 202 : static_cast<int16>(é.page.Image_problème[0].y - 5);
  if (p.nombre3 != 0) // the frame takes in the carry
    v.ycadre = static_cast<int16>(v.ycadre - (additionfinale(é) ? 38 : 50));
  p.nombre1 = chiffreen(v.opérande1, v.position);
  p.nombre2 = chiffreen(v.opérande2, v.position);
  p.résultat = p.nombre1 + p.nombre2;
  nvproblème(é.s, p, Conversion::résultat);
  v.ligne = p.texte1 + p.texteopération + p.texte2;
  v.attendu = p.résultat + p.nombre3;
  if (niveau(é) != 2)
    encadré5(é, HauteurCadre::jusquàlabarre, 0);
  if (niveau(é) == 0)
    sommeàcôté(é);
  else
    chiffrerésultat(é);
}

bool répondreaddition(ÉcranExercice& é, int32 réponse) {
  return répondreparcours(é, questions, réponse);
}

} // namespace abaquix
