/*
 * Checks the rules for saving the password screen: which levels and passwords are written, which
 * requests are refused, and what access the saved file then gives. A test usually installs a
 * passwords file, reads it into a new session as at start-up, and submits seven row levels with
 * one request for each password. An empty result means saved; otherwise a Refus may name the box
 * to correct, and the fake screens hold the message. The session and the file on disk are then
 * compared, since a refusal must change neither.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "admin/passwords_rules.h"
#include "fake_screens.h"
#include "files/passwords.h"
#include "session/management.h"
#include "temp_folder.h"

using namespace abaquix;

namespace {

// The rows as the screen shows them for `accès`, each row `rang` of `changés` set to its level.
Niveaux lignes(const Session& s, std::initializer_list<std::pair<int, int>> changés = {}) {
  // Starts from the levels on display, so a row not listed in changés is submitted as the user
  // would leave it. The array is copied element by element because Niveaux is a type of its own.
  Niveaux niveaux;
  const auto affichés = niveauxaffichés(s);
  for (std::size_t i = 0; i < niveaux.size(); ++i)
    niveaux[i] = affichés[i];
  for (const auto& [rang, niveau] : changés)
    niveaux[static_cast<std::size_t>(rang)] = niveau;
  return niveaux;
}

// Two empty boxes without the removal flag mean keep the password; emptiness alone never removes
// one.
const DemandeMotDePasse garder{};
const DemandeMotDePasse supprimer{"", "", true};
DemandeMotDePasse nouveau(const std::string& clair) {
  // The same text goes in the box and its confirmation, so this request passes the confirmation
  // check.
  return {clair, clair, false};
}

// The three lines of a passwords file.
std::vector<std::string> lignesdufichier(const std::string& contenu) {
  // A line counts only if CR LF ends it; text after the last one is dropped. Empty lines are kept,
  // so a file without passwords still gives three lines.
  std::vector<std::string> lignes;
  for (std::size_t début = 0, fin; (fin = contenu.find("\r\n", début)) != std::string::npos;
       début = fin + 2)
    lignes.push_back(contenu.substr(début, fin - début));
  return lignes;
}

} // namespace

// The menu commands take the program folder from the working directory.
class PasswordsScreenRulesTest : public test::AvecÉcransDansLeDossier {
protected:
  void SetUp() override { relire(); }

  // A passwords file on disk, read as at start-up.
  void installer(const std::string& accès, const std::string& enseignant,
                 const std::string& gestionnaire) {
    // The order in the file is access digits, teacher, manager, with the passwords stored as
    // hashes. ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(écriremotsdepasse(s, accès, hacher(enseignant).value(), hacher(gestionnaire).value()),
              0);
    relire();
  }
  void relire() {
    // Replacing the session drops the unsaved state, and with it the fake screens and the test's
    // path, so both are set again before the file is read. The log in écrans is not cleared.
    s = Session{};
    s.écrans = &écrans;
    s.fichiermotpasse = dossier.chemin("motpasse");
    liremotsdepasse(s);
  }
  std::optional<Refus> enregistrer(const Niveaux& niveaux, const DemandeMotDePasse& enseignant,
                                   const DemandeMotDePasse& gestionnaire) {
    // Clearing the log first lets a test compare exactly what this one save opened, closed or
    // said.
    écrans.appels.clear();
    écrans.messages.clear();
    return enregistrermotsdepasse(s, niveaux, enseignant, gestionnaire);
  }
  // The level the prompt grants for `texte` after the program starts again.
  int16 niveaupour(const std::string& texte) {
    // Reading the file again means the level comes from what was saved, not from what the session
    // still held in memory.
    relire();
    menugestionnaire(s, 0);
    réponsemotdepasse(s, true, texte);
    return s.niveauaccès;
  }
};

TEST_F(PasswordsScreenRulesTest, SaveWritesTheFileThenGoesBackToIdentification) {
  installer("012000000000345", "PROF", "CHEF");
  ouvrirmotsdepasse(s);
  EXPECT_EQ(écrans.légende, "ABAQUIX  -- Modifier le mot de passe");
  EXPECT_EQ(niveauxaffichés(s), (std::array<int, 7>{0, 1, 2, 0, 0, 0, 0}));

  // Row 3 becomes 1 and row 6 becomes 2, so the first seven digits go from 0120000 to 0121002. The
  // remaining eight, 00000345, have no row on the screen and must survive the save.
  EXPECT_FALSE(enregistrer(lignes(s, {{3, 1}, {6, 2}}), garder, garder));
  EXPECT_TRUE(écrans.messages.empty());
  EXPECT_EQ(écrans.appels,
            (std::vector<std::string>{"ouvrir identification", "mosaïque", "fermer motsdepasse"}));
  const auto fichier = lignesdufichier(dossier.lire("motpasse"));
  ASSERT_EQ(fichier.size(), 3u);
  EXPECT_EQ(fichier[0], "012100200000345") << "digits 8 to 15 carried over";
  // The session takes the new access digits as well, so they apply without a restart.
  EXPECT_EQ(s.accès, fichier[0]);
}

TEST_F(PasswordsScreenRulesTest, EachPasswordIsKeptChangedOrClearedAsAsked) {
  struct Cas {
    const char* quoi;
    DemandeMotDePasse enseignant, gestionnaire;
    const char* prof; // the teacher's password afterwards, "" for none
    const char* chef;
  };
  const Cas cas[] = {
      {"both kept", garder, garder, "PROF", "CHEF"},
      {"teacher changed", nouveau("MAITRE"), garder, "MAITRE", "CHEF"},
      {"manager changed", garder, nouveau("ADMIN"), "PROF", "ADMIN"},
      {"teacher cleared", supprimer, garder, "", "CHEF"},
      {"manager cleared", garder, supprimer, "PROF", ""},
      {"both changed", nouveau("PROF2NOUVEAU"), nouveau("CHEF2NOUVEAU"), "PROF2NOUVEAU",
       "CHEF2NOUVEAU"},
  };
  for (const Cas& c : cas) {
    // The file is installed again for each case because the previous save changed it.
    installer("000000000000000", "PROF", "CHEF");
    // Read before the save, since the lines it holds are the reference for "unchanged".
    const std::string avant = dossier.lire("motpasse");
    ASSERT_FALSE(enregistrer(lignes(s), c.enseignant, c.gestionnaire)) << c.quoi;
    const auto fichier = lignesdufichier(dossier.lire("motpasse"));
    const auto ancien = lignesdufichier(avant);
    ASSERT_EQ(fichier.size(), 3u) << c.quoi;
    // An untouched password keeps its line byte for byte; a changed one is a new hash.
    EXPECT_EQ(fichier[1] == ancien[1], c.enseignant.nouveau.empty() && !c.enseignant.supprimer)
        << c.quoi;
    EXPECT_EQ(fichier[2] == ancien[2], c.gestionnaire.nouveau.empty() && !c.gestionnaire.supprimer)
        << c.quoi;
    // A removed password leaves an empty line, not a missing one, so the manager's stays on the
    // third.
    EXPECT_EQ(fichier[1].empty(), std::string(c.prof).empty()) << c.quoi;
    EXPECT_EQ(fichier[2].empty(), std::string(c.chef).empty()) << c.quoi;
    // No password may appear in clear. Searching for PROF and CHEF also covers PROF2NOUVEAU and
    // CHEF2NOUVEAU, which contain them.
    for (const std::string& ligne : fichier)
      for (const char* clair : {"PROF", "CHEF", "MAITRE", "ADMIN"})
        EXPECT_EQ(ligne.find(clair), std::string::npos) << c.quoi << " " << ligne << " " << clair;
    EXPECT_TRUE(std::string(c.prof).empty() || vérifier(fichier[1], c.prof)) << c.quoi;
    EXPECT_TRUE(std::string(c.chef).empty() || vérifier(fichier[2], c.chef)) << c.quoi;
  }
}

TEST_F(PasswordsScreenRulesTest, TheAccessThatFollowsUsesTheNewPasswords) {
  // The leading 1 reserves row 0 for the teacher, so the command tried by niveaupour has to ask
  // for a password.
  installer("100000000000000", "PROF", "CHEF");
  ASSERT_FALSE(enregistrer(lignes(s), nouveau("MAITRE"), garder));
  EXPECT_EQ(niveaupour("MAITRE"), 1);
  EXPECT_EQ(écrans.appels.back(), "fermer identification") << "the registration screen opened";
  EXPECT_EQ(niveaupour("PROF"), 0) << "the old teacher's password is gone";
  EXPECT_EQ(écrans.messages.back().texte, "Mot de passe inexact");
  EXPECT_EQ(niveaupour("CHEF"), 2) << "the manager's, kept, still opens everything";

  // Removing the teacher's password is accepted here because row 0 is freed in the same save; with
  // a row still at level 1 it would be refused.
  ASSERT_FALSE(enregistrer(lignes(s, {{0, 0}}), supprimer, garder));
  relire();
  // Emptied after the reload, so the counts below concern this one command only.
  écrans.appels.clear();
  menugestionnaire(s, 0);
  const auto& appels = écrans.appels;
  EXPECT_EQ(std::count(appels.begin(), appels.end(), "ouvrir motpasrep"), 0)
      << "a row for all asks for nothing";
  EXPECT_EQ(std::count(appels.begin(), appels.end(), "ouvrir inscription"), 1);
}

TEST_F(PasswordsScreenRulesTest, RefusalsSayWhyKeepTheFileAndPointAtTheBox) {
  struct Cas {
    const char* quoi;
    std::initializer_list<std::pair<int, int>> rangées;
    DemandeMotDePasse enseignant, gestionnaire;
    const char* message;
    BoîteMotDePasse boîte;
  };
  // The text is split after \xE9 so that the c of the next word is not taken into the escape.
  // These strings are named variables because the cases keep only pointers to their characters.
  const std::string prof = "Comme certains menus sont r\xE9serv\xE9s \xE0 l'enseignant, il faut "
                           "\xE9"
                           "crire un mot de passe pour l'enseignant.";
  const std::string chef = "Comme certains menus sont r\xE9serv\xE9s au gestionnaire, il faut "
                           "\xE9"
                           "crire un mot de passe pour le gestionnaire.";
  const std::string différents =
      "Le mot de passe de l'enseignant doit \xEAtre diff\xE9rent de celui du gestionnaire.";
  // The cases cover three rules: a password must match its confirmation, a row reserved for
  // someone needs that person's password, and the two passwords must differ. The last is also
  // checked against a stored password that is being kept, and the box named is then the one just
  // typed in. When both sides are at fault, the teacher's comes first.
  const Cas cas[] = {
      {"teacher's confirmation differs",
       {},
       {"ABC", "ABD", false},
       garder,
       "Le mot de passe de l'enseignant et sa confirmation ne sont pas identiques.",
       BoîteMotDePasse::confirmationenseignant},
      {"manager's confirmation left empty",
       {},
       garder,
       {"ABC", "", false},
       "Le mot de passe du gestionnaire et sa confirmation ne sont pas identiques.",
       BoîteMotDePasse::confirmationgestionnaire},
      {"teacher row without teacher",
       {{1, 1}},
       supprimer,
       garder,
       prof.c_str(),
       BoîteMotDePasse::enseignant},
      {"manager row without manager",
       {{2, 2}},
       garder,
       supprimer,
       chef.c_str(),
       BoîteMotDePasse::gestionnaire},
      {"teacher's message first",
       {{1, 1}, {2, 2}},
       supprimer,
       supprimer,
       prof.c_str(),
       BoîteMotDePasse::enseignant},
      {"both typed alike",
       {},
       nouveau("SAME"),
       nouveau("SAME"),
       différents.c_str(),
       BoîteMotDePasse::enseignant},
      {"teacher typed as the stored manager's",
       {},
       nouveau("CHEF"),
       garder,
       différents.c_str(),
       BoîteMotDePasse::enseignant},
      {"manager typed as the stored teacher's",
       {},
       garder,
       nouveau("PROF"),
       différents.c_str(),
       BoîteMotDePasse::gestionnaire},
  };
  // Installed once for all the cases: a refusal leaves the file and the session alone, so every
  // case starts from the same passwords.
  installer("000000000000000", "PROF", "CHEF");
  const std::string avant = dossier.lire("motpasse");
  for (const Cas& c : cas) {
    const auto refus = enregistrer(lignes(s, c.rangées), c.enseignant, c.gestionnaire);
    ASSERT_TRUE(refus) << c.quoi;
    EXPECT_EQ(refus->champ, c.boîte) << c.quoi;
    ASSERT_EQ(écrans.messages.size(), 1u) << c.quoi;
    EXPECT_EQ(écrans.messages[0].texte, c.message) << c.quoi;
    EXPECT_EQ(écrans.messages[0].icône, Icône::exclamation) << c.quoi;
    // No window opened or closed, so the user stays on the screen with the entries still there to
    // correct.
    EXPECT_TRUE(écrans.appels.empty()) << c.quoi;
    EXPECT_EQ(dossier.lire("motpasse"), avant) << c.quoi;
  }
  // A password removed that is also given anew is no equality: the teacher takes a free one.
  EXPECT_FALSE(enregistrer(lignes(s), nouveau("CHEF"), supprimer));
}

TEST_F(PasswordsScreenRulesTest, PartEdgeCasesOfTheEmptyBoxes) {
  // All rows for everyone, no password: saved without a message, two empty lines.
  EXPECT_FALSE(enregistrer(lignes(s), garder, garder));
  EXPECT_EQ(dossier.lire("motpasse"), "000000000000000\r\n\r\n\r\n");
  // A manager's row only, both boxes empty: only the manager's message.
  ASSERT_TRUE(enregistrer(lignes(s, {{4, 2}}), garder, garder));
  // The teacher's empty password is not reported, because no row is at level 1.
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_NE(écrans.messages[0].texte.find("au gestionnaire"), std::string::npos);
}

TEST_F(PasswordsScreenRulesTest, DigitsOutOfRangeShowTheManagerAndAreKept) {
  installer("792000000000000", "", "CHEF");
  // The first two digits, 7 and 9, are above the known levels and are displayed as 2.
  EXPECT_EQ(niveauxaffichés(s), (std::array<int, 7>{2, 2, 2, 0, 0, 0, 0}));
  EXPECT_EQ(nouvelaccès(s, lignes(s)), "792000000000000") << "never falls to Tous";
  // A digit is replaced only when its row differs from what was displayed. Rows 0 and 1 were
  // changed, so 7 and 9 become 0 and 1, while row 2 keeps its 2.
  EXPECT_EQ(nouvelaccès(s, lignes(s, {{0, 0}, {1, 1}})), "012000000000000");
  Niveaux aucun;
  EXPECT_EQ(nouvelaccès(s, aucun), "000000000000000") << "a row without choice gives 0";
  // Shown as "Gestionnaire", the kept digit asks for the manager's password like a 2.
  ASSERT_TRUE(enregistrer(lignes(s, {{2, 0}}), garder, supprimer));
  EXPECT_EQ(écrans.messages[0].texte.find("Comme certains menus sont r\xE9serv\xE9s au"), 0u);
}

TEST_F(PasswordsScreenRulesTest, FailedWriteSaysSoAndKeepsTheScreenAndTheSession) {
  installer("100000000000000", "PROF", "");
  const Session avant = s;
  // The folder "absent" does not exist, so the write fails although the request itself is valid:
  // row 0 is freed and the new password is confirmed.
  s.fichiermotpasse = dossier.chemin("absent/motpasse");
  const auto refus = enregistrer(lignes(s, {{0, 0}}), nouveau("AUTRE"), garder);
  ASSERT_TRUE(refus);
  // No box is named, since nothing the user typed caused the failure.
  EXPECT_FALSE(refus->champ);
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_EQ(écrans.messages[0].texte, "Impossible d'enregistrer\r\n" + s.fichiermotpasse);
  EXPECT_TRUE(écrans.appels.empty()) << "the screen stays open";
  // The session may take the new values only once the file is written; otherwise it would grant
  // access by rules that vanish at the next start.
  EXPECT_EQ(s.accès, avant.accès);
  EXPECT_EQ(s.motdepasse1, avant.motdepasse1);
}
