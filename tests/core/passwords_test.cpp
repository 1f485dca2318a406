/*
 * Checks who may enter the management screens, from the keys typed at the prompt to the screen
 * that opens. Passwords are hashed, written to a file and read back into the session; a menu
 * command then opens its screen or a prompt, whose answer sets the access level: 0 locked, 1
 * teacher, 2 manager. That level lasts from one command to the next, so the order of commands
 * within a test matters, and some tests set it by hand.
 */
#include <gtest/gtest.h>

#include "fake_screens.h"
#include "files/passwords.h"
#include "session/management.h"
#include "temp_folder.h"

using namespace abaquix;

namespace {

// In the access lines used here, 0 leaves an item open, 1 asks for the teacher and 2 for the
// manager. Even with fifteen zeros, the guide and item 8 ask once a password exists.
const std::string toutouvert(15, '0');

// A failed hash is reported without stopping the test, since a function that returns a value
// cannot use ASSERT. The empty string returned then is also what "no password" gives.
std::string haché(const std::string& clair) {
  const auto h = hacher(clair);
  EXPECT_TRUE(h.has_value());
  return h.value_or("");
}

// What the prompt leaves in its box when these keys are typed.
std::string tapé(const std::string& touches) {
  // Keys the filter refuses are dropped. A backspace passes the filter, and here it would be added
  // as a character rather than erase one.
  std::string texte;
  for (const char touche : touches)
    if (const auto c = filtremotdepasse(touche))
      texte.push_back(*c);
  return texte;
}

} // namespace

class PasswordsTest : public test::AvecÉcrans {
protected:
  // Only the path is set: no passwords file exists until a test writes one.
  void SetUp() override { s.fichiermotpasse = dossier.chemin("motpasse"); }

  // The passwords file as the passwords screen writes it, read back as at start-up.
  void installer(const std::string& accès, const std::string& enseignant,
                 const std::string& gestionnaire) {
    ASSERT_EQ(écriremotsdepasse(s, accès, haché(enseignant), haché(gestionnaire)), 0);
    // A second session does the reading, so the values come from the disk and not from what the
    // write left in s. Only the three password fields are copied back, which leaves the access
    // level and the pupil in s untouched.
    Session relue;
    relue.fichiermotpasse = s.fichiermotpasse;
    ASSERT_EQ(liremotsdepasse(relue), 0);
    s.accès = relue.accès;
    s.motdepasse1 = relue.motdepasse1;
    s.motdepasse2 = relue.motdepasse2;
  }

  bool invitedemandée() const {
    return std::find(écrans.appels.begin(), écrans.appels.end(), "ouvrir motpasrep") !=
           écrans.appels.end();
  }
  std::string écranouvert() const {
    // Takes the first screen opened other than the prompt and cuts the seven characters of "ouvrir
    // ", so "ouvrir guide" gives "guide". An empty result means that no screen opened.
    for (const auto& appel : écrans.appels)
      if (appel.rfind("ouvrir ", 0) == 0 && appel != "ouvrir motpasrep")
        return appel.substr(7);
    return "";
  }
  // A menu command, and the prompt answered with `texte` when it opens.
  void choisir(int16 article, const std::string& texte = "", bool ok = true) {
    // The record is emptied so that the two helpers above speak of this command alone.
    écrans.appels.clear();
    écrans.messages.clear();
    if (article == codeguide)
      menuguide(s);
    else
      menugestionnaire(s, article);
    // The menu call returns with the prompt still open, and the answer arrives as a separate call.
    // When no prompt opens, the text and the button are ignored.
    if (invitedemandée())
      réponsemotdepasse(s, ok, texte);
  }
};

TEST_F(PasswordsTest, FileHoldsAccessAndHashesNeverTheClearText) {
  installer("120000000000345", "MAITRE", "");
  const std::string contenu = dossier.lire("motpasse");
  // The access line has 15 digits, so its line end is at 15 and the hash starts at 17.
  const auto fin1 = contenu.find("\r\n");
  ASSERT_NE(fin1, std::string::npos);
  EXPECT_EQ(contenu.substr(0, fin1 + 2), "120000000000345\r\n");
  const auto fin2 = contenu.find("\r\n", fin1 + 2);
  const std::string ligne2 = contenu.substr(fin1 + 2, fin2 - fin1 - 2);
  EXPECT_EQ(ligne2.rfind("$argon2id$", 0), 0u) << ligne2;
  EXPECT_EQ(contenu.substr(fin2), "\r\n\r\n") << "an empty password is an empty line";
  EXPECT_EQ(contenu.find("MAITRE"), std::string::npos);
  EXPECT_EQ(s.accès, "120000000000345");
  // The session keeps the hash just as the file holds it, so a password can be tested only through
  // the verifying function.
  EXPECT_EQ(s.motdepasse1, ligne2);
  EXPECT_EQ(s.motdepasse2, "");
  EXPECT_TRUE(vérifier(s.motdepasse1, "MAITRE"));
  EXPECT_FALSE(vérifier(s.motdepasse1, "MAITR"));
}

TEST(PasswordHash, SaltedTrimmedAndEmptyForNoPassword) {
  // Each hash has its own salt, so two hashes of one password differ and must never be compared
  // with each other.
  EXPECT_NE(haché("ABC"), haché("ABC"));
  EXPECT_TRUE(vérifier(haché("  ABC "), "ABC")) << "spaces at both ends are not part of it";
  EXPECT_EQ(haché("   "), "");
  EXPECT_FALSE(vérifier("", "")) << "no password never verifies";
  EXPECT_FALSE(vérifier("damaged line", "ABC"));
}

TEST_F(PasswordsTest, NoFileOpensEverythingAndAShortAccessLineReadsItsMissingDigitsAsZero) {
  // An old value must be cleared even though there is no file to read.
  s.motdepasse1 = "stale";
  EXPECT_EQ(liremotsdepasse(s), 1) << "no file on the first run";
  EXPECT_EQ(s.accès, toutouvert);
  EXPECT_EQ(s.motdepasse1, "");
  EXPECT_EQ(s.motdepasse2, "");
  // A missing file returns 1 but is not damage, so the session stays open instead of asking for
  // the manager.
  EXPECT_FALSE(s.motsdepasseabîmés);

  dossier.écrire("motpasse", "1200\r\n\r\n\r\n");
  EXPECT_EQ(liremotsdepasse(s), 0);
  EXPECT_EQ(s.accès, "120000000000000") << "the digits a short line lacks read as 0";
  // The line asks for the teacher and the manager on its first two items, yet the level is 0
  // because neither password exists.
  EXPECT_EQ(niveaumotsdepasse(s), 0);
}

// A file that is there but is not what this program writes fails closed: every function asks
// for the manager's password, kept when its line still reads, and the start-up says so.
TEST_F(PasswordsTest, ADamagedFileAsksTheManagerForEverything) {
  const std::string chef = haché("CHEF");
  // Set against the short line accepted above, the truncated case shows that missing password
  // lines count as damage while missing digits do not. An empty file is damage too, unlike an
  // absent one.
  const std::pair<const char*, std::string> cas[] = {
      {"truncated", "012000000000000\r\n"},
      {"letters in the access line", "0a2000000000000\r\n\r\n" + chef + "\r\n"},
      {"a truncated hash", "012000000000000\r\n\r\n" + chef.substr(0, 40) + "\r\n"},
      {"random bytes", test::octetsauhasard(200, 3)},
      {"empty", ""},
      {"huge", std::string(5000, '0') + "\r\n\r\n\r\n"},
  };
  for (const auto& [quoi, contenu] : cas) {
    dossier.écrire("motpasse", contenu);
    liremotsdepasse(s);
    EXPECT_TRUE(s.motsdepasseabîmés) << quoi;
    // Item 4 is skipped because it is the menu's separator.
    for (int16 article : {0, 1, 2, 3, 5, 6, 7, 8})
      EXPECT_EQ(niveauexigé(s, article), 2) << quoi << " item " << article;
    EXPECT_EQ(dossier.lire("motpasse"), contenu) << quoi << ": never rewritten";
  }
  // Written again because the last case of the loop has no manager's line to read.
  dossier.écrire("motpasse", "0a2000000000000\r\n\r\n" + chef + "\r\n");
  liremotsdepasse(s);
  EXPECT_TRUE(vérifier(s.motdepasse2, "CHEF")) << "the manager can still get in and mend it";
  EXPECT_EQ(messagemotsdepasseabîmés(s),
            "Le fichier des mots de passe «\u00A0" + s.fichiermotpasse +
                "\u00A0» est abîmé.\r\n\r\nTous les menus de gestion demandent le mot de passe "
                "du gestionnaire. Pour revenir à un logiciel sans mot de passe, effacez ce "
                "fichier, puis redémarrez ABAQUIX.");
}

TEST_F(PasswordsTest, FailedWriteKeepsFileAndSession) {
  installer(toutouvert, "ABC", "");
  const std::string avant = dossier.lire("motpasse");
  // Kept for the comparison below, since hashing "ABC" again would give another string.
  const std::string hachéavant = s.motdepasse1;
  // The folder "absent" does not exist, so the file cannot be created.
  s.fichiermotpasse = dossier.chemin("absent/motpasse");
  EXPECT_EQ(écriremotsdepasse(s, "222222200000000", haché("XYZ"), haché("XYZ")), 1);
  EXPECT_EQ(s.travail1, 1);
  // The session takes the new values only once they are on disk; otherwise it would ask for
  // passwords that the next start-up does not know.
  EXPECT_EQ(s.accès, toutouvert);
  EXPECT_EQ(s.motdepasse1, hachéavant);
  EXPECT_EQ(dossier.lire("motpasse"), avant);
}

// A password is stored as a hash: any printable character may be part of it, letters whatever
// their case.
TEST(PasswordKeys, PromptFilterKeepsEveryPrintableCharacterAndUpperCasesLetters) {
  struct Cas {
    char touche;
    std::optional<char> gardé;
  };
  // The codes are those of Windows-1252. Most accented letters change case by 0x20, as é does from
  // 0xE9 to 0xC9, but ÿ would land on ß at 0xDF and needs its own pair, 0x9F. The signs ß and ÷
  // stay as they are, and 0x81, which has no character, is refused.
  const Cas cas[] = {{'a', 'A'},
                     {'z', 'Z'},
                     {'Q', 'Q'},
                     {'7', '7'},
                     {':', ':'},
                     {'\\', '\\'},
                     {'\b', '\b'},
                     {'-', '-'},
                     {' ', ' '},
                     {'.', '.'},
                     {'!', '!'},
                     {'~', '~'},
                     {'\x80' /* € */, '\x80'},
                     {'\xE9' /* é */, '\xC9' /* É */},
                     {'\xFF' /* ÿ */, '\x9F' /* Ÿ */},
                     {'\x9C' /* œ */, '\x8C' /* Œ */},
                     {'\xDF' /* ß */, '\xDF'},
                     {'\xF7' /* ÷ */, '\xF7'},
                     {'\r', {}},
                     {'\t', {}},
                     {'\x7F', {}},
                     {'\x81', {}}};
  for (const Cas& c : cas)
    EXPECT_EQ(filtremotdepasse(c.touche), c.gardé) << static_cast<int>(c.touche);
}

TEST_F(PasswordsTest, LowerCaseTypedReadsAsTheUpperCasePassword) {
  // The first digit, 1, makes item 0 ask for the teacher's password.
  installer("100000000000000", "CLÉ 2-B!", "");
  EXPECT_EQ(tapé("clé 2-b!"), "CLÉ 2-B!");
  choisir(0, tapé("clé 2-b!\t")); // a tab is no part of it
  EXPECT_EQ(s.niveauaccès, 1);
  EXPECT_EQ(écranouvert(), "inscription");
}

TEST_F(PasswordsTest, TeacherPasswordUnlocksTeacherMenusForTheSession) {
  installer("100000000000000", "MAITRE", "CHEF");
  choisir(0, "MAITRE");
  EXPECT_TRUE(invitedemandée());
  EXPECT_EQ(s.niveauaccès, 1);
  EXPECT_EQ(écranouvert(), "inscription");
  EXPECT_EQ(s.fonctiongestion, 0);

  // No password is given this time: had a prompt opened, the empty answer would have been refused.
  choisir(0);
  EXPECT_FALSE(invitedemandée()) << "a second use needs no password";
  EXPECT_EQ(écranouvert(), "inscription");
}

TEST_F(PasswordsTest, ManagerPasswordOpensEveryFunctionWithoutPrompt) {
  installer("122222200000000", "MAITRE", "CHEF");
  // This must come first, because the loop relies on the level 2 it leaves in the session.
  choisir(5, "CHEF");
  EXPECT_EQ(s.niveauaccès, 2);
  // The braces turn the guide's code into an int, since every element of the list must have one
  // type for the loop to compile.
  for (const int article : {0, 1, 2, 3, 5, 6, 7, 8, int{codeguide}}) {
    choisir(article);
    EXPECT_FALSE(invitedemandée()) << article;
    EXPECT_NE(écranouvert(), "") << article;
  }
}

TEST_F(PasswordsTest, ManagerMenuAsksAgainAtTeacherLevel) {
  installer("000020000000000", "MAITRE", "CHEF");
  // Starting from the teacher's level shows that being unlocked for his menus does not cover a
  // manager's item.
  s.niveauaccès = 1;
  choisir(5, "MAITRE");
  EXPECT_TRUE(invitedemandée());
  EXPECT_EQ(écranouvert(), "") << "the teacher's password does not open a manager menu";
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_EQ(écrans.messages[0].texte,
            "Ce menu est réservé au gestionnaire des ordinateurs\xA0: il faut écrire le mot de "
            "passe du gestionnaire.")
      << "the teacher's password is right, for the teacher's menus";
  EXPECT_EQ(écrans.messages[0].légende, "Message");
  EXPECT_EQ(écrans.messages[0].icône, Icône::exclamation);

  // A password that matches neither hash gets the plain refusal, not the explanation given for the
  // teacher's.
  choisir(5, "ELEVE");
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_EQ(écrans.messages[0].texte, "Mot de passe inexact");
}

TEST_F(PasswordsTest, NoPasswordAtAllOpensEverything) {
  installer(toutouvert, "", "");
  for (const int article : {0, 1, 2, 3, 5, 6, 7, 8, int{codeguide}}) {
    choisir(article);
    EXPECT_FALSE(invitedemandée()) << article;
    EXPECT_NE(écranouvert(), "") << article;
  }
}

TEST_F(PasswordsTest, OnlyTeachersPasswordGuardsTheGuide) {
  installer(toutouvert, "MAITRE", "");
  // With the level already reached, the guide opens directly and its code stays in
  // fonctiongestion; opened through the prompt, it leaves 0 there.
  s.niveauaccès = 1;
  choisir(codeguide);
  EXPECT_FALSE(invitedemandée());
  EXPECT_EQ(écranouvert(), "guide");
  EXPECT_EQ(s.fonctiongestion, codeguide) << "without the prompt";

  s.niveauaccès = 0;
  choisir(codeguide, "MAITRE");
  EXPECT_TRUE(invitedemandée());
  EXPECT_EQ(écranouvert(), "guide");
  EXPECT_EQ(s.fonctiongestion, 0) << "after the prompt";

  // Locked again, as the answer just accepted raised the level and item 8 would open unasked.
  s.niveauaccès = 0;
  choisir(8, "MAITRE");
  EXPECT_EQ(écranouvert(), "motsdepasse") << "item 8 asks for the teacher when he alone has one";
}

TEST_F(PasswordsTest, GuideOpensWithEitherPassword) {
  installer(toutouvert, "MAITRE", "CHEF");
  for (const std::string motdepasse : {"MAITRE", "CHEF"}) {
    // Reset on each turn, or the first password would open the guide for the second.
    s.niveauaccès = 0;
    choisir(codeguide, motdepasse);
    EXPECT_EQ(écranouvert(), "guide") << motdepasse;
  }
}

TEST_F(PasswordsTest, BothPasswordsEqualGrantTheManagerLevel) {
  installer("200000000000000", "PAREIL", "PAREIL");
  choisir(0, "PAREIL");
  // A text that matches both passwords gives the higher level; at level 1, item 0 would stay shut,
  // as its digit is 2.
  EXPECT_EQ(s.niveauaccès, 2);
  EXPECT_EQ(écranouvert(), "inscription");
}

// A wrong password is refused and said to be; a cancel refuses nothing, so it says nothing.
// Either locks the teacher's menus again.
TEST_F(PasswordsTest, WrongPasswordIsRefusedACancelSaysNothingAndBothLockAgain) {
  installer("200000000000000", "MAITRE", "CHEF");
  struct Cas {
    std::string texte;
    bool ok;
    const char* message;
  };
  for (const Cas& cas :
       {Cas{"ELEVE", true, "Mot de passe inexact"}, Cas{"", true, "Mot de passe inexact"},
        Cas{"CHEF", false, nullptr}, Cas{"", false, nullptr}}) {
    // Set to 1 on each turn so that the fall to 0 can be seen; level 1 is also too low for item 0
    // here, so the prompt does open.
    s.niveauaccès = 1;
    choisir(0, cas.texte, cas.ok);
    EXPECT_EQ(s.niveauaccès, 0) << cas.texte;
    EXPECT_EQ(écranouvert(), "") << cas.texte;
    // Closing the prompt is the last call, so the identification card is not closed as it is when
    // access is granted.
    EXPECT_EQ(écrans.appels.back(), "fermer motpasrep") << "the card behind stays";
    if (cas.message) {
      ASSERT_EQ(écrans.messages.size(), 1u) << cas.texte;
      EXPECT_EQ(écrans.messages[0].texte, cas.message);
    } else {
      EXPECT_TRUE(écrans.messages.empty()) << cas.texte;
    }
  }
}

TEST_F(PasswordsTest, EachItemOpensItsScreenInTheModeItExpects) {
  installer(toutouvert, "", "");
  struct Cas {
    int16 article;
    std::string écran;
    int16 fonction;
  };
  // Items 0 to 3 share one screen and differ only by the mode in fonctiongestion. Items 1 and 2
  // are crossed: item 1 gives mode 2 and item 2 gives mode 1.
  const Cas cas[] = {{0, "inscription", 0}, {1, "inscription", 2}, {2, "inscription", 1},
                     {3, "inscription", 3}, {5, "paramètres", 0},  {6, "techniques", 0},
                     {7, "séquences", 0},   {8, "motsdepasse", 0}, {codeguide, "guide", 99}};
  for (const Cas& c : cas) {
    choisir(c.article);
    EXPECT_EQ(écranouvert(), c.écran) << c.article;
    EXPECT_EQ(s.fonctiongestion, c.fonction) << c.article;
    // The identification screen closes last, after the new screen has opened.
    EXPECT_EQ(écrans.appels.back(), "fermer identification") << c.article;
  }
}

TEST_F(PasswordsTest, SeparatorOnlyResetsTheSession) {
  s.nom = "DURAND";
  s.séquence = 3;
  // Item 4 clears the pupil's name like the other items, but opens neither a screen nor a prompt.
  choisir(4);
  EXPECT_EQ(s.nom, "");
  EXPECT_EQ(écranouvert(), "");
  EXPECT_TRUE(écrans.messages.empty());
}

TEST_F(PasswordsTest, GrantedAccessWritesThePupilAndLocksTheMenus) {
  installer(toutouvert, "", "");
  s.prénom = "MARIE";
  s.nom = "DURAND";
  s.séquence = 0;
  // The reset empties this path, so the pupil's file has to be written before it, or there would
  // be no name left to write to.
  s.fichierélève = dossier.chemin("MARCYDUR.EGL");
  s.sauvegarde = vrai;
  s.bilanouvert = 1;
  écrans.bilanactif = true;
  choisir(3);
  EXPECT_TRUE(fichierexiste(dossier.chemin("MARCYDUR.EGL")));
  // The report is closed before anything else, and its flag in the session goes back to 0 with it.
  EXPECT_EQ(écrans.appels.front(), "fermer bilan");
  EXPECT_EQ(s.bilanouvert, 0);
  EXPECT_EQ(s.sauvegarde, faux);
  EXPECT_EQ(s.fichierélève, "");
  EXPECT_FALSE(écrans.bilanactif);
  for (const Menu menu :
       {Menu::couleur, Menu::leçons, Menu::quitter, Menu::gestionnaire, Menu::aide, Menu::guide})
    EXPECT_FALSE(écrans.menus.at(menu)) << static_cast<int>(menu);
}

TEST_F(PasswordsTest, PupilIdentifiedWhileThePromptWaitedIsWrittenFirst) {
  installer("100000000000000", "MAITRE", "");
  écrans.appels.clear();
  // Called directly rather than through the helper, which would answer the prompt at once and
  // leave no moment for a pupil to arrive.
  menugestionnaire(s, 0);
  ASSERT_TRUE(invitedemandée());
  s.prénom = "MARIE";
  s.nom = "DURAND";
  s.séquence = 2;
  s.fichierélève = dossier.chemin("MARCYDUR.EGL");
  s.sauvegarde = vrai;
  // No pupil was there when the menu was chosen, so the write has to happen on the answer; saving
  // only at the menu command would lose him.
  réponsemotdepasse(s, true, "MAITRE");
  EXPECT_EQ(écranouvert(), "inscription");
  EXPECT_TRUE(fichierexiste(dossier.chemin("MARCYDUR.EGL")));
  EXPECT_EQ(s.sauvegarde, faux);
}
