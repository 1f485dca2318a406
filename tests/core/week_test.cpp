// The week's work of a group from its pupils' journals.

#include <gtest/gtest.h>

#include "admin/week.h"
#include "journal_fixture.h"
#include "temp_folder.h"

using namespace abaquix;
using abaquix::test::entrée;

namespace {

// The week of Monday 2 March 2026.
const Période semaine = semainede({2026, 3, 4});

} // namespace

// The rows that semainegroupe returns stand in the order the pupils were registered here, so the
// tests read AÏCHA at 0, BRUNO at 1 and CLARA at 2.
class WeekTest : public ::testing::Test {
protected:
  test::DossierTemporaire dossier;
  std::vector<InscriptionListe> groupe;

  // AÏCHA never worked. BRUNO worked on two machines this week, each writing in turn to his
  // journal. CLARA worked last week only.
  void SetUp() override {
    // Registers a pupil and gives back the path of his journal, which only those who worked then
    // write. The file takes the first five bytes of the name, so two names beginning alike would
    // share one journal.
    const auto élève = [&](const std::string& nom) {
      groupe.push_back({nom, dossier.chemin(nom.substr(0, 5) + ".EGL"), true});
      return cheminjournal(groupe.back().fichier);
    };
    // The literal is cut after \xCF because the C that follows is itself a hexadecimal digit and
    // would be read into the escape.
    élève("A\xCF"
          "CHA");
    const std::string bruno = élève("BRUNO");
    test::écrirejournal(bruno, {entrée({2026, 3, 2}, 9, 10, 50, 600, "PC1")});
    test::écrirejournal(bruno, {entrée({2026, 3, 2}, 10, 11, 90, 300, "PC2"),
                                entrée({2026, 3, 5}, 14, 10, 75, 900, "PC2")});
    // PC1 writes again after PC2. The entry of 9 March falls just past the week that ends on
    // Sunday 8, so it may move the last time seen but no count.
    test::écrirejournal(bruno, {entrée({2026, 3, 5}, 15, 12, 60, 400, "PC1"),
                                entrée({2026, 3, 9}, 9, 13, 100, 100, "PC1")});
    const std::string clara = élève("CLARA");
    test::écrirejournal(clara, {entrée({2026, 2, 26}, 11, 20, 95, 1200, "PC1")});
  }
};

TEST_F(WeekTest, EachPupilsLineCountsHisWorkOfThePeriodFromEveryMachine) {
  const std::vector<LigneSemaine> l = semainegroupe(groupe, semaine, 2); // 70 % and more
  // The lines below index the rows, so a wrong count has to stop the test here.
  ASSERT_EQ(l.size(), 3u);
  // Never worked: nothing, never seen.
  EXPECT_EQ(l[0].jours, 0);
  EXPECT_EQ(l[0].leçons, 0);
  EXPECT_FALSE(l[0].moyenne());
  EXPECT_EQ(l[0].secondes, 0);
  EXPECT_FALSE(l[0].dernièrefois);
  EXPECT_EQ(textedernièrefois(l[0].dernièrefois), "jamais");
  // BRUNO: Monday and Thursday, four lessons (lesson 10 twice), the Monday after not counted.
  EXPECT_EQ(l[1].nom, "BRUNO");
  EXPECT_EQ(l[1].jours, 2);
  EXPECT_EQ(l[1].leçons, 4);
  EXPECT_EQ(l[1].moyenne(), 68) << "275 / 4, truncated";
  EXPECT_EQ(l[1].secondes, 2200);
  // 600 + 300 + 900 + 400 = 2200 seconds, or 36 min 40 s, shown rounded to 37.
  EXPECT_EQ(textedurée(l[1].secondes), "37\xA0min");
  // Lesson 10 passed the second time; lesson 12 at 60 % is not passed, lesson 11 is.
  EXPECT_EQ(l[1].nonréussies, 1);
  // The last time seen ignores the bounds of the period: it is the entry of the Monday after.
  EXPECT_EQ(textedernièrefois(l[1].dernièrefois), "09/03/2026 09:00");
  // CLARA worked before the period: seen, nothing this week.
  EXPECT_EQ(l[2].leçons, 0);
  EXPECT_EQ(textedernièrefois(l[2].dernièrefois), "26/02/2026 11:00");
}

TEST_F(WeekTest, APeriodWithoutWorkGivesEmptyLines) {
  const Période vacances{{2026, 4, 13}, {2026, 4, 26}};
  EXPECT_EQ(textepériode(vacances), "du 13/04/2026 au 26/04/2026");
  for (const LigneSemaine& l : semainegroupe(groupe, vacances, 2)) {
    EXPECT_EQ(l.jours, 0) << l.nom;
    EXPECT_EQ(l.leçons, 0) << l.nom;
    EXPECT_EQ(l.secondes, 0) << l.nom;
    EXPECT_EQ(l.nonréussies, 0) << l.nom;
    EXPECT_FALSE(l.moyenne()) << l.nom;
  }
  // One day.
  const std::vector<LigneSemaine> lundi = semainegroupe(groupe, {{2026, 3, 2}, {2026, 3, 2}}, 0);
  // On 2 March alone BRUNO did lesson 10 at 50 % and lesson 11 at 90 %. The latter sits exactly on
  // the limit and passes.
  EXPECT_EQ(lundi[1].leçons, 2);
  EXPECT_EQ(lundi[1].nonréussies, 1) << "90 % and more: lesson 10 at 50 % is not passed";
  EXPECT_EQ(textepériode({{2026, 3, 2}, {2026, 3, 2}}), "le 02/03/2026");
}

TEST_F(WeekTest, AMonthsSummaryCountsWhenTheWholeMonthIsInThePeriod) {
  // A month's summary stands for many lessons in one entry: dated the 1st, it carries their
  // number, their mean mark and their total time.
  EntréeJournal résumé = entrée({2025, 9, 1}, 0, 0, 70, 36000);
  résumé.résumé = true;
  résumé.leçons = 30;
  const std::vector<EntréeJournal> journal = {résumé, entrée({2025, 10, 3}, 9, 4, 90)};
  const LigneSemaine année = lignesemaine("X", journal, {{2025, 9, 1}, {2026, 7, 4}}, 2);
  EXPECT_EQ(année.leçons, 31);
  // The mean weighs the summary by its lessons: 2190 / 31 is 70.6, truncated to 70. A plain mean
  // of the two entries would give 80.
  EXPECT_EQ(année.moyenne(), 70); // (30 x 70 + 90) / 31
  EXPECT_EQ(année.jours, 1) << "the summary's days are not known";
  EXPECT_EQ(année.secondes, 36300);
  // A period starting on 15 September cuts the month, whose summary cannot be split, so it is left
  // out whole and October's lesson remains.
  const LigneSemaine mi = lignesemaine("X", journal, {{2025, 9, 15}, {2026, 7, 4}}, 2);
  EXPECT_EQ(mi.leçons, 1);
}

TEST_F(WeekTest, TheTableSortsOnAnyColumnTheNamesBreakingTies) {
  std::vector<LigneSemaine> l = semainegroupe(groupe, semaine, 2);
  const auto noms = [&] {
    std::vector<std::string> n;
    for (const LigneSemaine& ligne : l)
      n.push_back(ligne.nom);
    return n;
  };
  const std::string aïcha = "A\xCF"
                            "CHA";
  // Names break ties in ascending order even when the column descends: AÏCHA comes before CLARA at
  // 0 days each. A missing mean sorts below BRUNO's 68, and a pupil never seen sorts before any
  // date.
  const struct {
    ColonneSemaine colonne;
    bool croissant;
    std::vector<std::string> ordre;
  } cas[] = {
      {ColonneSemaine::nom, false, {"CLARA", "BRUNO", aïcha}},
      {ColonneSemaine::nom, true, {aïcha, "BRUNO", "CLARA"}},
      {ColonneSemaine::jours, false, {"BRUNO", aïcha, "CLARA"}},
      {ColonneSemaine::leçons, true, {aïcha, "CLARA", "BRUNO"}},
      {ColonneSemaine::moyenne, true, {aïcha, "CLARA", "BRUNO"}},
      {ColonneSemaine::temps, false, {"BRUNO", aïcha, "CLARA"}},
      {ColonneSemaine::nonréussies, false, {"BRUNO", aïcha, "CLARA"}},
      {ColonneSemaine::dernièrefois, true, {aïcha, "CLARA", "BRUNO"}},
      {ColonneSemaine::dernièrefois, false, {"BRUNO", "CLARA", aïcha}},
  };
  for (const auto& c : cas) {
    // The same table is sorted again and again, so each case starts from the order the last one
    // left.
    triersemaine(l, c.colonne, c.croissant);
    EXPECT_EQ(noms(), c.ordre) << static_cast<int>(c.colonne) << (c.croissant ? " up" : " down");
  }
}
