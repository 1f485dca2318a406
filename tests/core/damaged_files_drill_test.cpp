// Each file of the program folder damaged in each way a school's machine meets it: the program
// names the file and stops, or takes the file's fall-back and goes on; nothing crashes, and the
// pupil's file is neither lost nor changed. A pupil's file damaged, replaced or surrounded by
// foreign files is damaged, never another pupil's, on the card, in registration, in an import and
// in the results; only pupils count towards a group's 40.

#include <gtest/gtest.h>

#include <filesystem>

#include "admin/class_list.h"
#include "admin/document_rules.h"
#include "admin/registration.h"
#include "fake_screens.h"
#include "files/groups.h"
#include "files/passwords.h"
#include "files/settings.h"
#include "files/student.h"
#include "new_student_file.h"
#include "pupil/identification.h"
#include "pupil/report.h"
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

namespace {

// What else than his own file a school finds at a pupil's file name.
enum class Remplacement { aucun, copieautre, listeclasse };
struct CasÉlève {
  Dégât dégât;
  Remplacement remplacement;
  const char* quoi;
  bool nomsgardés; // its first lines still hold her names: a damaged registration of hers
};

std::vector<CasÉlève> caséléve() {
  std::vector<CasÉlève> cas;
  // A byte more or less at the very end leaves its 23 lines whole: it is still her file.
  for (const auto& [dégât, quoi] : dégâts)
    if (dégât != Dégât::absent && dégât != Dégât::unoctetdemoins && dégât != Dégât::unoctetdeplus)
      cas.push_back(
          {dégât, Remplacement::aucun, quoi, dégât == Dégât::tronqué || dégât == Dégât::énorme});
  cas.push_back(
      {Dégât::absent, Remplacement::copieautre, "another pupil's file copied there", false});
  cas.push_back(
      {Dégât::absent, Remplacement::listeclasse, "a class list saved under its name", false});
  return cas;
}

} // namespace

// Marie's file damaged in every way, or replaced by another pupil's file or by a teacher's list:
// her card says it is damaged and names it, registration refuses to register her over it, an
// import refuses her line, the results name it; nothing anywhere takes the names it holds for
// another pupil's, and it stays as it was. While its first lines still say it is hers it is a
// registration, listed as damaged for the teacher to delete (a file too large for a student file
// too); a file that no longer says whose it is is nobody's registration and counts for none.
TEST_F(DamagedFilesDrill, ADamagedStudentFileIsDamagedOnTheCardInRegistrationImportAndResults) {
  const std::string abîmé = "Le fichier de cet utilisateur est abîmé.\r\n«\u00A0" + fichierélève();
  const std::string elias = test::fichiernouveau("ELIAS", "MARTIN", 5, "023045046");
  for (const CasÉlève& c : caséléve()) {
    installer();
    switch (c.remplacement) {
    case Remplacement::aucun:
      endommager(fichierélève(), c.dégât);
      break;
    case Remplacement::copieautre:
      dossier.écrire("eleves/abq#05/MARCYDUP.EGL", elias);
      break;
    case Remplacement::listeclasse:
      dossier.écrire("eleves/abq#05/MARCYDUP.EGL", "ELIAS;MARTIN\r\nMARIE;DUPONT\r\n");
      break;
    }
    const auto état = [&] {
      std::error_code erreur;
      return fs::is_directory(fichierélève())
                 ? std::string("<folder>")
                 : std::to_string(fs::file_size(fichierélève(), erreur)) +
                       lirefichier(fichierélève(), 1 << 20).value_or("<unread>");
    };
    const std::string avant = état();
    s = Session{};
    s.écrans = &écrans;
    ASSERT_EQ(démarrer(Dégât::absent), std::optional<bool>(true)) << c.quoi;
    const std::string groupe = dossiernuméro(s, 5);
    std::vector<Inscription> liste;
    {
      const test::CommeUnUtilisateur utilisateur(c.dégât == Dégât::illisible);

      écrans.messages.clear();
      Identification carte{s};
      carte.ouvrir();
      carte.valider("5", "MARIE", "DUPONT");
      ASSERT_EQ(écrans.messages.size(), 1u) << c.quoi;
      EXPECT_TRUE(écrans.messages[0].texte.starts_with(abîmé))
          << c.quoi << ": " << écrans.messages[0].texte;
      EXPECT_FALSE(carte.vue().cadreinscription) << c.quoi;
      EXPECT_FALSE(carte.quitté()) << c.quoi;
      EXPECT_EQ(écrans.légende, "MARIE -- ABAQUIX") << c.quoi;

      écrans.messages.clear();
      s.dossiergroupe = groupe + "/";
      EXPECT_FALSE(inscrire(s, Fiche{"MARIE", "DUPONT", 0, 2, vrai})) << c.quoi;
      ASSERT_EQ(écrans.messages.size(), 1u) << c.quoi;
      EXPECT_TRUE(écrans.messages[0].texte.starts_with(abîmé)) << c.quoi;

      liste = lireinscriptions(groupe).inscriptions;
      EXPECT_EQ(compterinscriptions(groupe), c.nomsgardés ? 1 : 0) << c.quoi;
      ASSERT_EQ(liste.size(), c.nomsgardés ? 1u : 0u) << c.quoi;
      if (c.nomsgardés) {
        EXPECT_TRUE(liste[0].abîmée) << c.quoi;
        EXPECT_EQ(liste[0].nom, "DUPONT MARIE") << c.quoi;
      }

      const AperçuImport aperçu =
          aperçuimport(lirelisteclasse("MARIE;DUPONT\r\nPAUL;DURAND\r\n"), groupe);
      ASSERT_EQ(aperçu.lignes.size(), 2u) << c.quoi;
      EXPECT_EQ(aperçu.lignes[0].état, ÉtatImport::abîmé) << c.quoi;
      EXPECT_EQ(aperçu.lignes[0].message,
                "refusé\xA0: le fichier MARCYDUP.EGL de ce groupe est abîmé")
          << c.quoi;
      EXPECT_EQ(aperçu.lignes[1].état, ÉtatImport::àinscrire) << c.quoi;

      const InscriptionLue résultats = lireinscription(fichierélève());
      EXPECT_FALSE(résultats.lue) << c.quoi;
      EXPECT_EQ(résultats.prénom, c.nomsgardés ? "MARIE" : "?") << c.quoi;
      EXPECT_TRUE(résultats.messageabîmé.starts_with(abîmé)) << c.quoi;
    }
    if (fs::exists(fichierélève()))
      fs::permissions(fichierélève(), fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(état(), avant) << c.quoi << ": left as it was";

    // The teacher sees it in the list, and deletes it.
    if (c.nomsgardés) {
      EXPECT_EQ(supprimerinscriptions(liste, {true}).inscriptions, 1) << c.quoi;
      EXPECT_FALSE(fs::exists(fichierélève())) << c.quoi;
    }
  }
}

// One pupil, and 39 files that are no pupils': what a file server, a teacher, a copy or another
// system leaves in a group folder. The card, registration and an import all count one pupil; none
// of those files is listed, and deleting the group leaves every one of them.
TEST_F(DamagedFilesDrill, OnlyPupilsCountTowardsTheForty) {
  installer();
  const std::string groupe = élèves() + "abq#05";
  const std::vector<std::pair<std::string, std::string>> étrangers = {
      {"MARCYDUP - Copie.EGL", contenuélève},
      {"Copie de MARCYDUP.EGL", contenuélève},
      {"MARCYDUP.EGL.bak", contenuélève},
      {"MARCYDUP (conflicted copy).EGL", contenuélève},
      {"ALICDUP.EGL", contenuélève},
      {"liste.csv", "MARIE;DUPONT\r\nPAUL;DURAND\r\n"},
      {"Thumbs.db", test::octetsauhasard(4096, 1)},
      {"desktop.ini", "[.ShellClassInfo]\r\n"},
      {"LISEZMOI.TXT", "MARIE\r\nDUPONT\r\n"},
      {".DS_Store", test::octetsauhasard(512, 2)},
  };
  for (const auto& [nom, contenu] : étrangers)
    std::ofstream(groupe + "/" + nom, std::ios::binary) << contenu;
  for (std::size_t i = étrangers.size(); i < 39; ++i)
    std::ofstream(groupe + "/photo" + std::to_string(i) + ".JPG", std::ios::binary)
        << test::octetsauhasard(800, static_cast<unsigned>(i));
  ASSERT_EQ(std::distance(fs::directory_iterator(groupe), {}), 40);

  s = Session{};
  s.écrans = &écrans;
  ASSERT_EQ(démarrer(Dégât::absent), std::optional<bool>(true));
  EXPECT_EQ(compterinscriptions(groupe), 1);

  écrans.messages.clear();
  Identification carte{s};
  carte.ouvrir();
  carte.valider("5", "PAUL", "DURAND");
  EXPECT_TRUE(écrans.messages.empty()) << écrans.messages[0].texte;
  EXPECT_TRUE(carte.vue().cadreinscription) << "one pupil: room for 39 more";

  const ListeGroupe liste = lireinscriptions(groupe);
  ASSERT_EQ(liste.inscriptions.size(), 1u);
  EXPECT_EQ(liste.inscriptions[0].nom, "DUPONT MARIE");

  std::string classe;
  for (int i = 0; i < 40; ++i)
    classe += std::string(static_cast<std::size_t>(2 + i / 26), static_cast<char>('A' + i % 26)) +
              ";MARTIN\r\n";
  const AperçuImport aperçu = aperçuimport(lirelisteclasse(classe), groupe);
  EXPECT_EQ(aperçu.déjàinscrits, 1);
  EXPECT_EQ(aperçu.àinscrire(), 39);
  EXPECT_EQ(aperçu.lignes.back().état, ÉtatImport::groupeplein);

  EXPECT_EQ(supprimergroupe(groupe).inscriptions, 1);
  EXPECT_FALSE(fs::exists(fichierélève()));
  EXPECT_EQ(std::distance(fs::directory_iterator(groupe), {}), 39) << "the others stay";
}
