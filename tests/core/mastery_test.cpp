// The mastery grid: the shipped facts laid out as the annex groups them, each cell's state from
// its mastery digit, and the share of each table a pupil has mastered.

#include <gtest/gtest.h>

#include <regex>

#include "content_fixture.h"
#include "pupil/mastery.h"

using namespace abaquix;

namespace {

// Facts from the lessons file may hold blanks, while textefait writes them closed up, as in
// "1+5=6"; dropping each ' ' lets the two be compared.
std::string serré(const std::string& fait) {
  std::string s;
  for (const char c : fait)
    if (c != ' ')
      s += c;
  return s;
}

// Digit `chiffre` for fact `numéro` in a string of never-asked facts.
std::string avec(std::string maîtrise, int numéro, char chiffre) {
  // Character i of the string belongs to fact i + 11: fact 11 is at index 0 and fact 264 at index
  // 253. A number outside the string makes at() throw instead of writing elsewhere.
  maîtrise.at(static_cast<std::size_t>(numéro - 11)) = chiffre;
  return maîtrise;
}

// Walks blocks, tables and cells and returns the first cell holding the fact. The result is a
// reference into `grille`, so a grid passed as a temporary lasts only until the end of the full
// expression that reads the cell.
const CaseGrille& case_(const std::vector<BlocGrille>& grille, int numéro) {
  for (const BlocGrille& bloc : grille)
    for (const TableGrille& table : bloc.tables)
      for (const CaseGrille& c : table.cases)
        if (c.fait == numéro)
          return c;
  // Static, so that the reference returned for a fact not found stays valid after the call.
  static const CaseGrille aucune{};
  return aucune;
}

} // namespace

TEST(MasteryFacts, TheFactsAreThoseOfTheShippedLessonsFile) {
  const std::vector<std::string> livrés = test::faitslivrés();
  if (livrés.size() != faitsdestables)
    GTEST_SKIP() << "no shipped lessons file";
  // Facts are numbered from 1 and the vector from 0, hence f - 1.
  for (int f = 1; f <= faitsdestables; ++f)
    EXPECT_EQ(textefait(fait(f)), serré(livrés[static_cast<std::size_t>(f - 1)])) << "fact " << f;
}

TEST(MasteryFacts, TheTablesAreTheAnnexsGroupsOfFactsWithADigit) {
  std::string annexe = test::fichierlivré("annexes.txt");
  if (annexe.empty())
    GTEST_SKIP() << "no shipped annexes";
  // The headings searched for below are built with plain spaces, so the no-break spaces (byte A0)
  // are replaced first; otherwise the byte comparison would miss them.
  for (char& c : annexe)
    if (c == '\xA0')
      c = ' ';
  // Indexed by the numeric value of Opération, so the order here must follow the enum's.
  const char* const mots[opérations] = {"la maison du", "partir de",         "ajouter \xE0",
                                        "enlever",      "multiplication de", "Divisions par"};
  int faits = 0;
  for (const TableFaits& t : tablesmaîtrisées()) {
    // The last fact is included: the house of 6 starts at 11 with 5 facts, which gives "Faits 11 à
    // 15 : ". A table of one fact uses the singular form with a single number.
    const int dernier = t.premierfait + t.faits - 1;
    const std::string début = t.faits > 1 ? "Faits " + std::to_string(t.premierfait) + " \xE0 " +
                                                std::to_string(dernier) + " : "
                                          : "Fait " + std::to_string(t.premierfait) + " : ";
    // The leading "\r\n" ties the match to the start of a line, so the same words inside a line do
    // not count.
    const std::size_t où = annexe.find("\r\n" + début);
    ASSERT_NE(où, std::string::npos) << début;
    // `où` is the position of that line break, so the heading starts at où + 2. The search for the
    // closing '\r' starts there too, or it would find the one at `où` itself.
    const std::string titre =
        annexe.substr(où + 2 + début.size(), annexe.find('\r', où + 2) - où - 2 - début.size());
    EXPECT_NE(titre.find(mots[static_cast<int>(t.opération)]), std::string::npos) << titre;
    // The space before the number keeps a table of 2 from matching a title that ends in 12.
    EXPECT_TRUE(titre.ends_with(" " + std::to_string(t.nombre))) << titre;
    faits += t.faits;
  }
  // 5 + 5 + 4 + 8 + 8 + 8 tables, as in the rows of the grid test below.
  EXPECT_EQ(tablesmaîtrisées().size(), 38u);
  EXPECT_EQ(faits, dernierfaitmaîtrisé - premierfaitmaîtrisé + 1);
  EXPECT_EQ(tablesmaîtrisées().front().premierfait, premierfaitmaîtrisé);
}

TEST(MasteryGrid, CellsStandUnderTheirOperationsColumns) {
  const std::vector<BlocGrille> grille = grillemaîtrise(std::string(taillemaîtrise, '0'));
  // Stops the test here on a mismatch, because the loop below uses the same index in `attendus`,
  // which has six entries.
  ASSERT_EQ(grille.size(), 6u);
  const struct {
    Opération opération;
    std::vector<int> tables, colonnes;
  } attendus[] = {
      {Opération::additions, {6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {Opération::soustractions, {6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {Opération::additionspassage, {9, 8, 7, 6}, {2, 3, 4, 5, 6, 7, 8, 9}},
      {Opération::soustractionspassage, {9, 8, 7, 6, 5, 4, 3, 2}, {11, 12, 13, 14, 15, 16, 17, 18}},
      {Opération::multiplications, {2, 3, 4, 5, 6, 7, 8, 9}, {2, 3, 4, 5, 6, 7, 8, 9}},
      {Opération::divisions, {2, 3, 4, 5, 6, 7, 8, 9}, {2, 3, 4, 5, 6, 7, 8, 9}},
  };
  std::size_t cellules = 0;
  for (std::size_t b = 0; b < grille.size(); ++b) {
    const BlocGrille& bloc = grille[b];
    SCOPED_TRACE(bloc.titre);
    EXPECT_EQ(bloc.opération, attendus[b].opération);
    EXPECT_EQ(bloc.colonnes, attendus[b].colonnes);
    std::vector<int> tables;
    for (const TableGrille& table : bloc.tables) {
      tables.push_back(table.nombre);
      for (const CaseGrille& c : table.cases) {
        ++cellules;
        // The fact's own arithmetic puts it in its row and column.
        const Fait f = fait(c.fait);
        switch (bloc.opération) {
        case Opération::additions:
          EXPECT_EQ(f.résultat, table.nombre);
          EXPECT_EQ(f.premier, c.colonne);
          break;
        // The row is the number taken from and the column the number taken away. In the
        // subtractions through ten below, the two swap places: the row is the number taken away
        // and the columns run from 11 to 18.
        case Opération::soustractions:
          EXPECT_EQ(f.premier, table.nombre);
          EXPECT_EQ(f.second, c.colonne);
          break;
        case Opération::additionspassage:
          EXPECT_EQ(f.premier, table.nombre);
          EXPECT_EQ(f.second, c.colonne);
          EXPECT_GT(f.résultat, 10);
          break;
        case Opération::soustractionspassage:
          EXPECT_EQ(f.second, table.nombre);
          EXPECT_EQ(f.premier, c.colonne);
          EXPECT_GT(f.premier, 10);
          break;
        // 3 x 7 = 21 stands in table 7, column 3: the column is the first factor, and the product
        // is checked against the table's number.
        case Opération::multiplications:
          EXPECT_EQ(f.premier * table.nombre, f.résultat);
          EXPECT_EQ(f.premier, c.colonne);
          break;
        // The column is the quotient: 21 / 7 = 3 stands in table 7, column 3, and 3 x 7 gives back
        // the dividend.
        case Opération::divisions:
          EXPECT_EQ(c.colonne * table.nombre, f.premier);
          EXPECT_EQ(f.résultat, c.colonne);
          break;
        }
      }
    }
    // Compared as a sequence, so the order of the rows counts too, such as 9 down to 6 for the
    // additions through ten.
    EXPECT_EQ(tables, attendus[b].tables);
  }
  // The checks above see only the cells that exist; this total catches missing or surplus ones.
  EXPECT_EQ(cellules, static_cast<std::size_t>(taillemaîtrise));
}

TEST(MasteryGrid, EachDigitGivesItsState) {
  const std::string vierge(taillemaîtrise, '0');
  const struct {
    char chiffre;
    ÉtatFait état;
    int réussites;
  } cas[] = {{'0', ÉtatFait::jamaisposé, 0},
             {'1', ÉtatFait::raté, 0},
             {'2', ÉtatFait::encours, 1},
             {'3', ÉtatFait::encours, 2},
             {'4', ÉtatFait::encours, 3},
             {'5', ÉtatFait::su, 0},
             // Bytes the game never writes: not known, not mastered.
             {'6', ÉtatFait::jamaisposé, 0},
             {'9', ÉtatFait::jamaisposé, 0},
             {'x', ÉtatFait::jamaisposé, 0},
             {' ', ÉtatFait::jamaisposé, 0},
             {'\0', ÉtatFait::jamaisposé, 0},
             {'#', ÉtatFait::jamaisposé, 0}};
  for (const auto& c : cas)
    for (const int numéro : {11, 150, 264}) { // the first, one inside, the last fact
      // The digit is traced as its character code, so that '\0' and ' ' can be read in a failure
      // message: '5' shows as 53.
      SCOPED_TRACE(testing::Message()
                   << "digit " << static_cast<int>(c.chiffre) << ", fact " << numéro);
      const std::vector<BlocGrille> grille = grillemaîtrise(avec(vierge, numéro, c.chiffre));
      EXPECT_EQ(case_(grille, numéro).fait, numéro);
      EXPECT_EQ(case_(grille, numéro).état, c.état);
      EXPECT_EQ(case_(grille, numéro).réussites, c.réussites);
      // A neighbouring fact must keep its '0', which shows that the digit reached one cell and was
      // not shifted. Fact 11 has no digit before it, so its neighbour is 12.
      EXPECT_EQ(case_(grille, numéro == 11 ? 12 : numéro - 1).état, ÉtatFait::jamaisposé);
    }
  // The first fact is the house of 6's 1 + 5, the last 81 : 9.
  EXPECT_EQ(textefait(fait(11)), "1+5=6");
  EXPECT_EQ(textefait(fait(264)), "81/9=9");
  std::string deux = vierge;
  // The ends of the string must land in the first cell of the first table and the last cell of the
  // last one.
  deux.front() = '5';
  deux.back() = '1';
  const std::vector<BlocGrille> grille = grillemaîtrise(deux);
  EXPECT_EQ(grille.front().tables.front().cases.front().état, ÉtatFait::su);
  EXPECT_EQ(grille.back().tables.back().cases.back().état, ÉtatFait::raté);
  // A string cut short: its missing digits are never asked.
  EXPECT_EQ(case_(grillemaîtrise("5555"), 14).état, ÉtatFait::su);
  // Four digits cover facts 11 to 14, so 15 is the first one without a digit.
  EXPECT_EQ(case_(grillemaîtrise("5555"), 15).état, ÉtatFait::jamaisposé);
}

TEST(MasteryGroup, EachTableGetsTheShareOfItsFactsMastered) {
  std::string maîtrise(taillemaîtrise, '0');
  const std::vector<TableFaits>& tables = tablesmaîtrisées();
  // Gives a position rather than a table, because the same index is used in `tables` and in
  // `parts`; tables.size() means no match.
  const auto table = [&](Opération o, int n) {
    for (std::size_t i = 0; i < tables.size(); ++i)
      if (tables[i].opération == o && tables[i].nombre == n)
        return i;
    return tables.size();
  };
  const TableFaits& sept = tables[table(Opération::multiplications, 7)];
  // Table of 7: three of its eight facts mastered, one failed, one being learnt, one a byte the
  // game never writes.
  const char chiffres[] = "55512x00";
  // A table's facts follow one another, so its eight digits go in a row starting at premierfait -
  // 11.
  for (int k = 0; k < 8; ++k)
    maîtrise[static_cast<std::size_t>(sept.premierfait - 11 + k)] = chiffres[k];
  // The house of 6 all mastered.
  for (int k = 0; k < 5; ++k)
    maîtrise[static_cast<std::size_t>(k)] = '5';
  const std::vector<PartTable> parts = partsdestables(maîtrise);
  ASSERT_EQ(parts.size(), tables.size());
  const PartTable& p7 = parts[table(Opération::multiplications, 7)];
  EXPECT_EQ(p7.faits, 8);
  EXPECT_EQ(p7.sus, 3);
  // The three '5', the '1' and the '2' count as asked; the 'x' and the two '0' do not.
  EXPECT_EQ(p7.posés, 5);
  // 3 of 8 is 37.5 %, and the fraction is dropped.
  EXPECT_EQ(p7.pourcentage(), 37);
  EXPECT_EQ(p7.état(), ÉtatFait::encours);
  const PartTable& maison6 = parts[table(Opération::additions, 6)];
  EXPECT_EQ(maison6.pourcentage(), 100);
  EXPECT_EQ(maison6.état(), ÉtatFait::su);
  // A table left untouched, and with a single fact: nothing asked gives 0 % and the never-asked
  // state.
  const PartTable& enlever2 = parts[table(Opération::soustractionspassage, 2)];
  EXPECT_EQ(enlever2.faits, 1);
  EXPECT_EQ(enlever2.état(), ÉtatFait::jamaisposé);
  EXPECT_EQ(enlever2.pourcentage(), 0);
}
