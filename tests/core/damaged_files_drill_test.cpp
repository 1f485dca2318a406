// Each file of the program folder damaged in each way a school's machine meets it: the program
// names the file and stops, or takes the file's fall-back and goes on; nothing crashes, and the
// pupil's file is neither lost nor changed (a damaged student file is the card's drill).

#include <gtest/gtest.h>

#include <filesystem>

#include "admin/document_rules.h"
#include "fake_screens.h"
#include "files/passwords.h"
#include "files/settings.h"
#include "files/student.h"
#include "new_student_file.h"
#include "pupil/identification.h"
#include "read_only.h"
#include "session/sequencer.h"
#include "session/startup.h"
#include "temp_folder.h"

using namespace abaquix;
namespace fs = std::filesystem;

namespace {

const std::string livré = std::string(ABAQUIX_PROGRAM_DIR) + "/";

enum class Dégât {
  absent,
  vide,
  tronqué,
  auhasard,
  unoctetdemoins,
  unoctetdeplus,
  énorme,
  dossier,
  illisible
};

const std::pair<Dégât, const char*> dégâts[] = {
    {Dégât::absent, "missing"},
    {Dégât::vide, "empty"},
    {Dégât::tronqué, "truncated"},
    {Dégât::auhasard, "random bytes"},
    {Dégât::unoctetdemoins, "one byte short"},
    {Dégât::unoctetdeplus, "one byte long"},
    {Dégât::énorme, "followed by a GiB"},
    {Dégât::dossier, "a folder in its place"},
    {Dégât::illisible, "unreadable"},
};

// What the start-up does with the damaged file.
enum class Suite {
  arrêt,      // the file is named and the program ends
  normale,    // it goes on with the school's students' folder, nothing said
  verrouillée // it goes on, the passwords file named, every management menu at the manager's
};

void endommager(const fs::path& fichier, Dégât dégât) {
  const std::string contenu = lirefichier(fichier.string()).value_or("");
  const auto écrire = [&](const std::string& octets) {
    std::ofstream(fichier, std::ios::binary | std::ios::trunc) << octets;
  };
  switch (dégât) {
  case Dégât::absent:
    fs::remove(fichier);
    break;
  case Dégât::vide:
    écrire("");
    break;
  case Dégât::tronqué:
    écrire(contenu.substr(0, contenu.size() / 2));
    break;
  case Dégât::auhasard:
    écrire(test::octetsauhasard(contenu.size(), 11));
    break;
  case Dégât::unoctetdemoins:
    écrire(contenu.substr(0, contenu.size() - 1));
    break;
  case Dégât::unoctetdeplus:
    écrire(contenu + "x");
    break;
  case Dégât::énorme: // sparse: it costs the disk nothing
    fs::resize_file(fichier, contenu.size() + (std::uintmax_t{1} << 30));
    break;
  case Dégât::dossier:
    fs::remove(fichier);
    fs::create_directory(fichier);
    break;
  case Dégât::illisible:
    fs::permissions(fichier, fs::perms::none);
    break;
  }
}

} // namespace

class DamagedFilesDrill : public test::AvecÉcransDansLeDossier {
protected:
  std::string élèves() const { return dossier.texte() + "eleves/"; }
  std::string fichierélève() const { return élèves() + "abq#05/MARCYDUP.EGL"; }
  std::string contenuélève = test::fichiernouveau("MARIE", "DUPONT", 0, "023045046");

  // The program folder as a school has it: the shipped data files, both settings files naming
  // the students' folder, a manager's password, and one pupil.
  void installer() {
    for (const char* nom : {"defaut", "defaut1", "motpasse", "lecons.abq", "SEQUENCE.ABQ"})
      fs::remove_all(dossier.chemin(nom));
    fs::remove_all(élèves());
    fs::copy_file(livré + "lecons.abq", dossier.chemin("lecons.abq"));
    fs::copy_file(livré + "SEQUENCE.ABQ", dossier.chemin("SEQUENCE.ABQ"));
    Session école;
    école.dossierélèves = élèves();
    ASSERT_EQ(écrireréglages(école, dossier.chemin("defaut")), 0);
    ASSERT_EQ(écrireréglages(école, dossier.chemin("defaut1")), 0);
    école.fichiermotpasse = dossier.chemin("motpasse");
    static const std::string haché = *hacher("ECOLE"); // hashing is slow on purpose
    ASSERT_EQ(écriremotsdepasse(école, std::string(longueuraccès, '2'), "", haché), 0);
    fs::create_directories(élèves() + "abq#05");
    std::ofstream(fichierélève(), std::ios::binary) << contenuélève;
    // The ordinary user of the unreadable cases may write where the program writes.
    for (const std::string& d : {dossier.texte(), élèves(), élèves() + "abq#05"})
      fs::permissions(d, fs::perms::all);
  }

  // The start-up as the start-up screen runs it, as an ordinary user for the unreadable cases.
  std::optional<bool> démarrer(Dégât dégât) {
    const test::CommeUnUtilisateur utilisateur(dégât == Dégât::illisible);
    if (!ouvrirdépart(s, {1024, 768, 15}))
      return std::nullopt;
    return réglagesdépart(s);
  }
};

TEST_F(DamagedFilesDrill, EachFileOfTheProgramFolderGetsItsMessageOrItsFallBack) {
  // The settings are read again from the other copy; the passwords fail closed; the lessons
  // file is read by record, so bytes past its records change nothing.
  const auto attendue = [](const std::string& nom, Dégât dégât) {
    if (nom == "defaut" || nom == "defaut1")
      return Suite::normale;
    if (nom == "motpasse")
      return dégât == Dégât::absent || dégât == Dégât::unoctetdemoins ||
                     dégât == Dégât::unoctetdeplus
                 ? Suite::normale // no file: no passwords; the three lines are still whole
                 : Suite::verrouillée;
    // The last byte of a record is its blank 30th, read as a space when it is missing.
    if (nom == "lecons.abq" &&
        (dégât == Dégât::unoctetdemoins || dégât == Dégât::unoctetdeplus || dégât == Dégât::énorme))
      return Suite::normale;
    return Suite::arrêt;
  };
  for (const std::string nom : {"lecons.abq", "SEQUENCE.ABQ", "defaut", "defaut1", "motpasse"}) {
    for (const auto& [dégât, quoi] : dégâts) {
      const std::string cas = nom + ", " + quoi;
      installer();
      endommager(dossier.chemin(nom), dégât);
      s = Session{};
      s.écrans = &écrans;
      écrans.messages.clear();
      const std::optional<bool> départ = démarrer(dégât);
      if (fs::exists(dossier.chemin(nom)))
        fs::permissions(dossier.chemin(nom), fs::perms::owner_all, fs::perm_options::add);

      switch (attendue(nom, dégât)) {
      case Suite::arrêt:
        EXPECT_FALSE(départ.has_value()) << cas;
        ASSERT_EQ(écrans.messages.size(), 1u) << cas;
        EXPECT_EQ(écrans.messages[0].texte, "Le fichier «\u00A0" + dossier.texte() + nom +
                                                "\u00A0» est absent ou défectueux.")
            << cas;
        break;
      case Suite::normale:
      case Suite::verrouillée: {
        ASSERT_EQ(départ, std::optional<bool>(true)) << cas;
        EXPECT_EQ(s.dossierélèves, élèves()) << cas;
        const bool verrouillée = attendue(nom, dégât) == Suite::verrouillée;
        EXPECT_EQ(s.motsdepasseabîmés, verrouillée) << cas;
        const char niveau = nom == "motpasse" && dégât == Dégât::absent ? '0' : '2';
        EXPECT_EQ(s.accès, std::string(longueuraccès, niveau)) << cas;
        ASSERT_EQ(écrans.messages.size(), verrouillée ? 1u : 0u) << cas;
        if (verrouillée) {
          EXPECT_TRUE(écrans.messages[0].texte.starts_with("Le fichier des mots de passe «\u00A0" +
                                                           dossier.texte() + nom))
              << cas;
        }
        // The pupil comes: his own work, nothing said.
        Identification carte{s};
        carte.ouvrir();
        écrans.messages.clear();
        carte.valider("5", "MARIE", "DUPONT");
        EXPECT_TRUE(écrans.messages.empty()) << cas;
        EXPECT_EQ(s.prénom, "MARIE") << cas;
        break;
      }
      }
      EXPECT_EQ(lirefichier(fichierélève()).value_or("<lost>"), contenuélève) << cas;
      EXPECT_EQ(std::distance(fs::recursive_directory_iterator(élèves()), {}), 2) << cas;
    }
  }
}

// Damage the drill's kinds do not make: a lessons file cut after lesson 400 (the reviews' parts
// lie past it, and every review would be passed over in every list), a stray byte in a record
// (a lesson given with a field cut short), and files of zeros of the right size (what a crash of
// the disk leaves).
TEST_F(DamagedFilesDrill, LessonsAndSequencesFilesDamagedInsideAreDefective) {
  const std::string leçons = lirefichier(livré + "lecons.abq").value_or("");
  std::string égaré = leçons;
  égaré[9 * 180 + 199 * 30 + 7] = 'q'; // in a field of lesson 200
  const std::pair<std::string, std::string> cas[] = {
      {"lecons.abq", leçons.substr(0, 9 * 180 + 400 * 30)},
      {"lecons.abq", égaré},
      {"lecons.abq", std::string(leçons.size(), '\0')},
      {"SEQUENCE.ABQ", std::string(13000, '\0')},
  };
  for (const auto& [nom, contenu] : cas) {
    installer();
    dossier.écrire(nom, contenu);
    écrans.messages.clear();
    EXPECT_FALSE(démarrer(Dégât::tronqué).has_value()) << nom << " of " << contenu.size();
    ASSERT_EQ(écrans.messages.size(), 1u) << nom;
    EXPECT_NE(écrans.messages[0].texte.find(nom), std::string::npos);
  }
}

// The guide and the annexes are shown as they are read: a file that cannot be read whole (not
// there, a folder, unreadable, larger than any guide) is named; any bytes that read are laid out
// on pages without harm.
TEST_F(DamagedFilesDrill, TheGuideAndTheAnnexesAreShownOrNamed) {
  for (int document = 0; document < nombredocuments; ++document) {
    const std::string nom = document == 0 ? "abaquix.txt" : "annexes.txt";
    for (const auto& [dégât, quoi] : dégâts) {
      const std::string cas = nom + ", " + quoi;
      fs::remove_all(dossier.chemin(nom));
      fs::copy_file(livré + nom, dossier.chemin(nom));
      endommager(dossier.chemin(nom), dégât);
      s.dossierprogramme = dossier.texte();
      écrans.messages.clear();
      std::optional<std::string> lu;
      {
        const test::CommeUnUtilisateur utilisateur(dégât == Dégât::illisible);
        lu = liredocument(s, document);
      }
      if (fs::exists(dossier.chemin(nom)))
        fs::permissions(dossier.chemin(nom), fs::perms::owner_all, fs::perm_options::add);
      const bool nommé = dégât == Dégât::absent || dégât == Dégât::dossier ||
                         dégât == Dégât::illisible || dégât == Dégât::énorme;
      EXPECT_EQ(lu.has_value(), !nommé) << cas;
      ASSERT_EQ(écrans.messages.size(), nommé ? 1u : 0u) << cas;
      if (nommé)
        EXPECT_EQ(écrans.messages[0].texte, "Le fichier «\u00A0" + dossier.texte() + nom +
                                                "\u00A0» est absent ou défectueux.")
            << cas;
      else
        EXPECT_FALSE(
            mettreenpages(*lu, 9000, 15000,
                          [](std::string_view t) { return 100.0 * static_cast<double>(t.size()); })
                .empty())
            << cas;
    }
  }
}
