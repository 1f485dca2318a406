#include "exercise/driver.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <iterator>

#include "exercise/acceptance.h"
#include "exercise/answer.h"
#include "exercise/drawing.h"
#include "exercise/generator.h"
#include "exercise/lesson_types.h"
#include "exercise/rewards.h"
#include "exercise/walkthroughs/walkthroughs.h"
#include "files/journal.h"
#include "session/sequencer.h"

namespace abaquix {

namespace {

int16 court(long valeur) {
  return static_cast<int16>(valeur);
}

int32 valeurde(const std::string& chiffres) {
  int32 valeur = 0;
  for (const char c : chiffres)
    if (c >= '0' && c <= '9')
      valeur = valeur * 10 + (c - '0');
  return valeur;
}

int16 nombrechiffres(int32 valeur) {
  return court(chiffres(valeur).size());
}

// The run of successes starts again; below 0 for an exercise worth less than 6, so that its
// two aircraft at a time come later.
void recommencersérie(ÉcranExercice& é) {
  é.s.série = court(std::min(0, é.v.valeur - 6));
}

// ---- Exercise set-up and presentation.

void miseenplace(ÉcranExercice& é, const ProblèmePosé* posé = nullptr);

void demanderrésultat(ÉcranExercice& é, Phase phase) {
  é.v.phase = phase;
  texte(é, ModeSaisie::chiffres);
}

// Types 14 and 18, and after each help of the products: the product on the first line.
void demanderproduit(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  é.p.nbcases = é.p.nbaux;
  v.rangréponse = 11;
  v.colréponse = v.colsauvée2;
  v.pas = 2;
  demanderrésultat(é, Phase::produit);
}

void écriresigne(ÉcranExercice& é, int16 glyphe) {
  é.v.symbole = glyphe;
  écrirechiffre(é);
}

// The typed digits stay on the page, each in the answer picture of the same index.
void garderchiffrestapés(ÉcranExercice& é) {
  Page& page = é.page;
  for (int i = 0; i < std::min<int>(é.p.nbcases, page.Image_text1.size()); ++i)
    garderchiffre(page.Image_réponse[i], page.Image_text1[i]);
}

void décomposition(ÉcranExercice& é);
void additionrépétée(ÉcranExercice& é);

// Type 1: pictures only, with the signs between the two sets.
void présenterimages(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  const Problème& p = é.p;
  é.p.nbcases = nombrechiffres(p.résultat);
  const int32 largeur = (p.nbcases + p.nombre1 + p.nombre2) * é.s.champB + 6;
  const int32 colonne = 20 - largeur / 2;
  v.colonne = court(colonne < 0 ? 1 : colonne);
  v.rangée = 12;
  affdessin(é, court(p.nombre1), 12);
  écriresigne(é, v.codeopération);
  v.colonne = court(v.colonne + 3);
  affdessin(é, court(p.nombre2), 12);
  écriresigne(é, glypheégal);
  v.colréponse = court(v.colonne + 3);
  v.rangréponse = v.rangée;
  demanderrésultat(é, Phase::dénombrement);
}

// Types 2 to 4: the sum written, with both sets, the second or no pictures.
void présentersomme(ÉcranExercice& é) {
  écrirenombre(é, Écriture::rangée12);
  if (é.s.typeleçon == 2)
    affdessin2(é, Ensembles::premier);
  else if (é.s.typeleçon == 3)
    affdessin2(é, Ensembles::second);
  demanderrésultat(é, Phase::dénombrement);
}

// The sentence of type 5, with an object picture standing in the blanks after the number.
void phrasepartage(ÉcranExercice& é) {
  Page& page = é.page;
  VariablesÉcran& v = é.v;
  const Problème& p = é.p;
  Élément& phrase = page.Label3[phrasehaut];
  phrase.tailleauto = false;
  phrase.alignement = Alignement::gauche;
  phrase.placer(20, 80, 540, 80);
  phrase.police = 18;
  phrase.couleurtexte = rgb(0, 0, 0);
  phrase.texte = "Tu as " + std::to_string(p.nombre1) + "       que tu rassembles en groupes de " +
                 std::to_string(p.nombre2) + "." + é.s.saut + "Combien auras-tu de groupes\xA0?";
  phrase.visible = true;
  // The next free picture: element 35 may already hold one of the objects.
  if (v.nbimages >= static_cast<int>(page.Image_problème.size()))
    return;
  Élément& objet = page.Image_problème[v.nbimages++];
  const double x = phrase.x + é.mesure.largeur(phrase.texte.substr(0, 9), phrase.police);
  objet.image = é.s.champA + v.thème + 5;
  objet.placer(p.nombre1 < 10 ? x - 5 : x, 80);
  objet.visible = true;
}

// Types 5 to 7: a division shown as objects gathered in groups of the divisor.
void présenterpartage(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  const int16 type = é.s.typeleçon;
  v.largeurcase = largeurcaseligne;
  int16 l = court(14 - type / 6);
  const Disposition disposition =
      dispositiongroupes(p.nombre1, p.nombre2, é.s.champB).value_or(Disposition{});
  v.attendu = disposition.largeur;
  if (disposition.rangées > 3)
    l = 7;
  v.rangée = court(std::max(5, l - disposition.rangées));
  écrirenombre(é, Écriture::largeur5);
  if (type == 5 || type == 6) {
    v.rangée = court(v.rangée + 4);
    p.nbaux = v.rangée;
    v.colonne = 1;
    affdessin(é, court(p.nombre1), court(v.attendu));
  }
  if (type == 5) {
    phrasepartage(é);
    encadré3(é);
  }
  demanderrésultat(é, Phase::partage);
}

void secondensemble(ÉcranExercice& é) {
  é.v.deuxièmedessin = vrai;
  affdessin2(é, Ensembles::second);
  é.v.deuxièmedessin = faux;
}

// Types 8 to 11: a difference, the pictures taken away drawn apart.
void présenterretrait(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  const int16 type = é.s.typeleçon;
  v.rangée = é.p.nombre1 > 14 ? 9 : 11;
  écrirenombre(é, Écriture::largeur5);
  if (type <= 10)
    affdessin2(é, Ensembles::premier);
  if (type <= 9)
    secondensemble(é);
  if (type == 8) {
    délai2(é, 1.7);
    bougenombre(é);
  }
  demanderrésultat(é, Phase::retrait);
}

// Types 12 and 13: a sum of three terms.
void présentertroistermes(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  const Problème& p = é.p;
  v.rangée = 13;
  v.colonne = é.s.maximum1 > 9 ? 5 : 9;
  v.coldépart = v.colonne;
  écrirenombre(é, Écriture::termes);
  v.xcadre = court(é.page.Image_problème[0].x - 8);
  v.débutligne = v.ligneécrite.substr(0, p.long1 + p.long2 + 3);
  v.copieligne = v.ligneécrite;
  if (é.s.typeleçon == 12)
    décomposition(é);
  else
    demanderrésultat(é, Phase::troistermes);
}

// Types 14, 17 and 18: a product, with "fois", groups of pictures or the repeated addition.
void présenterproduit(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  const int16 type = é.s.typeleçon;
  v.rangée = 11;
  écrirenombre(é, Écriture::disposée);
  v.colsauvée2 = v.colréponse;
  p.nbaux = p.nbcases;
  if (type == 14 || type == 17) {
    Élément& fois = é.page.Label3[phrasehaut];
    écrireétiquette(é, fois, "fois", 18);
    fois.couleurtexte = rgb(0, 0, 0);
    fois.placer(v.colsigne * v.largeurcase - 8, v.rangée * hauteurcase + 26);
    fois.visible = true;
  }
  if (type == 14) {
    v.colonne = p.colaux;
    v.rangée = 18;
    for (int32 groupe = 1; groupe <= p.nombre1; ++groupe) {
      affdessin(é, court(p.nombre2), 12);
      if (groupe == p.nombre1)
        break;
      v.colonne = court(v.colonne + 1);
      écriresigne(é, glypheplus);
      v.colonne = court(v.colonne + 3);
    }
  }
  if (type == 17)
    additionrépétée(é);
  else
    demanderproduit(é);
}

// Types 15 and 16: a table fact with one operand blank; the boxes go in the blank.
void présenterfait(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  v.ligne = p.lignefait;
  v.rangée = 12;
  v.colonne = 12;
  v.sanségal = vrai;
  écrirenombre(é, Écriture::telle);
  if (p.termemanquant == 1) {
    v.colonne = court(v.colsigne + 4 - 2 * p.long1 - 6);
    p.nbcases = p.long1;
  } else {
    v.colonne = court(v.colsigne + 4);
    p.nbcases = p.long2;
  }
  v.colréponse = v.colécriture = v.coldépart = v.colonne;
  demanderrésultat(é, Phase::faitmanquant);
}

// Each table of the driver is a list of rows: what a row is for, then the function that
// runs it. `branche` finds the row of a key.
template <class Ligne, std::size_t n, class Clé>
const Ligne* branche(const Ligne (&table)[n], const Clé& clé) {
  const auto trouvée = std::ranges::find_if(table, [&](const Ligne& l) { return l.pour(clé); });
  return trouvée == std::end(table) ? nullptr : trouvée;
}

// How a problem is presented, by lesson type.
struct Présentation {
  TypesLeçon types;
  void (*présenter)(ÉcranExercice&);
  constexpr bool pour(int16 type) const { return types.contient(type); }
};
constexpr Présentation présentations[] = {
    {{1, 1}, présenterimages},                         // pictures only
    {{2, 4}, présentersomme},                          // a sum with pictures to count
    {{5, 7}, présenterpartage},                        // objects gathered in groups
    {{8, 11}, présenterretrait},                       // pictures taken away
    {{12, 13}, présentertroistermes},                  // a sum of three terms
    {{14, 14}, présenterproduit},                      // a product with groups of pictures
    {{15, 16}, présenterfait},                         // a table fact with a blank
    {{17, 18}, présenterproduit},                      // a product and its repeated addition
    {additionsécrites, commenceraddition},             // written additions
    {soustractionsécrites, commencersoustraction},     // written subtractions
    {multiplicationsécrites, commencermultiplication}, // written multiplications
    {divisionsécrites, commencerdivision},             // the long division, step by step
};

void présenter(ÉcranExercice& é) {
  const Présentation* ligne = branche(présentations, é.s.typeleçon);
  // The lessons file holds no other type on this screen; pictures are the safe default.
  (ligne ? ligne->présenter : présenterimages)(é);
}

// No problem can be drawn from the part's fields: no mark, and the list moves on as the
// sequencer passes over a missing lesson. The sequencer runs once the driver has returned, so
// that a screen still in its Load never opens the next one from inside itself.
void passerleçon(ÉcranExercice& é) {
  avancerliste(é.s);
  é.page.passage.actif = true;
}

// A new problem, drawn unless one is posed, presented by the lesson type.
void nouveauproblèmeprésenté(ÉcranExercice& é, const ProblèmePosé* posé) {
  VariablesÉcran& v = é.v;
  v.positiondépart = v.nbdessins = 0;
  v.deuxièmedessin = v.attentelettre = v.sanségal = faux;
  v.décalagemult = v.additionfinale = v.nbimages = 0;
  if (posé != nullptr) {
    poserproblème(é.p, *posé);
  } else if (nouveauproblème(é.s, é.p) == Issue::impossible) {
    passerleçon(é);
    return;
  }
  présenter(é);
}

// The next exercise, from the lesson part it takes.
void miseenplace(ÉcranExercice& é, const ProblèmePosé* posé) {
  Session& s = é.s;
  VariablesÉcran& v = é.v;
  effacepage(é);
  if (s.fiches[0].typeleçon == 0) // a composite lesson takes its parts in turn
    s.partie = court(s.partie % 4 + 1);
  s.copierpartie();
  v.valeur = std::max<int16>(1, s.fiches[s.partie].valeur);
  é.p.opération = s.fiches[s.partie].opération;

  v.erreurs = v.erreurquotient = v.nbréponses = v.nbaides = v.nboblique = 0;
  v.étape = Étape::résultat;
  v.décalagecases = 0;
  v.chiffresaide = faux;
  v.largeurcase = opérationécrite(s.typeleçon) ? largeurcasecolonnes : largeurcaseligne;

  é.page.Image_nuage.placer(0, -8);
  é.page.Image_nuage.visible = true;
  if (s.pointsobtenus == 0)
    recommencersérie(é);
  afferreur(é, Erreur::aucune);
  v.codeopération = glypheopération(é.p.opération);
  v.pas = opérationécrite(s.typeleçon) ? 3 : 2;
  nouveauproblèmeprésenté(é, posé);
}

// The lesson starts with no problem of its own remembered.
void débutleçon(ÉcranExercice& é, const ProblèmePosé* posé = nullptr) {
  if (é.s.partie < 1) {
    é.p.oublierproblèmes();
    é.v.chiffrecourant = 4;
    é.v.colplus = 20;
  }
  miseenplace(é, posé);
}

// ---- Intermediate questions of the mental types.

// The first two terms framed and written again below, their sum asked.
void décomposition(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  v.ycadre = court(é.page.Image_problème[0].y - 8);
  const int16 largeur = court((p.long1 + p.long2 + 3) * 2);
  v.largeurcadre = court(largeur * v.largeurcase + 12);
  v.hauteurcadre = 48;
  encadré2(é, 0);
  v.rangée = 18;
  v.colonne = court(v.coldépart + largeur + 2);
  écriresigne(é, glypheégal);
  v.colréponse = court(v.colonne + 4);
  v.attendu = p.nombre1 + p.nombre2;
  v.nbcasessauvé = p.nbcases;
  p.nbcases = nombrechiffres(v.attendu);
  v.sommesauvée = court(v.attendu);
  v.rangréponse = 18;
  v.colsauvée = v.colréponse;
  v.étape = Étape::sommedeuxtermes;
  texte(é, ModeSaisie::chiffres);
}

// Types 17 and 18: the product written as a repeated addition.
void additionrépétée(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  const Problème& p = é.p;
  std::string somme;
  for (int32 terme = 1; terme <= p.nombre1; ++terme) {
    somme += p.texte2 + " ";
    if (terme < p.nombre1)
      somme += "+ ";
  }
  somme += "=";
  Élément& ligne = é.page.Label3[phrasebas];
  écrireétiquette(é, ligne, somme, 18);
  ligne.couleurtexte = rgb(0, 0, 0);
  ligne.placer(290 - ligne.largeur / 2, 18 * hauteurcase);
  ligne.visible = true;
  v.attendu = p.résultat;
  v.colréponse = court(std::nearbyint(ligne.droite() / v.largeurcase + 1));
  v.rangréponse = 18;
  v.étape = Étape::additionrépétée;
  texte(é, ModeSaisie::additionrépétée);
}

// Étape::faitinverse: the inverse fact of a missing term.
void étapefaitinverse(ÉcranExercice& é, int32 réponse) {
  VariablesÉcran& v = é.v;
  v.nbaides = 0;
  if (réponse == v.attendu) {
    réponseaide(é);
    v.étape = Étape::résultat;
    v.rangréponse = 12;
    v.colréponse = v.coldépart;
    demanderrésultat(é, Phase::faitmanquant);
    return;
  }
  afferreur(é, Erreur::comptée);
  v.textefait = é.p.énoncé;
  afftable(é, Fait::énoncé);
  v.rangréponse = 16;
  v.colréponse = v.colsauvée;
  texte(é, ModeSaisie::chiffres);
}

// Étape::sommedeuxtermes: the sum of the first two terms.
void étapesommepartielle(ÉcranExercice& é, int32 réponse) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  Page& page = é.page;
  if (réponse != v.attendu) {
    v.rangréponse = 18;
    v.colréponse = v.colsauvée;
    v.codeopération = glypheplus;
    afftable(é, Fait::erreur);
    texte(é, ModeSaisie::chiffres);
    return;
  }
  v.étape = Étape::résultat;
  // The copy of the two terms goes; the sum slides to where its second term stood.
  const int copie = v.nbimages - (p.long1 + p.long2 + 2);
  for (int i = std::max(0, copie); i < v.nbimages; ++i)
    page.Image_problème[i].visible = false;
  const double cible = page.Image_problème[std::max(0, copie + p.long1 + 1)].x;
  const int tapés = std::min<int>(p.nbcases, page.Image_text1.size());
  while (page.Image_text1[0].x > cible) {
    const double pas = std::min(8.0, page.Image_text1[0].x - cible);
    for (int i = 0; i < tapés; ++i)
      page.Image_text1[i].x -= pas;
    délai2(é, 0.1);
  }
  const std::size_t signe = v.copieligne.find_last_of("+-x/");
  v.ligne = chiffres(v.sommesauvée) + " " +
            (signe == std::string::npos ? std::string() : v.copieligne.substr(signe, 10));
  const double xsigne = page.Image_problème[p.long1 + p.long2 + 1].x;
  v.colonne = court(static_cast<int>(xsigne) / largeurcaseligne - 2 * p.nbcases - 2);
  for (int i = 0; i < tapés; ++i)
    page.Image_text1[i].visible = false;
  v.sanségal = faux;
  écrirenombre(é, Écriture::telle);
  v.coldépart = v.colréponse;
  p.nbcases = v.nbcasessauvé;
  v.attendu = p.résultat;
  v.étape = Étape::troisièmeterme;
  texte(é, ModeSaisie::chiffres);
}

// Étape::troisièmeterme: the partial sum combined with the third term.
void étapetroisièmeterme(ÉcranExercice& é, int32 réponse) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  if (réponse == v.attendu) {
    v.étape = Étape::résultat;
    garderchiffrestapés(é);
    v.rangréponse = court(v.rangréponse - 5);
    demanderrésultat(é, Phase::troistermes);
    return;
  }
  p.nombre2 = p.nombre3;
  p.nombre1 = v.sommesauvée;
  v.codeopération = p.signe3;
  afftable(é, Fait::erreur);
  p.nbcases = v.nbcasessauvé;
  v.colréponse = v.coldépart;
  v.attendu = p.résultat;
  v.étape = Étape::troisièmeterme;
  texte(é, ModeSaisie::chiffres);
}

// Étape::additionrépétée: the repeated addition.
void étapeadditionrépétée(ÉcranExercice& é, int32 réponse) {
  VariablesÉcran& v = é.v;
  if (réponse == v.attendu) {
    v.étape = Étape::résultat;
    demanderproduit(é);
    return;
  }
  message2(é);
  afferreur(é, Erreur::comptée);
  v.étape = Étape::additionrépétée;
  texte(é, ModeSaisie::additionrépétée);
}

// The intermediate questions, by the `étape` they wait for; each function checks the typed
// value, then takes the pupil on when it is right and helps when it is wrong.
struct Question {
  Étape étape;
  void (*vérifier)(ÉcranExercice&, int32 réponse);
  constexpr bool pour(Étape é) const { return é == étape; }
};
constexpr Question questions[] = {
    {Étape::faitinverse, étapefaitinverse},         // the inverse fact of the blank
    {Étape::sommedeuxtermes, étapesommepartielle},  // the sum of the first two terms
    {Étape::troisièmeterme, étapetroisièmeterme},   // that sum with the third term
    {Étape::additionrépétée, étapeadditionrépétée}, // the repeated addition
};

// ---- Help after a wrong result, one function per phase.

void compterrestes(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  const int32 reste = é.p.résultat;
  v.nbdessins = court(reste);
  if (reste == 0)
    v.positiondessin[0] = v.positiondessin[1];
  compter2(é, reste == 0 ? 0 : 1);
}

void redessinerretrait(ÉcranExercice& é) {
  é.v.nbimages = é.v.nbdessins = 0;
  écrirenombre(é, Écriture::largeur5);
  affdessin2(é, Ensembles::premier);
  secondensemble(é);
}

void comptergroupes(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  const Problème& p = é.p;
  int16 étiquette = 0;
  int16 groupe = 1;
  for (int32 premier = 1; premier <= p.nombre1 && p.nombre2 > 0; premier += p.nombre2, ++groupe) {
    positionnomb(é, court(premier));
    v.px = court(v.px + é.s.champB * ((v.largeurcase / 2) * (p.nombre2 - 1) + 1));
    compter(é, groupe, étiquette);
  }
}

// Types 1 to 4: the pictures counted, or drawn first.
void aideaddition(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  const int16 type = é.s.typeleçon;
  if (v.erreurs == 1 || type <= 2) {
    if (type <= 2) {
      compter2(é, 1);
    } else {
      v.nbimages = v.nbdessins = 0;
      écrirenombre(é, Écriture::rangée12);
      affdessin2(é, type == 3 ? Ensembles::premier : Ensembles::second);
    }
  } else if (type == 4) { // counting on from the first term
    const int32 n = std::clamp<int32>(é.p.nombre1, 0, maxdessins - 2);
    v.positiondessin[n] = court(v.positiondessin[n + 1] - 8);
    compter2(é, court(n));
  } else {
    compter2(é, 1);
  }
  demanderrésultat(é, Phase::dénombrement);
}

// Types 5 to 7: the groups framed, drawn or counted.
void aidepartage(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  const int16 type = é.s.typeleçon;
  if (v.erreurs == 1 || type == 5) {
    if (type == 6) {
      encadré3(é);
    } else if (type == 7) {
      v.rangée = court(v.rangée + 4);
      é.p.nbaux = v.rangée;
      v.colonne = 1;
      affdessin(é, court(é.p.nombre1), court(v.attendu));
    } else {
      comptergroupes(é);
    }
  } else {
    if (type == 7)
      encadré3(é);
    comptergroupes(é);
  }
  demanderrésultat(é, Phase::partage);
}

// Types 8 to 11: the pictures taken away, then what remains counted.
void aideretrait(ÉcranExercice& é) {
  const int16 type = é.s.typeleçon;
  const int16 erreurs = é.v.erreurs;
  if (erreurs == 1 || type == 8) {
    if (type == 8) {
      compterrestes(é);
    } else {
      redessinerretrait(é);
      if (type == 9)
        bougenombre(é);
    }
  } else if (erreurs == 2 && type >= 10) {
    bougenombre(é);
  } else {
    compterrestes(é);
  }
  demanderrésultat(é, Phase::retrait);
}

// Types 12 and 13: the decomposition, or the answer shown.
void aidetroistermes(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  const int16 type = é.s.typeleçon;
  if (type == 13 && v.erreurs == 1) {
    garderchiffrestapés(é);
    décomposition(é);
    return;
  }
  if (v.erreurs > type - 12)
    message2(é);
  demanderrésultat(é, Phase::troistermes);
}

// Types 15 and 16: the inverse fact asked below.
void aidefait(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  rectangles(é);
  v.textefait = p.énoncé;
  v.colonne = 12;
  v.rangée = 16;
  espace2(é);
  const std::size_t cases = std::min<std::size_t>(p.nbcases, p.énoncé.size());
  p.résultat = valeurde(p.énoncé.substr(p.énoncé.size() - cases));
  v.ligne = p.énoncé.substr(0, p.long1 + 4);
  v.sanségal = faux;
  écrirenombre(é, Écriture::telle);
  v.attendu = p.résultat;
  v.étape = Étape::faitinverse;
  v.colsauvée = v.colréponse;
  texte(é, ModeSaisie::chiffres);
}

// Types 14, 17 and 18: the pictures counted, the addition written out or the answer shown.
void aideproduit(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  const int16 type = é.s.typeleçon;
  é.page.Label5.texte.clear();
  if (type == 18 && v.erreurs == 1) {
    additionrépétée(é);
    return;
  }
  if (type == 14)
    compter2(é, 1);
  else
    message2(é);
  demanderproduit(é);
}

// The help after a wrong result of the mental types, by phase.
struct Aide {
  Phase phase;
  void (*aider)(ÉcranExercice&);
  constexpr bool pour(Phase p) const { return p == phase; }
};
constexpr Aide aides[] = {
    {Phase::dénombrement, aideaddition},   // count the pictures, or draw them first
    {Phase::partage, aidepartage},         // frame, draw or count the groups
    {Phase::retrait, aideretrait},         // take the pictures away, count what remains
    {Phase::troistermes, aidetroistermes}, // decompose, or show the answer
    {Phase::faitmanquant, aidefait},       // ask the inverse fact
    {Phase::produit, aideproduit},         // count, add up or show the answer
};

void aidesurerreur(ÉcranExercice& é) {
  afferreur(é, Erreur::comptée);
  if (const Aide* ligne = branche(aides, é.v.phase))
    ligne->aider(é);
  else
    débutleçon(é);
}

// ---- End of an exercise.

void suiteaprèsrécompense(ÉcranExercice& é);

void enregistrerfin(ÉcranExercice& é) {
  Session& s = é.s;
  VariablesÉcran& v = é.v;
  s.finenregistrement = vrai;
  v.saisie.clear();
  ++s.leçonsfaites;
  if (s.pointspossibles > 0) {
    const int note = arrondipair(static_cast<long>(s.pointsobtenus) * 100, s.pointspossibles);
    s.sommenotes = court(s.sommenotes + note);
    if (s.leçon >= 1 && s.leçon <= tailleprogrès)
      s.progrès[s.leçon - 1] = static_cast<char>(48 + note);
    v.saisie = "Fin de la le\xE7on " + std::to_string(s.leçon) + s.saut + s.saut + "Tu as obtenu " +
               std::to_string(note) + " sur 100.";
    consignerleçon(s, note);
  }
  avancerliste(s);
  é.page.Label2.texte = v.saisie;
  s.finenregistrement = faux;
}

// Without error one or two aircraft come; otherwise the run is broken.
void récompenser(ÉcranExercice& é) {
  Session& s = é.s;
  VariablesÉcran& v = é.v;
  if (v.erreurs != 0) {
    recommencersérie(é);
    suiteaprèsrécompense(é);
    return;
  }
  ++s.série;
  faireveniravion(é, s.avancement, s.série);
  const int16 avant = s.avancement;
  s.avancement = court(s.avancement + (s.série >= 3 ? 2 : 1));
  if (avant < 4 && s.avancement > 4) // a group of four is never overrun
    s.avancement = 4;
  if (s.avancement > 7)
    enregistrerfin(é);
}

} // namespace

void finexercice(ÉcranExercice& é) {
  Session& s = é.s;
  VariablesÉcran& v = é.v;
  s.pointspossibles = court(s.pointspossibles + v.valeur);
  s.pointsobtenus = court(s.pointsobtenus + std::max(0, v.valeur - v.erreurs));
  délai2(é, 0.6);
  if (é.horloge.interrompue()) // the session may be another pupil's by now
    return;
  effacepage(é);
  if (v.erreurs > v.valeur && s.avancement % 4 != 0) { // the cloud has gone: one aircraft leaves
    --s.avancement;
    fairepartiravion(é);
    return;
  }
  récompenser(é);
}

namespace {

// The next exercise, or the end of the lesson once the eighth aircraft has landed.
void suiteaprèsrécompense(ÉcranExercice& é) {
  if (é.v.additionfinale == 8)
    é.p.opération = 3;
  if (avionsenplace(é) < 8) {
    miseenplace(é);
    return;
  }
  é.page.Label2.visible = true;
  é.page.Command1.visible = true;
}

// ---- Answers.

// An answer to a question nobody owns is a programming error; a pupil is never left without a
// box: the result of the exercise is asked again.
void questionsansmaître(ÉcranExercice& é) {
  assert(!"an answer came for an étape no question owns");
  é.v.étape = Étape::résultat;
  texte(é, é.v.modesaisie);
}

// The answer to an intermediate question: the number typed, -2 for empty boxes, or the yes/no
// button's index.
int32 valeurintermédiaire(const RéponseÉlève& réponse) {
  if (réponse.bouton)
    return *réponse.bouton;
  return réponse.chiffres.empty() ? -2 : court(valeurde(réponse.chiffres));
}

// What the pupil handed in goes to the question awaited: the exercise's result (empty boxes
// read 0), one of the driver's intermediate questions, or a walkthrough's.
void répondre(ÉcranExercice& é, const RéponseÉlève& réponse) {
  const Étape étape = é.v.étape;
  if (étape != Étape::résultat) {
    const int32 valeur = valeurintermédiaire(réponse);
    if (const Question* ligne = branche(questions, étape))
      ligne->vérifier(é, valeur);
    else if (!répondreopérationécrite(é, valeur))
      questionsansmaître(é);
    return;
  }
  if (valeurde(réponse.chiffres) == é.p.résultat) {
    finexercice(é);
    return;
  }
  recommencersérie(é);
  aidesurerreur(é);
}

void répondresi(ÉcranExercice& é, const std::optional<RéponseÉlève>& réponse) {
  if (réponse)
    répondre(é, *réponse);
}

// The counters a lesson resumes with come from the student file, or from a lesson the tables
// share passed over: the aircraft earned are at most 7, and counters no lesson of this screen can
// hold (a tables game's bricks, points above the possible ones) are not this lesson's, which then
// starts afresh. So a mark is always 0 to 100.
void bornercompteurs(Session& s) {
  const bool étrangers = s.avancement < 0 || s.avancement > 8 || s.pointspossibles < 0 ||
                         s.pointsobtenus < 0 || s.pointsobtenus > s.pointspossibles;
  if (étrangers)
    s.remettrecompteurs();
  s.avancement = std::min<int16>(s.avancement, 7);
}

// The screen's Load, the lesson's counters kept within what this screen can hold.
void chargeretcommencer(ÉcranExercice& é, const ProblèmePosé* posé) {
  bornercompteurs(é.s);
  charger(é);
  débutleçon(é, posé);
}

// An aircraft has left after an exercise with errors: the run of successes is broken.
void avionparti(ÉcranExercice& é) {
  recommencersérie(é);
  suiteaprèsrécompense(é);
}

// A reward animation has ended: the next exercise takes the next picture theme.
void récompensefinie(ÉcranExercice& é) {
  é.v.thème = court(é.v.thème % 4 + 1);
  suiteaprèsrécompense(é);
}

} // namespace

void Form_Load(ÉcranExercice& é) {
  chargeretcommencer(é, nullptr);
}

void Form_Load(ÉcranExercice& é, const ProblèmePosé& posé) {
  chargeretcommencer(é, &posé);
}

void Text1_KeyPress(ÉcranExercice& é, int index, char touche) {
  répondresi(é, toucheboîte(é, index, touche));
}

void Command2_Click(ÉcranExercice& é, int index) {
  répondresi(é, boutonpressé(é, index));
}

void Command2_KeyPress(ÉcranExercice& é, int, char touche) {
  répondresi(é, toucheboutons(é, touche));
}

void Timer1_Timer(ÉcranExercice& é) {
  if (avancerarrivée(é))
    récompensefinie(é);
}

void Timer2_Timer(ÉcranExercice& é) {
  if (avancerdescente(é))
    récompensefinie(é);
}

void Timer3_Timer(ÉcranExercice& é) {
  if (avancerdépart(é))
    avionparti(é);
}

void Form_Click(ÉcranExercice& é) {
  fermerbilan(é.s);
}

void Command1_Click(ÉcranExercice& é) {
  é.s.écrans->fermer(Écran::exercice);
  affichertotal(é.s);
  leçonsuivante(é.s);
}

void passage_Timer(ÉcranExercice& é) {
  é.page.passage.actif = false;
  Command1_Click(é);
}

} // namespace abaquix
