/*
 * Drives the identification card without a window: the tests call what a key, a button or a timer
 * tick would call, then read the card's view, the focus it asks for, the recorded messages and
 * menus, the session and the files on disk. A pupil's path starts at valider. If his file exists
 * it is read, and his lessons or the activities follow; if not, the card asks, waits for a tick,
 * takes a sequence number and writes the file. These steps must come in that order. Several tests
 * end by comparing the pupil's file with what it was before.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "fake_screens.h"
#include "files/student.h"
#include "lessons_fixture.h"
#include "new_student_file.h"
#include "pupil/identification.h"
#include "session/sequencer.h"
#include "temp_folder.h"

using namespace abaquix;
namespace fs = std::filesystem;

namespace {

// One keystroke on the card: the field, whether it was still empty, the byte typed and the byte
// that goes in, or nullopt for a refused key. Bytes are Windows-1252. Emptiness matters for a
// space, which is refused at the start of a name and kept inside one.
struct CasFiltre {
  Champ champ;
  bool vide;
  char tapé;
  std::optional<char> inséré;
};

} // namespace

TEST(IdentificationKeys, CardFilterTurnsLettersToCapitalsAndRefusesTheRest) {
  // Many accented small letters sit 0x20 above their capital, as \xE9 and \xC9, but a bare
  // subtraction is not enough: \xFF goes to \x9F and \x9C to \x8C, while \xF7, the division sign,
  // would turn into the multiplication sign and has to be refused. Letters outside the accepted
  // set, such as ñ or Á, are refused even though they have a place in the code page.
  const CasFiltre cas[] = {
      {Champ::groupe, true, '5', '5'},
      {Champ::groupe, false, 'a', std::nullopt},
      {Champ::groupe, true, ' ', std::nullopt},
      {Champ::prénom, true, 'a', 'A'},
      {Champ::prénom, true, '\xE9' /* é */, '\xC9' /* É */},
      {Champ::nom, false, '\xE7' /* ç */, '\xC7' /* Ç */},
      {Champ::nom, false, '\xD9' /* Ù */, '\xD9' /* Ù */},
      {Champ::nom, false, '7', '7'},
      {Champ::nom, false, '-', '-'},
      {Champ::nom, false, '\'', '\''},
      {Champ::nom, false, ' ', ' '},
      {Champ::nom, true, ' ', std::nullopt},
      {Champ::nom, false, '\xF1' /* ñ */, std::nullopt},
      {Champ::nom, false, '\xEB' /* ë */, '\xCB' /* Ë */},
      {Champ::nom, false, '\xEF' /* ï */, '\xCF' /* Ï */},
      {Champ::nom, false, '\xCF' /* Ï */, '\xCF' /* Ï */},
      {Champ::nom, false, '\xFC' /* ü */, '\xDC' /* Ü */},
      {Champ::nom, false, '\xFF' /* ÿ */, '\x9F' /* Ÿ */},
      {Champ::nom, false, '\xE6' /* æ */, '\xC6' /* Æ */},
      {Champ::nom, false, '\xC1' /* Á */, std::nullopt},
      {Champ::nom, false, '\xDF' /* ß */, std::nullopt},
      {Champ::nom, false, '\xF7' /* ÷ */, std::nullopt},
      {Champ::nom, false, '_', std::nullopt},
      {Champ::nom, false, '?', std::nullopt},
      {Champ::nom, false, ',', std::nullopt},
      {Champ::nom, false, '@', std::nullopt},
      {Champ::nom, false, '\t', std::nullopt},
      {Champ::nom, false, '\r', std::nullopt},
      {Champ::nom, false, '.', std::nullopt},
      {Champ::nom, false, '\x9C' /* œ */, '\x8C' /* Œ */},
  };
  for (const CasFiltre& c : cas)
    EXPECT_EQ(filtrechamp(c.champ, c.vide, c.tapé), c.inséré)
        << static_cast<int>(c.champ) << " '" << c.tapé << "'";
}

TEST(IdentificationKeys, FieldsNeedOneDigitAndTwoLetters) {
  EXPECT_TRUE(vérifierchamp(Champ::groupe, "5"));
  EXPECT_FALSE(vérifierchamp(Champ::groupe, ""));
  EXPECT_FALSE(vérifierchamp(Champ::prénom, "J"));
  EXPECT_FALSE(vérifierchamp(Champ::nom, "J  ")) << "trailing spaces make no name";
  EXPECT_TRUE(vérifierchamp(Champ::nom, "LE"));
  EXPECT_EQ(messagechamp(Champ::groupe), "Écris le numéro de ton groupe.");
  EXPECT_EQ(messagechamp(Champ::prénom), "Écris ton prénom.");
  EXPECT_EQ(messagechamp(Champ::nom), "Écris ton nom.");
}

// Enter and the down arrow check the field before moving on; the up arrow moves back without a
// check, even from an empty name. The field's text is passed in with the key.
TEST(IdentificationKeys, KeyDownWalksTheCardAndStopsOnShortField) {
  Session s;
  Identification carte(s);
  carte.toucheenfoncée(Champ::groupe, Touche::entrée, "5");
  EXPECT_EQ(carte.focusdemandé(), Contrôle::prénom);
  EXPECT_FALSE(carte.vue().okactif);

  carte.toucheenfoncée(Champ::prénom, Touche::flèchebas, "M");
  EXPECT_EQ(carte.focusdemandé(), Contrôle::aucun);
  EXPECT_TRUE(carte.vue().messagevisible);
  EXPECT_EQ(carte.vue().message, "\r\nÉcris ton prénom.\r\n");

  carte.toucheenfoncée(Champ::prénom, Touche::autre, "M");
  EXPECT_FALSE(carte.vue().messagevisible) << "any key hides the red message";
  carte.toucheenfoncée(Champ::prénom, Touche::entrée, "MA");
  EXPECT_EQ(carte.focusdemandé(), Contrôle::nom);

  carte.toucheenfoncée(Champ::nom, Touche::entrée, "LE");
  EXPECT_TRUE(carte.vue().okactif);
  EXPECT_EQ(carte.vue().défaut, Contrôle::ok);
  EXPECT_EQ(carte.focusdemandé(), Contrôle::ok);

  carte.toucheenfoncée(Champ::nom, Touche::flèchehaut, "");
  EXPECT_EQ(carte.focusdemandé(), Contrôle::prénom);
  carte.toucheenfoncée(Champ::groupe, Touche::flèchehaut, "");
  EXPECT_EQ(carte.focusdemandé(), Contrôle::aucun) << "nothing above the group field";
}

// A program folder with a lessons file and sequences 5 (three lessons) and 7 (none); the
// students' folder inside it. The identification calls initialiser, which takes the program
// folder from the working directory.
class IdentificationTest : public test::AvecÉcransDansLeDossier {
protected:
  // Built on the base class's session, which C++ constructs before this member. SetUp and several
  // tests change that session afterwards, and the card has to see the changes.
  Identification carte{s};

  // The order counts: both files are in place before initialiser runs, dossierélèves is set after
  // it so that the test's own folder is in force, and ouvrir comes last to work on a ready
  // session.
  void SetUp() override {
    dossier.écrire("lecons.abq", test::fichierleçons());
    // Records are 375 characters long and that of sequence n starts at 625 + 375 n: 2500 for 5,
    // 12625 for 32, which ends at 13000. Blanks elsewhere leave a sequence such as 7 in range but
    // without lessons.
    std::string séquences(13000, ' ');
    séquences.replace(375 * 5 + 625, 13, " 23, 45 à 46,");
    séquences.replace(375 * 32 + 625, 4, " 12,");
    dossier.écrire("SEQUENCE.ABQ", séquences);
    fs::create_directory(dossier.chemin("eleves"));
    initialiser(s);
    s.dossierélèves = dossier.texte() + "eleves/";
    carte.ouvrir();
  }

  std::string groupe5() const { return dossier.chemin("eleves/abq#05"); }
  std::string fichiermarie() const { return groupe5() + "/MARCYDUP.EGL"; }

  // A pupil registered earlier, written as the program writes him.
  std::string inscrire(int16 séquence, const std::string& liste, int16 rang) {
    Session autre;
    autre.prénom = "MARIE";
    autre.nom = "DUPONT";
    autre.séquence = séquence;
    autre.listeleçons = liste;
    autre.rangliste = rang;
    autre.conserverchoix = vrai;
    // Differs from the '#' that fills untouched progress, so a loaded pupil can be told from a
    // blank session. 148 may not fit a signed char, hence the cast here and in comparisons.
    autre.progrès[22] = static_cast<char>(148);
    // An existing folder is no error for create_directory, so a test may call inscrire several
    // times; the parent folder has to exist, and SetUp makes it.
    fs::create_directory(groupe5());
    EXPECT_TRUE(écrireélève(autre, fichiermarie()));
    return dossier.lire("eleves/abq#05/MARCYDUP.EGL");
  }

  // A file that cannot be read gives a text that no pupil's file here holds, so a comparison fails
  // with a clear value instead of throwing.
  std::string contenumarie() const { return lirefichier(fichiermarie()).value_or("<absent>"); }
};

// The card back after a pupil's list: the session still holds his names, the caption no longer.
// A pupil choosing his own lessons stays for more: the activities are his, and so is the caption.
TEST_F(IdentificationTest, TheEmptyCardNamesNobodyInTheCaption) {
  for (const auto& [séquence, légende] :
       {std::pair<int16, std::string>{5, "ABAQUIX"}, {0, "MARIE -- ABAQUIX"}}) {
    s.prénom = "MARIE";
    s.nom = "DUPONT";
    s.séquence = séquence;
    // Both cases start from a caption with a name and a lesson: sequence 5 must lose both,
    // sequence 0 just the lesson.
    écrans.légende = "MARIE -- ABAQUIX -- Le\xE7on 45";
    Identification autre(s);
    autre.ouvrir();
    EXPECT_EQ(écrans.légende, légende) << séquence;
  }
}

TEST_F(IdentificationTest, OpeningShowsTheCardAndSetsTheMenus) {
  EXPECT_EQ(s.écranactif, 1);
  EXPECT_EQ(écrans.légende, "ABAQUIX");
  EXPECT_TRUE(carte.vue().fiche);
  EXPECT_TRUE(carte.vue().activités) << "the lessons menu is on by default";
  EXPECT_EQ(carte.focusdemandé(), Contrôle::groupe);
  EXPECT_TRUE(écrans.menus[Menu::gestionnaire]);
  EXPECT_TRUE(écrans.menus[Menu::leçons]);
  EXPECT_FALSE(écrans.menus[Menu::couleur]);
  EXPECT_FALSE(écrans.bilanactif);
}

TEST_F(IdentificationTest, ShortFieldOnOkStopsAtThatField) {
  carte.valider("5", "MARIE", "D");
  EXPECT_EQ(carte.vue().message, "\r\nÉcris ton nom.\r\n");
  EXPECT_EQ(carte.focusdemandé(), Contrôle::nom);
  EXPECT_FALSE(fs::exists(groupe5())) << "nothing happens before the card is complete";
}

TEST_F(IdentificationTest, KnownPupilWithSequenceStartsHisLessons) {
  // The list is cut in threes and the place counts from 0: 023, 045, 046, so place 1 gives lesson
  // 45.
  const std::string avant = inscrire(5, "023045046", 1);
  // A leading zero and spaces around the names are dropped before the pupil is looked up.
  carte.valider("05", "MARIE ", " DUPONT");
  EXPECT_EQ(s.prénom, "MARIE");
  EXPECT_EQ(s.séquence, 5);
  EXPECT_EQ(s.leçon, 45) << "the sequencer gives the lesson at his place in the list";
  EXPECT_EQ(s.sauvegarde, vrai);
  EXPECT_TRUE(carte.quitté());
  EXPECT_FALSE(écrans.menus[Menu::gestionnaire]);
  EXPECT_FALSE(écrans.menus[Menu::guide]);
  EXPECT_FALSE(écrans.menus[Menu::leçons]);
  EXPECT_EQ(écrans.légende, "MARIE -- ABAQUIX -- Leçon 45");
  EXPECT_EQ(contenumarie(), avant);
}

TEST_F(IdentificationTest, KnownPupilChoosingHisLessonsResumesOnlyAKeptList) {
  struct Cas {
    flag conserver;
    std::string liste;
    int16 rang;
    bool reprend;
  };
  // The list holds two lessons, at places 0 and 1. Place 1 resumes at the second; place 2 is past
  // the end, so the activities come up instead; the third case has lessons left but the session
  // does not keep lists.
  for (const Cas& c : {Cas{vrai, "023045", 1, true}, Cas{vrai, "023045", 2, false},
                       Cas{faux, "023045", 0, false}}) {
    inscrire(0, c.liste, c.rang);
    Identification autre(s);
    s.conserverchoix = c.conserver;
    autre.ouvrir();
    autre.valider("5", "MARIE", "DUPONT");
    EXPECT_EQ(autre.quitté(), c.reprend) << c.rang;
    EXPECT_EQ(autre.vue().activités && autre.vue().titreactivités && !autre.vue().fiche,
              !c.reprend);
    EXPECT_EQ(s.sauvegarde, vrai);
  }
}

TEST_F(IdentificationTest, DamagedFileIsSaidAndLeftAlone) {
  fs::create_directory(groupe5());
  // The names are right, but the third line, where a number belongs, is not one: the file is found
  // and reported as damaged, not as absent.
  dossier.écrire("eleves/abq#05/MARCYDUP.EGL", "MARIE\r\nDUPONT\r\nabc\r\n");
  carte.valider("5", "MARIE", "DUPONT");
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_EQ(écrans.messages[0].texte, "Le fichier de cet utilisateur est abîmé.\r\n«\u00A0" +
                                          dossier.chemin("eleves/abq#05/MARCYDUP.EGL") +
                                          "\u00A0».");
  EXPECT_EQ(écrans.messages[0].icône, Icône::exclamation);
  EXPECT_EQ(s.travail1, 0);
  EXPECT_EQ(s.sauvegarde, faux);
  EXPECT_FALSE(carte.vue().corrigeractif);
  EXPECT_EQ(carte.focusdemandé(), Contrôle::groupe);
  EXPECT_EQ(contenumarie(), "MARIE\r\nDUPONT\r\nabc\r\n");
}

TEST_F(IdentificationTest, UnknownPupilIsAskedAndNoCreatesNothingButTheFolder) {
  carte.valider("5", "MARIE", "DUPONT");
  EXPECT_TRUE(fs::is_directory(groupe5())) << "the folder is made before the question";
  EXPECT_TRUE(carte.vue().cadreinscription);
  EXPECT_TRUE(carte.vue().boutonsinscriptionactifs);
  EXPECT_FALSE(carte.vue().corrigeractif);
  EXPECT_EQ(carte.focusdemandé(), Contrôle::oui);
  carte.entréeinscription();
  EXPECT_EQ(carte.vue().défaut, Contrôle::oui);
  EXPECT_EQ(carte.vue().question, "Dans le groupe 5, personne ne s'appelle MARIE DUPONT.\r\n\r\n"
                                  "Est-ce une NOUVELLE inscription\xA0?");

  carte.toucheinscription('x');
  EXPECT_TRUE(carte.vue().cadreinscription) << "other keys are ignored";
  // A small n answers like the No button: the card comes back for a correction, and the group
  // folder remains, empty.
  carte.toucheinscription('n');
  EXPECT_FALSE(carte.vue().cadreinscription);
  EXPECT_FALSE(carte.vue().boutonsinscriptionactifs);
  EXPECT_EQ(carte.vue().message,
            "\r\nCorrige le numéro du groupe\r\nou l'orthographe de ton nom.\r\n");
  EXPECT_TRUE(carte.vue().messagecorrection);
  EXPECT_EQ(carte.focusdemandé(), Contrôle::groupe);
  EXPECT_TRUE(fs::is_directory(groupe5()));
  EXPECT_TRUE(fs::is_empty(groupe5()));
}

TEST_F(IdentificationTest, NewRegistrationWithSequenceZeroWritesFileAndOffersActivities) {
  carte.valider("5", "MARIE", "DUPONT");
  // O answers yes, but the next frame does not appear at once: the card starts its timer, and tic,
  // which stands for the timer's event, shows the frame.
  carte.toucheinscription('O');
  EXPECT_FALSE(carte.vue().cadreinscription);
  EXPECT_TRUE(carte.vue().minuterie);
  EXPECT_FALSE(carte.vue().cadreséquence) << "the sequence frame waits for the tick";
  carte.tic();
  EXPECT_FALSE(carte.vue().minuterie);
  EXPECT_TRUE(carte.vue().cadreséquence);
  EXPECT_EQ(carte.focusdemandé(), Contrôle::séquence);
  carte.entréeséquence();
  EXPECT_TRUE(carte.vue().boutonsséquenceactifs);
  EXPECT_EQ(carte.vue().défaut, Contrôle::okséquence);

  // With sequence 0 the pupil picks his own lessons: his file is written at once, and the window
  // stays open on the activities instead of starting a lesson.
  carte.validerséquence("0");
  EXPECT_EQ(contenumarie(), test::fichiernouveau("MARIE", "DUPONT", 0, ""));
  EXPECT_EQ(s.séquence, 0);
  EXPECT_EQ(s.sauvegarde, vrai);
  EXPECT_FALSE(carte.vue().cadreséquence);
  EXPECT_FALSE(carte.vue().fiche);
  EXPECT_TRUE(carte.vue().activités);
  EXPECT_TRUE(carte.vue().titreactivités);
  EXPECT_FALSE(carte.quitté());
  EXPECT_FALSE(écrans.menus[Menu::gestionnaire]);
}

TEST_F(IdentificationTest, NewRegistrationWithSequenceStartsItsFirstLesson) {
  carte.valider("5", "MARIE", "DUPONT");
  carte.oui();
  carte.tic();
  carte.validerséquence("5");
  // The list is worked out at registration and stored in the file: the text " 23, 45 à 46,"
  // becomes 023, 045 and 046, three digits each.
  EXPECT_EQ(contenumarie(), test::fichiernouveau("MARIE", "DUPONT", 5, "023045046"));
  EXPECT_EQ(s.leçon, 23);
  EXPECT_TRUE(carte.quitté());
  EXPECT_FALSE(écrans.menus[Menu::leçons]);
}

TEST_F(IdentificationTest, SequenceNumberOutOfRangeOrWithoutLessonsIsRefused) {
  carte.valider("5", "MARIE", "DUPONT");
  carte.oui();
  carte.tic();
  for (const char* texte : {"", "33", "99"}) {
    carte.validerséquence(texte);
    EXPECT_EQ(carte.vue().message, "\r\nÉcris un numéro entre 0 et 32.\r\n") << texte;
    EXPECT_EQ(carte.focusdemandé(), Contrôle::séquence);
  }
  // 7 is in range but its record is blank, so it gets a message box rather than the red message,
  // which the previous try left on show and which must go.
  carte.validerséquence("7");
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_EQ(écrans.messages[0].texte, "La séquence 7 n'existe pas.");
  EXPECT_EQ(écrans.messages[0].icône, Icône::exclamation);
  EXPECT_FALSE(carte.vue().messagevisible);
  EXPECT_TRUE(carte.vue().cadreséquence);
  EXPECT_FALSE(fs::exists(fichiermarie()));

  carte.validerséquence("32");
  EXPECT_EQ(s.listeleçons, "012");
  EXPECT_TRUE(fs::exists(fichiermarie()));
}

TEST_F(IdentificationTest, CancellingTheSequenceGoesBackToTheCard) {
  carte.valider("5", "MARIE", "DUPONT");
  carte.oui();
  carte.tic();
  // A refused number comes first, so that a red message is on show for the cancel to hide.
  carte.validerséquence("");
  carte.annulerséquence();
  EXPECT_FALSE(carte.vue().cadreséquence);
  EXPECT_FALSE(carte.vue().messagevisible);
  EXPECT_EQ(carte.focusdemandé(), Contrôle::groupe);
  EXPECT_FALSE(fs::exists(fichiermarie()));
}

// Only pupils count towards the 40: the files a school's server, a teacher or a copy leaves in
// the folder never fill it.
TEST_F(IdentificationTest, FullGroupRefusesNewPupil) {
  fs::create_directory(groupe5());
  for (int i = 0; i < 40; ++i) {
    const std::string prénom(static_cast<std::size_t>(2 + i / 26), static_cast<char>('A' + i % 26));
    dossier.écrire("eleves/abq#05/" + nomdefichier(prénom, "MARTIN"),
                   test::fichiernouveau(prénom, "MARTIN", 5, "023"));
  }
  carte.valider("5", "MARIE", "DUPONT");
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_EQ(écrans.messages[0].texte,
            "Le groupe 5 contient 40 utilisateurs.\r\nChoisir un autre groupe.");
  EXPECT_EQ(écrans.messages[0].icône, Icône::information);
  EXPECT_EQ(s.groupe, 5);
  EXPECT_FALSE(carte.vue().cadreinscription);
  EXPECT_EQ(carte.focusdemandé(), Contrôle::groupe);

  // One pupil fewer and 40 foreign files make 79 entries in the folder, of which 39 count, so a
  // place is free.
  fs::remove(groupe5() + "/" + nomdefichier("AA", "MARTIN"));
  for (int i = 0; i < 40; ++i)
    dossier.écrire("eleves/abq#05/F" + std::to_string(i), "x");
  Identification autre(s);
  autre.valider("5", "MARIE", "DUPONT");
  EXPECT_TRUE(autre.vue().cadreinscription) << "39 pupils and foreign files leave room";
}

TEST_F(IdentificationTest, FloppyGroupIsNeverCounted) {
  // Off Windows "a:" is a plain folder name, here in the test folder.
  fs::create_directories(dossier.chemin("a:/abq#05"));
  for (int i = 0; i < 40; ++i)
    dossier.écrire("a:/abq#05/F" + std::to_string(i), "x");
  // The path is relative, so it leads into the test folder, the working directory of this fixture.
  // It replaces the one SetUp gave after the card was opened, and valider must follow the change.
  s.dossierélèves = "a:/";
  carte.valider("5", "MARIE", "DUPONT");
  EXPECT_TRUE(carte.vue().cadreinscription);
  EXPECT_TRUE(écrans.messages.empty());
}

TEST_F(IdentificationTest, RefusedSelfRegistrationCreatesNothing) {
  s.inscriptionrefusée = vrai;
  carte.valider("5", "MARIE", "DUPONT");
  EXPECT_FALSE(fs::exists(groupe5()));
  EXPECT_TRUE(carte.vue().inscriptionrefusée);
  EXPECT_TRUE(carte.vue().cadreinscription);
  carte.entréeinscription();
  EXPECT_EQ(carte.vue().question, "Dans le groupe 5, personne ne s'appelle MARIE DUPONT.\r\n\r\n"
                                  "Vérifie la fiche d'identification.");
  carte.toucheinscription('O');
  EXPECT_FALSE(carte.vue().cadreinscription);
  EXPECT_FALSE(carte.vue().minuterie) << "\"O\" acts as \"Continuer\"";
  EXPECT_TRUE(carte.vue().messagecorrection);
  carte.valider("5", "MARIE", "DUPONT");
  carte.oui();
  EXPECT_FALSE(carte.vue().minuterie);
  EXPECT_FALSE(fs::exists(groupe5()));
}

TEST_F(IdentificationTest, GroupFolderThatCannotBeMadeAsksRetryOrCancel) {
  dossier.écrire("eleves/abq#05", "a file in the way");
  // Answers are handed out in order: retry brings a second failure and a second box, cancel ends
  // it, hence two messages.
  écrans.réponses = {Réponse::réessayer, Réponse::annuler};
  carte.valider("5", "MARIE", "DUPONT");
  ASSERT_EQ(écrans.messages.size(), 2u);
  EXPECT_EQ(écrans.messages[0].texte, "Impossible d'écrire sur le disque.\r\n«\u00A0" +
                                          dossier.chemin("eleves/abq#05") +
                                          "\u00A0»\u00A0: un fichier porte déjà ce nom.");
  EXPECT_EQ(écrans.messages[0].boutons, Boutons::réessayerAnnuler);
  EXPECT_EQ(carte.focusdemandé(), Contrôle::groupe);
  EXPECT_FALSE(carte.vue().cadreinscription);
  EXPECT_EQ(dossier.lire("eleves/abq#05"), "a file in the way");
}

TEST_F(IdentificationTest, ActivityPictureOpensLessonChoice) {
  carte.valider("5", "MARIE", "DUPONT");
  carte.oui();
  carte.tic();
  carte.validerséquence("0");
  écrans.appels.clear();
  carte.choisiractivité(3);
  EXPECT_EQ(s.activité, 3);
  EXPECT_EQ(s.nom, "DUPONT") << "a pupil with sequence 0 stays identified";
  EXPECT_TRUE(écrans.menus[Menu::leçons]);
  EXPECT_TRUE(carte.quitté());
  // An assertion rather than an expectation: with fewer than two calls the index below would wrap
  // round and read outside the vector.
  ASSERT_GE(écrans.appels.size(), 2u);
  EXPECT_EQ(écrans.appels[écrans.appels.size() - 2], "ouvrir choixleçons");
  EXPECT_EQ(écrans.appels.back(), "fermer identification");
}

TEST_F(IdentificationTest, BackgroundClickClosesAnOpenReport) {
  // With no report open the click does nothing; with one, it closes the report and resets
  // bilanouvert, so a second click would not close it again.
  carte.cliquerfond();
  EXPECT_TRUE(écrans.appels.empty());
  s.bilanouvert = 1;
  carte.cliquerfond();
  EXPECT_EQ(écrans.appels, std::vector<std::string>{"fermer bilan"});
  EXPECT_EQ(s.bilanouvert, 0);
}

// The file name is lossy: ELISA DUPONT's name is ELIAS DUPONT's file. Her card must neither read
// his file as hers nor write into it.
TEST_F(IdentificationTest, AnotherPupilBehindTheSameFileNameIsNeverLoaded) {
  Session elias;
  elias.prénom = "ELIAS";
  elias.nom = "DUPONT";
  elias.séquence = 5;
  elias.listeleçons = "023045046";
  elias.progrès[22] = static_cast<char>(148);
  fs::create_directory(groupe5());
  // Both names keep E, L, I, A, S: same letters, same sum, same count.
  const std::string fichier = groupe5() + "/ELICYDUP.EGL";
  ASSERT_TRUE(écrireélève(elias, fichier));
  const std::string avant = lirefichier(fichier).value();

  carte.valider("5", "ELISA", "DUPONT");
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_NE(écrans.messages[0].texte.find("enseignant"), std::string::npos);
  EXPECT_EQ(s.prénom, "ELISA") << "nothing of Elias is loaded";
  EXPECT_EQ(s.progrès, std::string(tailleprogrès, '#'));
  EXPECT_EQ(s.sauvegarde, faux);
  // No path is kept, so nothing later in the session can save over his file by way of it.
  EXPECT_TRUE(s.fichierélève.empty());
  EXPECT_FALSE(carte.quitté());
  EXPECT_EQ(carte.focusdemandé(), Contrôle::groupe);
  EXPECT_EQ(lirefichier(fichier).value(), avant);

  // Elias himself, typed with other spacing and accents, is still Elias.
  écrans.messages.clear();
  Identification autre(s);
  autre.ouvrir();
  // The comparison with the names in the file ignores accents and spaces, so he is recognised, and
  // the session then takes the spelling of the file.
  autre.valider("05", "ÉLIAS", "DU PONT");
  EXPECT_TRUE(écrans.messages.empty());
  EXPECT_TRUE(autre.quitté());
  EXPECT_EQ(s.prénom, "ELIAS") << "his own file is read";
  EXPECT_EQ(s.progrès[22], static_cast<char>(148));
}

TEST(IdentificationKeys, NamesWithoutTwoKeptCharactersAreRefused) {
  struct Cas {
    const char* nom;
    bool accepté;
  };
  // Hyphens and apostrophes may be typed but are not counted: A- keeps one character and is
  // refused, O'B keeps two and passes. A digit counts, as J2 shows.
  for (const Cas& c : {Cas{"--", false}, Cas{"''", false}, Cas{"-A-", false}, Cas{"A-", false},
                       Cas{"LÊ", true}, Cas{"O'B", true}, Cas{"J2", true}})
    EXPECT_EQ(vérifierchamp(Champ::nom, c.nom), c.accepté) << c.nom;
}

// Every way a pupil's file can be spoiled, met on the card: it is said to be damaged, the window
// caption never shows what it holds, no new registration is offered and it stays as it was.
TEST_F(IdentificationTest, ASpoiledFileIsSaidDamagedAndNeverReplaced) {
  const std::string sain = test::fichiernouveau("MARIE", "DUPONT", 5, "023045046");
  const std::string huge(300 * 1024, 'x');
  // Erasing or inserting one '#' leaves the names and numbers readable and puts the progress one
  // byte off, so its exact length has to be checked. The huge case has the right names too,
  // followed by 307200 bytes of filler.
  const std::pair<const char*, std::string> cas[] = {
      {"empty", ""},
      {"truncated", sain.substr(0, sain.size() / 2)},
      {"random bytes", "MARIE\r\nDUPONT\r\n" + test::octetsauhasard(sain.size(), 7)},
      {"progress one byte short", std::string(sain).erase(sain.find('#'), 1)},
      {"progress one byte long", std::string(sain).insert(sain.find('#'), "#")},
      {"huge", "MARIE\r\nDUPONT\r\n" + huge},
  };
  fs::create_directory(groupe5());
  for (const auto& [quoi, contenu] : cas) {
    dossier.écrire("eleves/abq#05/MARCYDUP.EGL", contenu);
    écrans.messages.clear();
    carte.valider("5", "MARIE", "DUPONT");
    ASSERT_EQ(écrans.messages.size(), 1u) << quoi;
    EXPECT_TRUE(écrans.messages[0].texte.starts_with("Le fichier de cet utilisateur est abîmé."))
        << quoi;
    EXPECT_EQ(écrans.légende, "MARIE -- ABAQUIX") << quoi;
    EXPECT_FALSE(carte.vue().cadreinscription) << quoi << ": no new registration";
    EXPECT_EQ(contenumarie(), contenu) << quoi;
  }

  // The last spoiled file is removed first, since create_directory will not replace a file. A
  // folder under the pupil's file name is reported through the same kind of message box, with the
  // cause at its end.
  fs::remove(fichiermarie());
  fs::create_directory(fichiermarie());
  écrans.messages.clear();
  carte.valider("5", "MARIE", "DUPONT");
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_TRUE(écrans.messages[0].texte.ends_with("\u00A0: un dossier porte ce nom."));
  EXPECT_TRUE(fs::is_directory(fichiermarie()));
}

TEST_F(IdentificationTest, AnUnreadableFileIsDamagedNotAbsent) {
  const std::string contenu = inscrire(5, "023045046", 0);
  fs::permissions(fichiermarie(), fs::perms::none);
  // The user may write the folders, as one of the school's group: only the file is refused.
  for (const std::string& d : {dossier.texte(), s.dossierélèves, s.dossierélèves + "abq#05"})
    fs::permissions(d, fs::perms::all);
  // Root reads a file whatever its permissions, so the test gives up the effective user for 65534
  // and keeps the real one, which allows the way back.
  if (::geteuid() == 0 && ::seteuid(65534) != 0)
    GTEST_SKIP() << "root could not give up his rights";
  carte.valider("5", "MARIE", "DUPONT");
  // Back to root before the permissions are restored, as a file's mode can be changed by its owner
  // or root alone. Both steps come before the assertions, because a failed ASSERT leaves the test
  // at once.
  if (::geteuid() != 0 && ::getuid() == 0)
    (void)::seteuid(0);
  fs::permissions(fichiermarie(), fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_EQ(écrans.messages[0].texte, "Le fichier de cet utilisateur est abîmé.\r\n«\u00A0" +
                                          fichiermarie() + "\u00A0»\u00A0: accès refusé.");
  EXPECT_FALSE(carte.vue().cadreinscription);
  EXPECT_EQ(contenumarie(), contenu);
}

TEST_F(IdentificationTest, AByteOrderMarkIsNoPartOfTheFirstName) {
  // The three bytes stand before MARIE; taken as part of the first name, they would keep it from
  // matching the name typed.
  dossier.écrire("eleves/abq#05/MARCYDUP.EGL",
                 "\xEF\xBB\xBF" + test::fichiernouveau("MARIE", "DUPONT", 5, "023045046"));
  carte.valider("5", "MARIE", "DUPONT");
  EXPECT_TRUE(écrans.messages.empty());
  EXPECT_EQ(s.prénom, "MARIE");
}
