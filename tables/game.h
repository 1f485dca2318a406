#pragma once
// The rules of the tables game: the choice of facts, the question, the answer against the
// clock, the two facts shown after a failure, the mastery digits and the points.

#include <optional>
#include <string>

#include "tables/tables_page.h"

namespace abaquix {

// moc cannot read accented enumerators, and the tables-screen test sees this header.
#ifndef Q_MOC_RUN
// The steps of `suitetable`, with the game's own codes.
enum class ÉtapeTables : int16 {
  début = 0,     // the lesson starts
  réponse = 1,   // every digit of the answer is typed
  question = 20, // ask faitchoisi
};
#endif

// A fact of the blocks, such as "3x4=12" or "72/9=8", split into its terms.
struct FaitTable {
  std::string premier;
  char signe = 0; // + - x /
  std::string second;
  std::string réponse;
};
std::optional<FaitTable> décomposer(const std::string& fait);
// The six characters of fact f as the loaded blocks hold it; nothing when they do not.
std::optional<std::string> faitdesblocs(const Session& s, int f);

// The next fact into faitchoisi and positionchoisie; false when the blocks hold none of the
// lesson's facts.
bool choixtable(JeuTables& j);
void suitetable(JeuTables& j, ÉtapeTables étape);
void effaceimage(JeuTables& j);

// Events of the screen.
void Form_Load(JeuTables& j);
void Form_Click(JeuTables& j);
void Form_KeyPress(JeuTables& j, char touche);
void Command1_Click(JeuTables& j);
void Text1_KeyPress(JeuTables& j, int index, char touche);
void Text1_KeyDown(JeuTables& j, int index, int code);
void Timer1_Timer(JeuTables& j);
void Timer2_Timer(JeuTables& j);
// The "Couleur" menu while the game is in front.
void changercouleur(JeuTables& j);

} // namespace abaquix
