#pragma once
// The lessons file (fact blocks and 30-byte lesson records) and the lesson catalogue.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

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
inline constexpr int16 derniertype = 30;        // the long division, the last kind of lesson
// A type the lessons file can hold.
constexpr bool typeconnu(int32 type) {
  return type >= typecomposé && type <= derniertype;
}
// A table lesson, whose facts come from the fact blocks.
constexpr bool leçondetables(int16 type) {
  return type == typetablesexercice || type == typetablesjeu;
}
// catalogues(3) is the catalogue of the tables games.
inline constexpr int cataloguetables = 3;

// Calls `faire(champ, début, largeur, nom)` for each field of a record, in the record's order:
// the field of `fiche`, its 0-based start and its width in the 30 bytes, its name.
template <class Fiche, class F> void chaquechamp(Fiche& fiche, F&& faire) {
  faire(fiche.décor, 0, 1, "décor");
  faire(fiche.champA, 1, 2, "champA");
  faire(fiche.champB, 3, 1, "champB");
  faire(fiche.champC, 4, 1, "champC");
  faire(fiche.maximum1, 5, 5, "maximum1");
  faire(fiche.minimum1, 10, 5, "minimum1");
  faire(fiche.maximum2, 15, 5, "maximum2");
  faire(fiche.minimum2, 20, 5, "minimum2");
  faire(fiche.typeleçon, 25, 2, "typeleçon");
  faire(fiche.opération, 27, 1, "opération");
  faire(fiche.valeur, 28, 1, "valeur");
}

// The fields of a 30-byte record, each read as the file's decimal text.
FicheLeçon lirefiche(std::string_view enregistrement);
// The 30 bytes of a record: each field right-aligned in its width, byte 30 blank. A value too
// wide for its field is the caller's to refuse (see chaquechamp); it would be cut here.
std::string écrirefiche(const FicheLeçon& fiche);

// Path of the lessons file in the program folder.
std::string cheminleçons(const Session& s);

// Reads record (bloc = 0) or fact block (any other bloc) `numéro` into `tamponleçon`. A lesson
// record also fills entry `index` (0 to 4) of `fiches` and `index` grows by 1.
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
