/*
 * Checks the settings and techniques screens through the functions behind them: which option Enter
 * leads to, which options show a session's settings, how the students' folder is cleaned up and
 * created, and what is saved. Saving the settings goes through the folder first, with a question
 * if it changed, then writes two identical files and opens the next screen. An empty or impossible
 * folder stops it before anything is written, whereas a failed write is only reported. The last
 * group checks the strokes of the technique examples, their coordinates, colours and scaling.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "admin/settings_rules.h"
#include "fake_screens.h"
#include "temp_folder.h"

using namespace abaquix;
namespace fs = std::filesystem;

namespace {

// Options not listed stay false, so comparing with a whole Sélection also catches an option ticked
// by mistake.
Sélection cochées(std::initializer_list<int> options) {
  Sélection sélection{};
  for (const int option : options)
    sélection[static_cast<std::size_t>(option)] = true;
  return sélection;
}

// A settings file: the students' folder, the rest of record 1, record 2, the reserved record 3.
std::string fichierréglages(const std::string& dossier, const std::string& record1suite,
                            const std::string& record2) {
  // A lone carriage return separates fields and a full line ending closes a record. Flags are
  // written -1 for vrai and 0 for faux, with the spaces counted in the comparison.
  return dossier + "\r" + record1suite + "\r\n" + record2 + "\r\n\r\r\r 0 \r 0 \r 0 \r\n";
}

using D = Destination;
using G = Destination::Genre;

} // namespace

// The move goes to the ticked option of the next frame, not to its first one: from 12 to 13, from
// 15 to 8. It works from an unticked option too, as 2 shows while 4 is ticked. Option 7 is in the
// last frame and leads out, and 10 does not move.
TEST(SettingsRules, EnterLeadsToTheSelectedOptionOfTheNextFrame) {
  const Sélection paramètres = sélectionparamètres(Session{}); // 4, 11, 13, 8, 1, 6
  struct Cas {
    int option;
    Destination destination;
  };
  for (const Cas& c : {Cas{2, D{G::option, 11}}, Cas{12, D{G::option, 13}},
                       Cas{15, D{G::option, 8}}, Cas{9, D{G::option, 1}}, Cas{0, D{G::option, 6}},
                       Cas{7, D{G::après}}, Cas{10, D{G::rester}}})
    EXPECT_EQ(entréeoption(cadresparamètres, c.option, paramètres), c.destination) << c.option;

  // Nothing is ticked among 13, 14 and 15 here, so the frame after 11 offers no target and the
  // focus stays.
  const Sélection sansdélai = cochées({4, 11, 8, 1, 6});
  EXPECT_EQ(entréeoption(cadresparamètres, 11, sansdélai), D{G::rester});

  const Sélection techniques = cochées({1, 2, 5});
  EXPECT_EQ(entréeoption(cadrestechniques, 0, techniques), (D{G::option, 2}));
  EXPECT_EQ(entréeoption(cadrestechniques, 3, techniques), (D{G::option, 5}));
  EXPECT_EQ(entréeoption(cadrestechniques, 4, techniques), D{G::après});
}

// The settings are all changed from their defaults, so each frame must show another option. The
// numeric ones are offsets within their frame: a délai of 2 ticks 13 + 2 = 15, and a critère of 0
// ticks 2.
TEST(SettingsRules, OptionsShowTheSettings) {
  Session s;
  EXPECT_EQ(sélectionparamètres(s), cochées({4, 13, 1, 6, 8, 11}));
  s.critère = 0;
  s.délai = 2;
  s.conserverchoix = vrai;
  s.menuleçons = faux;
  s.inscriptionrefusée = vrai;
  s.reprise = faux;
  EXPECT_EQ(sélectionparamètres(s), cochées({2, 15, 0, 7, 9, 12}));

  EXPECT_EQ(sélectiontechniques(s), cochées({0, 2, 4}));
  s.techniquesoustraction = vrai;
  s.techniquemultiplication = vrai;
  EXPECT_EQ(sélectiontechniques(s), cochées({1, 2, 5}));
}

TEST(SettingsRules, FolderBoxRefusesOnlyControlCharacters) {
  EXPECT_EQ(filtredossier(true, 'c'), 'c');
  EXPECT_EQ(filtredossier(false, ' '), ' ');
  // Where char is signed this byte is negative, so a plain comparison with the space would refuse
  // accented letters.
  EXPECT_EQ(filtredossier(false, '\xE9' /* é */), '\xE9' /* é */);
  EXPECT_EQ(filtredossier(false, '\t'), std::nullopt);
  EXPECT_EQ(filtredossier(false, '\n'), std::nullopt);
}

// Relative folders and drive letters land in the test's folder.
class SettingsTest : public test::AvecÉcransDansLeDossier {
protected:
  void SetUp() override {
    s.dossierprogramme = dossier.texte();
    s.dossierélèves = dossier.texte() + "eleves/";
  }
};

// A single letter becomes a drive in capitals, outer spaces go, and one final slash is added if
// there is none: "a:" gives "A:/", and "CLASSE/CE1" gives "CLASSE/CE1/".
TEST_F(SettingsTest, FolderStepCreatesEachMissingLevel) {
  struct Cas {
    std::string tapé, dossier;
  };
  // A drive alone creates nothing, so A: is made beforehand to receive A:/ELEVES.
  fs::create_directory("A:");
  const std::string racine = dossier.texte();
  for (const Cas& c :
       {Cas{"a:", "A:/"}, Cas{"B", "B:/"}, Cas{" A:/ ", "A:/"}, Cas{"A:/ELEVES", "A:/ELEVES/"},
        Cas{"D:", "D:/"}, Cas{racine + "ECOLE/ELEVES", racine + "ECOLE/ELEVES/"},
        Cas{racine + "ECOLE/MATHS/", racine + "ECOLE/MATHS/"}, Cas{"CLASSE/CE1", "CLASSE/CE1/"}}) {
    ASSERT_TRUE(étapedossier(s, c.tapé)) << c.tapé;
    EXPECT_EQ(s.dossierélèves, c.dossier);
    // Three characters, as in "B:/", are a bare drive, for which no folder is expected.
    if (c.dossier.size() > 3) {
      EXPECT_TRUE(fs::is_directory(c.dossier)) << c.dossier;
    }
  }
  EXPECT_FALSE(fs::exists("D:")) << "a drive alone creates nothing";
}

// The test folder's path already ends with a slash, so adding "/ECOLE" makes an empty name between
// two slashes. The last path is blocked by an ordinary file standing where a folder is needed.
TEST_F(SettingsTest, FolderStepRefusesEmptyNamesAndBlockedLevels) {
  dossier.écrire("fichier", "x");
  for (const std::string& tapé : {dossier.texte() + "/ECOLE", dossier.texte() + "ECOLE//ELEVES",
                                  std::string("C://ECOLE"), dossier.texte() + "fichier/ELEVES"}) {
    // A known value before each try shows that a refusal leaves the setting alone.
    s.dossierélèves = "avant/";
    EXPECT_FALSE(étapedossier(s, tapé)) << tapé;
    EXPECT_EQ(s.dossierélèves, "avant/");
  }
  EXPECT_EQ(dossier.lire("fichier"), "x");
}

// The value -99 in fonctiongestion marks the first run: it changes the advice shown, leaves only
// the quit menu on, and makes the techniques screen follow instead of identification. Saving turns
// the restart menu back on.
TEST_F(SettingsTest, FirstRunSavesTheDefaultsThenOpensTheTechniques) {
  s.fonctiongestion = -99;
  s.dossierélèves = dossier.texte();
  EXPECT_EQ(ouvrirparamètres(s),
            "Les options ci-dessous conviennent à la plupart des utilisateurs du logiciel.");
  EXPECT_EQ(écrans.légende, "ABAQUIX -- Modifier les paramètres de gestion");
  EXPECT_TRUE(écrans.menus[Menu::quitter]);
  for (const Menu menu :
       {Menu::redémarrer, Menu::gestionnaire, Menu::couleur, Menu::leçons, Menu::aide, Menu::guide})
    EXPECT_FALSE(écrans.menus[menu]) << static_cast<int>(menu);

  ASSERT_TRUE(enregistrerparamètres(s, versutf16(s.dossierélèves), sélectionparamètres(s)));
  const std::string attendu =
      fichierréglages(dossier.texte(), "-1 \r 0 \r 0 \r 2 \r-1 ", " 0 \r 0 \r 0 \r 0 ");
  EXPECT_EQ(dossier.lire("defaut"), attendu);
  EXPECT_EQ(dossier.lire("defaut1"), attendu);
  EXPECT_TRUE(écrans.messages.empty()) << "the first run asks nothing about the folder";
  EXPECT_TRUE(écrans.menus[Menu::redémarrer]);
  // The next screen opens before the old one closes.
  EXPECT_EQ(écrans.appels,
            (std::vector<std::string>{"ouvrir techniques", "mosaïque", "fermer paramètres"}));
}

TEST_F(SettingsTest, ChangedFolderAnsweredNoKeepsTheOldFolderAndSavesTheRest) {
  EXPECT_EQ(
      ouvrirparamètres(s),
      "Dans le guide, la section «\xA0modifier les paramètres\xA0» précise chacun des choix.");
  // Answers are prepared before the call, since the question is asked in the middle of saving.
  écrans.réponses = {Réponse::non};
  // Answering no drops the new folder only; the ticked options are still saved. Option 2 gives the
  // 0 in the fourth field of record 1, and option 14 gives a délai of 1 at the head of record 2.
  ASSERT_TRUE(enregistrerparamètres(s, versutf16("AILLEURS"), cochées({2, 12, 14, 9, 0, 7})));
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_EQ(écrans.messages[0].texte,
            "Le nom du répertoire où les fichiers des élèves\r\nseront enregistrés a été "
            "modifié.\r\n\r\nToutes les inscriptions faites antérieurement\r\nne pourront plus "
            "être utilisées.\r\n\r\nVoulez-vous toujours modifier le répertoire\r\ndes fichiers "
            "des élèves\xA0?");
  EXPECT_EQ(écrans.messages[0].icône, Icône::question);
  EXPECT_EQ(écrans.messages[0].boutons, Boutons::ouiNonDéfautNon);
  EXPECT_EQ(s.dossierélèves, dossier.texte() + "eleves/");
  EXPECT_FALSE(fs::exists("AILLEURS"));
  EXPECT_EQ(dossier.lire("defaut"),
            fichierréglages(dossier.texte() + "eleves/", " 0 \r-1 \r-1 \r 0 \r 0 ",
                            " 1 \r 0 \r 0 \r 0 "));
  EXPECT_EQ(écrans.appels,
            (std::vector<std::string>{"ouvrir identification", "mosaïque", "fermer paramètres"}));
}

// The spaces around the name are removed before the comparison, so they do not count as a change.
TEST_F(SettingsTest, UnchangedFolderAsksNothingAndYesMovesTheFolder) {
  ASSERT_TRUE(
      enregistrerparamètres(s, versutf16(" " + s.dossierélèves + " "), sélectionparamètres(s)));
  EXPECT_TRUE(écrans.messages.empty());

  écrans.réponses = {Réponse::oui};
  ASSERT_TRUE(enregistrerparamètres(s, versutf16("NOUVEAU"), sélectionparamètres(s)));
  EXPECT_EQ(s.dossierélèves, "NOUVEAU/");
  EXPECT_TRUE(fs::is_directory("NOUVEAU"));
  EXPECT_TRUE(dossier.lire("defaut1").starts_with("NOUVEAU/\r"));
}

// The first message is the question, answered yes, and the second reports the failure. Neither
// settings file may be touched, so the old contents stay and defaut1 does not appear.
TEST_F(SettingsTest, FolderThatCannotBeMadeSavesNothing) {
  dossier.écrire("defaut", "ancien");
  dossier.écrire("BLOQUE", "x");
  écrans.réponses = {Réponse::oui};
  EXPECT_FALSE(enregistrerparamètres(s, versutf16("BLOQUE/ELEVES"), sélectionparamètres(s)));
  ASSERT_EQ(écrans.messages.size(), 2u);
  EXPECT_EQ(écrans.messages[1].texte, "Impossible de créer le répertoire indiqué.");
  EXPECT_EQ(écrans.messages[1].icône, Icône::exclamation);
  EXPECT_EQ(dossier.lire("defaut"), "ancien");
  EXPECT_FALSE(fs::exists(dossier.chemin("defaut1")));
  EXPECT_TRUE(écrans.appels.empty()) << "the screen stays open";
}

TEST_F(SettingsTest, RefusedWriteIsSaidAndTheScreensGoOn) {
  // The settings go into a folder that does not exist. The students' folder is unchanged, so no
  // question adds to the message count.
  s.dossierprogramme = dossier.texte() + "absent/";
  // The result is still true: the choices hold in memory for the session, and the screen closes as
  // usual.
  ASSERT_TRUE(enregistrerparamètres(s, versutf16(s.dossierélèves), sélectionparamètres(s)));
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_EQ(écrans.messages[0].texte,
            "Impossible d'enregistrer les paramètres dans le dossier\r\n" + s.dossierprogramme +
                "\r\n\r\nLes choix faits ne serviront que jusqu'à la fin de cette session.");
  EXPECT_EQ(écrans.appels.back(), "fermer paramètres");

  écrans.messages.clear();
  enregistrertechniques(s, sélectiontechniques(s));
  EXPECT_EQ(écrans.messages.size(), 1u);
}

TEST_F(SettingsTest, TechniquesAreSavedThenTheIdentificationOpens) {
  s.fonctiongestion = -99;
  ouvrirtechniques(s);
  EXPECT_EQ(écrans.légende, "ABAQUIX -- Modifier les paramètres des opérations");
  EXPECT_FALSE(écrans.menus[Menu::redémarrer]);
  EXPECT_TRUE(écrans.menus[Menu::quitter]);

  // Option 1 turns the subtraction flag on, 3 the division flag, and 4 leaves multiplication off.
  // In record 2 they follow the délai in the order subtraction, multiplication, division: 0, -1,
  // 0, -1.
  enregistrertechniques(s, cochées({1, 3, 4}));
  EXPECT_EQ(s.techniquesoustraction, vrai);
  EXPECT_EQ(s.techniquedivision, vrai);
  EXPECT_EQ(s.techniquemultiplication, faux);
  const std::string attendu =
      fichierréglages(dossier.texte() + "eleves/", "-1 \r 0 \r 0 \r 2 \r-1 ", " 0 \r-1 \r 0 \r-1 ");
  EXPECT_EQ(dossier.lire("defaut"), attendu);
  EXPECT_EQ(dossier.lire("defaut1"), attendu);
  EXPECT_TRUE(écrans.menus[Menu::redémarrer]);
  EXPECT_EQ(écrans.appels,
            (std::vector<std::string>{"ouvrir identification", "mosaïque", "fermer techniques"}));
}

// The example is 72 - 48: the 7 is crossed out for a red 6 and a small 1 turns the 2 into 12, so
// 12 - 8 = 4 and 6 - 4 = 2. The checks go by index, so the order of the strokes is part of what is
// tested.
TEST(TechniqueExamples, BorrowingExampleFollowsItsSteps) {
  const std::vector<Trait> traits = exempletechnique(0, 1.0);
  ASSERT_EQ(traits.size(), 8u);
  const auto texte = [](const Trait& t) { return t.genre == Trait::Genre::texte; };
  EXPECT_TRUE(texte(traits[0]));
  EXPECT_EQ(traits[0].texte, "7  2");
  EXPECT_DOUBLE_EQ(traits[0].x1, 400);
  EXPECT_DOUBLE_EQ(traits[0].y1, 220);
  // The minus sign: a stroke a digit wide, left of "4  8", at its digits' middle height.
  EXPECT_FALSE(texte(traits[1]));
  EXPECT_DOUBLE_EQ(traits[1].x1, 270);
  EXPECT_DOUBLE_EQ(traits[1].x2, 370);
  EXPECT_DOUBLE_EQ(traits[1].y1, 635);
  EXPECT_DOUBLE_EQ(traits[1].y2, 635);
  EXPECT_FALSE(traits[1].fin);
  EXPECT_FALSE(texte(traits[3]));
  EXPECT_DOUBLE_EQ(traits[3].x2, 800);
  EXPECT_DOUBLE_EQ(traits[3].y2, 780);
  EXPECT_FALSE(traits[4].rouge);
  EXPECT_TRUE(traits[5].rouge);
  EXPECT_EQ(traits[5].texte, "6");
  EXPECT_TRUE(traits[6].fin) << "the crossing-out line is one pixel wide";
  EXPECT_TRUE(traits[7].rouge);
  EXPECT_DOUBLE_EQ(traits[7].points, 8);
  EXPECT_DOUBLE_EQ(traits[7].x1, 560) << "the small 1 stands in the gap before the 2";
  EXPECT_DOUBLE_EQ(traits[7].y1, 200);
  // A line has no font, so its size is 0.
  EXPECT_DOUBLE_EQ(traits[6].points, 0);
  EXPECT_DOUBLE_EQ(traits[4].points, 12);
}

TEST(TechniqueExamples, ScaleTwoDoublesEveryCoordinateAndFont) {
  for (int image = 0; image < nombreexemples; ++image) {
    const std::vector<Trait> un = exempletechnique(image, 1.0);
    const std::vector<Trait> deux = exempletechnique(image, 2.0);
    // The loop uses one index for both lists, so a difference in length must stop the test here.
    ASSERT_EQ(un.size(), deux.size());
    for (std::size_t i = 0; i < un.size(); ++i) {
      EXPECT_DOUBLE_EQ(deux[i].x1, 2 * un[i].x1) << image << " " << i;
      EXPECT_DOUBLE_EQ(deux[i].y1, 2 * un[i].y1);
      EXPECT_DOUBLE_EQ(deux[i].x2, 2 * un[i].x2);
      EXPECT_DOUBLE_EQ(deux[i].y2, 2 * un[i].y2);
      EXPECT_DOUBLE_EQ(deux[i].points, 2 * un[i].points);
      EXPECT_EQ(deux[i].texte, un[i].texte);
    }
  }
}

TEST(TechniqueExamples, OnlyTheRedZeroTellsTheMultiplicationsApart) {
  std::vector<Trait> avec = exempletechnique(4, 1.5);
  const std::vector<Trait> sans = exempletechnique(5, 1.5);
  ASSERT_EQ(avec.size(), sans.size() + 1);
  EXPECT_TRUE(avec.back().rouge);
  EXPECT_EQ(avec.back().texte, "0");
  // The origin is rounded after scaling, then the offset is added: 490 * 1.5 = 735, plus 200 * 1.5
  // = 300, gives 1035.
  EXPECT_DOUBLE_EQ(avec.back().x1, std::round(490 * 1.5) + 200 * 1.5);
  EXPECT_DOUBLE_EQ(avec.back().y1, 810 * 1.5);
  for (std::size_t i = 0; i < sans.size(); ++i)
    EXPECT_FALSE(sans[i].rouge);
  // The same sum for the division: 120 * 1.5 = 180, plus 765, gives 945, rounded once more as a
  // whole.
  EXPECT_DOUBLE_EQ(exempletechnique(2, 1.5)[2].x1, std::round(std::round(120 * 1.5) + 510 * 1.5))
      << "the bar of the division stands at a whole twip";
}

// An empty box (or spaces, or a paste refused whole) would put every pupil's file at the root.
TEST_F(SettingsTest, AnEmptyStudentsFolderIsRefusedAndNothingIsSaved) {
  // On a first run a changed folder raises no question, so the one message counted below can only
  // be the refusal.
  s.fonctiongestion = -99;
  for (const char* tapé : {"", "   "}) {
    écrans.messages.clear();
    EXPECT_FALSE(enregistrerparamètres(s, versutf16(tapé), sélectionparamètres(s)))
        << '"' << tapé << '"';
    ASSERT_EQ(écrans.messages.size(), 1u);
    EXPECT_EQ(écrans.messages[0].texte, "Indiquez le dossier des fichiers des élèves.");
    EXPECT_FALSE(fs::exists(dossier.chemin("defaut")));
  }
}
