/*
 * Checks that file names cross correctly between cp1252, the encoding of the core's strings, and
 * the UTF-8 bytes that a Linux disk holds. The first tests try the conversions alone; the
 * fixture's tests run start-up, registration, deletion by pattern and the settings screen on a
 * temporary folder with accented entries, then compare both sides: session strings in cp1252,
 * folder listings in UTF-8. Start-up takes the program folder from the process's current folder,
 * so tests change that first and the fixture puts it back. A name that cp1252 cannot hold has to
 * be refused with a message showing the character.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "admin/registration.h"
#include "admin/settings_rules.h"
#include "files/cp1252.h"
#include "files/disk_names.h"
#include "files/lessons.h"
#include "files/student.h"
#include "lessons_fixture.h"
#include "pupil/identification.h"
#include "session/display.h"
#include "session/program_folder.h"
#include "session/sequencer.h"
#include "session/startup.h"
#include "temp_folder.h"

namespace abaquix::test {
namespace {

namespace fs = std::filesystem;

// Names as the file system holds them on Linux, spelt in UTF-8 bytes; the core's literals are
// cp1252 ("Élèves" is C9 6C E8 76 65 73).
const std::string élèvesutf8 = "\xC3\x89l\xC3\xA8ves";
// Split in two because a hex escape swallows every hex digit after it: joined, \x89 and the c of
// "cole" would read as \x89c, too large for a char. The l after \x89 in the name above is no hex
// digit, so it needs no split.
const std::string écoleutf8 = "\xC3\x89"
                              "cole";
const std::string lukaszutf8 = "\xC5\x81ukasz"; // Ł is not in cp1252
const std::string cyrilliqueutf8 =
    "\xD0\xA3\xD1\x87\xD0\xB5\xD0\xBD\xD0\xB8\xD0\xBA\xD0\xB8"; // Ученики

TEST(DiskNames, AccentedLettersAndUndefinedBytesRoundTrip) {
  struct Cas {
    std::string cp1252, utf8;
  };
  const Cas cas[] = {
      {"Élèves", élèvesutf8},
      {"\xC0\xC7\xC8\xCA\xCB\xCE\xCF\xD4\xD9\xDB\xDC", // ÀÇÈÊËÎÏÔÙÛÜ
       "\xC3\x80\xC3\x87\xC3\x88\xC3\x8A\xC3\x8B\xC3\x8E\xC3\x8F\xC3\x94\xC3\x99\xC3\x9B\xC3\x9C"},
      {"\xE0\xE2\xE7\xE9\xEA\xEB\xEE\xEF\xF4\xF9\xFB\xFC\xFF", // àâçéêëîïôùûüÿ
       "\xC3\xA0\xC3\xA2\xC3\xA7\xC3\xA9\xC3\xAA\xC3\xAB\xC3\xAE\xC3\xAF\xC3\xB4\xC3\xB9\xC3\xBB"
       "\xC3\xBC\xC3\xBF"},
      {"\x8C\x9C\x9F\x80", "\xC5\x92\xC5\x93\xC5\xB8\xE2\x82\xAC"}, // ŒœŸ€, the 0x80 row
      {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"}, // undefined: C1 codes
      {"\xA0\xAB\xBB", "\xC2\xA0\xC2\xAB\xC2\xBB"},                         // no-break space, « »
      {"/tmp/abq#05/MARCYDUP.EGL", "/tmp/abq#05/MARCYDUP.EGL"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(disque(c.cp1252).native(), c.utf8) << c.cp1252;
    EXPECT_EQ(depuisdisque(c.utf8), c.cp1252) << c.cp1252;
  }
  std::string tous;
  // Starts at 1 because a path cannot hold a zero byte. Sending all 255 others through in one
  // string shows that no two of them end up as the same character, the five undefined ones
  // included.
  for (int octet = 1; octet < 256; ++octet)
    tous.push_back(static_cast<char>(octet));
  EXPECT_EQ(depuisdisque(disque(tous)), tous);
}

TEST(DiskNames, NamesCp1252CannotHoldAreSaidWithTheirCharacter) {
  // The last three are malformed in different ways: C0 AF is an overlong slash, ED A0 80 encodes
  // half of a surrogate pair, and C3 is a lead byte with nothing after it. The whole name must be
  // refused, not shortened or patched.
  for (const std::string& nom :
       {"/home/" + lukaszutf8, cyrilliqueutf8, std::string("\xF0\x9F\x98\x80"), // an emoji
        std::string("\xC9l\xE8ves"), // Latin-1, not UTF-8
        std::string("\xC0\xAF"), std::string("\xED\xA0\x80"), std::string("\xC3")})
    EXPECT_EQ(depuisdisque(nom), std::nullopt) << nom;

  EXPECT_EQ(textedudisque("/home/" + lukaszutf8), u"/home/\u0141ukasz");
  // Only the bad byte is replaced: C9 announces a two-byte character, but l cannot continue it, so
  // C9 becomes U+FFFD and l is kept. The same goes for E8 before v.
  EXPECT_EQ(textedudisque("\xC9l\xE8ves"), u"\uFFFDl\uFFFDves");
  EXPECT_EQ(caractèreintenable(u"/home/\u0141ukasz"), u"\u0141");
  EXPECT_EQ(caractèreintenable(u"a\U0001F600b"), u"\U0001F600") << "both halves of the pair";
  // The euro sign and œ lie above U+00FF yet have cp1252 bytes, 80 and 9C, so comparing the code
  // with FF would not be enough to decide.
  EXPECT_EQ(caractèreintenable(u"\u00C9l\u00E8ves \u20AC\u0153"), std::nullopt);
}

// A display that takes every mode asked for.
class ModesAcceptés : public ModesAffichage {
public:
  bool changermode(int, int) override { return true; }
};

// A folder of the test's own, with accented names made on disk in UTF-8 bytes.
class DossiersAccentués : public AvecÉcrans {
protected:
  // A set, because a folder is listed in no guaranteed order. The names are the disk's own bytes,
  // unconverted, so a name written in the wrong encoding shows up as a different entry.
  std::set<std::string> contenu(const fs::path& où) const {
    std::set<std::string> noms;
    for (const auto& entrée : fs::directory_iterator(où))
      noms.insert(entrée.path().filename().string());
    return noms;
  }
  std::string octetsde(const fs::path& fichier) const {
    std::ifstream lu(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(lu), std::istreambuf_iterator<char>()};
  }
  void donnéesduprogramme(const fs::path& où) const {
    std::ofstream(où / "lecons.abq", std::ios::binary) << fichierleçons();
    std::ofstream(où / "SEQUENCE.ABQ", std::ios::binary) << std::string(13000, ' ');
  }

  // The settings file, as the old Windows program wrote it: the folder in cp1252 bytes.
  std::string réglagesavec(const std::string& dossierélèves) const {
    // Serves both as a file to be read and as the exact bytes expected from a save, so every blank
    // and line end counts.
    return dossierélèves +
           "\r-1 \r 0 \r 0 \r 2 \r-1 \r\n 0 \r 0 \r 0 \r 0 \r\n\r\r\r 0 \r 0 \r 0 \r\n";
  }

  const fs::path racine = dossier.chemin("");
  const fs::path avant = fs::current_path();
  // Runs even when an ASSERT leaves the test early, and before the base class is destroyed.
  // Without it the next test in this process would start in this one's folder.
  ~DossiersAccentués() override { fs::current_path(avant); }
};

TEST_F(DossiersAccentués, AStudentsFolderWithAccentsInTheSettingsHoldsThePupilsFiles) {
  fs::create_directory(racine / élèvesutf8);
  donnéesduprogramme(racine);
  dossier.écrire("defaut", réglagesavec(dossier.texte() + "Élèves/"));
  fs::current_path(racine);

  initialiser(s);
  ASSERT_TRUE(réglagesdépart(s));
  // The streamed text is evaluated only when the check fails, that is when messages[0] exists.
  EXPECT_TRUE(écrans.messages.empty()) << "the folder is found: " << écrans.messages[0].texte;
  EXPECT_EQ(s.dossierélèves, dossier.texte() + "Élèves/");
  Identification carte{s};
  carte.ouvrir();
  carte.valider("5", "MARIE", "DUPONT");
  carte.oui();
  carte.tic();
  carte.validerséquence("0");

  const fs::path fichier = racine / élèvesutf8 / "abq#05" / "MARCYDUP.EGL";
  // 14 bytes: MARIE is 5, its line end 2, DUPONT 6, and the carriage return 1.
  EXPECT_EQ(octetsde(fichier).substr(0, 14), "MARIE\r\nDUPONT\r");
  // Linux accepts almost any bytes as a name, so an unconverted path would not fail: it would
  // quietly make another folder.
  EXPECT_EQ(contenu(racine),
            (std::set<std::string>{"defaut", "lecons.abq", "SEQUENCE.ABQ", élèvesutf8}))
      << "no second folder beside the real one";
  const ListeGroupe liste = lireinscriptions(dossiernuméro(s, 5));
  ASSERT_EQ(liste.inscriptions.size(), 1u);
  EXPECT_EQ(liste.inscriptions[0].fichier, dossier.texte() + "Élèves/abq#05/MARCYDUP.EGL");
  EXPECT_EQ(liste.inscriptions[0].nom, "DUPONT MARIE");
  {
    // The block ends the lock's life before the group is deleted, as the lock is itself a folder
    // inside the group's.
    const Verrou verrou(liste.inscriptions[0].fichier);
    EXPECT_TRUE(verrou.pris());
    EXPECT_TRUE(fs::is_directory(racine / élèvesutf8 / "abq#05" / ".MARCYDUP.EGL-verrou"));
  }

  EXPECT_EQ(groupescréés(s), std::vector<int>{5});
  EXPECT_EQ(supprimergroupe(dossiernuméro(s, 5)).inscriptions, 1);
  EXPECT_TRUE(contenu(racine / élèvesutf8).empty()) << "the pupil's file and his group's folder";
}

TEST_F(DossiersAccentués, APatternTakesTheNamesOnDiskAsCp1252) {
  for (const std::string& nom : {élèvesutf8 + ".txt", std::string("eleves.txt")})
    std::ofstream(racine / nom) << "x";
  // C9 is É in cp1252 but never begins that letter on disk, so the pattern matches only if each
  // name is converted first. The plain e of eleves.txt must not match.
  EXPECT_EQ(effacerfichier(s, dossier.texte() + "\xC9*"), 0);
  EXPECT_EQ(contenu(racine), std::set<std::string>{"eleves.txt"});
}

TEST_F(DossiersAccentués, AProgramFolderWithAccentsReadsItsFilesAndShowsItsName) {
  const fs::path école = racine / écoleutf8;
  fs::create_directory(école);
  donnéesduprogramme(école);
  std::ofstream(école / "Tail640.oui").close();
  fs::current_path(école);
  ModesAcceptés modes;
  s.modes = &modes;

  initialiser(s);
  EXPECT_EQ(s.dossierprogramme, dossier.texte() + "École/");
  EXPECT_EQ(versutf16(s.dossierprogramme).substr(versutf16(dossier.texte()).size()),
            u"\u00C9cole/");
  ASSERT_TRUE(ouvrirdépart(s, {1024, 768, 15}));
  EXPECT_EQ(s.modechangé, vrai) << "the marker file is found";
  int16 index = 0;
  EXPECT_EQ(lireleçon(s, 7, enregistrementleçon, index), 0);
  EXPECT_EQ(s.fiches[0].typeleçon, enregistrementdelaleçon(7).typeleçon);

  fs::remove(école / "SEQUENCE.ABQ");
  EXPECT_FALSE(ouvrirdépart(s, {1024, 768, 15}));
  // The messages are not cleared after the first start-up, so a count of one also shows that it
  // said nothing.
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_EQ(écrans.messages[0].texte, "Le fichier «\xA0" + dossier.texte() +
                                          "École/SEQUENCE.ABQ\xA0» est absent ou défectueux.");
}

TEST_F(DossiersAccentués, AProgramFolderCp1252CannotHoldIsSaidAtStartUp) {
  const fs::path lukasz = racine / lukaszutf8;
  fs::create_directory(lukasz);
  donnéesduprogramme(lukasz);
  fs::current_path(lukasz);
  const ÉchecDossier échec = dossiercourantintenable();
  EXPECT_EQ(échec.quoi, ÉchecDossier::Quoi::nomintenable);
  EXPECT_EQ(échec.chemin, lukasz.string());
  // Put together in UTF-16 because Ł cannot pass through versutf16, whose input is cp1252.
  EXPECT_EQ(
      messagedossierprogramme(échec),
      versutf16("Le logiciel ne peut pas travailler dans le dossier «\xA0" + dossier.texte()) +
          u"\u0141ukasz" + versutf16("\xA0»\xA0: son nom contient le caractère «\xA0") + u"\u0141" +
          versutf16("\xA0».\r\n\r\nRenommez ce dossier ou choisissez-en un autre."));

  fs::current_path(racine);
  EXPECT_FALSE(dossiercourantintenable());
  // Installed, the same for the folder the program would work in; nothing is made there.
  const std::string ailleurs = (racine / cyrilliqueutf8).string() + "/";
  // Both folders have names that cannot be held, and the first is the one reported. The next call
  // gives a good first folder, so the second is reached.
  const ÉchecDossier installé = préparerdossierprogramme({lukasz.string() + "/", ailleurs});
  EXPECT_EQ(installé.quoi, ÉchecDossier::Quoi::nomintenable);
  EXPECT_EQ(installé.chemin, lukasz.string() + "/");
  EXPECT_EQ(préparerdossierprogramme({dossier.texte(), ailleurs}).chemin, ailleurs);
  EXPECT_FALSE(fs::exists(ailleurs));
}

TEST_F(DossiersAccentués, TheSettingsScreenKeepsTheFolderInCp1252AndMakesItOnDisk) {
  s.dossierprogramme = dossier.texte();
  s.dossierélèves = dossier.texte() + "eleves/";
  écrans.réponses = {Réponse::oui};
  // Typed without a final slash and with two levels that do not exist: the slash is added to the
  // stored name and both folders are made.
  const std::u16string tapé = versutf16(dossier.texte()) + u"\u00C9cole/\u00C9l\u00E8ves";
  ASSERT_TRUE(enregistrerparamètres(s, tapé, sélectionparamètres(s)));
  EXPECT_EQ(s.dossierélèves, dossier.texte() + "École/Élèves/");
  EXPECT_TRUE(fs::is_directory(racine / écoleutf8 / élèvesutf8));
  EXPECT_EQ(contenu(racine), (std::set<std::string>{"defaut", "defaut1", écoleutf8}));
  EXPECT_EQ(octetsde(racine / "defaut"), réglagesavec(dossier.texte() + "\xC9"
                                                                        "cole/\xC9l\xE8ves/"));
}

TEST_F(DossiersAccentués, TheSettingsScreenRefusesACharacterCp1252CannotHold) {
  s.fonctiongestion = premièreutilisation;
  s.dossierprogramme = dossier.texte();
  const std::u16string tapé =
      versutf16(dossier.texte()) + u"\u0423\u0447\u0435\u043D\u0438\u043A\u0438";
  EXPECT_FALSE(enregistrerparamètres(s, tapé, sélectionparamètres(s)));
  ASSERT_EQ(écrans.messages.size(), 1u);
  // Compares the unicode text, since the character named has no cp1252 byte. Of the seven Cyrillic
  // letters typed, only the first is named.
  EXPECT_EQ(écrans.messages[0].unicode,
            versutf16("Le nom du dossier des fichiers des élèves ne peut pas contenir le "
                      "caractère «\xA0") +
                u"\u0423" + versutf16("\xA0».\r\n\r\nChoisissez un autre nom."));
  EXPECT_EQ(écrans.messages[0].icône, Icône::exclamation);
  EXPECT_TRUE(contenu(racine).empty()) << "nothing saved, no folder made";
  EXPECT_TRUE(écrans.appels.empty());
}

} // namespace
} // namespace abaquix::test
