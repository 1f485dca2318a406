/*
 * Runs menu commands on a session whose screens are a recording fake, then compares the session
 * fields, calls and messages left behind. The fixture attaches the fake before initialising the
 * session, and each test starts from a new pair. Messages pile up within a test, so one that
 * issues several commands either indexes the later message or clears the list first.
 */
#include <gtest/gtest.h>

#include "app/menus.h"
#include "fake_screens.h"
#include "session/sequencer.h"

using namespace abaquix;

class MenusTest : public ::testing::Test {
protected:
  // Declared before the session and so destroyed after it, which keeps the session's pointer valid
  // for its whole life.
  test::FauxÉcrans écrans;
  Session s;
  void SetUp() override {
    s.écrans = &écrans;
    initialiser(s);
  }
};

TEST_F(MenusTest, ColourReachesTheScreenInFrontOnlyForExercises) {
  struct Cas {
    int16 écranactif;
    bool àlinstant;
  };
  for (const Cas c : {Cas{4, true}, Cas{7, true}, Cas{1, false}, Cas{3, false}, Cas{0, false}}) {
    s.écranactif = c.écranactif;
    // Cleared on each turn, so that the check below cannot pass on the colour left by the previous
    // case.
    s.couleurfond = 0;
    EXPECT_EQ(menucouleur(s, 5), c.àlinstant) << c.écranactif;
    EXPECT_EQ(s.couleurfond, 0x0080FF80) << "Vert";
  }
  EXPECT_EQ(couleurs[1], couleurfondinitiale) << "Bleu is the initial colour";
}

TEST_F(MenusTest, LessonsOpenTheChoiceOfTheActivity) {
  s.séquence = 4;
  s.nom = "DURAND";
  menuleçons(s, 4);
  EXPECT_EQ(s.activité, 4) << "Suite de le\xE7ons";
  EXPECT_EQ(s.nom, "") << "reset first";
  // Only the last three calls are compared, so the reset may record others before them.
  const std::vector<std::string> fin(écrans.appels.end() - 3, écrans.appels.end());
  EXPECT_EQ(fin,
            (std::vector<std::string>{"ouvrir choixleçons", "mosaïque", "fermer identification"}));
  for (const Menu menu : {Menu::leçons, Menu::gestionnaire, Menu::guide})
    EXPECT_FALSE(écrans.menus.at(menu));
}

TEST_F(MenusTest, ReportIsOpenedAfresh) {
  menubilan(s);
  // Comparing the whole record also requires that the initialisation in SetUp leaves no call
  // behind.
  EXPECT_EQ(écrans.appels, (std::vector<std::string>{"fermer bilan", "ouvrir bilan"}));
}

TEST_F(MenusTest, HelpOfTheScreenInFront) {
  s.écranactif = 1;
  menuaide(s);
  ASSERT_EQ(écrans.messages.size(), 1u);
  // The literal is cut after \xC9 because a hex escape takes every hex digit that follows: the c
  // of "crire" would join it as \xC9C.
  EXPECT_EQ(
      écrans.messages[0].texte,
      "Remplir la fiche en indiquant d'abord le\r\nnum\xE9ro d'un groupe entre 0 et 99.\r\n\r\n"
      "\xC9"
      "crire ensuite ton pr\xE9nom et ton nom.\r\n\r\nApr\xE8s chaque information, "
      "appuyer sur\r\nla touche Tab ou Entrée.\r\n");
  EXPECT_EQ(écrans.messages[0].légende, "Message");
  EXPECT_EQ(écrans.messages[0].icône, Icône::information);

  s.écranactif = 7;
  const std::string tables = texteaide(s).value_or("");
  // A backward search from position 0 can only match at the start, so this is a "starts with"
  // test.
  EXPECT_EQ(tables.rfind("Une op\xE9ration sera pr\xE9sent\xE9"
                         "e",
                         0),
            0u);
  EXPECT_NE(tables.find("bouton \xAB\xA0"
                        "Commencer\xA0\xBB.\r\n\r\nChaque r\xE9ussite"),
            std::string::npos);

  s.écranactif = 4;
  EXPECT_NE(texteaide(s).value_or("").find("l'exercice. Chaque erreur"), std::string::npos);

  for (const int16 écran : {0, 30, 40}) {
    // Emptied first, or the message shown for screen 1 would still be there.
    écrans.messages.clear();
    s.écranactif = écran;
    menuaide(s);
    EXPECT_TRUE(écrans.messages.empty()) << "no help on screen " << écran;
  }
}

TEST_F(MenusTest, PublisherMessage) {
  menuéditeur(s);
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_EQ(écrans.messages[0].légende, "\xC9"
                                        "diteur");
  EXPECT_EQ(écrans.messages[0].icône, Icône::aucune);
  // The version the project gives, the licence of the package, and where the guide is.
  s.dossierprogramme = "/var/lib/abaquix/";
  // The second call adds messages[1]. The folder is joined to the file name as it stands, hence
  // its final slash.
  menuéditeur(s);
  const std::string& texte = écrans.messages[1].texte;
  EXPECT_EQ(texte.rfind("ABAQUIX, version " ABAQUIX_VERSION "\r\n", 0), 0u) << texte;
  EXPECT_NE(texte.find("Licence\xA0: logiciel propriétaire, tous droits réservés"),
            std::string::npos);
  EXPECT_NE(texte.find("«\xA0Guide et annexes\xA0»\xA0; c'est le fichier "
                       "«\xA0/var/lib/abaquix/abaquix.txt\xA0»."),
            std::string::npos)
      << texte;
  EXPECT_EQ(texte.find("example"), std::string::npos) << "no placeholder address";
}
