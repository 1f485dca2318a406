#pragma once
// The tables game as plain data: its controls, its timers and its own variables, in design
// pixels of the 640 x 480 reference like the exercise screen's page, whose element, timer,
// clock and text-measure types it shares.

#include <array>
#include <string>
#include <vector>

#include "page/element.h"
#include "session/session.h"

namespace abaquix {

inline constexpr int nombrecasestables = 8; // boxes and glyphs of one question
inline constexpr int nombrebriques = 81;
inline constexpr int nombrepile = 5;
inline constexpr int dernierfaitdujeu = 264; // the last fact that has a mastery digit
// The page in twips: 6810 high rather than the form's 6840, so that the screen fits below the
// title and menu bars of a 1024 x 768 display; nothing of the game lies below 6400.
inline constexpr double largeurpagetables = 9585, hauteurpagetables = 6810;

struct PageTables {
  PageTables();

  double largeur, hauteur; // the form
  Couleur couleurfond;

  Élément Command1;                              // "Commencer", then "Continuer"
  Élément Label3;                                // the blinking invitation
  Élément Label2;                                // the answer time, then the end message
  Élément Label1;                                // the facts shown after a failure
  std::array<Élément, nombrecasestables> Text1;  // answer boxes
  std::array<Élément, nombrecasestables> Image2; // question glyphs
  std::array<Élément, nombrecasestables> Image3; // typed digits as glyphs
  std::array<Élément, nombrebriques> Image1;     // bricks
  std::array<Élément, nombrepile> Image4;        // the pile the next success lays
  Élément Image5;                                // exit

  Minuterie Timer1{2000}; // blinks the invitation
  Minuterie Timer2{500};  // the answer time

  int focus = -1; // the answer box holding the focus; -1 when none has it

  // The painted elements, back to front; boxes and the button are real controls above them.
  std::vector<const Élément*> ordredessin() const;
};

struct VariablesTables {
  std::string faitchoisi;
  int16 positionchoisie = 0;
  std::string faitdemandé;
  int16 positiondemandée = 0;
  int16 échec = 0;
  std::array<int16, 8> derniersfaits{}; // oldest first
  int32 réponseattendue = 0;
  int16 nbchiffres = 0;
  int16 rangquestion = 0, colquestion = 0;
  int16 colcases = 0, rangcases = 0;
  int16 nbglyphes = 0;

  // The game's share of the session's work variables, in the game's own hands: no other routine
  // reaches them, and every opening of the screen starts them afresh, as the sequencer's and
  // `réinitialiser`'s resets of the work variables did.
  bool premiertic = false;     // travail1: the next tick of Timer1 only clears this
  int16 tics = 0;              // travail2: half-second ticks of Timer2 since the question
  bool finie = false;          // travail4: the lesson is over, "Continuer" on show
  int16 prochainecase = 0;     // travail5: pattern position of the next cell to look at, from 1
  std::string dernièreréponse; // chaîne2: the answer of the last fact chosen
};

// The tables game in the core: its page and variables, with the session and what the core needs
// of the screen.
struct JeuTables {
  JeuTables(Session& session, Horloge& h, const MesureTexte& m)
      : s(session), horloge(h), mesure(m) {}

  Session& s;
  Horloge& horloge;
  const MesureTexte& mesure;
  PageTables page;
  VariablesTables v;
};

} // namespace abaquix
