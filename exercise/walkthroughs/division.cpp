#include "exercise/walkthroughs/division.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "exercise/answer.h"
#include "exercise/drawing.h"
#include "exercise/generator.h"
#include "exercise/lesson_types.h"
#include "exercise/walkthroughs/walkthroughs.h"

namespace abaquix {

namespace {

constexpr int colonneschiffre = 3; // a digit of the dividend takes three grid columns
constexpr int largeurchiffre = 39;
constexpr int premièrebarre = 2, dernièrebarre = 8; // the product bars; 9 and 10 are the division's
constexpr int rangdéfilement = 21;                  // the working scrolls when it reaches this row
constexpr int défilement = 78;                      // six rows
constexpr Couleur rouge = rgb(255, 0, 0);

// Labels of the help area.
enum ÉtiquetteDivision {
  soustractionrésolue = 29,
  question = 30,
  vérifions = 31,
  lignevérification = 32,
  produitvérification = 33,
  bonchoix = 34, // also the explanation after a wrong Oui, and "RESTE"
  divisionàcôté = 35,
};

int16 court(long valeur) {
  return static_cast<int16>(valeur);
}

// ---- The two layouts. The steps are the same; only these places differ.

struct Rectangle {
  double x, y, largeur, hauteur;
};

// Where the quotient digit now asked is written: its box's grid column and the box's shift past
// it, in design pixels.
struct PlaceQuotient {
  int16 colonne, décalage;
  double x() const { return colonne * largeurcasecolonnes + décalage; }
};

struct Disposition {
  int16 rangée;                          // the dividend's and the divisor's row
  int16 (*coldividende)(int16 chiffres); // grid column of the dividend's first digit
  int16 (*coldiviseur)(int16 chiffres);
  Rectangle barreverticale;
  Rectangle (*barrehorizontale)(int16 chiffresdividende);
  int16 colquotient;                                      // where `colplus` starts
  PlaceQuotient (*placequotient)(const ÉcranExercice& é); // of the digit now asked
  int16 rangquotient;
  int16 ycadre;             // top of the frame round the dividend's digits
  bool défilementàlabaisse; // the working scrolls when a digit brought down reaches the row,
                            // rather than when a product does
  void (*flèchequotient)(ÉcranExercice& é);
  double (*xreste)(const ÉcranExercice& é); // x of "RESTE"
  double yreste;
  double xcopie; // first remainder copy box, right of "RESTE"'s x
  double ycopie;
};

// Line `i` of the arrows from (x1, y1) to (x2, y2), in front.
void trait(ÉcranExercice& é, int i, double x1, double y1, double x2, double y2) {
  Élément& ligne = é.page.Line1[i];
  ligne.x = x1;
  ligne.y = y1;
  ligne.x2 = x2;
  ligne.y2 = y2;
  ligne.visible = true;
  é.page.devant(ligne);
}

// An arrow from (a, b) down to d, across to c and up to its head at (c, e).
void flèche1(ÉcranExercice& é, double a, double b, double c, double d, double e) {
  effflèche(é);
  trait(é, 0, a, b, a, d);
  trait(é, 1, a, d, c, d);
  trait(é, 2, c, d, c, e);
  trait(é, 3, c, e + 2, c - 5, e + 12);
  trait(é, 4, c, e + 2, c + 5, e + 12);
}

const Disposition& disposition(const ÉcranExercice& é);
int16 colonnechiffre(const ÉcranExercice& é, int position);

// Divisor on the right: under the divisor, `colplus` counting two columns a digit, the digits 40
// pixels apart.
PlaceQuotient sousdiviseur(const ÉcranExercice& é) {
  return {é.v.colplus, court(7 * (é.v.colplus - disposition(é).colquotient))};
}

// Divisor on the left: over the dividend, each digit above the last digit of its partial
// dividend, which is the digit brought down last.
PlaceQuotient audessus(const ÉcranExercice& é) {
  return {colonnechiffre(é, é.v.chiffrecourant - 1), 0};
}

double xquotient(const ÉcranExercice& é);

// Divisor on the right: down from the check box, across and up to the quotient place.
void flèchequotientàdroite(ÉcranExercice& é) {
  flèche1(é, é.v.xcadre, 212, xquotient(é) + 15, 312, 164);
}

// Divisor on the left: the quotient is above the dividend; the arrow goes up and left to it.
void flèchequotientàgauche(ÉcranExercice& é) {
  for (Élément& étiquette : é.page.Label3)
    if (étiquette.y < 170)
      étiquette.visible = false;
  effflèche(é);
  const double x = é.v.xcadre;
  const double c = xquotient(é) + 35;
  trait(é, 0, x, 186, x, 94);
  trait(é, 1, x, 94, c, 94);
  trait(é, 2, c + 2, 94, c + 18, 88);
  trait(é, 3, c + 2, 94, c + 18, 99);
}

// The divisor right of the dividend, the quotient under it.
constexpr Disposition division1{
    .rangée = 6,
    .coldividende = [](int16 chiffres) { return court(17 - colonneschiffre * chiffres); },
    .coldiviseur = [](int16) { return int16{18}; },
    .barreverticale = {224, 76, 4, 36},
    .barrehorizontale =
        [](int16) {
          return Rectangle{224, 112, 76, 4};
        },
    .colquotient = 18,
    .placequotient = sousdiviseur,
    .rangquotient = 10,
    .ycadre = 75,
    .défilementàlabaisse = false,
    .flèchequotient = flèchequotientàdroite,
    .xreste = [](const ÉcranExercice&) { return 235.0; },
    .yreste = 170,
    .xcopie = 100,
    .ycopie = 172,
};

// The divisor left of the dividend, a bar over the dividend, the quotient above it.
constexpr Disposition division2{
    .rangée = 9,
    .coldividende = [](int16) { return int16{10}; },
    .coldiviseur = [](int16 chiffres) { return court(9 - colonneschiffre * chiffres); },
    .barreverticale = {118, 112, 4, 36},
    .barrehorizontale =
        [](int16 chiffres) {
          return Rectangle{118, 112, std::max(86.0, largeurchiffre * chiffres + 8.0), 4};
        },
    .colquotient = 10,
    .placequotient = audessus,
    .rangquotient = 6,
    .ycadre = 114,
    .défilementàlabaisse = true,
    .flèchequotient = flèchequotientàgauche,
    // Just right of the last quotient digit's box, over the dividend's last digit.
    .xreste =
        [](const ÉcranExercice& é) {
          const auto dernier = static_cast<int>(é.v.dividende.size());
          return colonnechiffre(é, dernier) * largeurcasecolonnes + 34.0;
        },
    .yreste = 82,
    .xcopie = 100,
    .ycopie = 84,
};

const Disposition& disposition(const ÉcranExercice& é) {
  return é.s.techniquedivision ? division2 : division1;
}

double xquotient(const ÉcranExercice& é) {
  return disposition(é).placequotient(é).x();
}

// ---- Small helpers.

bool premierchiffre(const ÉcranExercice& é) {
  return é.v.colplus == disposition(é).colquotient;
}

void niveaudelaleçon(ÉcranExercice& é) {
  é.v.phase = static_cast<Phase>(niveaudutype(é.s.typeleçon));
}

// Grid column of the dividend's digit at `position` (from 1).
int16 colonnechiffre(const ÉcranExercice& é, int position) {
  return court(é.v.coldébut + colonneschiffre * (position - 1));
}

// Grid column of the current partial dividend's first significant digit: it ends with the
// digit last brought down.
int16 colonnepartiel(const ÉcranExercice& é) {
  return colonnechiffre(é, é.v.chiffrecourant - é.p.long1);
}

// Grid column of the current partial dividend's first digit as written: the remainder before
// the digit brought down, a 0 included.
int16 colonneécrite(const ÉcranExercice& é) {
  if (premierchiffre(é))
    return colonnepartiel(é);
  return colonnechiffre(é, é.v.chiffrecourant - 1 - é.v.longreste);
}

int chiffre(char c) {
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

// The answer blinks; false when the screen closed meanwhile.
bool flasher(ÉcranExercice& é) {
  message2(é);
  return !é.horloge.interrompue();
}

void boîtes(ÉcranExercice& é, Étape étape, ModeSaisie mode) {
  é.v.étape = étape;
  é.p.nbcases = 1;
  texte(é, mode);
}

// A wrong digit under guidance: the right one blinks, then the same box is asked again.
void redemanderaprèsflash(ÉcranExercice& é, Étape étape) {
  if (flasher(é))
    boîtes(é, étape, ModeSaisie::chiffres);
}

Élément& étiquette(ÉcranExercice& é, int index, const std::string& texte, double points) {
  Élément& l = é.page.Label3[index];
  écrireétiquette(é, l, texte, points);
  l.couleurtexte = rgb(0, 0, 0);
  l.fond = transparent;
  l.visible = true;
  é.page.devant(l);
  return l;
}

void cacherétiquettes(ÉcranExercice& é, int dernière, int gardée) {
  for (int i = 0; i <= dernière; ++i)
    if (i != gardée)
      é.page.Label3[i].visible = false;
}

void montrerbarre(Élément& barre, const Rectangle& place) {
  barre.placer(place.x, place.y, place.largeur, place.hauteur);
  barre.visible = true;
}

// `texte1` = the partial dividend from `début` in the dividend, its leading zeros dropped;
// `attendu` = its quotient digit.
void zéro2(ÉcranExercice& é, int début, int longueur) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  const auto d = static_cast<std::size_t>(std::max(0, début - 1));
  p.texte1 = d < v.dividende.size() ? v.dividende.substr(d, static_cast<std::size_t>(longueur))
                                    : std::string();
  while (p.texte1.size() > 1 && p.texte1[0] == '0')
    p.texte1.erase(0, 1);
  ++v.chiffrecourant;
  p.nombre1 = 0;
  for (const char c : p.texte1)
    p.nombre1 = p.nombre1 * 10 + chiffre(c);
  v.attendu = v.sommesauvée > 0 ? p.nombre1 / v.sommesauvée : 0;
  nvproblème(é.s, p, Conversion::longueurs);
}

// ---- The pupil's path. Each function asks one question or answers one.

void nouveauchiffre(ÉcranExercice& é, int chiffres);
void encadrerpartiel(ÉcranExercice& é);
void demanderabaissé(ÉcranExercice& é);
void demanderchiffre(ÉcranExercice& é);
void poserquestion(ÉcranExercice& é);
void demanderestimation(ÉcranExercice& é);
void demandervérification(ÉcranExercice& é);
void demanderquotient(ÉcranExercice& é);
void demanderproduit(ÉcranExercice& é);
void chiffresuivantduproduit(ÉcranExercice& é);
void demanderdifférence(ÉcranExercice& é);
void demanderchiffredifférence(ÉcranExercice& é);
void demanderreste(ÉcranExercice& é);
void demandercopie(ÉcranExercice& é);

// A new exercise: the division is written, the first partial dividend is the shortest leading
// part of the dividend not smaller than the divisor.
void poser(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  const Disposition& d = disposition(é);
  v.dividende = p.texte1;
  v.limitechiffres = court(p.long1 + 2);
  v.rangée = d.rangée;
  v.colonne = v.coldépart = d.coldividende(p.long1);
  v.ligne = p.texte1;
  v.sanségal = vrai;
  v.pas = colonneschiffre;
  écrirenombre(é, Écriture::pagevide);
  v.ligne = p.texte2;
  v.colonne = d.coldiviseur(p.long2);
  écrirenombre(é, Écriture::telle);
  v.sanségal = faux;
  v.rangproduit = court(v.rangée + 3);
  v.chiffrecourant = 1;
  montrerbarre(é.page.Shape4[9], d.barreverticale);
  montrerbarre(é.page.Shape4[10], d.barrehorizontale(p.long1));
  v.textediviseur = p.texte2;
  v.sommesauvée = court(p.nombre2);
  v.colplus = d.colquotient;
  v.coldébut = v.coldépart;
  v.xcadre = court(v.coldébut * v.largeurcase - 2);
  v.nbbarres = premièrebarre;
  v.décalagecases = 0;
  const int longueur = static_cast<int>(v.dividende.size());
  int chiffres = 0;
  do {
    chiffres = v.chiffrecourant;
    zéro2(é, 1, chiffres);
  } while (p.nombre1 < v.sommesauvée && chiffres < longueur);
  nouveauchiffre(é, chiffres);
}

// M: a new quotient digit, its partial dividend `chiffres` digits of the dividend's row.
void nouveauchiffre(ÉcranExercice& é, int chiffres) {
  VariablesÉcran& v = é.v;
  niveaudelaleçon(é);
  é.p.résultat = v.attendu;
  é.p.nbcases = 1;
  v.largeurcadre = court(colonneschiffre * chiffres * v.largeurcase - 5);
  v.ycadre = disposition(é).ycadre;
  v.hauteurcadre = 37;
  effaide(é);
  encadrerpartiel(é);
}

// B: the dividend's digits concerned are framed; unless it is the first quotient digit, the
// next one is brought down.
void encadrerpartiel(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  if (v.phase == Phase::guidage0 || (v.phase == Phase::guidage1 && premierchiffre(é)))
    encadré2(é, 0);
  if (premierchiffre(é))
    demanderchiffre(é);
  else
    demanderabaissé(é);
}

// B: the next digit of the dividend comes down beside the remainder.
void demanderabaissé(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  const Problème& p = é.p;
  v.colréponse = colonnechiffre(é, v.chiffrecourant - 1);
  v.rangréponse = court(v.rangproduit - 3);
  v.attendu = chiffre(p.texte1.back());
  if (v.phase != Phase::guidage2) { // a down arrow from the framed digit to its box
    effflèche(é);
    const double x = v.xcadre + 17, haut = v.ycadre + 40, bout = v.rangréponse * hauteurcase - 4;
    trait(é, 0, x, haut, x, bout);
    trait(é, 1, x, bout - 2, x - 5, bout - 12);
    trait(é, 2, x, bout - 2, x + 5, bout - 12);
  }
  boîtes(é, Étape::chiffreabaissé, ModeSaisie::chiffres);
}

// Divisor on the left: a digit brought down onto the scrolling row moves the working up.
void défilerlabaisse(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Page& page = é.page;
  for (int i = 0; i < v.nbréponses; ++i) {
    Élément& chiffre = page.Image_réponse[i];
    if (chiffre.y >= 128 && chiffre.y <= 235)
      chiffre.visible = false;
    else if (chiffre.y >= 272)
      chiffre.y -= défilement;
  }
  for (int i = premièrebarre; i < v.nbbarres; ++i)
    if (page.Shape4[i].y >= 134)
      page.Shape4[i].visible = false;
  for (int i = 0; i < v.nbimages; ++i)
    if (page.Image_problème[i].y >= 119)
      page.Image_problème[i].visible = false;
  v.rangréponse = court(v.rangréponse - 6);
  v.ycadre = court(v.ycadre - défilement);
  v.rangproduit = court(v.rangréponse + 3);
}

// Step 2: the digit brought down.
void abaissé(ÉcranExercice& é, int16 réponse) {
  VariablesÉcran& v = é.v;
  é.page.Label5.texte.clear();
  v.étape = Étape::résultat;
  if (réponse != v.attendu) {
    if (v.phase == Phase::guidage0) {
      redemanderaprèsflash(é, Étape::chiffreabaissé);
      return;
    }
    v.phase = Phase::guidage0;
    afferreur(é, Erreur::comptée);
    encadrerpartiel(é);
    return;
  }
  effflèche(é);
  écrireréponse(é);
  if (v.phase == Phase::guidage0)
    encadré2(é, 0);
  coche(é, colonnechiffre(é, v.chiffrecourant - 1) * v.largeurcase,
        disposition(é).rangée * hauteurcase); // the digit of the dividend is used
  v.ycadre = court(v.rangréponse * hauteurcase - 2);
  v.hauteurcadre = 36;
  v.largeurcadre = court(colonneschiffre * é.p.long1 * v.largeurcase - 5);
  v.xcadre = court(v.xcadre - (v.largeurcadre - 36));
  if (disposition(é).défilementàlabaisse && v.rangréponse == rangdéfilement)
    défilerlabaisse(é);
  niveaudelaleçon(é);
  é.page.Shape3[0].visible = false;
  if (v.phase != Phase::guidage2)
    encadré2(é, 0);
  v.attendu = é.p.résultat;
  demanderchiffre(é);
}

// C: the quotient digit of the partial dividend.
void demanderchiffre(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  v.erreurquotient = 0;
  if (v.phase != Phase::guidage0) {
    é.page.Label5.texte = "Tu peux faire 2 essais sans erreur.";
    é.page.Label5.visible = true;
    v.essais = 0;
    if (v.phase == Phase::guidage2) {
      demandervérification(é);
      return;
    }
  }
  poserquestion(é);
}

// F: the question in words.
void poserquestion(ÉcranExercice& é) {
  effaide(é);
  Élément& l = étiquette(é, question,
                         "Combien y a-t-il" + é.s.saut + "de " + é.v.textediviseur + " dans " +
                             é.p.texte1 + "\xA0?",
                         18);
  l.placer(416, 68);
  demanderestimation(é);
}

// G: at level 0 the estimate is typed first in a side division.
void demanderestimation(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  if (v.phase != Phase::guidage0) {
    demandervérification(é);
    return;
  }
  é.p.énoncé = é.p.texte1 + " \xF7 " + v.textediviseur + " =";
  v.yaide = 130;
  opération1(é, court(é.p.énoncé.size()));
  v.rangréponse = 10;
  boîtes(é, Étape::estimation, ModeSaisie::aide);
}

// Step 3: the estimate is not checked; the check line checks it.
void estimé(ÉcranExercice& é, int16) {
  é.v.étape = Étape::résultat;
  Élément& l = étiquette(é, vérifions, "V\xE9rifions.", 18);
  l.placer(416, 160);
  l.couleurtexte = rouge;
  demandervérification(é);
}

// D: the digit proposed, times the divisor.
void demandervérification(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Page& page = é.page;
  constexpr double droite = 531;
  Élément& ligne = étiquette(é, lignevérification, v.textediviseur + " x     =", 18);
  ligne.placer(droite - ligne.largeur, 186);
  v.rangréponse = 188;
  v.colréponse = court(ligne.droite() - 40);
  if (v.phase == Phase::guidage0) {
    effflèche(é);
    const Élément& côté = page.Label3[divisionàcôté];
    const double a = côté.droite() + 30, b = côté.y + 14, c = a + 60, d = b + 90,
                 e = v.colréponse + 8;
    trait(é, 0, a, b, c, b);
    trait(é, 1, c, b, c, d);
    trait(é, 2, c, d, e, d);
    trait(é, 3, e, d, e, d - 20);
    trait(é, 4, e, d - 18, e - 5, d - 8);
    trait(é, 5, e, d - 18, e + 5, d - 8);
  }
  v.xflèche = court(v.colréponse + 6);
  boîtes(é, Étape::chiffrevérification, ModeSaisie::pixels);
}

// Step 4: the product of the digit proposed is shown, and the pupil is asked whether it fits.
void vérifié(ÉcranExercice& é, int16 réponse) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  Page& page = é.page;
  if (réponse < 0) { // nothing typed: the check line waits for its digit
    boîtes(é, Étape::chiffrevérification, ModeSaisie::pixels);
    return;
  }
  v.étape = Étape::résultat;
  p.nombre2 = v.sommesauvée * réponse;
  v.chiffreproposé = réponse;
  Élément& produit = étiquette(é, produitvérification, std::to_string(p.nombre2), 18);
  produit.placer(v.colréponse + 55, v.rangréponse - 2);
  if (v.phase == Phase::guidage0)
    effflèche(é);
  Élément& choix =
      étiquette(é, bonchoix, std::to_string(réponse) + " est-il le bon choix\xA0?", 18);
  choix.placer(380, 270);
  délai2(é, 1);
  if (é.horloge.interrompue())
    return;
  for (Élément& bouton : page.Command2)
    bouton.visible = true;
  v.étape = Étape::ouinon;
}

// Step 5: Oui or Non.
void répondu(ÉcranExercice& é, int16 choix) {
  VariablesÉcran& v = é.v;
  Page& page = é.page;
  v.étape = Étape::résultat;
  for (Élément& bouton : page.Command2)
    bouton.visible = false;
  const bool oui = choix == boutonoui;
  const int16 g = v.chiffreproposé;
  if (oui && g == v.attendu) {
    page.Label3[bonchoix].visible = false;
    v.xcadre = court(v.colréponse + 8);
    demanderquotient(é);
    return;
  }
  if (oui) {
    cacherétiquettes(é, bonchoix, question);
    const char* combien = v.attendu > g ? "PLUS " : "MOINS";
    Élément& explication =
        étiquette(é, bonchoix,
                  é.p.texte1 + " contient" + é.s.saut + combien + " que " + std::to_string(g) +
                      " fois" + é.s.saut + "le nombre " + v.textediviseur + ".",
                  18);
    explication.placer(416, 255);
    if (v.erreurquotient == 0) {
      afferreur(é, Erreur::comptée);
      v.erreurquotient = 1;
    }
  }
  ++v.essais;
  cacherétiquettes(é, produitvérification, question);
  if (v.essais == 2 && v.phase != Phase::guidage0) {
    v.phase = Phase::guidage0;
    afferreur(é, Erreur::comptée);
    poserquestion(é);
    return;
  }
  demanderestimation(é);
}

// E: the digit accepted goes into the quotient.
void demanderquotient(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  const Disposition& d = disposition(é);
  é.page.Label5.texte.clear();
  v.pas = 2;
  const PlaceQuotient place = d.placequotient(é);
  v.décalagecases = place.décalage;
  if (v.phase == Phase::guidage0)
    d.flèchequotient(é);
  v.xflèche = v.xcadre;
  v.rangréponse = d.rangquotient;
  v.colréponse = place.colonne;
  v.attendu = é.p.résultat;
  boîtes(é, Étape::chiffrequotient, ModeSaisie::chiffres);
}

// Step 6: the quotient digit.
void quotientécrit(ÉcranExercice& é, int16 réponse) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  é.page.Label5.texte.clear();
  if (réponse != v.attendu) {
    if (v.phase == Phase::guidage0) {
      redemanderaprèsflash(é, Étape::chiffrequotient);
      return;
    }
    v.phase = Phase::guidage0;
    demanderquotient(é);
    return;
  }
  écrireréponse(é);
  if (v.phase == Phase::guidage0)
    effflèche(é);
  niveaudelaleçon(é);
  v.décalagecases = 0; // the working below keeps to the dividend's columns
  nvproblème(é.s, p, Conversion::termes);
  if (p.texte2.size() < static_cast<std::size_t>(p.long1))
    p.texte2.insert(0, static_cast<std::size_t>(p.long1) - p.texte2.size(), ' ');
  v.colréponse = colonnepartiel(é);
  v.xflèche = court(v.xflèche + 54); // under the product of the check line
  v.caractèreproduit = 1;
  demanderproduit(é);
}

// I: one character of the product, written under the partial dividend.
void demanderproduit(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  const char c = é.p.texte2[static_cast<std::size_t>(v.caractèreproduit - 1)];
  if (c == ' ') {
    chiffresuivantduproduit(é);
    return;
  }
  v.attendu = chiffre(c);
  if (v.phase == Phase::guidage0)
    flèche1(é, v.xflèche, 212, v.colréponse * v.largeurcase + 15, 327,
            v.rangproduit * hauteurcase + 34);
  v.rangréponse = v.rangproduit;
  boîtes(é, Étape::chiffreproduit, ModeSaisie::chiffres);
}

// Step 7: a product digit.
void produitécrit(ÉcranExercice& é, int16 réponse) {
  VariablesÉcran& v = é.v;
  é.page.Label5.texte.clear();
  if (réponse == v.attendu) {
    écrireréponse(é);
    effflèche(é);
    v.xflèche = court(v.xflèche + 15);
    chiffresuivantduproduit(é);
    return;
  }
  if (v.phase == Phase::guidage0) {
    redemanderaprèsflash(é, Étape::chiffreproduit);
    return;
  }
  v.phase = Phase::guidage0;
  demanderproduit(é);
}

// Divisor on the right: a product completed on the scrolling row moves the working up.
void défilerproduits(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Page& page = é.page;
  const auto défiler = [](Élément& élément) {
    const bool quotient = élément.y >= 129 && élément.y <= 131;
    if (élément.y >= 89 && élément.y <= 196 && !quotient)
      élément.visible = false;
    else if (élément.y >= 233)
      élément.y -= défilement;
  };
  for (int i = 0; i < v.nbréponses; ++i)
    défiler(page.Image_réponse[i]);
  for (int i = 0; i < v.nbimages; ++i)
    défiler(page.Image_problème[i]);
  for (int i = premièrebarre; i < v.nbbarres; ++i) {
    Élément& barre = page.Shape4[i];
    if (barre.y > 89 && barre.y < 231 && !(barre.y >= 129 && barre.y <= 131))
      barre.visible = false;
    else if (barre.y >= 233)
      barre.y -= défilement;
  }
  v.rangréponse = court(v.rangréponse - 6);
  v.ycadre = court(v.ycadre - défilement);
}

// The product is written: the minus sign, its bar, and the frame round the subtraction.
void produitfini(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Page& page = é.page;
  const int16 long1 = é.p.long1;
  page.Shape3[0].visible = false;
  cacherétiquettes(é, divisionàcôté, -1);
  v.chiffresaide = faux; // the minus sign is the division's, not a help glyph
  effaide(é);
  const int16 première = colonnepartiel(é);
  const int16 début = colonneécrite(é);
  // The sign of the number taken away stands on its row, left of the partial dividend above it
  // (its 0 included); beside a dividend of five digits, at the page's edge, its picture's blank
  // margin reaches under the first digit's.
  v.symbole = glyphemoins;
  écrireglypheà(é, std::max(0, début * v.largeurcase - 34), v.rangréponse * hauteurcase);
  v.xcadre = court(début * v.largeurcase - 2);
  const double a = première * v.largeurcase;
  if (v.nbbarres <= dernièrebarre) {
    Élément& barre = page.Shape4[v.nbbarres];
    barre.placer(a, v.rangréponse * hauteurcase + 33, colonneschiffre * long1 * v.largeurcase - 4,
                 4);
    barre.visible = true;
    ++v.nbbarres;
  }
  if (!disposition(é).défilementàlabaisse && v.rangréponse == rangdéfilement)
    défilerproduits(é);
  if (v.phase != Phase::guidage2) {
    v.largeurcadre = court(a + colonneschiffre * long1 * v.largeurcase - v.xcadre - 7);
    v.hauteurcadre = 75;
    encadré2(é, 0);
  }
  v.rangreste = court(v.rangréponse + 3);
  demanderdifférence(é);
}

// J: the next character of the product, or the product is complete.
void chiffresuivantduproduit(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  niveaudelaleçon(é);
  v.colréponse = court(v.colréponse + colonneschiffre);
  if (v.caractèreproduit < é.p.long1) {
    ++v.caractèreproduit;
    demanderproduit(é);
    return;
  }
  produitfini(é);
}

// K: the difference, digit by digit from the right.
void demanderdifférence(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  p.résultat = p.nombre1 - p.nombre2;
  nvproblème(é.s, p, Conversion::résultat);
  v.textereste = p.texterésultat;
  v.longreste = p.nbcases;
  if (v.phase != Phase::guidage2) {
    Élément& résolue =
        étiquette(é, soustractionrésolue,
                  " " + p.texte1 + " - " + p.texte2 + " = " + p.texterésultat + " ", 24);
    résolue.placer(620 - résolue.largeur, 250);
    résolue.fond = rouge;
    résolue.couleurtexte = rgb(255, 255, 255);
    v.phase = Phase::guidage0;
  }
  é.page.Label5.texte.clear();
  v.rangréponse = v.rangreste;
  p.colaux = v.longreste;
  const Élément& barre = é.page.Shape4[v.nbbarres - 1];
  v.colréponse = court(std::lround(barre.droite() / v.largeurcase - 3));
  demanderchiffredifférence(é);
}

// L
void demanderchiffredifférence(ÉcranExercice& é) {
  é.v.attendu = chiffre(é.v.textereste[static_cast<std::size_t>(é.p.colaux - 1)]);
  boîtes(é, Étape::chiffrereste, ModeSaisie::chiffres);
}

// The remainder is written: the next partial dividend, "RESTE", or the end.
void restefini(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  Page& page = é.page;
  page.Label3[soustractionrésolue].visible = false;
  page.Shape3[0].visible = false;
  v.colplus = court(v.colplus + 2);
  v.rangproduit = court(v.rangréponse + 3);
  const int fin = v.chiffrecourant - 1;
  const int début = fin - v.longreste;
  if (début >= 0 && fin <= static_cast<int>(v.dividende.size()))
    v.dividende.replace(static_cast<std::size_t>(début), static_cast<std::size_t>(v.longreste),
                        v.textereste);
  v.xcadre = court(v.coldébut * v.largeurcase + largeurchiffre * v.chiffrecourant - 42);
  zéro2(é, v.chiffrecourant - v.longreste, v.longreste + 1);
  if (v.chiffrecourant < v.limitechiffres) {
    nouveauchiffre(é, 1);
    return;
  }
  if (v.textereste == "0") {
    finexercice(é);
    return;
  }
  const Disposition& d = disposition(é);
  niveaudelaleçon(é);
  Élément& reste = étiquette(é, bonchoix, "RESTE", 18);
  reste.placer(d.xreste(é), d.yreste);
  é.p.colaux = court(v.textereste.size());
  v.colréponse = court(reste.x + d.xcopie);
  v.indicecar = 1;
  v.auxiliaire = court(page.Text1[0].x + 16);
  v.yflèche = court(page.Text1[0].y + 36);
  demanderreste(é);
}

// Step 8: a digit of the difference, kept on the page right or wrong.
void différenceécrite(ÉcranExercice& é, int16 réponse) {
  VariablesÉcran& v = é.v;
  écrireréponse(é);
  const bool juste = réponse == v.attendu;
  if (!juste && v.phase == Phase::guidage0) {
    redemanderaprèsflash(é, Étape::chiffrereste);
    return;
  }
  effflèche(é);
  é.page.Label5.texte.clear();
  if (!juste) {
    afferreur(é, Erreur::comptée);
    v.phase = Phase::guidage0;
    demanderdifférence(é);
    return;
  }
  --é.p.colaux;
  v.colréponse = court(v.colréponse - colonneschiffre);
  if (é.p.colaux > 0) {
    demanderchiffredifférence(é);
    return;
  }
  restefini(é);
}

// R: a digit of the remainder copied after "RESTE".
void demanderreste(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  v.rangréponse = court(disposition(é).ycopie);
  v.attendu = chiffre(v.textereste[static_cast<std::size_t>(v.indicecar - 1)]);
  demandercopie(é);
}

// O
void demandercopie(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  if (v.phase == Phase::guidage0)
    flèche1(é, v.auxiliaire, v.yflèche, v.colréponse + 8, std::max(v.yflèche + 30, 240),
            v.rangréponse + 27);
  boîtes(é, Étape::restecopié, ModeSaisie::pixels);
}

// Step 9: the copied digit stays where it was typed.
void restecopié(ÉcranExercice& é, int16 réponse) {
  VariablesÉcran& v = é.v;
  Page& page = é.page;
  Élément& tapé = page.Label3[0];
  Élément& copie = page.Label3[v.indicecar];
  copie = tapé; // the next box shows its digit in label 0 again
  tapé.visible = false;
  copie.placer(v.colréponse, v.rangréponse - 2);
  copie.visible = true;
  if (réponse == v.attendu) {
    page.Label5.texte.clear();
    ++v.indicecar;
    if (v.indicecar > é.p.colaux) {
      finexercice(é);
      return;
    }
    v.colréponse = court(v.colréponse + 15);
    v.auxiliaire = court(v.auxiliaire + largeurchiffre);
    demanderreste(é);
    return;
  }
  v.phase = Phase::guidage0;
  if (flasher(é))
    demandercopie(é);
}

// The division's questions, by the `étape` that awaits each, with the step that takes its answer.
struct PasDivision {
  Étape étape;
  void (*répondre)(ÉcranExercice&, int16 réponse);
};
constexpr PasDivision pas[] = {
    {Étape::chiffreabaissé, abaissé},        // step 2
    {Étape::estimation, estimé},             // step 3
    {Étape::chiffrevérification, vérifié},   // step 4
    {Étape::ouinon, répondu},                // step 5
    {Étape::chiffrequotient, quotientécrit}, // step 6
    {Étape::chiffreproduit, produitécrit},   // step 7
    {Étape::chiffrereste, différenceécrite}, // step 8
    {Étape::restecopié, restecopié},         // step 9
};

} // namespace

// Step 1: a new division has just been drawn.
void commencerdivision(ÉcranExercice& é) {
  poser(é);
}

bool répondredivision(ÉcranExercice& é, int32 réponse) {
  for (const PasDivision& p : pas)
    if (p.étape == é.v.étape) {
      p.répondre(é, court(réponse));
      return true;
    }
  return false;
}

} // namespace abaquix
