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
