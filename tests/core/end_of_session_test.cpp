/*
 * Covers the ways a session ends: quitting, the quit menu, restarting and closing the window. Each
 * has to deal with the pupil's pending file, the summary of the day, the display mode and the end
 * of the program, and the tests tell them apart by which of these happen. pupille puts a pupil
 * with unsaved work in the session, the function under test runs, and the result is read from the
 * session, the temporary folder, the recorded display modes and the calls kept by écrans.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "fake_screens.h"
#include "files/file_io.h"
#include "session/display.h"
#include "session/end_of_session.h"
#include "temp_folder.h"

using namespace abaquix;

namespace {

// Records each display mode asked for and reports success, so the real screen is never switched.
class ModesNotés final : public ModesAffichage {
public:
  std::vector<std::pair<int, int>> demandés;
  bool changermode(int largeur, int hauteur) override {
    demandés.emplace_back(largeur, hauteur);
    return true;
  }
};

} // namespace

class EndOfSessionTest : public test::AvecÉcrans {
protected:
  ModesNotés modes;

  void SetUp() override {
    s.modes = &modes;
    s.dossierprogramme = dossier.texte();
  }

  // A pupil at work whose file is pending, with a day of lessons behind him.
  void pupille(int faites, int somme, int différentes) {
    // Sets only what a session end looks at. sauvegarde marks the file as due, and the first
    // entries of progrès get a character other than '#', which makes them count as lessons done.
    // Entries beyond différentes are left as they were.
    s.prénom = "Marie";
    s.nom = "Dupont";
    s.séquence = 3;
    s.fichierélève = dossier.chemin("MARCYDUP.EGL");
    s.sauvegarde = vrai;
    s.leçonsfaites = static_cast<int16>(faites);
    s.sommenotes = static_cast<int16>(somme);
    for (int i = 0; i < différentes; ++i)
      s.progrès[static_cast<std::size_t>(i)] = static_cast<char>(48 + 80);
  }

  std::vector<std::string> textes() const {
    std::vector<std::string> t;
    for (const auto& m : écrans.messages)
      t.push_back(m.texte);
    return t;
  }
};

TEST_F(EndOfSessionTest, SummaryText) {
  struct Cas {
    int faites, somme, différentes;
    std::string attendu;
  };
  // The mark is the average, 270 / 3 = 90, with halves going to the even number: 62.5 gives 62 and
  // 87.5 gives 88. The last paragraph appears only when more different lessons were done since the
  // beginning than lessons today, as with 10 against 3 but not 5 against 5.
  for (const Cas& c : {
           Cas{3, 270, 10,
               "Aujourd'hui, tu as terminé 3 leçons.\r\n\r\nTu as obtenu 90 sur 100.\r\n\r\n"
               "Depuis le début, tu as fait 10 leçons différentes."},
           Cas{1, 75, 1, "Aujourd'hui, tu as terminé 1 leçon.\r\n\r\nTu as obtenu 75 sur 100."},
           Cas{5, 400, 5, "Aujourd'hui, tu as terminé 5 leçons.\r\n\r\nTu as obtenu 80 sur 100."},
           Cas{2, 125, 3, // 62.5 goes to the even neighbour
               "Aujourd'hui, tu as terminé 2 leçons.\r\n\r\nTu as obtenu 62 sur 100.\r\n\r\n"
               "Depuis le début, tu as fait 3 leçons différentes."},
           Cas{2, 175, 2, "Aujourd'hui, tu as terminé 2 leçons.\r\n\r\nTu as obtenu 88 sur 100."},
       }) {
    // pupille never clears progrès, so without this the ten lessons of the first case would still
    // be counted in the second and add a paragraph to its summary.
    s.progrès.assign(405, '#');
    pupille(c.faites, c.somme, c.différentes);
    écrans.messages.clear();
    bilansession(s);
    ASSERT_EQ(écrans.messages.size(), 1u) << c.attendu;
    EXPECT_EQ(écrans.messages[0].texte, c.attendu);
    EXPECT_EQ(écrans.messages[0].légende, "BILAN");
    EXPECT_EQ(écrans.messages[0].icône, Icône::exclamation);
    EXPECT_EQ(écrans.messages[0].boutons, Boutons::ok);
    // Showing the summary uses up the day's counters, so a later step of the same exit finds no
    // lesson to report and stays silent.
    EXPECT_EQ(s.leçonsfaites, 0);
    EXPECT_EQ(s.sommenotes, 0);
  }
}

TEST_F(EndOfSessionTest, QuitWritesSummarisesRestoresTheDisplayAndEnds) {
  dossier.écrire("Tail640.oui", "");
  pupille(1, 100, 1);
  s.modechangé = vrai;
  s.largeurinitiale = 1024;
  s.hauteurinitiale = 768;
  EXPECT_TRUE(quitter(s));
  EXPECT_TRUE(fichierexiste(s.fichierélève));
  EXPECT_EQ(écrans.messages.size(), 1u);
  // The mode put back is the one noted in largeurinitiale and hauteurinitiale, and it is asked for
  // once.
  EXPECT_EQ(modes.demandés, (std::vector<std::pair<int, int>>{{1024, 768}}));
  EXPECT_EQ(écrans.appels, std::vector<std::string>{"terminer"});
}

TEST_F(EndOfSessionTest, QuitDoesNothingWhileALessonEndIsRecorded) {
  pupille(1, 100, 1);
  s.modechangé = vrai;
  s.finenregistrement = vrai;
  // A refused quit must leave everything for a later attempt: no file, no message, and the lesson
  // still counted.
  EXPECT_FALSE(quitter(s));
  EXPECT_FALSE(fichierexiste(s.fichierélève));
  EXPECT_TRUE(écrans.messages.empty());
  EXPECT_TRUE(écrans.appels.empty());
  EXPECT_EQ(s.leçonsfaites, 1);
}

TEST_F(EndOfSessionTest, NoLessonFinishedNoSummary) {
  // Four lessons from earlier days are not enough for a summary; it depends on the lessons
  // finished today.
  pupille(0, 0, 4);
  quitter(s);
  EXPECT_TRUE(écrans.messages.empty());
  EXPECT_EQ(écrans.appels, std::vector<std::string>{"terminer"});

  pupille(0, 0, 4);
  redémarrer(s);
  EXPECT_TRUE(écrans.messages.empty());
}

TEST_F(EndOfSessionTest, QuitMenuEndsTheProgramEvenWhileALessonEndIsRecorded) {
  dossier.écrire("Tail640.oui", "");
  for (const flag enregistrement : {faux, vrai}) {
    écrans.appels.clear();
    écrans.messages.clear();
    modes.demandés.clear();
    pupille(2, 180, 5);
    // Unlike quitter, the menu command goes ahead whatever this flag says, so both values must
    // give the same outcome.
    s.finenregistrement = enregistrement;
    s.modechangé = vrai;
    quitterlogiciel(s);
    EXPECT_TRUE(fichierexiste(s.fichierélève)) << enregistrement;
    // pupille marks the file as due again on each pass, so the return to faux shows that the write
    // was dealt with both times.
    EXPECT_EQ(s.sauvegarde, faux) << enregistrement;
    EXPECT_EQ(écrans.messages.size(), 1u) << "one summary " << enregistrement;
    EXPECT_EQ(écrans.appels, std::vector<std::string>{"terminer"}) << enregistrement;
    EXPECT_EQ(modes.demandés.size(), 1u) << enregistrement;
  }
}

TEST_F(EndOfSessionTest, RestartGivesAFreshSessionAndTheWindowClosingAfterItIsSilent) {
  pupille(2, 180, 5);
  s.niveauaccès = 2;
  s.listeleçons = "001002";
  redémarrer(s);
  // The path is built again from the folder because the restart has emptied s.fichierélève.
  EXPECT_TRUE(fichierexiste(dossier.chemin("MARCYDUP.EGL")));
  EXPECT_EQ(écrans.messages.size(), 1u);
  EXPECT_EQ(s.niveauaccès, 0);
  EXPECT_EQ(s.nom, "");
  EXPECT_EQ(s.fichierélève, "");
  EXPECT_EQ(s.listeleçons, "");
  EXPECT_EQ(s.progrès, std::string(405, '#'));
  // A restart leaves the program running, so the end of the program must not be among the calls.
  EXPECT_EQ(std::count(écrans.appels.begin(), écrans.appels.end(), "terminer"), 0);

  // The program closes the main window to open it again: nothing more to write or show.
  fermeturefenêtre(s, false);
  // The second argument says whether the user closed the window. Here he did not, and the restart
  // has already written the file and cleared the counters, so the count stays at the one summary
  // shown before.
  EXPECT_EQ(écrans.messages.size(), 1u);
  EXPECT_EQ(std::count(écrans.appels.begin(), écrans.appels.end(), "terminer"), 0);
}

TEST_F(EndOfSessionTest, ClosingTheWindowByTheUserSavesSummarisesAndQuits) {
  pupille(1, 90, 3);
  fermeturefenêtre(s, true);
  EXPECT_TRUE(fichierexiste(s.fichierélève));
  EXPECT_EQ(s.sauvegarde, faux);
  EXPECT_EQ(textes(),
            std::vector<std::string>{"Aujourd'hui, tu as terminé 1 leçon.\r\n\r\n"
                                     "Tu as obtenu 90 sur 100.\r\n\r\n"
                                     "Depuis le début, tu as fait 3 leçons différentes."});
  EXPECT_EQ(écrans.appels, std::vector<std::string>{"terminer"});
}

TEST_F(EndOfSessionTest, ClosingTheWindowWhileALessonEndIsRecordedKeepsTheFileDue) {
  pupille(1, 90, 3);
  s.finenregistrement = vrai;
  // The flag does not block the write or the summary here as it does in quitter; it holds back
  // only the end of the program and the clearing of sauvegarde.
  fermeturefenêtre(s, true);
  EXPECT_TRUE(fichierexiste(s.fichierélève));
  EXPECT_EQ(écrans.messages.size(), 1u);
  EXPECT_TRUE(écrans.appels.empty()) << "the program goes on";
  EXPECT_EQ(s.sauvegarde, vrai) << "what the pupil does next must still reach his file";
}

TEST_F(EndOfSessionTest, CancelledWriteStillGivesTheSummaryAndEnds) {
  pupille(1, 90, 3);
  // The folder absent does not exist, so the write fails. No answer is scripted, and the fake then
  // answers annuler to a retry box, which gives the write up after one attempt.
  s.fichierélève = dossier.chemin("absent/MARCYDUP.EGL");
  quitter(s);
  ASSERT_EQ(écrans.messages.size(), 2u);
  EXPECT_EQ(écrans.messages[0].texte, "Impossible d'écrire sur le disque.\r\n«\u00A0" +
                                          s.fichierélève +
                                          "\u00A0»\u00A0: fichier ou dossier absent.");
  // The summary comes after the error message, so a failed write costs the pupil neither his
  // summary nor the end of the program.
  EXPECT_EQ(écrans.messages[1].légende, "BILAN");
  EXPECT_EQ(écrans.appels, std::vector<std::string>{"terminer"});
}

// A management screen holding unsaved changes: every way out asks first, No by default; No
// leaves everything as it was, Yes goes on as without changes.
TEST_F(EndOfSessionTest, UnsavedChangesAreAskedAboutBeforeEveryWayOut) {
  const std::string question = "Les modifications de cet écran ne sont pas enregistrées.\r\n\r\n"
                               "Quitter sans les enregistrer\xA0?";
  const std::pair<const char*, std::function<void(Session&)>> départs[] = {
      {"Quitter le logiciel", [](Session& s) { quitterlogiciel(s); }},
      {"Redémarrer le logiciel", [](Session& s) { EXPECT_FALSE(redémarrer(s)); }},
      {"the close box", [](Session& s) { fermeturefenêtre(s, true); }}};
  for (const auto& [quoi, partir] : départs) {
    écrans.modifications = true;
    écrans.messages.clear();
    écrans.appels.clear();
    // A restart would bring this level back to 0, as an earlier test shows, so finding 2
    // afterwards proves the session was not reset.
    s.niveauaccès = 2;
    // With no answer scripted the fake returns ok, which is not oui, and each way out must take
    // that as a refusal.
    partir(s);
    ASSERT_EQ(écrans.messages.size(), 1u) << quoi;
    EXPECT_EQ(écrans.messages[0].texte, question) << quoi;
    EXPECT_EQ(écrans.messages[0].boutons, Boutons::ouiNonDéfautNon) << quoi;
    EXPECT_TRUE(écrans.appels.empty()) << quoi;
    EXPECT_EQ(s.niveauaccès, 2) << quoi;
  }
  // One scripted oui is enough to let the same command run to its end.
  écrans.réponses = {Réponse::oui};
  quitterlogiciel(s);
  EXPECT_EQ(écrans.appels.back(), "terminer");

  écrans.modifications = false;
  écrans.messages.clear();
  // No lesson was finished in this test, so there is no summary either and the list of messages
  // can be wholly empty.
  EXPECT_TRUE(redémarrer(s));
  EXPECT_TRUE(écrans.messages.empty()) << "nothing to lose, nothing asked";
}
