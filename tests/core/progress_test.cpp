// A pupil's progress over the weeks, from the journal of his work.

#include <gtest/gtest.h>

#include "journal_fixture.h"
#include "pupil/progress.h"

using namespace abaquix;
using abaquix::test::entrée;

namespace {

// Lessons 1 and 2 add and subtract, 10 multiplies, 20 is mental work, 33 a tables game.
const std::array<std::string, activitésbilan> catalogues = {"A001B002", "C010", "D020", "E033"};

} // namespace

TEST(Progress, EachWeekAveragesTheMarksOfEachActivityAndAddsUpTheTime) {
  // Monday 2 March 2026 is the first week; 16 March the third; today Wednesday 18 March.
  const std::vector<EntréeJournal> journal = {
      entrée({2026, 3, 2}, 9, 1, 60, 300),  entrée({2026, 3, 6}, 9, 2, 80, 200),
      entrée({2026, 3, 8}, 9, 10, 55, 100), entrée({2026, 3, 8}, 10, 10, 56, 100),
      entrée({2026, 3, 16}, 9, 33, 90, 60), entrée({2026, 3, 16}, 10, 300, 20, 50),
  };
  const Progrès p = progrès(journal, catalogues, {2026, 3, 18}, 2);
  EXPECT_EQ(p.critère, 70);
  ASSERT_EQ(p.semaines.size(), 3u);
  EXPECT_EQ(p.semaines[0].lundi, (Date{2026, 3, 2}));
  EXPECT_EQ(p.semaines[1].lundi, (Date{2026, 3, 9}));
  EXPECT_EQ(p.semaines[2].lundi, (Date{2026, 3, 16}));
  EXPECT_EQ(p.semaines[0].moyennes[0], 70);
  EXPECT_EQ(p.semaines[0].moyennes[1], 55) << "111 / 2, truncated as the report does";
  EXPECT_FALSE(p.semaines[0].moyennes[2]);
  EXPECT_EQ(p.semaines[0].leçons, 4);
  EXPECT_EQ(p.semaines[0].secondes, 700);
  // A week without work is there, empty.
  EXPECT_EQ(p.semaines[1].leçons, 0);
  EXPECT_EQ(p.semaines[1].secondes, 0);
  for (const auto& moyenne : p.semaines[1].moyennes)
    EXPECT_FALSE(moyenne);
  // Lesson 300 is in no catalogue: its time counts, its mark has no line.
  EXPECT_EQ(p.semaines[2].moyennes[3], 90);
  EXPECT_EQ(p.semaines[2].leçons, 2);
  EXPECT_EQ(p.semaines[2].secondes, 110);
}

TEST(Progress, TheChartShowsTheLastWeeksOnlyAndNothingBeforeAnyWork) {
  EXPECT_TRUE(progrès({}, catalogues, {2026, 3, 18}, 0).semaines.empty());
  const std::vector<EntréeJournal> journal = {entrée({2025, 1, 6}, 9, 1, 60),
                                              entrée({2026, 3, 17}, 9, 1, 80)};
  const Progrès p = progrès(journal, catalogues, {2026, 3, 18}, 0, 10);
  EXPECT_EQ(p.critère, 90);
  ASSERT_EQ(p.semaines.size(), 10u);
  EXPECT_EQ(p.semaines.front().lundi, (Date{2026, 1, 12}));
  EXPECT_EQ(p.semaines.back().moyennes[0], 80);
  // A month's summary: its lessons and time, not its marks.
  EntréeJournal résumé = entrée({2026, 2, 1}, 0, 0, 75, 3600);
  résumé.résumé = true;
  résumé.leçons = 12;
  const Progrès r = progrès({résumé}, catalogues, {2026, 2, 4}, 0);
  ASSERT_EQ(r.semaines.size(), 2u);
  EXPECT_EQ(r.semaines[0].lundi, (Date{2026, 1, 26}));
  EXPECT_EQ(r.semaines[0].leçons, 12);
  EXPECT_EQ(r.semaines[0].secondes, 3600);
  EXPECT_FALSE(r.semaines[0].moyennes[0]);
}

TEST(Calendar, DaysWeeksAndTextsOfTheJournal) {
  EXPECT_EQ(numérodujour({1970, 1, 1}), 0);
  EXPECT_EQ(numérodujour({2000, 3, 1}), 11017);
  EXPECT_EQ(datedunuméro(11017), (Date{2000, 3, 1}));
  EXPECT_EQ(décaler({2024, 2, 28}, 1), (Date{2024, 2, 29}));
  EXPECT_EQ(décaler({2025, 2, 28}, 1), (Date{2025, 3, 1}));
  EXPECT_EQ(lundide({2026, 3, 8}), (Date{2026, 3, 2})) << "a Sunday";
  EXPECT_EQ(lundide({2026, 3, 2}), (Date{2026, 3, 2}));
  EXPECT_EQ(lundide({1970, 1, 1}), (Date{1969, 12, 29}));
  EXPECT_EQ(textedate({2026, 3, 2}), "02/03/2026");
  EXPECT_EQ(texteheure(9 * 3600 + 5 * 60 + 7), "09:05:07");
  EXPECT_EQ(liredate("29/02/2024"), (Date{2024, 2, 29}));
  EXPECT_FALSE(liredate("29/02/2025"));
  EXPECT_FALSE(liredate("-1/02/2025"));
  EXPECT_EQ(lireheure("23:59:59"), 86399);
  EXPECT_FALSE(lireheure("-1:00:00"));
  EXPECT_EQ(momentlocal(test::instantlocal({2026, 3, 2}, 9, 5, 7)),
            (Moment{{2026, 3, 2}, 9 * 3600 + 5 * 60 + 7}));
}
