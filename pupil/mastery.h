#pragma once
// The table facts as the mastery grid shows them: the facts of the shipped fact groups, laid out
// by operation and table as the annex groups them, each with the state its mastery digit gives;
// and for a group of pupils, the share of each table's facts each pupil has mastered.

#include <optional>
#include <string>
#include <vector>

// moc cannot read accented names, and Qt files see this header: none of it is moc's.
#ifndef Q_MOC_RUN
namespace abaquix {

// The facts of the lessons file from 1 to 270; facts 11 to 264 have a mastery digit (fact f the
// character f - 10 of maîtrisetables).
inline constexpr int faitsdestables = 270;
inline constexpr int premierfaitmaîtrisé = 11;
inline constexpr int dernierfaitmaîtrisé = 264;

struct Fait {
  int premier = 0, second = 0, résultat = 0;
  char signe = '+'; // '+', '-', 'x' or '/'
};
// Fact `numéro` (1 to 270) as the shipped fact groups hold it: "3x4=12" is {3, 4, 12, 'x'}.
Fait fait(int numéro);
// "3x4=12", as the lessons file writes it.
std::string textefait(const Fait& f);

// What the mastery digit says of a fact: "0" never asked; "1" answered only after a failure;
// "2" to "4" one to three first-attempt successes since; "5" mastered. Any other byte is not a
// digit the game writes: the fact is taken as never asked.
enum class ÉtatFait { jamaisposé, raté, encours, su };
ÉtatFait étatduchiffre(char chiffre);
// First-attempt successes since the last failure: 1 to 3 for a fact being learnt, else 0.
int réussitesdepuisleraté(char chiffre);

// The operations as the annex groups the tables.
enum class Opération {
  additions,            // the houses of 6 to 10
  soustractions,        // from 6 to 10
  additionspassage,     // adding to 9, 8, 7, 6 across ten
  soustractionspassage, // taking away 9 to 2 across ten
  multiplications,      // tables of 2 to 9
  divisions,            // by 2 to 9
};
inline constexpr int opérations = 6;

// One table of an operation: its number, its facts and the value each fact stands under in the
// operation's columns (the term, the number taken away or the quotient that changes).
struct CaseGrille {
  int fait = 0;
  int colonne = 0;
  ÉtatFait état = ÉtatFait::jamaisposé;
  int réussites = 0;
};
struct TableGrille {
  int nombre = 0; // the house, the number, the table or the divisor
  std::vector<CaseGrille> cases;
};
struct BlocGrille {
  Opération opération;
  std::string titre;         // "Multiplications : table de ..."
  std::vector<int> colonnes; // the values the cells stand under, in order
  std::vector<TableGrille> tables;
};

// The grid of a pupil's facts from his mastery digits; a string too short gives its missing
// digits as never asked.
std::vector<BlocGrille> grillemaîtrise(const std::string& maîtrisetables);

// The tables of every operation, in the grid's order: 38 of them.
struct TableFaits {
  Opération opération;
  int nombre;
  int premierfait, faits;
};
const std::vector<TableFaits>& tablesmaîtrisées();

// How much of one table a pupil has mastered.
struct PartTable {
  int sus = 0, posés = 0, faits = 0;
  // Never asked (none of its facts), mastered (all of them), else being learnt.
  ÉtatFait état() const;
  int pourcentage() const; // of its facts mastered, rounded down
};
// One per table of tablesmaîtrisées(), in order.
std::vector<PartTable> partsdestables(const std::string& maîtrisetables);

// The operation's name over its tables on the group's page: "Maisons", "Ajouter à" ...
std::string titrecourt(Opération opération);
// A table by its name: "la maison du 7", "la table de 8", "les divisions par 3" ...
std::string nomdelatable(Opération opération, int nombre);

} // namespace abaquix
#endif
