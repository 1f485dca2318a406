// The written subtraction, column by column from the units leftwards, in either technique:
// borrowing ("Avec emprunts", the « E » key) rewrites the top number's left part less 1 above
// it and writes a small « 1 » in front of the top digit; carrying ("Avec retenues", the « R »
// key) writes a « 1 » in front of the top digit and another under the next bottom digit. At
// level 0 each column's difference is worked apart on the right first.

#include <string>

#include "exercise/acceptance.h"
#include "exercise/answer.h"
#include "exercise/drawing.h"
#include "exercise/generator.h"
#include "exercise/walkthroughs/columns.h"

namespace abaquix {

namespace {

bool avecretenues(const ÉcranExercice& é) {
  return é.s.techniquesoustraction;
}

void effacerligne(ÉcranExercice& é) {
  é.page.Label5.texte.clear();
}

void montrerligne(ÉcranExercice& é, const std::string& texte) {
  é.page.Label5.texte = texte;
  é.page.Label5.visible = true;
}

const Élément& barre(const ÉcranExercice& é) {
  return é.page.Shape4[barrerésultat];
}

// J1: the column highlighted from above the rewritten digits down to the bar.
void encadrercolonne(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  v.ycadre = static_cast<int16>(v.rangretenue * hauteurcase + 34);
  v.hauteurcadre = static_cast<int16>(barre(é).y - 8 - v.ycadre);
  if (niveau(é) <= 1)
    encadré5(é, HauteurCadre::gardée, 0);
}

void cacherlecadre(ÉcranExercice& é) {
  if (niveau(é) <= 1)
    é.page.Shape3[0].visible = false;
}

// The small digit just typed in a box of mode 0 stays on the page: the next one would take its
// label, so it moves to one of the labels kept for them.
void garderpetitchiffre(ÉcranExercice& é) {
  auto& étiquettes = é.page.Label3;
  if (!étiquettes[0].visible)
    return;
  for (int i = 1; i <= 4; ++i)
    if (!étiquettes[i].visible) {
      étiquettes[i] = étiquettes[0];
      étiquettes[0].visible = false;
      return;
    }
}

void étiquetteaide(ÉcranExercice& é, const std::string& texte, double x, double y) {
  Élément& rappel = é.page.Label3[phrasehaut];
  écrireétiquette(é, rappel, texte, 18);
  rappel.couleurtexte = rgb(0, 0, 0);
  rappel.placer(x, y);
  rappel.visible = true;
}

std::string messagelettre(const ÉcranExercice& é) {
  return avecretenues(é) ? "Tu dois placer des retenues. Appuie sur \xAB\xA0R\xA0\xBB."
                         : "Tu dois emprunter. Appuie sur \xAB\xA0"
                           "E\xA0\xBB.";
}

void différenceemprunt(ÉcranExercice& é);
void différenceretenue(ÉcranExercice& é);
void gauchemoinsun(ÉcranExercice& é);

// J. The column highlighted; the technique's letter asked when the column must borrow.
void colonneàtravailler(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  encadrercolonne(é);
  é.p.colaux = 0;
  if (v.retenuesauvée != 1) {
    (avecretenues(é) ? différenceretenue : différenceemprunt)(é);
    return;
  }
  v.colréponse = colonnechiffre(v, v.position);
  é.p.nbcases = 1;
  é.p.résultat = v.attendu;
  v.attentelettre = 1;
  if (niveau(é) == 0) {
    montrerligne(é, messagelettre(é));
    v.attentelettre = 2;
  } else if (!v.messagetouche.empty()) {
    montrerligne(é, v.messagetouche); // the key hint, while the letter is what is asked
  }
  v.étape = Étape::lettre;
  texte(é, ModeSaisie::chiffres);
}

// The column's difference written apart on the right, its answer under its own bar.
void aidedifférence(ÉcranExercice& é, int16 rangée) {
  VariablesÉcran& v = é.v;
  v.chiffresaide = vrai;
  effaide(é);
  v.rangée = rangée;
  v.pas = 2;
  v.rangréponse = 0;
  v.auxiliaire = 2;
  écrirenombre(é, Écriture::telle);
  v.colréponse = static_cast<int16>(43 - 2 * é.p.nbcases);
  v.rangréponse = rangsouslabarre(é.page.Shape4[barreaide]);
  v.étape = Étape::différenceaide;
  texte(é, ModeSaisie::chiffres);
}

// The column's digits as a small subtraction: `ligne` and the values of nvproblème.
void poserdifférence(ÉcranExercice& é, int32 retenue) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  v.pas = 3;
  p.nombre1 = chiffreen(v.opérande1, v.position) + 10 * p.nombre3;
  p.nombre2 = chiffreen(v.opérande2, v.position);
  p.résultat = p.nombre1 - p.nombre2 - retenue;
  nvproblème(é.s, p, Conversion::résultat);
  v.ligne = p.texte1 + p.texteopération +
            std::string(static_cast<std::size_t>(std::max(0, p.long1 - p.long2)), ' ') + p.texte2;
  v.attendu = p.résultat;
  v.colonne = static_cast<int16>(43 - 2 * p.long1);
  v.attentelettre = 0;
}

// Whether every digit left of this column would be a leading zero of the difference.
bool restezéros(const ÉcranExercice& é) {
  const VariablesÉcran& v = é.v;
  return valeurgauche(v.opérande1, v.position) == valeurgauche(v.opérande2, v.position);
}

void fincolonne(ÉcranExercice& é) {
  effacecercle(é);
  cacherlecadre(é);
  colonnesuivante(é);
}

// H and F: the column's digit under the bar, unless only leading zeros are left.
void demanderdifférence(ÉcranExercice& é, bool sauter) {
  VariablesÉcran& v = é.v;
  v.étape = Étape::résultat;
  v.colréponse = colonnechiffre(v, v.position);
  é.p.nbcases = 1;
  é.p.résultat = v.attendu;
  if (sauter) {
    v.position = 1;
    fincolonne(é);
    return;
  }
  v.retenuesauvée = 0;
  é.p.colaux = 0;
  if (niveau(é) == 0)
    cercle1(é, Cercles::réponse);
  v.étape = Étape::chiffredifférence;
  texte(é, ModeSaisie::chiffres);
}

void chiffredifférence(ÉcranExercice& é) {
  demanderdifférence(é, é.v.position < é.v.positiondépart && restezéros(é));
}

// G. Borrowing: the column's difference, the top digit counting 10 more after a borrow.
void différenceemprunt(ÉcranExercice& é) {
  poserdifférence(é, 0);
  if (niveau(é) > 0) {
    é.v.rangréponse = rangsouslabarre(barre(é));
    chiffredifférence(é);
    return;
  }
  aidedifférence(é, static_cast<int16>(é.p.nbemprunts + 12));
}

// D. Carrying: the column's difference, less the carry its bottom digit received.
void différenceretenue(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  const VariablesSoustraction& vs = é.soustraction;
  poserdifférence(é, vs.retenuecol);
  const std::string avantretenue =
      p.texteopération + std::string(static_cast<std::size_t>(std::max(0, p.long1 - 1)), ' ') +
      vs.texteretenue;
  if (vs.retenuecol == 1)
    v.ligne += avantretenue;
  if (niveau(é) > 0) {
    v.rangréponse = rangsouslabarre(barre(é));
    chiffredifférence(é);
    return;
  }
  int16 rangée = vs.retenuecol == 1 ? 8 : 12;
  const int position = v.position;
  if (position > static_cast<int>(v.opérande2.size()) ||
      v.opérande2[static_cast<std::size_t>(position - 1)] == ' ') {
    v.ligne = p.texte1 + avantretenue; // no bottom digit: only the carry is taken away
    rangée = 12;
  }
  aidedifférence(é, rangée);
}

// ---- Borrowing.

// E. The next digit of the left part less 1, written above the old one.
void demanderchiffreréécrit(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  const auto i = static_cast<std::size_t>(p.colaux - 1);
  é.soustraction.chaîneaux[i] = p.texterésultat[i];
  v.attendu = chiffreen(p.texterésultat, p.colaux);
  v.étape = Étape::chiffreréécrit;
  texte(é, ModeSaisie::chiffres);
}

// Where the arrow to a rewritten digit starts: the side answer's digit, or the leading zero
// the statement shows when that digit was not typed.
double départflèche(const ÉcranExercice& é) {
  const Page& page = é.page;
  const int colaux = é.p.colaux;
  const int zéros = é.v.indicecar;
  if (colaux > zéros)
    return page.Label3[premierchiffreaide + colaux - zéros - 1].x + 8;
  const Élément& énoncé = page.Label3[phrasehaut];
  const double zéro = é.mesure.largeur("0", énoncé.police);
  return énoncé.droite() - zéro * (zéros - colaux + 1) + zéro / 2;
}

// D. The next digit to rewrite, from the left.
void prochainchiffre(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  ++p.colaux;
  v.pas = 3;
  v.colréponse = static_cast<int16>(v.coldépart + 3 * p.colaux - 3);
  p.nbcases = 1;
  v.rangréponse = v.rangretenue;
  if (niveau(é) == 0)
    flèche3(é, départflèche(é));
  effacerligne(é);
  demanderchiffreréécrit(é);
}

void demandergauche(ÉcranExercice& é) {
  é.v.étape = Étape::gauchemoinsun;
  texte(é, ModeSaisie::aide);
}

// C. The top number's left part less 1: apart at level 0, rewritten at once above.
void gauchemoinsun(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  const int n = v.position - 1;
  const std::string gauche = v.opérande1.substr(0, static_cast<std::size_t>(n));
  v.attendu = static_cast<int32>(valeurgauche(gauche, n) - 1);
  const std::string moinsun = chiffres(v.attendu);
  const std::string écrit =
      std::string(static_cast<std::size_t>(n) - moinsun.size(), '0') + moinsun;
  v.textefait = gauche + "-1=" + écrit;
  espace2(é);
  v.indicecar = static_cast<int16>(écrit.size() - moinsun.size());
  p.nbcases = static_cast<int16>(n - v.indicecar);
  if (niveau(é) <= 1)
    encadré4(é, 0);
  if (niveau(é) == 0) {
    v.yaide = static_cast<int16>(v.rangretenue * hauteurcase + 25);
    opération1(é, static_cast<int16>(p.énoncé.size() - p.nbcases));
    demandergauche(é);
    return;
  }
  é.soustraction.chaîneaux.assign(v.opérande1.size(), '0');
  prochainchiffre(é);
}

// M and F. A counted error: the borrow, or the whole column, again at level 0, without the
// wrong digit.
void fauteemprunt(ÉcranExercice& é) {
  effacersaisie(é);
  reprendreauniveau0(é);
  if (é.p.colaux != 0) {
    if (niveaudelaleçon(é) == 2)
      encadrercolonne(é);
    é.p.colaux = 0;
    gauchemoinsun(é);
    return;
  }
  colonneàtravailler(é);
}

void fautecolonne(ÉcranExercice& é) {
  é.v.étape = Étape::résultat;
  if (niveau(é) == 1)
    encadrercolonne(é);
  fauteemprunt(é);
}

void relancerlettre(ÉcranExercice& é) {
  délai2(é, 1.3);
  if (é.horloge.interrompue())
    return;
  montrerligne(é, messagelettre(é));
  é.v.attentelettre = 2;
  é.v.étape = Étape::lettre;
  texte(é, ModeSaisie::chiffres);
}

void lettrefausse(ÉcranExercice& é) {
  é.v.étape = Étape::résultat;
  effacerligne(é);
  fautesuivantniveau(é, relancerlettre, fautecolonne);
}

void lettreemprunt(ÉcranExercice& é) {
  é.v.étape = Étape::résultat;
  effacerligne(é);
  gauchemoinsun(é);
}

void gauchejuste(ÉcranExercice& é) {
  é.v.étape = Étape::résultat;
  é.soustraction.chaîneaux.assign(é.v.opérande1.size(), '0');
  prochainchiffre(é);
}

void gauchefausse(ÉcranExercice& é) {
  é.v.étape = Étape::résultat;
  fauteaidecomptée(é, demandergauche);
}

void demanderpetitun(ÉcranExercice& é) {
  é.v.étape = Étape::petitun;
  texte(é, ModeSaisie::question);
}

// Step 5: the rewritten digit kept, the old one crossed out; then the small « 1 ».
void réécritjuste(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  const int16 colaux = é.p.colaux;
  effacerligne(é);
  v.étape = Étape::résultat;
  écrireréponse(é);
  effflèche(é);
  v.px = static_cast<int16>((v.coldépart + 3 * colaux) * v.largeurcase - 36);
  v.py = static_cast<int16>(v.rangretenue * hauteurcase + 44);
  oblique(é);
  if (colaux < v.position - 1) {
    prochainchiffre(é);
    return;
  }
  if (niveau(é) <= 1) {
    é.page.Shape3[0].visible = false;
    encadrercolonne(é);
  }
  if (niveau(é) == 0) {
    v.auxiliaire = v.colréponse;
    flèche2(é);
  }
  v.rangréponse = static_cast<int16>(v.rangretenue + 3);
  v.colréponse = static_cast<int16>(v.colréponse + 2);
  v.attendu = 1;
  demanderpetitun(é);
}

void réécritfaux(ÉcranExercice& é) {
  effacerligne(é);
  é.v.étape = Étape::résultat;
  fautesuivantniveau(
      é, [](ÉcranExercice& e) { montreretredemander(e, demanderchiffreréécrit); }, fauteemprunt);
}

// Step 6: the top number now carries its new digits; the column is worked.
void petitunjuste(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  const auto colaux = static_cast<std::size_t>(é.p.colaux);
  effacerligne(é);
  v.étape = Étape::résultat;
  v.opérande1.replace(0, colaux, é.soustraction.chaîneaux.substr(0, colaux));
  garderpetitchiffre(é);
  if (niveau(é) == 0) {
    effflèche(é);
    for (int i = premierchiffreaide; i <= phrasehaut; ++i)
      é.page.Label3[i].visible = false;
  }
  v.rangretenue = static_cast<int16>(v.rangretenue - 3); // a later borrow writes higher
  v.hauteurcadre = static_cast<int16>(barre(é).y - 8 - v.ycadre);
  if (niveau(é) <= 1)
    encadré5(é, HauteurCadre::gardée, 0);
  différenceemprunt(é);
}

void petitunfaux(ÉcranExercice& é) {
  effacerligne(é);
  é.v.étape = Étape::résultat;
  fautesuivantniveau(
      é, [](ÉcranExercice& e) { montreretredemander(e, demanderpetitun); }, fautecolonne);
}

void demanderaide(ÉcranExercice& é) {
  é.v.étape = Étape::différenceaide;
  texte(é, ModeSaisie::chiffres);
}

void aidejuste(ÉcranExercice& é) {
  réponseaide(é);
  é.v.chiffresaide = faux;
  chiffredifférence(é);
}

void aidefausse(ÉcranExercice& é) {
  fauteaidecomptée(é, demanderaide);
}

void demanderchiffre(ÉcranExercice& é) {
  é.v.étape = Étape::chiffredifférence;
  texte(é, ModeSaisie::chiffres);
}

void chiffrejuste(ÉcranExercice& é) {
  effacerligne(é);
  écrireréponse(é);
  é.v.étape = Étape::résultat;
  fincolonne(é);
}

void chiffrefaux(ÉcranExercice& é) {
  effacerligne(é);
  fautesuivantniveau(
      é, [](ÉcranExercice& e) { montreretredemander(e, demanderchiffre); }, fautecolonne);
}

// ---- Carrying.

void demanderpremierun(ÉcranExercice& é) {
  é.v.étape = Étape::gauchemoinsun;
  texte(é, ModeSaisie::question);
}

// Step 3: the letter came; the « 1 » in front of the top digit.
void lettreretenue(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  v.étape = Étape::résultat;
  v.attendu = 1;
  é.p.nbcases = 1;
  // Raised to the top of the digit, as borrowing writes it, so that the number still reads.
  v.rangréponse = static_cast<int16>(v.rangretenue + 3);
  v.colréponse = static_cast<int16>(v.coldépart + 3 * v.position - 4);
  effacerligne(é);
  if (niveau(é) <= 1)
    étiquetteaide(é,
                  "\xC9"
                  "cris \xAB\xA0"
                  "1\xA0\xBB\r\ncomme retenue.",
                  400, 120);
  demanderpremierun(é);
}

// C2: the carry « 1 » under the bottom digit of the next column; no letter is taken meanwhile.
void demandersecondun(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  v.colréponse = static_cast<int16>(v.coldépart + 3 * v.position - 6);
  v.rangréponse = static_cast<int16>(v.rangretenue + 10);
  v.attendu = 1;
  v.étape = Étape::chiffreréécrit;
  v.positiondépart = -1;
  texte(é, ModeSaisie::chiffres);
}

// C. The first « 1 » stays; the second is asked.
void secondun(ÉcranExercice& é) {
  garderpetitchiffre(é);
  effacerligne(é);
  if (niveau(é) <= 1)
    étiquetteaide(é,
                  "\xC9"
                  "cris encore \xAB\xA0"
                  "1\xA0\xBB\r\ncomme retenue.",
                  400, 200);
  demandersecondun(é);
}

void premierunjuste(ÉcranExercice& é) {
  é.v.étape = Étape::résultat;
  secondun(é);
}

void premierunfaux(ÉcranExercice& é) {
  é.v.étape = Étape::résultat;
  fauteaidecomptée(é, demanderpremierun);
}

void retenuejuste(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  effacerligne(é);
  v.étape = Étape::résultat;
  v.positiondépart = v.position;
  écrireréponse(é);
  é.page.Shape3[0].visible = false;
  é.page.Label3[phrasehaut].visible = false;
  if (niveau(é) <= 1)
    encadrercolonne(é);
  différenceretenue(é);
}

void retenuefausse(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  effacerligne(é);
  v.étape = Étape::résultat;
  v.positiondépart = v.position;
  fautesuivantniveau(
      é, [](ÉcranExercice& e) { montreretredemander(e, demandersecondun); },
      [](ÉcranExercice& e) {
        reprendreauniveau0(e);
        secondun(e);
      });
}

// Step 2 of carrying: the column's carries decided from its digits and the carry received.
void débutcolonneretenue(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  VariablesSoustraction& vs = é.soustraction;
  const int position = v.position;
  reprendreniveaudelaleçon(é);
  vs.texteretenue = vs.chaîneaux.substr(static_cast<std::size_t>(position - 1), 1);
  vs.retenuecol = static_cast<int16>(chiffreen(vs.chaîneaux, position));
  const int d = chiffreen(v.opérande1, position) - chiffreen(v.opérande2, position) - vs.retenuecol;
  p.nombre3 = 0;
  v.retenuesauvée = 0;
  if (position == 1 && d == 0) { // the leftmost column has nothing to write
    colonnesuivante(é);
    return;
  }
  if (d < 0) {
    p.nombre3 = 1;
    v.retenuesauvée = 1;
    if (position > 1)
      vs.chaîneaux[static_cast<std::size_t>(position - 2)] = '1';
  }
  colonneàtravailler(é);
}

// Step 2 of borrowing: the column borrows where the generator marked it.
void débutcolonneemprunt(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  reprendreniveaudelaleçon(é);
  p.texte3 = p.retenues.substr(static_cast<std::size_t>(v.position - 1), 1);
  p.nombre3 = chiffreen(p.texte3, 1);
  v.retenuesauvée = static_cast<int16>(p.nombre3);
  colonneàtravailler(é);
}

// Step 1 of borrowing: room above the operation for the rewritten digits of each borrow.
void poseremprunts(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  v.rangée = static_cast<int16>(12 + p.nbemprunts);
  v.rangretenue = static_cast<int16>(9 + p.nbemprunts);
  écrirenombre(é, Écriture::largeur5);
  v.positiondépart = v.position;
  v.coldépart = v.colécriture;
  v.opérande1 = p.texte1;
  v.opérande2 = p.texte2;
  v.rangréponse = rangsouslabarre(barre(é));
}

// Step 1 of carrying: the carries the borrows call for, and room under the bottom number.
void poserretenues(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  VariablesSoustraction& vs = é.soustraction;
  const bool touche = !v.messagetouche.empty();
  v.rangée = touche ? 9 : 12;
  vs.chaîneaux.assign(static_cast<std::size_t>(std::max<int16>(p.long1, 0)), '0');
  for (int i = 2; i <= p.long1 && i <= static_cast<int>(p.retenues.size()); ++i)
    if (p.retenues[static_cast<std::size_t>(i - 1)] == '1')
      vs.chaîneaux[static_cast<std::size_t>(i - 2)] = '1';
  v.rangretenue = static_cast<int16>(v.rangée - 3);
  écrirenombre(é, Écriture::largeur5);
  if (touche) {
    é.page.Shape4[barrerésultat].y += 36;
    v.rangée = static_cast<int16>(v.rangée + 2);
    v.rangréponse = v.rangée;
  }
  v.positiondépart = v.position;
  v.coldépart = v.colécriture;
  v.opérande1 = p.texte1;
  v.opérande2 = p.texte2;
  if (niveaudelaleçon(é) > 0) {
    v.pas = 3;
    v.rangréponse = rangsouslabarre(barre(é));
  }
}

constexpr LigneQuestion emprunts[] = {
    {Étape::lettre, lettreemprunt, lettrefausse},
    {Étape::gauchemoinsun, gauchejuste, gauchefausse},
    {Étape::chiffreréécrit, réécritjuste, réécritfaux},
    {Étape::petitun, petitunjuste, petitunfaux},
    {Étape::différenceaide, aidejuste, aidefausse},
    {Étape::chiffredifférence, chiffrejuste, chiffrefaux},
};

constexpr LigneQuestion retenues[] = {
    {Étape::lettre, lettreretenue, lettrefausse},
    {Étape::gauchemoinsun, premierunjuste, premierunfaux},
    {Étape::chiffreréécrit, retenuejuste, retenuefausse},
    {Étape::différenceaide, aidejuste, aidefausse},
    {Étape::chiffredifférence, chiffrejuste, chiffrefaux},
};

} // namespace

void commencersoustraction(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  marqueremprunts(p);
  if (é.s.champB == 0)
    v.messagetouche.clear();
  else
    v.messagetouche = avecretenues(é) ? "R = Placer des retenues" : "E = EMPRUNTER";
  v.attentelettre = faux;
  p.texte3.clear();
  (avecretenues(é) ? poserretenues : poseremprunts)(é);
  colonnesoustraction(é);
}

void colonnesoustraction(ÉcranExercice& é) {
  (avecretenues(é) ? débutcolonneretenue : débutcolonneemprunt)(é);
}

bool répondresoustraction(ÉcranExercice& é, int32 réponse) {
  return répondreparcours(é,
                          avecretenues(é) ? std::span<const LigneQuestion>(retenues)
                                          : std::span<const LigneQuestion>(emprunts),
                          réponse);
}

} // namespace abaquix
