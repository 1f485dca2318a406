/*
 * Checks what happens from launch until the settings panel opens: the scale worked out from the
 * screen, the optional switch to 640 by 480, the data files required, and the settings or first
 * run that follow. The Scale tests call calculeréchelle directly, while the StartupTest ones drive
 * a session through ouvrirdépart, réglagesdépart and the password prompt. Within a test, that
 * session, its recording screens and its temporary folder carry over from step to step. Recorded
 * calls and messages are therefore cleared where a later case must be counted alone, and the order
 * of file writes and removals matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "fake_screens.h"
#include "files/passwords.h"
#include "files/settings.h"
#include "lessons_fixture.h"
#include "session/display.h"
#include "session/management.h"
#include "session/startup.h"
#include "temp_folder.h"

using namespace abaquix;

// The expected scale is the smaller of width / 640 and height / 480, kept between 1 and 3.2: 1920
// x 1080 gives 3 and 2.25, hence 2.25. At 12 twips per pixel, 1.6 becomes 1.6 x 12 / 15 = 1.28,
// and the font scale of 1.25 brings the product back to 1.6.
TEST(Scale, FromTheScreenSizeAndTwipsPerPixel) {
  struct Cas {
    Affichage affichage;
    float échelle, échellepolice;
  };
  const Cas cas[] = {
      {{1024, 768, 15}, 1.6f, 1.0f},
      {{2560, 1600, 15}, 3.2f, 1.0f}, // capped, not 3.33
      {{800, 480, 15}, 1.0f, 1.0f},
      {{640, 480, 15}, 1.0f, 1.0f},
      {{1920, 1080, 15}, 2.25f, 1.0f},
      {{1024, 768, 12}, 1.28f, 1.25f},
      {{320, 240, 15}, 1.0f, 1.0f},
      // 2 x 20 / 15 would show the screens 9600 / 15 x 2.67 = 1707 pixels wide.
      {{1280, 960, 20}, 2.0f, 1.0f},
  };
  for (const Cas& c : cas) {
    const Échelles é = calculeréchelle(c.affichage);
    EXPECT_FLOAT_EQ(é.échelle, c.échelle) << c.affichage.largeur << "x" << c.affichage.hauteur;
    EXPECT_FLOAT_EQ(é.échellepolice, c.échellepolice) << c.affichage.twipsparpixel;
  }
  // An inch is 1440 twips, so 96 dots per inch give 1440 / 96 = 15 and 120 give 12.
  EXPECT_EQ(twipsparpixel(96), 15);
  EXPECT_EQ(twipsparpixel(120), 12);
}

// The screens get the main window's child area: the screen less the desktop's panels, the title
// bar and the 19-pixel menu bar. The tallest screen is 6810 twips, 454 pixels at scale 1; the
// widest 640.
TEST(Scale, LoweredOnlyAsFarAsTheChildAreaNeeds) {
  // The last two values of affichage are the width and height left to the child area; bureau
  // merely labels a failure.
  struct Cas {
    const char* bureau;
    Affichage affichage;
    float échelle;
  };
  // The area lowers the scale when it is the tighter limit. With 768 - 27 - 37 - 19 = 685 pixels,
  // 685 / 454 = 1.51 replaces 1.6, while 730 / 454 = 1.608 leaves 1.6 alone. The left dock limits
  // by width instead: 960 / 640 = 1.5.
  const Cas cas[] = {
      {"openbox: a 19-pixel title bar", {1024, 768, 15, 1024, 768 - 19 - 19}, 1.6f},
      {"a 27-pixel top panel, a 37-pixel title bar",
       {1024, 768, 15, 1024, 768 - 27 - 37 - 19},
       685.0f / 454},
      {"a 44-pixel bottom panel, a 30-pixel title bar",
       {1366, 768, 15, 1366, 768 - 44 - 30 - 19},
       675.0f / 454},
      {"a 64-pixel dock at the left", {1024, 768, 15, 1024 - 64, 768 - 19 - 19}, 1.5f},
      {"openbox", {1920, 1080, 15, 1920, 1080 - 19 - 19}, 2.25f},
      {"a 27-pixel top panel, a 37-pixel title bar",
       {1920, 1080, 15, 1920, 1080 - 27 - 37 - 19},
       997.0f / 454},
      {"openbox", {2560, 1600, 15, 2560, 1600 - 19 - 19}, 3.2f},
      {"openbox", {800, 480, 15, 800, 480 - 19 - 19}, 1.0f}, // never below 1
      // Large fonts: the screens show échelle x 1.25 pixels per design pixel.
      {"large fonts, a 27-pixel top panel",
       {1024, 768, 12, 1024, 768 - 27 - 37 - 19},
       685.0f / 454 / 1.25f},
  };
  for (const Cas& c : cas) {
    const Échelles é = calculeréchelle(c.affichage);
    EXPECT_FLOAT_EQ(é.échelle, c.échelle)
        << c.affichage.largeur << "x" << c.affichage.hauteur << ", " << c.bureau;
    // The tallest screen, as the screens round it to pixels, lies whole in the area.
    if (é.échelle > 1) {
      // Scale 1 is excluded because it is a floor, not a fit: 800 x 480 leaves 442 pixels for a
      // screen of 454. Above 1, rounding must not add a pixel too many: 685 / 454 has to come out
      // at 685 at most.
      EXPECT_LE(std::lround(6810 * é.échelle * é.échellepolice / 15), c.affichage.hauteurdisponible)
          << c.bureau;
    }
  }
}

namespace {

// Plays the part of the display driver. A request is counted before it is judged, so demandes
// tells "never asked" from "asked and refused"; sizes other than 640 x 480 are refused even when
// accepte is true.
class ModesEspions : public ModesAffichage {
public:
  bool accepte = true;
  int demandes = 0;
  bool changermode(int largeur, int hauteur) override {
    ++demandes;
    return accepte && largeur == 640 && hauteur == 480;
  }
};

} // namespace

class StartupTest : public test::AvecÉcransDansLeDossier {
protected:
  ModesEspions modes;

  // Puts a valid pair of data files in the folder, without which ouvrirdépart returns false. The
  // test of damaged files calls it again to repair the folder between cases. The 13000 bytes are
  // an exact size: 12999 and 13001 are both refused.
  void SetUp() override {
    s.modes = &modes;
    dossier.écrire("lecons.abq", test::fichierleçons());
    dossier.écrire("SEQUENCE.ABQ", std::string(13000, ' '));
  }
};

TEST_F(StartupTest, SwitchesTo640WhenTheMarkerAllowsIt) {
  EXPECT_TRUE(ouvrirdépart(s, {1024, 768, 15}));
  EXPECT_FLOAT_EQ(s.échelle, 1.6f) << "no marker file, no switch";
  EXPECT_EQ(modes.demandes, 0);
  EXPECT_EQ(s.largeurinitiale, 1024);
  EXPECT_EQ(s.hauteurinitiale, 768);

  // The marker counts by its presence, for it is empty. The same session starts again, and its
  // scale drops from 1.6 to 1 because it is now worked out for 640 x 480.
  dossier.écrire("Tail640.oui", "");
  EXPECT_TRUE(ouvrirdépart(s, {1024, 768, 15}));
  EXPECT_EQ(s.modechangé, vrai);
  EXPECT_FLOAT_EQ(s.échelle, 1.0f);
  EXPECT_FLOAT_EQ(s.échelledessin, 1.0f);
}

TEST_F(StartupTest, KeepsTheModeWithLargeFontsOrARefusal) {
  dossier.écrire("Tail640.oui", "");
  EXPECT_TRUE(ouvrirdépart(s, {1024, 768, 12}));
  EXPECT_EQ(modes.demandes, 0) << "12 twips per pixel: no switch attempted";
  // The drawing scale includes the font scale: 1.28 x 1.25 = 1.6.
  EXPECT_FLOAT_EQ(s.échelledessin, 1.6f);

  // A refused switch must leave the scale of the real screen, 768 / 480 = 1.6, and not the 1.0 of
  // the mode that was asked for. The count is 1 because the large-font start above made no
  // request.
  modes.accepte = false;
  EXPECT_TRUE(ouvrirdépart(s, {1024, 768, 15}));
  EXPECT_EQ(modes.demandes, 1);
  EXPECT_EQ(s.modechangé, faux);
  EXPECT_FLOAT_EQ(s.échelle, 1.6f);
}

TEST_F(StartupTest, MissingDataFileIsNamedAndEndsTheProgram) {
  // The first file is not put back, so both are missing on the second pass. The one message
  // expected then names lecons.abq, which shows that the lessons file is reported first and that
  // the start stops there.
  for (const std::string nom : {"SEQUENCE.ABQ", "lecons.abq"}) {
    std::filesystem::remove(dossier.chemin(nom));
    écrans.messages.clear();
    EXPECT_FALSE(ouvrirdépart(s, {1024, 768, 15})) << nom;
    ASSERT_EQ(écrans.messages.size(), 1u);
    const std::string nommé = nom == "lecons.abq" ? "lecons.abq" : "SEQUENCE.ABQ";
    // The literal is cut after \xE9 because a hexadecimal escape runs on through hexadecimal
    // digits: the f, e and c that follow would be taken into it.
    EXPECT_EQ(écrans.messages[0].texte, "Le fichier \xAB\xA0" + dossier.texte() + nommé +
                                            "\xA0\xBB est absent ou d\xE9"
                                            "fectueux.");
    EXPECT_EQ(écrans.messages[0].légende, "Message");
    EXPECT_EQ(écrans.messages[0].icône, Icône::exclamation);
  }
}

TEST_F(StartupTest, ReadsThePasswordsFile) {
  // The first line holds the fifteen access digits, which the session takes without their line
  // ending.
  dossier.écrire("motpasse", "100000000000000\r\n\r\n\r\n");
  EXPECT_TRUE(ouvrirdépart(s, {800, 600, 15}));
  EXPECT_EQ(s.fichiermotpasse, dossier.texte() + "motpasse");
  EXPECT_EQ(s.accès, "100000000000000");
}

TEST_F(StartupTest, WithoutSettingsItIsTheFirstRun) {
  // Set to a value other than the default, so that the 2 found below proves the defaults were
  // loaded.
  s.critère = 0;
  EXPECT_FALSE(réglagesdépart(s));
  EXPECT_EQ(s.fonctiongestion, premièreutilisation);
  EXPECT_EQ(s.dossierélèves, dossier.texte());
  EXPECT_EQ(s.critère, 2) << "settings at their start-up defaults";

  // A file whose students' folder is empty counts as none.
  s.dossierélèves.clear();
  // The settings file now exists and is well written, so the empty folder is what brings the first
  // run back. fonctiongestion is reset next, or the value left by the first call would satisfy the
  // check.
  ASSERT_EQ(écrireréglages(s, dossier.chemin("defaut")), 0);
  s.fonctiongestion = 0;
  EXPECT_FALSE(réglagesdépart(s));
  EXPECT_EQ(s.fonctiongestion, premièreutilisation);
}

TEST_F(StartupTest, OnlyTheFallbackCopyRestoresTheSettingsFile) {
  s.dossierprogramme = dossier.texte();
  s.dossierélèves = "/ecole/eleves";
  s.critère = 3;
  ASSERT_EQ(écrireréglages(s, dossier.chemin("defaut1")), 0);
  const std::string copie = dossier.lire("defaut1");

  // A fresh session, so what it holds can have come from the disk alone. It needs screens because
  // a students' folder that cannot be found is reported in a message.
  Session relue;
  relue.écrans = &écrans;
  relue.dossierprogramme = dossier.texte();
  EXPECT_TRUE(réglagesdépart(relue));
  EXPECT_EQ(relue.critère, 3);
  EXPECT_EQ(relue.dossierélèves, "/ecole/eleves/");
  EXPECT_EQ(dossier.lire("defaut"), copie);
}

TEST(StudentsFolder, EndsWithASeparatorAndFloppiesGoToTheirRoot) {
  struct Cas {
    std::string lu, prêt;
  };
  // A path gains a separator when it lacks one and never a second. On A: and B: the folders are
  // dropped as well, while C: keeps its own.
  const Cas cas[] = {{"/ecole/eleves", "/ecole/eleves/"},
                     {"/ecole/", "/ecole/"},
                     {"C:\\ECOLE\\", "C:\\ECOLE\\"},
                     {"A:\\ECOLE", "A:\\"},
                     {"B:", "B:\\"}};
  for (const Cas& c : cas)
    EXPECT_EQ(dossierélèvesprêt(c.lu), c.prêt) << c.lu;
}

// Deleting defaut and defaut1 must not open the settings to all: the first run asks the password
// the access digits require for the settings and the techniques it goes through, again and again
// until it is given; where the digits open them to all, nothing is asked.
TEST_F(StartupTest, TheFirstRunAsksThePasswordTheSettingsRequire) {
  // The stricter of digits 5 and 6 decides: "0000120" has 1 and 2, so the teacher's password is
  // refused. The manager's password also opens the teacher's level when both are set.
  struct Cas {
    const char* quoi;
    std::string accès; // digits 5 and 6: the settings and the techniques
    const char *enseignant, *gestionnaire;
    std::vector<std::string> refusés; // typed at the prompt, each refused
    const char* accepté;              // nullptr: no prompt
  };
  const std::string zéros(8, '0');
  const Cas cas[] = {
      {"no password", "0000000" + zéros, "", "", {}, nullptr},
      {"open to all, a manager's password", "0000000" + zéros, "", "CHEF", {}, nullptr},
      {"teacher's level, only his password", "0000110" + zéros, "PROF", "", {"", "CHEF"}, "PROF"},
      {"teacher's level, both passwords", "0000110" + zéros, "PROF", "CHEF", {"X"}, "CHEF"},
      {"manager's level", "0000220" + zéros, "PROF", "CHEF", {"PROF"}, "CHEF"},
      {"techniques at the manager's", "0000120" + zéros, "PROF", "CHEF", {"PROF"}, "CHEF"},
  };
  s.fichiermotpasse = dossier.chemin("motpasse");
  for (const Cas& c : cas) {
    // The passwords go through the file and back, so the digits and hashes checked are the ones
    // read from disk. The access level is then put back to 0, lest one granted in the case before
    // answer for this one.
    ASSERT_EQ(écriremotsdepasse(s, c.accès, *hacher(c.enseignant), *hacher(c.gestionnaire)), 0);
    liremotsdepasse(s);
    s.niveauaccès = 0;
    EXPECT_FALSE(réglagesdépart(s)) << c.quoi;
    écrans.appels.clear();
    écrans.messages.clear();
    continuerpremièreutilisation(s);
    if (!c.accepté) {
      EXPECT_EQ(écrans.appels, std::vector<std::string>{"ouvrir paramètres"}) << c.quoi;
      continue;
    }
    EXPECT_EQ(écrans.appels, std::vector<std::string>{"ouvrir motpasrep"}) << c.quoi;
    // A refusal gives one message, then closes the prompt and opens it anew, so the first run
    // cannot get past it. Both records are cleared before an answer so that they describe that
    // answer alone.
    for (const std::string& refusé : c.refusés) {
      écrans.appels.clear();
      écrans.messages.clear();
      réponsemotdepasse(s, true, refusé);
      ASSERT_EQ(écrans.messages.size(), 1u) << c.quoi << ", " << refusé;
      // The teacher's own password, right but not the manager's the settings require, is told so.
      EXPECT_EQ(écrans.messages[0].texte,
                refusé == "PROF" ? "Ce menu est réservé au gestionnaire des ordinateurs\xA0: il "
                                   "faut écrire le mot de passe du gestionnaire."
                                 : "Mot de passe inexact")
          << c.quoi << ", " << refusé;
      EXPECT_EQ(écrans.appels, (std::vector<std::string>{"fermer motpasrep", "ouvrir motpasrep"}))
          << c.quoi << ", " << refusé;
    }
    écrans.appels.clear();
    écrans.messages.clear();
    réponsemotdepasse(s, true, c.accepté);
    EXPECT_TRUE(écrans.messages.empty()) << c.quoi;
    EXPECT_EQ(écrans.appels, (std::vector<std::string>{"fermer motpasrep", "ouvrir paramètres"}))
        << c.quoi;
    EXPECT_EQ(s.fonctiongestion, premièreutilisation) << "the first run's chain goes on";
  }
}

// A damaged data file stops the program at start-up, named, instead of passing every pupil's
// list by.
TEST_F(StartupTest, ADamagedLessonsOrSequencesFileIsNamedAndEndsTheProgram) {
  const std::string leçons = test::fichierleçons();
  // The random bytes have the right length, so the lessons file must be checked by its content
  // too, not just its size.
  const std::pair<const char*, std::string> cas[] = {
      {"lecons.abq", ""},
      {"lecons.abq", leçons.substr(0, leçons.size() - 1)},
      {"lecons.abq", test::octetsauhasard(leçons.size(), 5)},
      {"SEQUENCE.ABQ", std::string(12999, ' ')},
      {"SEQUENCE.ABQ", std::string(13001, ' ')},
      {"SEQUENCE.ABQ", ""},
  };
  for (const auto& [nom, contenu] : cas) {
    // Restores both files, so that the one damaged next is the sole cause of the failure.
    SetUp();
    dossier.écrire(nom, contenu);
    écrans.messages.clear();
    EXPECT_FALSE(ouvrirdépart(s, {1024, 768, 15})) << nom << " of " << contenu.size();
    ASSERT_EQ(écrans.messages.size(), 1u) << nom;
    EXPECT_NE(écrans.messages[0].texte.find(dossier.texte() + nom), std::string::npos);
  }
  for (const std::string nom : {"lecons.abq", "SEQUENCE.ABQ"}) {
    SetUp();
    std::filesystem::remove(dossier.chemin(nom));
    std::filesystem::create_directory(dossier.chemin(nom));
    EXPECT_FALSE(ouvrirdépart(s, {1024, 768, 15})) << "a folder in place of " << nom;
    // The folder must go before the next SetUp, which could not write a file under a name a folder
    // holds.
    std::filesystem::remove(dossier.chemin(nom));
  }
}

TEST_F(StartupTest, SettingsThatAreNotSettingsAreSaidOnTheFirstRunPanel) {
  EXPECT_EQ(messagepremièreutilisation(s).find("Comme vous utilisez ABAQUIX"), 0u);
  dossier.écrire("defaut", test::octetsauhasard(72, 9));
  // The fallback copy is spoilt too, since a good defaut1 would restore the settings and no first
  // run would follow.
  dossier.écrire("defaut1", "C:\\ECOLE\\\r\x01\r\n");
  EXPECT_FALSE(réglagesdépart(s));
  EXPECT_EQ(s.fonctiongestion, premièreutilisation);
  EXPECT_EQ(messagepremièreutilisation(s).find("Les paramètres enregistrés sont abîmés."), 0u);
}

TEST_F(StartupTest, AStudentsFolderThatIsNotThereIsSaidOnce) {
  s.dossierélèves = dossier.texte() + "serveur/eleves/";
  ASSERT_EQ(écrireréglages(s, dossier.chemin("defaut")), 0);
  // True even though the folder is missing: the settings themselves are good, so this is no first
  // run and the pupils' path is kept.
  EXPECT_TRUE(réglagesdépart(s));
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_EQ(écrans.messages[0].texte.find("Le dossier des fichiers des élèves «\u00A0" +
                                          dossier.texte() +
                                          "serveur/eleves/\u00A0» est introuvable."),
            0u);
  EXPECT_FALSE(std::filesystem::exists(dossier.chemin("serveur"))) << "nothing made in its place";
}
