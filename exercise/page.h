#pragma once
// The exercise screen as plain data: its control arrays, its timers and its own variables.
// Everything is in design pixels of the 640 x 480 reference; the Qt screen multiplies by
// `échelledessin` when it paints. The driver and the walkthroughs only ever change the page.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exercise/problem.h"
#include "exercise/steps.h"
#include "page/element.h"
#include "page/glyphs.h"
#include "pictures/picture_index.h"
#include "session/session.h"

namespace abaquix {

// The problem area's grid: a cell is `largeurcase` design pixels wide, one width for the mental
// work and a finer one for the written operations, and `hauteurcase` high; cell (colonne, rangée)
// has its top-left corner at (colonne x largeurcase, rangée x hauteurcase).
inline constexpr int16 hauteurcase = 13;
inline constexpr int16 largeurcaseligne = 16;
inline constexpr int16 largeurcasecolonnes = 13;

// The page in twips: 6810 high rather than the form's 6900, so that the screen fits below the
// title and menu bars of a 1024 x 768 display; the landing pads, the lowest of the page, end at
// 6795.
inline constexpr double largeurpage = 9570, hauteurpage = 6810;

struct Page {
  Page();

  double largeur, hauteur; // the form
  Couleur couleurfond;

  Élément Command1;                       // "Continuer": closes the lesson
  std::array<Élément, 2> Command2;        // "&Oui", "&Non" of the division walkthroughs
  std::array<Élément, 6> Text1;           // one answer box per digit of an answer
  Élément Image5;                         // the exit button, with the main window's exit picture
  std::array<Élément, 16> Line1;          // arrows, the circles' link, crossing strokes (below)
  std::array<Élément, 2> Shape5;          // the two red circles of cercle1
  std::array<Élément, 16> Image_aide;     // help digits of the side computations
  std::array<Élément, 36> Image_réponse;  // answer digits kept on the page
  std::array<Élément, 11> Shape4;         // bars under the written operations (below)
  Élément Label5;                         // the message line: "Écris «", hints, letter keys
  std::array<Élément, 11> Shape3;         // frames round a column, a digit or a group
  std::array<Élément, 36> Shape2;         // white rectangles where digits are to be written
  Élément Label4;                         // the blinking fact box of afftable
  std::array<Élément, 36> Label3;         // typed digits, counting numbers, sentences (below)
  Élément Label2;                         // the end-of-lesson text
  std::array<Élément, 6> Image_text1;     // typed digits shown as glyphs (boxes in mode 2)
  Élément Label1;                         // the exercise's points, written on the cloud
  Élément Image_nuage;                    // the cloud that shows the exercise's value
  std::array<Élément, 8> Image_parach;    // parachutists
  std::array<Élément, 8> Shape1;          // the eight marks on the ground
  std::array<Élément, 87> Image_problème; // the problem's glyphs and object pictures
  std::array<Élément, 8> Image_ballon;    // aircraft or hot-air balloons

  Minuterie Timer1{80}; // aircraft arriving
  Minuterie Timer2{20}; // parachutists or balloons coming down
  Minuterie Timer3{80}; // an aircraft leaving
  // A one-shot step taken once the driver has returned: the lesson is passed over.
  Minuterie passage{1};

  int focus = -1; // the answer box holding the focus; -1 when none has it

  void devant(Élément& é) { é.ordre = ++ordredevant; }
  void derrière(Élément& é) { é.ordre = --ordrederrière; }

  // The painted elements (pictures, labels, shapes, lines), back to front. Boxes and buttons
  // are real controls above them.
  std::vector<const Élément*> ordredessin() const;
  std::vector<Élément*> tous();

private:
  template <class P, class F> static void parcourir(P& page, F&& f);
  int ordredevant = 0;
  int ordrederrière = 0;
};

// The elements that keep one role by index; the others are taken in turn and counted by the
// screen variables (`nbimages`, `nbaides`, `nbréponses`, `nboblique` ...).
// Label3: the digits typed in small boxes take 0 to 4, those of a side computation 5 to 9.
inline constexpr int premierchiffreaide = 5;   // the side computation's first typed digit
inline constexpr int soustractionrésolue = 29; // a division's solved subtraction
inline constexpr int questiondivision = 30;    // a division's "Combien y a-t-il ..."
inline constexpr int vérifions = 31;           // "Vérifions." over a division's check
inline constexpr int lignevérification = 32;   // a division's check line, "d x     ="
inline constexpr int produitvérifié = 33;      // the product of that check
// The repeated addition, the "+" before a carry, "RESTE", a division's yes/no question.
inline constexpr int phrasebas = 34;
// The sharing sentence, "fois", the carry hints, a side operation (opération1).
inline constexpr int phrasehaut = 35;
// Shape4.
inline constexpr int barrerésultat = 0;       // under a written operation
inline constexpr int barreaide = 1;           // under the side computation (`chiffresaide`)
inline constexpr int barreadditionfinale = 2; // under a multiplication's final addition
inline constexpr int barreverticale = 9;      // a division's bar left of the divisor
inline constexpr int barrehorizontale = 10;   // a division's bar under the divisor
// Image_réponse: the latest carry of a multiplication, alone above the multiplicand.
inline constexpr int dernièreretenue = 35;
// Line1: 0 to 5 the segments of the one arrow on show, 6 to 15 the crossing strokes
// (`oblique`), taken in turn.
inline constexpr int liencercles = 0;  // the first line of the link between the circles
inline constexpr int traitsflèche = 6; // lines 0 to 5, hidden together by effflèche
inline constexpr int premiertraitoblique = 6;
inline constexpr double épaisseurligne = 5; // the width of Line1 and of the circles

inline constexpr int maxdessins = 88; // positiondessin is numbered from 1

// moc cannot read accented enumerators, and the exercise screen sees this header.
#ifndef Q_MOC_RUN
// Which help a wrong result of the mental types gets, by lesson type. A written operation's
// walkthrough keeps its level of guidance here instead: the lesson type tells them apart.
enum class Phase : int16 {
  dénombrement = 1, // types 1 to 4: pictures to count
  partage = 2,      // types 5 to 7: objects gathered in groups
  retrait = 3,      // types 8 to 11: pictures taken away
  troistermes = 4,  // types 12 and 13: a sum of three terms
  faitmanquant = 5, // types 15 and 16: a table fact with a blank operand
  produit = 7,      // types 14, 17 and 18: a product

  // Levels of guidance of the written operations, the lesson type's rank in its group.
  guidage0 = 0, // a side computation for every column, circles and arrows
  guidage1 = 1, // the column or digit framed, its digits asked directly
  guidage2 = 2, // the digits asked without frames
};

// Where `texte` puts the answer boxes and how a typed digit is shown (`modesaisie`). Small
// boxes are 15 x 16 with digits in Label3, big ones 30 x 32 with digits as glyphs.
enum class ModeSaisie : int16 {
  question = 0,        // small boxes from the answer cell; a walkthrough's question
  aide = 1,            // small boxes right of the side computation, at `yaide`
  chiffres = 2,        // big boxes from the answer cell, a glyph per digit: results, digits
  additionrépétée = 3, // small boxes from the answer cell, 2 pixels lower
  pixels = 4,          // small boxes at (`colréponse`, `rangréponse`) taken as design pixels
};

constexpr int16 numéro(ModeSaisie m) {
  return static_cast<int16>(m);
}
#endif

// The screen's own variables. The generator's (operands, results, texts, the last problems)
// live in Problème beside them.
struct VariablesÉcran {
  // Problem and marking.
  int32 attendu = 0;
  int16 sommesauvée = 0;
  int16 codeopération = 0;
  std::string opérande1, opérande2;
  std::string énoncésauvé;
  std::string textefait;
  int16 valeur = 0;
  int16 erreurs = 0;
  Phase phase = Phase::guidage0;
  Étape étape = Étape::résultat;
  int16 additionfinale = 0;
  int16 thème = 0;

  // Layout and drawing.
  int16 largeurcase = largeurcaseligne;
  int16 colonne = 0, rangée = 0;
  int16 px = 0, py = 0;
  int16 symbole = 0;
  int16 pas = 2;
  std::string ligne, ligneécrite;
  int16 indicecar = 0;
  std::string copieligne, débutligne;
  int16 colécriture = 0, rangécriture = 0;
  int16 colsigne = 0;
  int16 coldépart = 0;
  int16 colréponse = 0, rangréponse = 0;
  int16 colsauvée = 0, colsauvée2 = 0, rangsauvé = 0;
  int16 rangretenue = 0;
  int16 rangproduit = 0;
  int16 auxiliaire = 0;
  int16 xcadre = 0, ycadre = 0, largeurcadre = 0, hauteurcadre = 0;
  int16 xcadre1 = 0, ycadre1 = 0;
  int16 rangflèche = 0, yflèche = 0, longflèche = 0;
  int16 yaide = 0;
  int16 nbimages = 0;
  int16 nbaides = 0;
  int16 nbréponses = 0;
  int16 dernièreréponse = 0;
  flag chiffresaide = faux;
  flag sanségal = faux;
  flag deuxièmedessin = faux;
  std::array<int16, maxdessins> positiondessin{};
  int16 nbdessins = 0;
  int16 colplus = 0;

  // Answer entry and walkthroughs.
  int16 nbcasessauvé = 0;
  ModeSaisie modesaisie = ModeSaisie::question;
  int16 décalagecases = 0;
  std::string saisie;
  std::string messagetouche;
  flag attentelettre = faux;
  int16 position = 0;
  int16 positiondépart = 0;
  int16 retenuesauvée = 0;
  int16 chiffremult = 0;
  int16 chiffrecourant = 0;
  int16 nbchiffresmult = 0;
  int16 décalagemult = 0;
  // travail1 of the multiplication: x of the side answer's tens digit, where the arrow to the
  // next carry starts.
  int16 xretenue = 0;
  int16 erreurquotient = 0;
  int16 nboblique = 0;

  // Long division.
  std::string dividende; // each used part replaced in place by the remainder it left
  int16 limitechiffres = 0;
  int16 coldébut = 0;
  std::string textediviseur;
  int16 longreste = 0;
  std::string textereste;
  int16 rangreste = 0;
  int16 essais = 0;
  int16 xflèche = 0;
  int16 nbbarres = 0;
  int16 chiffreproposé = 0;   // travail2 of the division: the digit proposed in the check line
  int16 caractèreproduit = 0; // travail1 of the division: the product's character being written

  // Reward animation, one element per aircraft.
  std::array<int16, 8> ballonx{}, ballony{}, arrivéex{}, arrivéey{};
  std::array<float, 8> pasx{}, pasy{};
  std::array<int16, 8> étatparachute{};
};

// The subtraction walkthrough's own variables.
struct VariablesSoustraction {
  // Borrowing: the new digits of the top number's left part; carrying: "1" for each column
  // whose bottom digit has received a carry.
  std::string chaîneaux;
  int16 retenuecol = 0;     // carrying: the carry the current column's bottom digit received
  std::string texteretenue; // that carry as a character
};

// The rewards' own variables: the flight the driver sets going and the timers move on
// (rewards.h). They stand for the system's work variables, named here for what they hold.
struct Vol {
  // travail1: the moving aircraft's x, design pixels (Timer1: arriving, Timer3: the one at
  // `avancement` leaving). The same variable counts the group's landings during a descent: see
  // posés().
  int16 x = 0;
  int16 y = 0;       // travail2: its y
  int16 série = 0;   // travail3: the run of successes as it set off: from 3 a second one follows
  int16 ouverts = 0; // travail4: the parachutists of the group under an open canopy
  int16 avion = 0;   // travail6: the aircraft arriving now, 0 to 7; the lesson ends at 8

  // travail1 again: those of the group on the ground during a descent (4: the group is down).
  int16& posés() { return x; }
};

// The exercise screen in the core: its page, its variables and the problem, with the session
// and what the core needs of the screen (the clock, text measures).
struct ÉcranExercice {
  ÉcranExercice(Session& session, Horloge& h, const MesureTexte& m)
      : s(session), horloge(h), mesure(m) {}

  Session& s;
  Horloge& horloge;
  const MesureTexte& mesure;
  Page page;
  VariablesÉcran v;
  VariablesSoustraction soustraction;
  Vol vol;
  Problème p;
};

// The screen's Load up to the lesson's start: the menus the screen allows, its colours, the
// aircraft and the marks on the ground (and what a resumed lesson had earned), the first theme.
void charger(ÉcranExercice& é);
// The "Couleur" menu while the screen is in front.
void changercouleur(ÉcranExercice& é);

} // namespace abaquix
