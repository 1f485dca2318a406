/*
 * Rebuilds the table facts from their numbers alone and turns a pupil's string of mastery digits
 * into a grid and into shares per table. groupes lists the tables in the order of the lessons
 * file, and places adds up their sizes to find where each one starts. fait, tablesmaîtrisées and
 * grillemaîtrise all read that numbering, so changing a loop's order or a group's size would shift
 * the facts after it and pair digits with the wrong ones.
 */
#include "pupil/mastery.h"

#include <algorithm>
#include <array>

#include "session/session.h"

namespace abaquix {

namespace {

// The groups of facts in the lessons file's order: the houses of 2 to 10 (1 + 1 = 2 to
// 9 + 1 = 10), the subtractions from 6 to 10, adding to 9, 8, 7, 6 across ten, taking away 9
// to 2 across ten, the tables of 2 to 9, the divisions by 2 to 9, then the six cases of zero.
struct Groupe {
  Opération opération;
  int nombre;
  int faits() const {
    switch (opération) {
    case Opération::additions:
    case Opération::soustractions:
      return nombre - 1;
    case Opération::additionspassage:
      // The second term runs from 11 - nombre to nombre: adding to 9 takes 2 to 9, eight facts,
      // and adding to 6 takes only 5 and 6, two facts.
      return 2 * nombre - 10;
    case Opération::soustractionspassage:
      // The first term runs from 11 to nombre + 9, which keeps every result at 9 or less: 11 - 9 =
      // 2 up to 18 - 9 = 9.
      return nombre - 1;
    default:
      return 8;
    }
  }
  // Its k-th fact (from 0), and the column the grid puts it in.
  Fait fait(int k) const {
    switch (opération) {
    case Opération::additions:
      return {k + 1, nombre - k - 1, nombre, '+'};
    case Opération::soustractions:
      return {nombre, k + 1, nombre - k - 1, '-'};
    case Opération::additionspassage:
      return {nombre, 11 - nombre + k, 11 + k, '+'};
    case Opération::soustractionspassage:
      return {11 + k, nombre, 11 + k - nombre, '-'};
    case Opération::multiplications:
      return {k + 2, nombre, (k + 2) * nombre, 'x'};
    case Opération::divisions:
      return {(k + 2) * nombre, nombre, k + 2, '/'};
    }
    return {};
  }
  // The column is the value that changes along a table while nombre stays fixed: 24/4=6 stands
  // under 6, and 10-3=7 under 3.
  int colonne(int k) const {
    const Fait f = fait(k);
    switch (opération) {
    case Opération::soustractions:
    case Opération::additionspassage:
      return f.second;
    case Opération::divisions:
      return f.résultat;
    default:
      return f.premier;
    }
  }
};

// The houses of 2 to 5 have no mastery digit but must be listed: their 1 + 2 + 3 + 4 = 10 facts
// make the house of 6 start at 11.
std::vector<Groupe> groupes() {
  std::vector<Groupe> g;
  for (int n = 2; n <= 10; ++n)
    g.push_back({Opération::additions, n});
  for (int n = 6; n <= 10; ++n)
    g.push_back({Opération::soustractions, n});
  for (int n = 9; n >= 6; --n)
    g.push_back({Opération::additionspassage, n});
  for (int n = 9; n >= 2; --n)
    g.push_back({Opération::soustractionspassage, n});
  for (int n = 2; n <= 9; ++n)
    g.push_back({Opération::multiplications, n});
  for (int n = 2; n <= 9; ++n)
    g.push_back({Opération::divisions, n});
  return g;
}

struct Place {
  Groupe groupe;
  int premierfait;
};

// Every group with the number of its first fact.
const std::vector<Place>& places() {
  // Built once, on the first call. The running total starts at 1 because facts are numbered from
  // 1: the houses of 2, 3, 4 and 5 begin at 1, 2, 4 and 7.
  static const std::vector<Place> toutes = [] {
    std::vector<Place> p;
    int premier = 1;
    for (const Groupe& g : groupes()) {
      p.push_back({g, premier});
      premier += g.faits();
    }
    return p;
  }();
  return toutes;
}

// Facts 265 to 270, in order; they belong to no table, so places does not hold them.
const std::array<Fait, 6> faitsduzéro = {{{0, 8, 8, '+'},
                                          {8, 0, 8, '-'},
                                          {8, 8, 0, '-'},
                                          {0, 8, 0, 'x'},
                                          {8, 0, 0, 'x'},
                                          {0, 8, 0, '/'}}};

// Indexed by Opération, so the order must follow the enum. The accents are Windows-1252 bytes,
// which Qt code has to convert before showing them.
const char* const titres[opérations] = {
    "Additions : maisons de 6 \xE0 10",     "Soustractions : \xE0 partir de 6 \xE0 10",
    "Additions : ajouter \xE0 9, 8, 7, 6",  "Soustractions : enlever 9 \xE0 2",
    "Tables de multiplication de 2 \xE0 9", "Divisions par 2 \xE0 9"};

const char* const titrescourts[opérations] = {"Maisons", "\xC0 partir de", "Ajouter \xE0",
                                              "Enlever", "Tables",         "Divisions par"};

char chiffredufait(const std::string& maîtrise, int numéro) {
  // Fact 11 reads character 0 and fact 264 character 253. A number below 11 wraps to a huge
  // unsigned rank and so falls into the '0' answer, like a string that is too short.
  const auto rang = static_cast<std::size_t>(numéro - premierfaitmaîtrisé);
  return rang < maîtrise.size() ? maîtrise[rang] : '0';
}

} // namespace

// Fact 20 lies in the house of 7, which starts at 16: k is 4, giving 5+2=7. Past the tables, 265
// maps to the first zero case, and a number outside 1 to 270 gives a default Fait.
Fait fait(int numéro) {
  for (const Place& p : places())
    if (numéro >= p.premierfait && numéro < p.premierfait + p.groupe.faits())
      return p.groupe.fait(numéro - p.premierfait);
  const int zéro = numéro - (faitsdestables - static_cast<int>(faitsduzéro.size())) - 1;
  return zéro >= 0 && zéro < static_cast<int>(faitsduzéro.size())
             ? faitsduzéro[static_cast<std::size_t>(zéro)]
             : Fait{};
}

std::string textefait(const Fait& f) {
  return std::to_string(f.premier) + f.signe + std::to_string(f.second) + "=" +
         std::to_string(f.résultat);
}

ÉtatFait étatduchiffre(char chiffre) {
  switch (chiffre) {
  case '1':
    return ÉtatFait::raté;
  case '2':
  case '3':
  case '4':
    return ÉtatFait::encours;
  case '5':
    return ÉtatFait::su;
  default:
    return ÉtatFait::jamaisposé;
  }
}

int réussitesdepuisleraté(char chiffre) {
  // '2' gives 1 and '4' gives 3.
  return étatduchiffre(chiffre) == ÉtatFait::encours ? chiffre - '1' : 0;
}

const std::vector<TableFaits>& tablesmaîtrisées() {
  static const std::vector<TableFaits> tables = [] {
    std::vector<TableFaits> t;
    for (const Place& p : places())
      if (p.premierfait >= premierfaitmaîtrisé)
        t.push_back({p.groupe.opération, p.groupe.nombre, p.premierfait, p.groupe.faits()});
    return t;
  }();
  return tables;
}

std::vector<BlocGrille> grillemaîtrise(const std::string& maîtrisetables) {
  std::vector<BlocGrille> blocs;
  for (const Place& p : places()) {
    if (p.premierfait < premierfaitmaîtrisé)
      continue;
    const Groupe& g = p.groupe;
    // A new block opens when the operation changes, which relies on groupes keeping the tables of
    // one operation together.
    if (blocs.empty() || blocs.back().opération != g.opération)
      blocs.push_back({g.opération, titres[static_cast<int>(g.opération)], {}, {}});
    BlocGrille& bloc = blocs.back();
    TableGrille table{g.nombre, {}};
    for (int k = 0; k < g.faits(); ++k) {
      const int numéro = p.premierfait + k;
      const char chiffre = chiffredufait(maîtrisetables, numéro);
      table.cases.push_back(
          {numéro, g.colonne(k), étatduchiffre(chiffre), réussitesdepuisleraté(chiffre)});
      // The block's columns are the union over its tables: the house of 6 brings 1 to 5, and the
      // house of 10 ends the list at 9.
      if (std::find(bloc.colonnes.begin(), bloc.colonnes.end(), g.colonne(k)) ==
          bloc.colonnes.end())
        bloc.colonnes.push_back(g.colonne(k));
    }
    bloc.tables.push_back(std::move(table));
  }
  for (BlocGrille& bloc : blocs)
    std::sort(bloc.colonnes.begin(), bloc.colonnes.end());
  return blocs;
}

ÉtatFait PartTable::état() const {
  if (posés == 0)
    return ÉtatFait::jamaisposé;
  // A table asked at least once but not wholly mastered is being learnt, even if every answer
  // failed.
  return sus == faits ? ÉtatFait::su : ÉtatFait::encours;
}

int PartTable::pourcentage() const {
  // 7 facts of 8 give 87, so 100 appears only when the whole table is mastered.
  return faits > 0 ? sus * 100 / faits : 0;
}

std::vector<PartTable> partsdestables(const std::string& maîtrisetables) {
  std::vector<PartTable> parts;
  for (const TableFaits& t : tablesmaîtrisées()) {
    PartTable part;
    part.faits = t.faits;
    for (int numéro = t.premierfait; numéro < t.premierfait + t.faits; ++numéro) {
      const ÉtatFait état = étatduchiffre(chiffredufait(maîtrisetables, numéro));
      // A failed fact counts as asked too; only jamaisposé is left out.
      part.posés += état != ÉtatFait::jamaisposé ? 1 : 0;
      part.sus += état == ÉtatFait::su ? 1 : 0;
    }
    parts.push_back(part);
  }
  return parts;
}

std::string titrecourt(Opération opération) {
  return titrescourts[static_cast<int>(opération)];
}

std::string nomdelatable(Opération opération, int nombre) {
  static const char* const noms[opérations] = {"la maison du ", "les soustractions \xE0 partir de ",
                                               "ajouter \xE0 ", "enlever ",
                                               "la table de ",  "les divisions par "};
  return noms[static_cast<int>(opération)] + std::to_string(nombre);
}

} // namespace abaquix
