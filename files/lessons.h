#pragma once
// The lessons file (fact blocks and 30-byte lesson records) and the lesson catalogue.

#include <optional>
#include <string>

#include "session/session.h"

namespace abaquix {

// The name the program looks for in its folder, whatever its letter case on disk.
inline constexpr char nomfichierleçons[] = "lecons.abq";
inline constexpr int tailleenregistrement = 30;
inline constexpr int taillebloc = 180;
inline constexpr int nombreblocs = 9;
// `bloc` of lireleçon: this reads a lesson record, any other value a fact block.
inline constexpr int16 enregistrementleçon = 0;

// The lesson types the sequencer and the shipped content treat apart.
inline constexpr int16 typecomposé = 0;         // a review working four parts in turn
inline constexpr int16 typetablesexercice = 15; // table facts on the exercise screen
inline constexpr int16 typetablesjeu = 16;      // the tables game
// catalogues(3) is the catalogue of the tables games.
inline constexpr int cataloguetables = 3;

// Path of the lessons file in the program folder.
std::string cheminleçons(const Session& s);

// Reads record (bloc = 0) or fact block (any other bloc) `numéro` into `tamponleçon`. A lesson
// record also fills entry `index` (0 to 4) of tabdécor ... tabvaleur and `index` grows by 1.
// travail1 = 0 done, 1 failure (file missing or unreadable, `index` outside 0 to 4); returned too.
int16 lireleçon(Session& s, int16 numéro, int16 bloc, int16& index);

// catalogues(0) to catalogues(3) = the four catalogue strings of the activities.
void remplircatalogues(Session& s);

// 0-based entry of `leçon` in a catalogue string; -1 when the lesson is not in it.
int entréecatalogue(const std::string& catalogue, int leçon);

// Where the catalogues put a lesson: its activity (0 to 3) and the symbol before its number.
struct PlaceCatalogue {
  int activité;
  char symbole;
};
std::optional<PlaceCatalogue> placeducatalogue(const Session& s, int leçon);

} // namespace abaquix
