// The written multiplication by a one- or two-digit multiplier: for each multiplier digit, units
// first, each multiplicand digit from the right gives a digit of the partial product and a carry
// above the next one; at level 0 each product is worked apart on the right first. The tens
// product starts with a written 0 or one column left; two partial products are then added.

#include <string>

#include "exercise/answer.h"
#include "exercise/drawing.h"
#include "exercise/generator.h"
#include "exercise/walkthroughs/columns.h"

namespace abaquix {

namespace {

constexpr int cadremultiplicande = 0, cadremultiplicateur = 1;

bool chiffredesdizaines(const VariablesÉcran& v) {
  return v.chiffrecourant < v.nbchiffresmult;
}

void effacerligne(ÉcranExercice& é) {
  é.page.Label5.texte.clear();
}

// "For multiplying by 30, write a 0."
void conseillerzéro(ÉcranExercice& é) {
  Élément& ligne = é.page.Label5;
  ligne.texte = "POUR MULTIPLIER PAR " + std::to_string(é.v.chiffremult * 10) +
                ", \xC9"
                "CRIS UN \xAB\xA0"
                "0\xA0\xBB.";
  ligne.visible = true;
}

void encadrermultiplicande(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  v.xcadre = static_cast<int16>((v.coldépart + 3 * v.position - 4) * v.largeurcase + 9);
  v.largeurcadre = 37;
  v.hauteurcadre = 41;
  encadré2(é, cadremultiplicande);
}

void cacherlescadres(ÉcranExercice& é) {
  é.page.Shape3[cadremultiplicande].visible = false;
  é.page.Shape3[cadremultiplicateur].visible = false;
}

void chiffremultiplicateur(ÉcranExercice& é);
void chiffreproduit(ÉcranExercice& é);
void rejouerchiffre(ÉcranExercice& é);

// 9a to c. The product of one multiplicand digit with its carry, apart on the right at level 0.
void travaillerchiffre(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  Page& page = é.page;
  p.nombre1 = chiffreen(v.opérande1, v.position);
  p.nombre2 = v.chiffremult;
  p.résultat = p.nombre1 * p.nombre2;
  nvproblème(é.s, p, Conversion::résultat);
  v.textefait = p.texte1 + "x" + p.texte2 + "=" + p.texterésultat;
  espace2(é);
  v.énoncésauvé = p.énoncé;
  v.attendu = p.résultat;
  p.nombre3 = chiffreen(p.retenues, v.position);
  v.retenuesauvée = static_cast<int16>(p.nombre3);
  if (p.nombre3 != 0) {
    v.attendu = p.résultat + p.nombre3;
    p.texterésultat = chiffres(v.attendu);
    p.énoncé = p.énoncé.substr(0, static_cast<std::size_t>(p.long1 + p.long2 + 3)) + " + " +
               std::to_string(p.nombre3) + " = " + p.texterésultat;
  }
  p.résultat = v.attendu;
  nvproblème(é.s, p, Conversion::résultat);
  if (niveau(é) <= 1) {
    encadrermultiplicande(é);
    if (p.nombre3 != 0 && v.colplus == 0) {
      Élément& plus = page.Label3[phrasebas];
      const Élément& retenue = page.Image_réponse[dernièreretenue];
      écrireétiquette(é, plus, "+", 24);
      plus.couleurtexte = rgb(0, 0, 0);
      plus.placer(retenue.x - 20, retenue.y - 1);
      plus.visible = true;
      v.colplus = static_cast<int16>(v.xcadre - 1);
    }
  }
  if (niveau(é) != 0) {
    chiffreproduit(é);
    return;
  }
  v.yaide = static_cast<int16>(page.Image_problème[0].y - 18);
  opération1(é, static_cast<int16>(p.énoncé.size() - p.nbcases));
  v.rangretenue = static_cast<int16>(v.rangécriture - 3);
  v.étape = Étape::produitaide;
  texte(é, ModeSaisie::aide);
}

// 9. The next multiplicand digit, at the type's level.
void chiffremultiplicande(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  reprendreniveaudelaleçon(é);
  v.ycadre = static_cast<int16>(v.ycadre1 - 52);
  v.hauteurcadre = 41;
  v.colplus = 0;
  travaillerchiffre(é);
}

// The arrow from the side answer down into the product's cell (level 0 only).
void flècheversproduit(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  v.rangflèche = static_cast<int16>(v.rangproduit + 4);
  v.yflèche = static_cast<int16>(v.rangécriture * hauteurcase + 10);
  v.longflèche = static_cast<int16>(v.rangflèche * hauteurcase - v.yflèche + 15);
  flèchebas(é);
}

// 10. A digit of the partial product; the leftmost with a carry asks its units first.
void chiffreproduit(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  p.résultat = v.attendu;
  v.attendu = p.résultat % 10;
  p.nombre3 = p.résultat / 10;
  v.auxiliaire = p.résultat > 9 ? 565 : 550;
  v.pas = 3;
  v.colréponse = colonnechiffre(v, v.position);
  p.nbcases = 1;
  p.résultat = v.attendu;
  v.rangréponse = static_cast<int16>(v.rangproduit + 1);
  flècheversproduit(é);
  if (v.position < 2 && p.nombre3 > 0) {
    v.étape = Étape::chiffregaucheproduit;
  } else {
    v.xretenue = static_cast<int16>(v.auxiliaire - 15);
    v.étape = Étape::chiffreproduitpartiel;
  }
  texte(é, ModeSaisie::chiffres);
}

// 7a to c. A multiplier digit: framed, its partial product kept, the written 0 for the tens.
void chiffremultiplicateur(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  v.chiffremult = static_cast<int16>(chiffreen(v.opérande2, v.chiffrecourant));
  p.retenues.assign(static_cast<std::size_t>(std::max<int16>(v.position, 0)), '0');
  v.ycadre1 = static_cast<int16>(v.rangécriture * hauteurcase + 47);
  v.xcadre1 = static_cast<int16>(
      (v.coldépart + 3 * v.position + 3 * v.chiffrecourant - 3 * v.nbchiffresmult - 3) *
          v.largeurcase -
      4);
  if (niveaudelaleçon(é) < 2)
    encadré1(é, cadremultiplicateur);
  p.nombre1 = static_cast<int32>(valeurgauche(v.opérande1, static_cast<int>(v.opérande1.size())));
  p.nombre2 = v.chiffremult * (chiffredesdizaines(v) ? 10 : 1);
  p.résultat = p.nombre1 * p.nombre2;
  p.historique[static_cast<std::size_t>(v.chiffrecourant + 5)] = p.résultat;
  nvproblème(é.s, p, Conversion::résultat);
  if (!chiffredesdizaines(v)) {
    chiffremultiplicande(é);
    return;
  }
  if (é.s.techniquemultiplication) { // the tens product starts one column left
    v.décalagemult = 3;
    chiffremultiplicande(é);
    return;
  }
  if (niveaudelaleçon(é) == 0)
    conseillerzéro(é);
  v.attendu = 0;
  v.colréponse = colonnechiffre(v, v.position);
  p.nbcases = 1;
  p.résultat = 0;
  v.étape = Étape::zéroécrit;
  texte(é, ModeSaisie::chiffres);
}

// 12, last part: the two partial products added in columns under a bar of their own.
void additionnerproduits(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  Page& page = é.page;
  for (int i = 0; i <= 8; ++i)
    page.Image_problème[i].y -= 50;
  page.Shape4[barrerésultat].y -= 60;
  for (int i = 0; i < std::min<int>(v.nbréponses, page.Image_réponse.size()); ++i)
    page.Image_réponse[i].y -= 28;
  p.nombre1 = p.historique[7];
  p.nombre2 = p.historique[6];
  p.résultat = p.nombre1 + p.nombre2;
  const int b = static_cast<int>(chiffres(p.résultat).size());
  v.position = static_cast<int16>(b);
  const int dépassement = b - static_cast<int>(v.opérande1.size());
  const int16 départ = static_cast<int16>(v.colécriture - 3 * dépassement);
  Élément& barre = page.Shape4[barreadditionfinale];
  barre.placer(départ * v.largeurcase, 281);
  barre.largeur = 3 * b * v.largeurcase;
  barre.visible = true;
  v.colonne = static_cast<int16>(départ - 2);
  v.rangée = 17;
  v.symbole = glypheplus;
  écriresignedécalé(é); // a little left and lower, between the two products
  p.opération = 1;
  nvproblème(é.s, p, Conversion::résultat);
  v.décalagemult = 0;
  v.additionfinale = 8;
  p.texte1 = alignéàdroite(p.texte1, b);
  p.texte2 = alignéàdroite(p.texte2, b);
  p.texte3.assign(static_cast<std::size_t>(b), '0');
  v.coldépart = départ;
  v.opérande1 = p.texte1;
  v.opérande2 = p.texte2;
  p.texteopération = "+";
  reprendreniveaudelaleçon(é);
  v.rangsauvé = 23;
  reprendreaddition(é);
}

// 12. The digit is done: the next multiplicand digit, the next multiplier digit, or the end.
void finchiffre(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Page& page = é.page;
  effflèche(é);
  for (int i = premierchiffreaide; i <= phrasehaut; ++i)
    page.Label3[i].visible = false;
  if (niveau(é) == 0 && niveaudelaleçon(é) == 2)
    cacherlescadres(é);
  effaide(é);
  --v.position;
  if (v.position > 0) {
    chiffremultiplicande(é);
    return;
  }
  cacherlescadres(é);
  page.Image_réponse[dernièreretenue].visible = false;
  page.Label3[phrasebas].visible = false;
  if (v.chiffrecourant > 1) { // the units digit of a two-digit multiplier is done
    v.position = v.positiondépart;
    v.chiffrecourant = 1;
    v.rangproduit = static_cast<int16>(v.rangproduit + 3);
    v.rangréponse = static_cast<int16>(v.rangproduit + 1);
    chiffremultiplicateur(é);
  } else if (v.nbchiffresmult == 1) {
    finexercice(é);
  } else {
    additionnerproduits(é);
  }
}

// ---- Answers.

void demanderzéro(ÉcranExercice& é) {
  texte(é, ModeSaisie::chiffres);
}

void zérojuste(ÉcranExercice& é) {
  effacerligne(é);
  écrireréponse(é);
  é.v.décalagemult = 3;
  chiffremultiplicande(é);
}

void zérofaux(ÉcranExercice& é) {
  effacerligne(é);
  écrireréponse(é);
  délai2(é, 1.3);
  if (é.horloge.interrompue())
    return;
  afferreur(é, Erreur::comptée);
  conseillerzéro(é);
  demanderzéro(é);
}

void produitjuste(ÉcranExercice& é) {
  é.v.étape = Étape::résultat;
  chiffreproduit(é);
}

// The whole product blinks in the fact box, then is asked again.
void produitfaux(ÉcranExercice& é) {
  é.v.étape = Étape::résultat;
  afferreur(é, Erreur::comptée);
  afftable(é, Fait::texte, " " + é.p.énoncé, 500, 250);
  if (é.horloge.interrompue())
    return;
  é.v.étape = Étape::produitaide;
  texte(é, ModeSaisie::aide);
}

void reprendrecase(ÉcranExercice& é) {
  effacerligne(é);
  é.v.étape = Étape::résultat;
  écrireréponse(é);
}

void redemanderchiffre(ÉcranExercice& é) {
  montreretredemander(é, [](ÉcranExercice& e) {
    e.v.étape = e.p.nombre3 > 0 && e.v.position < 2 ? Étape::chiffregaucheproduit
                                                    : Étape::chiffreproduitpartiel;
    texte(e, ModeSaisie::chiffres);
  });
}

// A wrong digit of the product at level 1 or 2 goes from its cell; the digit is worked again.
void rejouerproduit(ÉcranExercice& é) {
  effflèche(é);
  é.page.Image_réponse[static_cast<std::size_t>(é.v.dernièreréponse)].visible = false;
  rejouerchiffre(é);
}

void chiffrefaux(ÉcranExercice& é) {
  reprendrecase(é);
  fautesuivantniveau(é, redemanderchiffre, rejouerproduit);
}

// The units of the leftmost product stay written; its carry goes in front.
void gauchejuste(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  reprendrecase(é);
  effflèche(é);
  v.attendu = p.nombre3;
  p.nombre3 = 0;
  v.colréponse = static_cast<int16>(v.colréponse - 3);
  v.auxiliaire = static_cast<int16>(v.auxiliaire - 15);
  flèchebas(é);
  v.xretenue = static_cast<int16>(v.auxiliaire - 15);
  v.étape = Étape::chiffreproduitpartiel;
  texte(é, ModeSaisie::chiffres);
}

// 11. A right digit: its carry goes above the next multiplicand digit.
void partieljuste(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  Page& page = é.page;
  reprendrecase(é);
  effflèche(é);
  if (p.nombre3 == 0) {
    finchiffre(é);
    return;
  }
  page.Image_réponse[dernièreretenue].visible = false;
  page.Label3[phrasebas].visible = false;
  v.colplus = 0;
  const std::string retenue = std::to_string(p.nombre3);
  p.retenues[static_cast<std::size_t>(v.position - 2)] = retenue.back();
  p.colaux = static_cast<int16>(v.position - 1);
  v.rangretenue = static_cast<int16>(v.rangécriture - 3);
  v.colréponse = static_cast<int16>(v.colréponse + v.décalagemult - 3);
  if (niveau(é) == 0)
    flèche3(é, v.xretenue);
  v.attendu = p.nombre3;
  v.rangréponse = v.rangretenue;
  v.étape = Étape::retenuemultiplication;
  texte(é, ModeSaisie::chiffres);
}

// Only the latest carry stays above the multiplicand.
void garderretenue(ÉcranExercice& é) {
  reprendrecase(é);
  Page& page = é.page;
  Élément& gardée = page.Image_réponse[é.v.dernièreréponse];
  garderchiffre(page.Image_réponse[dernièreretenue], gardée);
  gardée.visible = false;
}

void retenuejuste(ÉcranExercice& é) {
  garderretenue(é);
  finchiffre(é);
}

void retenuefausse(ÉcranExercice& é) {
  garderretenue(é);
  fautesuivantniveau(
      é,
      [](ÉcranExercice& e) {
        montreretredemander(e, [](ÉcranExercice& f) {
          f.v.étape = Étape::retenuemultiplication;
          texte(f, ModeSaisie::chiffres);
        });
      },
      rejouerchiffre);
}

// 13. A counted error: the same multiplicand digit again, worked apart.
void rejouerchiffre(ÉcranExercice& é) {
  if (niveau(é) == 1)
    encadrermultiplicande(é);
  else if (niveau(é) == 2)
    encadré1(é, cadremultiplicateur);
  reprendreauniveau0(é);
  travaillerchiffre(é);
}

constexpr LigneQuestion questions[] = {
    {Étape::zéroécrit, zérojuste, zérofaux},
    {Étape::produitaide, produitjuste, produitfaux},
    {Étape::chiffregaucheproduit, gauchejuste, chiffrefaux},
    {Étape::chiffreproduitpartiel, partieljuste, chiffrefaux},
    {Étape::retenuemultiplication, retenuejuste, retenuefausse},
};

} // namespace

// 7. Set-up: the operation in columns, then the units digit of the multiplier.
void commencermultiplication(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  p.texte3.clear();
  v.nbchiffresmult = v.chiffrecourant = p.long2;
  v.rangée = static_cast<int16>(13 - 2 * p.long2);
  v.opérande1 = p.texte1;
  v.opérande2 = p.texte2;
  écrirenombre(é, Écriture::largeur5);
  v.positiondépart = v.position;
  v.rangproduit = static_cast<int16>(v.rangréponse - 1);
  v.coldépart = v.colécriture;
  chiffremultiplicateur(é);
}

bool répondremultiplication(ÉcranExercice& é, int32 réponse) {
  return répondreparcours(é, questions, réponse);
}

} // namespace abaquix
