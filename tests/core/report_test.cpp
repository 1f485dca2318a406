/*
 * Checks the figures behind a pupil's report and a manager's report, then what is done from a
 * report: walking the chosen registrations, retaking failed lessons and reading a registration
 * file. The figure tests build a progress string with one character per lesson and pass it to both
 * views, so their differing caps and orders show side by side. The later tests use fixtures
 * holding a session, a temporary folder and fake screens that log their calls. There, the order of
 * the logged calls matters as much as the final session state.
 */
#include <gtest/gtest.h>

#include "fake_screens.h"
#include "files/lessons.h"
#include "files/student.h"
#include "lessons_fixture.h"
#include "pupil/report.h"
#include "session/sequencer.h"
#include "temp_folder.h"

using namespace abaquix;

namespace {

std::string rien() {
  // The filler has code 35, below the 48 that stands for 0 %, so every lesson starts out
  // unfinished.
  return std::string(tailleprogrès, '#');
}

// Lesson `leçon` finished with `note` percent.
void noter(std::string& progrès, int leçon, int note) {
  // Lessons count from 1 and characters from 0: lesson 12 at 75 % puts code 123 at index 11. From
  // 80 % up the code passes 127, which a signed char holds as a negative number, so a reader has
  // to compare it as unsigned.
  progrès[static_cast<std::size_t>(leçon - 1)] = static_cast<char>(48 + note);
}

// The lists come from a session made for the purpose, so the figure tests need no fixture and no
// test can alter another's lists.
std::array<std::string, activitésbilan> catalogues() {
  Session s;
  remplircatalogues(s);
  return s.catalogues;
}

int entrées(const std::string& catalogue) {
  // A catalogue is one flat string in which each lesson takes four characters, so the length
  // divided by four is its number of lessons.
  return static_cast<int>(catalogue.size() / 4);
}

} // namespace

TEST(ReportFigures, NothingFinishedGivesAnEmptyReport) {
  const BilanÉlève élève = bilanélève(rien(), 2);
  EXPECT_TRUE(élève.cases.empty());
  EXPECT_EQ(élève.reprises, "");
  EXPECT_EQ(élève.réussies, 0);
  EXPECT_EQ(élève.terminées, 0);
  const BilanGestion gestion = bilangestion(rien(), 2, catalogues());
  for (const LigneBilan& ligne : gestion.activités) {
    EXPECT_EQ(ligne.terminées, 0);
    // With nothing finished the average is absent rather than 0, since 0 is a real average (a
    // lesson finished at 0 %).
    EXPECT_FALSE(ligne.moyenne);
  }
  EXPECT_TRUE(gestion.nonréussies.empty());
}

TEST(ReportFigures, EveryLessonAtOneHundredIsPassedAndTheGridShowsTheLast133) {
  // Code 148 is 48 + 100. The five characters after the lessons are filler that must not be
  // counted as lessons.
  const std::string progrès = std::string(nombreleçons, static_cast<char>(148)) + "#####";
  const BilanÉlève élève = bilanélève(progrès, 0);
  EXPECT_EQ(élève.terminées, 400);
  EXPECT_EQ(élève.réussies, 400);
  ASSERT_EQ(élève.cases.size(), 133u);
  EXPECT_EQ(élève.cases.front().leçon, 400 - 133 + 1);
  EXPECT_EQ(élève.cases.back().leçon, 400);
  EXPECT_EQ(élève.reprises, "");
  // 19 columns 440 twips apart, rows 300 apart, from 240, 1080.
  const std::vector<std::array<int, 3>> places{
      {0, 240, 1080}, {18, 240 + 18 * 440, 1080}, {19, 240, 1380}, {132, 8160, 1080 + 6 * 300}};
  for (const auto& [j, gauche, haut] : places) {
    EXPECT_EQ(élève.cases[static_cast<std::size_t>(j)].gauche, gauche) << j;
    EXPECT_EQ(élève.cases[static_cast<std::size_t>(j)].haut, haut) << j;
  }
  const auto listes = catalogues();
  const BilanGestion gestion = bilangestion(progrès, 0, listes);
  int somme = 0;
  for (int r = 0; r < activitésbilan; ++r) {
    const LigneBilan& ligne = gestion.activités[static_cast<std::size_t>(r)];
    // The expected count comes from the activity's own catalogue, and the grand total below from
    // the sum of these counts, not from the 400 of the pupil's view.
    EXPECT_EQ(ligne.terminées, entrées(listes[static_cast<std::size_t>(r)])) << r;
    EXPECT_EQ(ligne.réussies, ligne.terminées) << r;
    EXPECT_EQ(ligne.moyenne, 100) << r;
    somme += ligne.terminées;
  }
  EXPECT_EQ(gestion.terminées, somme);
  EXPECT_EQ(gestion.réussies, somme);
  EXPECT_TRUE(gestion.nonréussies.empty());
}

TEST(ReportFigures, EachCriterionPassesFromItsOwnThreshold) {
  struct Cas {
    int16 critère;
    int pourcent;
    const char* texte;
  };
  // The hex escape ends at the percent sign because that is not a hex digit; a digit or a letter
  // from A to F there would be swallowed into it.
  for (const Cas& c : {Cas{0, 90, "90\xA0% et +"}, Cas{1, 80, "80\xA0% et +"},
                       Cas{2, 70, "70\xA0% et +"}, Cas{3, 60, "60\xA0% et +"}}) {
    EXPECT_EQ(textecritère(c.critère), c.texte);
    std::string progrès = rien();
    noter(progrès, 1, c.pourcent);     // just passed
    noter(progrès, 2, c.pourcent - 1); // just not
    const BilanÉlève élève = bilanélève(progrès, c.critère);
    EXPECT_EQ(élève.terminées, 2) << c.critère;
    EXPECT_EQ(élève.réussies, 1) << c.critère;
    // Lessons to retake are written as three digits each with leading zeros, while the manager's
    // view gives plain numbers.
    EXPECT_EQ(élève.reprises, "002") << c.critère;
    ASSERT_EQ(élève.cases.size(), 2u);
    EXPECT_TRUE(élève.cases[0].réussie);
    EXPECT_FALSE(élève.cases[1].réussie);
    const BilanGestion gestion = bilangestion(progrès, c.critère, catalogues());
    EXPECT_EQ(gestion.activités[0].réussies, 1) << c.critère;
    EXPECT_EQ(gestion.nonréussies, std::vector<int>{2}) << c.critère;
  }
}

TEST(ReportFigures, AnActivityAveragesItsScoresTruncated) {
  std::string progrès = rien();
  noter(progrès, 1, 50);
  noter(progrès, 2, 60);
  noter(progrès, 3, 65);
  noter(progrès, 145, 100); // multiplications: 199 / 2 truncated
  noter(progrès, 146, 99);
  const BilanGestion gestion = bilangestion(progrès, 3, catalogues());
  // Lessons 1 to 3 count in the first activity, 145 and 146 in the second. The third has none
  // finished, so it has no average.
  EXPECT_EQ(gestion.activités[0].terminées, 3);
  EXPECT_EQ(gestion.activités[0].réussies, 2); // 60 and 65 at 60 %
  EXPECT_EQ(gestion.activités[0].moyenne, 58); // 175 / 3
  EXPECT_EQ(gestion.activités[1].moyenne, 99);
  EXPECT_FALSE(gestion.activités[2].moyenne);
  EXPECT_EQ(gestion.terminées, 5);
  EXPECT_EQ(gestion.réussies, 4);
  EXPECT_EQ(gestion.nonréussies, std::vector<int>{1});
}

TEST(ReportFigures, LessonFourHundredAndTheCapsOfBothViews) {
  std::string progrès = rien();
  for (int leçon = 400; leçon > 400 - 140; --leçon)
    noter(progrès, leçon, 10); // 140 finished, none passed
  const BilanÉlève élève = bilanélève(progrès, 2);
  EXPECT_EQ(élève.terminées, 140);
  ASSERT_EQ(élève.cases.size(), 133u);
  // Lessons 261 to 400 are finished but the grid keeps the highest 133, from 400 - 133 + 1 = 268.
  // The retake string covers those same lessons only, whereas the finished count still says 140.
  EXPECT_EQ(élève.cases.front().leçon, 268);
  EXPECT_EQ(élève.reprises.substr(0, 3), "268");
  EXPECT_EQ(élève.reprises.substr(élève.reprises.size() - 3), "400");
  EXPECT_EQ(élève.reprises.size(), 133u * 3);
  const BilanGestion gestion = bilangestion(progrès, 2, catalogues());
  // The manager's list runs the other way, from the highest lesson down, and stops at 64 entries:
  // 400 to 337.
  ASSERT_EQ(gestion.nonréussies.size(), 64u);
  EXPECT_EQ(gestion.nonréussies.front(), 400);
  EXPECT_EQ(gestion.nonréussies.back(), 400 - 63);
}

TEST(ReportFigures, CodesOutsideTheScoresAreNotFinishedInEitherView) {
  std::string progrès = rien();
  // Only codes 48 to 148 are scores. These four lie just below, just above and at both ends of the
  // byte range, and 255 is -1 in a signed char.
  progrès[0] = static_cast<char>(47);  // below 0 %
  progrès[1] = static_cast<char>(149); // above 100 %
  progrès[2] = static_cast<char>(255);
  progrès[3] = '\0';
  noter(progrès, 5, 0); // 0 % is a finished lesson, not passed
  const BilanÉlève élève = bilanélève(progrès, 2);
  EXPECT_EQ(élève.terminées, 1);
  ASSERT_EQ(élève.cases.size(), 1u);
  EXPECT_EQ(élève.cases[0].leçon, 5);
  EXPECT_EQ(élève.reprises, "005");
  const BilanGestion gestion = bilangestion(progrès, 2, catalogues());
  EXPECT_EQ(gestion.activités[0].terminées, 1);
  // An average of 0 is present here, unlike the absent one of an activity with nothing finished.
  EXPECT_EQ(gestion.activités[0].moyenne, 0);
  EXPECT_EQ(gestion.nonréussies, std::vector<int>{5});
  // A short progress string reads as unfinished lessons past its end.
  EXPECT_EQ(bilanélève("0", 2).terminées, 1);
  EXPECT_EQ(bilangestion("", 2, catalogues()).terminées, 0);
}

TEST(ReportFigures, ThePrintDateIsTheFrenchShortDate) {
  // Day comes first, and both day and month are padded to two digits.
  EXPECT_EQ(datecourte(5, 3, 2026), "05/03/2026");
  EXPECT_EQ(datecourte(31, 12, 1999), "31/12/1999");
}

TEST(ReportWalk, StepsOverTheChosenRegistrationsOnly) {
  ParcoursBilan parcours(
      {{"A", "a", false}, {"B", "b", true}, {"C", "c", false}, {"D", "d", true}});
  EXPECT_EQ(parcours.choisies(), 2);
  // The position is an index into the full list, not a rank among the chosen: B is 1 and D is 3.
  EXPECT_EQ(parcours.courante(), 1);
  EXPECT_TRUE(parcours.suivante());
  EXPECT_FALSE(parcours.précédente());
  // Stepping back from the first chosen registration, or forward from the last, leaves the
  // position where it is.
  parcours.reculer();
  EXPECT_EQ(parcours.courante(), 1);
  parcours.avancer();
  EXPECT_EQ(parcours.courante(), 3);
  EXPECT_FALSE(parcours.suivante());
  EXPECT_TRUE(parcours.précédente());
  parcours.avancer();
  EXPECT_EQ(parcours.courante(), 3);

  // An empty list and a list with nothing chosen must behave alike: no current registration, and
  // steps in either direction do nothing.
  for (const std::vector<InscriptionListe>& liste :
       {std::vector<InscriptionListe>{}, std::vector<InscriptionListe>{{"A", "a", false}}}) {
    ParcoursBilan aucune(liste);
    EXPECT_FALSE(aucune.courante());
    EXPECT_FALSE(aucune.suivante());
    EXPECT_FALSE(aucune.précédente());
    aucune.avancer();
    aucune.reculer();
    EXPECT_FALSE(aucune.courante());
    EXPECT_EQ(aucune.choisies(), 0);
  }
}

class ReportRetake : public test::AvecÉcrans {};

TEST_F(ReportRetake, TheFailedLessonsGoToTheSequencerFirst) {
  initialiser(s);
  s.dossierprogramme = dossier.texte();
  // The lesson file has to be in the program folder before the retake, because the sequencer opens
  // a lesson within that same call.
  dossier.écrire("lecons.abq", test::fichierleçons());
  s.écranactif = 3;
  s.bilanouvert = 1;
  // The counters start at values other than 0 so that the checks below prove they were reset.
  s.pointsobtenus = 5;
  s.avancement = 2;
  s.rangreprises = 4;
  s.listeleçons = "010011";
  s.rangliste = 1;
  reprendre(s, "002007");
  EXPECT_EQ(s.listereprises, "002007");
  // The rank stays 0 while lesson 2, the first of the list, is being retaken.
  EXPECT_EQ(s.rangreprises, 0);
  EXPECT_EQ(s.pointsobtenus, 0);
  EXPECT_EQ(s.avancement, 0);
  EXPECT_EQ(s.bilanouvert, 0);
  EXPECT_EQ(s.listeleçons, "010011"); // the own list goes on afterwards
  ASSERT_FALSE(écrans.appels.empty());
  // The report must close before the sequencer opens the exercise, so its call comes first in the
  // log.
  EXPECT_EQ(écrans.appels.front(), "fermer bilan");
  // The sequencer opened the first lesson to retake.
  EXPECT_EQ(s.leçon, 2);
  EXPECT_EQ(s.repriseencours, vrai);
  EXPECT_EQ(écrans.appels.back(), "mosaïque");
  EXPECT_EQ(écrans.appels.end()[-2], "ouvrir exercice");
}

TEST_F(ReportRetake, NothingToRetakeOrALessonOnScreenOnlyCloses) {
  struct Cas {
    std::string reprises;
    int16 écranactif;
    flag finenregistrement;
    int16 activité;
    int16 bilanouvert; // after
  };
  // The first two rows have nothing to retake; the other three have a lesson but are blocked by
  // screen 4, screen 7 or the end-of-registration flag. The open-report mark ends at 99 in the
  // rows with activity 4 and at 0 in the others.
  for (const Cas& c : {Cas{"", 3, faux, 4, 99}, Cas{"", 1, faux, 2, 0}, Cas{"002", 4, faux, 0, 0},
                       Cas{"002", 7, faux, 3, 0}, Cas{"002", 0, vrai, 4, 99}}) {
    écrans.appels.clear();
    s.écranactif = c.écranactif;
    s.finenregistrement = c.finenregistrement;
    s.activité = c.activité;
    s.bilanouvert = 1;
    s.listereprises = "";
    s.pointsobtenus = 5;
    // The check sees only the session, not the list. Comparing it with the list works because the
    // rows with a lesson are exactly the blocked ones; a new row must keep to that or this line
    // fails.
    EXPECT_EQ(repriseimpossible(s), !c.reprises.empty()) << c.écranactif;
    reprendre(s, c.reprises);
    EXPECT_EQ(écrans.appels, std::vector<std::string>{"fermer bilan"}) << c.écranactif;
    EXPECT_EQ(s.listereprises, "");
    // The points survive, unlike in a real retake, which sets them to 0.
    EXPECT_EQ(s.pointsobtenus, 5);
    EXPECT_EQ(s.bilanouvert, c.bilanouvert);
  }
}

class ReportRead : public test::AvecÉcrans {};

TEST_F(ReportRead, ARegistrationIsReadIntoARecordOfItsOwn) {
  Session élève;
  élève.prénom = "MARIE";
  élève.nom = "DUPONT";
  // The score is written in place, so a new session's progress string must already reach lesson
  // 12.
  noter(élève.progrès, 12, 75);
  const std::string fichier = dossier.texte() + "MARCYDUP.EGL";
  ASSERT_TRUE(écrireélève(élève, fichier));
  // The session gets another name and an empty progress so that a read leaking into it would show.
  s.prénom = "PAUL";
  s.progrès = rien();
  const InscriptionLue lue = lireinscription(fichier);
  EXPECT_TRUE(lue.lue);
  EXPECT_EQ(lue.prénom, "MARIE");
  EXPECT_EQ(lue.nom, "DUPONT");
  EXPECT_EQ(lue.progrès, élève.progrès);
  EXPECT_EQ(s.prénom, "PAUL"); // the session is not touched

  // Damaged: cut after its names; and Marie's file copied at another pupil's name.
  const std::string jean = dossier.texte() + nomdefichier("JEAN", "MARTIN");
  const std::string copie = dossier.texte() + nomdefichier("PAUL", "MARTIN");
  dossier.écrire(nomdefichier("JEAN", "MARTIN"), "JEAN\r\nMARTIN\r\n");
  std::filesystem::copy_file(fichier, copie);
  for (const std::string& illisible : {dossier.texte() + "ABSENT.EGL", jean, copie}) {
    const InscriptionLue vide = lireinscription(illisible);
    EXPECT_FALSE(vide.lue) << illisible;
    // A failed read still gives a full-length progress with nothing finished, so the figures can
    // be worked out from it without a special case.
    EXPECT_EQ(vide.progrès, rien()) << illisible;
    EXPECT_EQ(vide.messageabîmé,
              "Le fichier de cet utilisateur est abîmé.\r\n«\u00A0" + illisible + "\u00A0».");
  }
  EXPECT_EQ(lireinscription(dossier.texte() + "ABSENT.EGL").prénom, "?");
  EXPECT_EQ(lireinscription(jean).prénom, "JEAN") << "the names that still give its name";
  EXPECT_EQ(lireinscription(copie).prénom, "?") << "never the names of another's file";
}
