#pragma once
// Feuille3's rules: the grid of an activity's lessons, the finished lessons shown above the two
// number boxes of "Suites de leçons", the lesson list "Continue" hands to the sequencer, and the
// screen's help. Positions are design pixels of the 640 x 480 reference.

#include <optional>
#include <string>
#include <vector>

#include "session/session.h"

// moc cannot read accented names, and Qt files see this header: none of it is moc's.
#ifndef Q_MOC_RUN
namespace abaquix {

inline constexpr int activitésuites = 4; // "Suites de leçons"
inline constexpr int étiquetteschoix = 162;
inline constexpr int colonneschoix = 12;
inline constexpr int colonnessuites = 18;

enum class ÉtatChoix { àfaire, réussie, pasréussie };
ÉtatChoix étatleçon(const std::string& progrès, int critère, int leçon);

// One lesson of an activity's grid: its symbol box at `gauche`, its number box just after.
struct CaseChoix {
  char symbole;
  int leçon;
  ÉtatChoix état;
  int gauche, haut; // the symbol box; the number box is at gauche + 11
};
inline constexpr int décalagenuméro = 11;

// The grid of activity 0 to 3, in catalogue order, 12 lessons a row.
std::vector<CaseChoix> grillechoix(const Session& s);
// The legend under the grid; "" for "Suites de leçons".
std::string légendechoix(int activité);
// The top of the instruction: 50 for "Calcul mental", 8 for the other grids.
int hautconsigne(int activité);

// "Suites de leçons": at most the 162 highest-numbered finished lessons, then the instruction
// and the two boxes below them.
struct NuméroSuite {
  int leçon;
  bool réussie;
  int gauche, haut;
};
struct VueSuites {
  std::vector<NuméroSuite> numéros;
  int hautconsigne;
  int hautétiquette[2]; // "Numéro de la première leçon :", "... dernière ..."
  int hautboîte[2];
};
VueSuites vuesuites(const std::string& progrès, int critère);

// The loading of the screen: work variables, menus, the lesson-run state, the caption.
void ouvrirchoix(Session& s);

// A key typed in one of the two number boxes of "Suites de leçons", as the rule tells them apart.
enum class ToucheSuite {
  chiffre,
  entrée,
  tabulation,     // Tab or Shift+Tab
  retourarrière,  // Backspace
  autrecaractère, // a letter, a sign, a space
  commande,       // the moving and editing keys: arrows, Home, End, Delete ...
};
// What the key does.
enum class EffetTouche {
  éditer,     // the box takes it as any text box does
  refuser,    // nothing changes, the focus stays
  autreboîte, // the focus goes to the other box, the key is spent
  compléter,  // the digit makes the third one: it is written, then the focus goes to the other box
};
inline constexpr int chiffressuite = 3; // a lesson number has at most three digits
// `longueur` characters are in the box, `choisis` of them selected, which a digit replaces. A
// digit that would make a fourth is refused, and the focus moves only after the third.
EffetTouche touchesuite(ToucheSuite touche, int longueur, int choisis);

// The lessons from the two boxes, each on three digits, the first to the last (reversed if
// typed the wrong way round); none when a box is empty or outside 1 to 400.
std::optional<std::string> listesuite(const std::string& première, const std::string& dernière);

// "Continue" with the lesson list chosen: the sequencer runs it, or the help is shown when it is
// empty. True when the lessons start.
bool continuerchoix(Session& s, const std::string& liste);
// "Continue" of "Suites de leçons" with a bad number.
void numérosrefusés(Session& s);
// "Annule": the identification screen again.
void annulerchoix(Session& s);

void aidechoixleçons(Session& s);
std::string texteaidechoixleçons(const std::string& saut);

} // namespace abaquix
#endif
