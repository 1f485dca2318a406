/*
 * Follows a pupil's record from the session to its file and back: the file name made from the
 * names, the 23 lines written, the reader's answers, and what a failed write leaves behind.
 * écrireélève and lireélève are tested first as plain writer and reader; écrireélèveaudépart and
 * écrireélèveouredemander then add the rules for a leaving pupil and the Retry/Cancel question.
 * The session's travail1 carries the outcome of these calls beside their return value. Tests on
 * failures compare the file with its earlier content, because a write must replace it whole or
 * leave it alone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "fake_screens.h"
#include "files/student.h"
#include "full_disk.h"
#include "read_only.h"
#include "session/saving.h"
#include "temp_folder.h"

using namespace abaquix;
namespace fs = std::filesystem;

namespace {

// The lines of a student file, without their CR LF.
std::vector<std::string> lignesde(const std::string& contenu) {
  // Empty lines are kept, but a final CR LF opens no further line: "a\r\n\r\nb\r\n" gives "a", ""
  // and "b". The counts and positions checked below rely on this.
  std::vector<std::string> lignes;
  for (std::size_t début = 0; début < contenu.size();) {
    const std::size_t fin = contenu.find("\r\n", début);
    // With no CR LF left, fin is npos and the length is far too big; substr cuts it at the end of
    // the text, so an unfinished last line is still returned.
    lignes.push_back(contenu.substr(début, fin - début));
    début = fin == std::string::npos ? contenu.size() : fin + 2;
  }
  return lignes;
}

} // namespace

class StudentTest : public test::AvecÉcrans {
protected:
  // Both names and a path are needed for a write to take place at all. The sequence of 3 makes the
  // lesson list one that survives the pupil's leaving.
  void SetUp() override {
    s.prénom = "Marie";
    s.nom = "Dupont";
    s.séquence = 3;
    s.fichierélève = dossier.chemin("MARCYDUP.EGL");
  }

  // A pupil whose every field holds a value of its own.
  void remplir() {
    // Tests that loop over cases call this again for each one, since a leaving pupil's write may
    // have emptied the list and the counters in memory.
    s.rangliste = 7;
    s.activité = 2;
    s.listeleçons = "023045046";
    // A mark is stored as 48 plus its value, so 148 is 100, 48 is 0 and 138 is 90. Codes above 127
    // are negative where char is signed, hence the casts here and in the comparisons.
    s.progrès[0] = static_cast<char>(148);
    s.progrès[22] = static_cast<char>(48);
    s.progrès[399] = static_cast<char>(138);
    s.pointsobtenus = 31;
    s.pointspossibles = 40;
    s.série = -2;
    s.reprisepermise = faux;
    s.avancement = 5;
    s.partdestables = 1;
    s.couleurfond = 0x00C0C000;
    // Positions 0 and 253 are the two ends of the string, so a character lost or shifted at either
    // end shows.
    s.maîtrisetables[0] = '5';
    s.maîtrisetables[253] = '3';
  }
};

TEST(FileName, NamesGiveTheirEightThreeName) {
  struct Cas {
    const char* prénom;
    const char* nom;
    const char* attendu;
  };
  // The name takes up to three letters of the first name, two characters, up to three letters of
  // the last name, then an extension: MAR, CY, DUP, EGL. Short names are not padded, as JO, BJ, LE
  // shows. Case, accents, spaces and punctuation must not change the result, or a pupil typing his
  // name differently would miss his file.
  for (const Cas cas :
       {Cas{"MARIE", "DUPONT", "MARCYDUP.EGL"}, Cas{"ÉLISE", "BÉGIN", "ELIC2BEG.CPK"},
        Cas{"JO", "LÊ", "JOBJLE.BBE"}, Cas{"élise", "Bégin", "ELIC2BEG.CPK"},
        Cas{"Marie", "du Pont", "MARCYDUP.EGL"}, Cas{"Marie", "Du-Pont!", "MARCYDUP.EGL"},
        // The diaeresis goes as the other accents go, a ligature gives its two letters.
        Cas{"ANAÏS", "DUPONT", "ANACWDUP.EGL"}, Cas{"Anaïs", "Dupont", "ANACWDUP.EGL"},
        Cas{"LÆTITIA", "MÜLLER", "LAEENMUL.D7O"}, Cas{"zoë", "cœur", "ZOECECOE.DEI"},
        Cas{"ZOË", "CŒUR", "ZOECECOE.DEI"}}) {
    Session s;
    // The folder is put before the name as it stands, so it has to end with its separator.
    s.dossiergroupe = "eleves/abq#05/";
    s.prénom = cas.prénom;
    s.nom = cas.nom;
    nomfichier(s);
    EXPECT_EQ(s.fichierélève, std::string("eleves/abq#05/") + cas.attendu)
        << cas.prénom << " " << cas.nom;
  }
}

TEST(FileName, TouchesNoWorkStringAndCountsOnlyTwentyFourCharacters) {
  Session s;
  s.prénom = "MARIE";
  s.nom = "DUPONT";
  s.chaîne1 = "avant";
  s.chaîne2 = "avant";
  nomfichier(s);
  EXPECT_EQ(s.fichierélève, "MARCYDUP.EGL");
  EXPECT_EQ(s.chaîne1, "avant");
  EXPECT_EQ(s.chaîne2, "avant");

  // These 26 letters and the 24 below differ by Y and Z alone. Two pupils with the same first name
  // whose last names agree that far therefore share one file.
  s.nom = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  nomfichier(s);
  const std::string long26 = s.fichierélève;
  s.nom = "ABCDEFGHIJKLMNOPQRSTUVWX";
  nomfichier(s);
  EXPECT_EQ(long26, s.fichierélève);
}

TEST_F(StudentTest, WrittenRecordReadsBackUnchanged) {
  remplir();
  ASSERT_TRUE(écrireélève(s, s.fichierélève));
  EXPECT_EQ(s.travail1, 0);

  const std::vector<std::string> lignes = lignesde(dossier.lire("MARCYDUP.EGL"));
  ASSERT_EQ(lignes.size(), 23u);
  EXPECT_EQ(lignes[0], "Marie");
  EXPECT_EQ(lignes[2], " 7 ");
  EXPECT_EQ(lignes[4], "023045046");
  EXPECT_EQ(lignes[9], "-2 ");
  EXPECT_EQ(lignes[10], " 0 ");
  // 0x00C0C000 in decimal: 192 x 65536 + 192 x 256 = 12632064.
  EXPECT_EQ(lignes[13], " 12632064 ");
  for (int i = 15; i < 19; ++i)
    EXPECT_EQ(lignes[i], "") << "line " << i + 1;
  for (int i = 19; i < 23; ++i)
    EXPECT_EQ(lignes[i], " 0 ") << "line " << i + 1;

  // Reads into a fresh session, so a field the reader skipped would keep its default and show. The
  // last argument, faux, asks for the whole record and not just the names.
  Session lu;
  EXPECT_EQ(lireélève(lu, s.fichierélève, faux), 0);
  EXPECT_EQ(lu.prénom, s.prénom);
  EXPECT_EQ(lu.nom, s.nom);
  EXPECT_EQ(lu.rangliste, 7);
  EXPECT_EQ(lu.activité, 2);
  EXPECT_EQ(lu.listeleçons, "023045046");
  EXPECT_EQ(lu.séquence, 3);
  EXPECT_EQ(lu.progrès, s.progrès);
  EXPECT_EQ(static_cast<unsigned char>(lu.progrès[0]), 148);
  EXPECT_EQ(lu.pointsobtenus, 31);
  EXPECT_EQ(lu.pointspossibles, 40);
  EXPECT_EQ(lu.série, -2);
  EXPECT_EQ(lu.reprisepermise, faux);
  EXPECT_EQ(lu.avancement, 5);
  EXPECT_EQ(lu.partdestables, 1);
  EXPECT_EQ(lu.couleurfond, 0x00C0C000);
  EXPECT_EQ(lu.maîtrisetables, s.maîtrisetables);
}

TEST_F(StudentTest, ReaderAnswersOneTwoOrZero) {
  remplir();
  ASSERT_TRUE(écrireélève(s, s.fichierélève));
  const std::string bon = dossier.lire("MARCYDUP.EGL");
  // Starts from a good file and spoils a single line, counted from 1, so the answer can be put
  // down to that line.
  auto remplacée = [&](int ligne, const std::string& texte) {
    std::vector<std::string> lignes = lignesde(bon);
    lignes[static_cast<std::size_t>(ligne - 1)] = texte;
    std::string contenu;
    for (const std::string& l : lignes)
      contenu += l + "\r\n";
    return contenu;
  };
  // A lesson takes three characters, so 32767 of them make a line of 98301.
  const auto entrées = [](std::size_t n) {
    std::string liste;
    for (std::size_t i = 0; i < n; ++i)
      liste += "023";
    return liste;
  };
  std::string sanscr;
  for (const char c : bon)
    if (c != '\r')
      sanscr += c;

  struct Cas {
    const char* quoi;
    std::string contenu;
    flag nomsseulement;
    int16 attendu;
  };
  // Reading the names alone needs just two lines, so the same short file gives 0 or 2 depending on
  // the flag. 40000 is refused because a 16-bit field stops at 32767. After a comma the rest of
  // the line is ignored: " 7 , 9" reads as 7.
  const std::vector<Cas> cas{
      {"two lines, names only", "MARIE\r\nDUPONT\r\n", vrai, 0},
      {"two lines, whole file", "MARIE\r\nDUPONT\r\n", faux, 2},
      {"no line break at the end", bon.substr(0, bon.size() - 2), faux, 0},
      {"lines ended by LF alone", sanscr, faux, 0},
      {"one line only", "MARIE DUPONT", vrai, 2},
      {"empty file", "", vrai, 2},
      {"letters for a number", remplacée(3, " sept "), faux, 2},
      {"number too big for its field", remplacée(8, " 40000 "), faux, 2},
      {"empty number", remplacée(20, ""), faux, 2},
      {"progress string too short", remplacée(7, std::string(404, '#')), faux, 2},
      {"mastery string too long", remplacée(15, std::string(255, '0')), faux, 2},
      {"comma ends a field", remplacée(3, " 7 , 9"), faux, 0},
      // The list position is 16 bits: a longer list would wrap it, never to be read.
      {"lesson list the position can count", remplacée(5, entrées(32767)), faux, 0},
      {"lesson list longer than the position counts", remplacée(5, entrées(33400)), faux, 2},
  };
  for (const Cas& c : cas) {
    dossier.écrire("ELEVE", c.contenu);
    Session lu;
    EXPECT_EQ(lireélève(lu, dossier.chemin("ELEVE"), c.nomsseulement), c.attendu) << c.quoi;
    EXPECT_EQ(lu.travail1, c.attendu) << c.quoi;
  }

  Session lu;
  // The difference between 1 and 2 matters to callers: 1 means there is no such file, 2 that
  // something is there but cannot be read as a record.
  EXPECT_EQ(lireélève(lu, dossier.chemin("ABSENT"), faux), 1);
  EXPECT_EQ(lireélève(lu, dossier.chemin("ABSENT/ELEVE"), faux), 1) << "no group folder";
  EXPECT_EQ(lireélève(lu, dossier.texte(), faux), 2) << "a folder in its place is no absent file";
}

TEST_F(StudentTest, DamagedFileKeepsTheFieldsReadBeforeTheDamage) {
  dossier.écrire("ELEVE", "Paul\r\nMartin\r\n 4 \r\n 1 \r\n012\r\nx\r\n");
  Session lu;
  EXPECT_EQ(lireélève(lu, dossier.chemin("ELEVE"), faux), 2);
  EXPECT_EQ(lu.nom, "Martin");
  EXPECT_EQ(lu.rangliste, 4);
  EXPECT_EQ(lu.listeleçons, "012");
  EXPECT_EQ(lu.séquence, -1) << "the damaged field keeps its old value";
}

TEST_F(StudentTest, TruncatedAndRandomFilesNeverCrash) {
  remplir();
  ASSERT_TRUE(écrireélève(s, s.fichierélève));
  const std::string bon = dossier.lire("MARCYDUP.EGL");
  // Every cut that loses part of line 23's number is damage; cutting only its end is not.
  const std::size_t dernierchiffre = bon.size() - 4;
  // The file ends with " 0 " and CR LF, so the digit sits four bytes from the end. A cut keeps it
  // once taille exceeds that position; losing just the space or the line ending still reads as 0.
  for (std::size_t taille = 0; taille < bon.size(); ++taille) {
    dossier.écrire("ELEVE", bon.substr(0, taille));
    Session lu;
    EXPECT_EQ(lireélève(lu, dossier.chemin("ELEVE"), faux), taille > dernierchiffre ? 0 : 2)
        << taille;
  }
  for (unsigned graine = 1; graine <= 200; ++graine) {
    dossier.écrire("ELEVE", test::octetsauhasard(graine * 7 % 1500, graine));
    Session lu;
    // Random bytes may be judged readable or damaged, but never absent, since the file is there.
    // The sizes run from 7 to 1400 bytes.
    EXPECT_NE(lireélève(lu, dossier.chemin("ELEVE"), faux), 1) << graine;
  }
}

namespace {

// The pupil's record in the cases the rules of his leaving tell apart.
struct CasDépart {
  // The last two fields are the expected outcome and the others the situation. The list is dropped
  // when the pupil follows no sequence and his choice is not to be kept. The counters are dropped
  // when there are both a retake list and a current lesson.
  const char* quoi;
  int16 séquence;
  flag conserverchoix;
  std::string listereprises;
  int16 leçon;
  bool listegardée, compteursgardés; // when he leaves
};
const CasDépart casdépart[] = {
    {"sequence followed", 3, faux, "", 12, true, true},
    {"own choice, not kept", 0, faux, "", 12, false, true},
    {"own choice, kept", 0, vrai, "", 12, true, true},
    {"retake in progress", 3, faux, "023", 12, true, false},
    {"retake list, no lesson", 3, faux, "023", 0, true, true},
};

// The record of `s` as case `c` has it.
void mettredanslecas(Session& s, const CasDépart& c) {
  // Sets just the fields the rules look at, so remplir has to come first to supply the list and
  // the counters.
  s.séquence = c.séquence;
  s.conserverchoix = c.conserverchoix;
  s.listereprises = c.listereprises;
  s.leçon = c.leçon;
}

} // namespace

// A write takes the record as the session holds it: what the pupil's leaving drops is the
// caller's to drop. Without both names or a path nothing is written and nothing reported.
TEST_F(StudentTest, AWriteTakesTheRecordAsItIsAndNothingWithoutNames) {
  for (const CasDépart& c : casdépart) {
    remplir();
    mettredanslecas(s, c);
    ASSERT_TRUE(écrireélève(s, s.fichierélève)) << c.quoi;
    const std::vector<std::string> lignes = lignesde(dossier.lire("MARCYDUP.EGL"));
    // Holds even for the self-chosen list that leaving would drop: the plain write applies none of
    // those rules.
    EXPECT_EQ(lignes[4], "023045046") << c.quoi;
    EXPECT_EQ(s.listeleçons, "023045046") << c.quoi << ", in memory";
    EXPECT_EQ(lignes[7], " 31 ") << c.quoi;
    EXPECT_EQ(s.avancement, 5) << c.quoi;
  }
  EXPECT_TRUE(écrans.messages.empty());

  // anonyme names the one item left out. It is compared through std::string because two const
  // char* would compare addresses.
  for (const char* anonyme : {"nom", "prénom", "chemin"}) {
    Session a;
    a.prénom = anonyme == std::string("prénom") ? "" : "Jo";
    a.nom = anonyme == std::string("nom") ? "" : "Le";
    // A value no write produces here, so finding it again shows the call left before touching the
    // outcome. It returns true all the same, so a caller has no failure to report.
    a.travail1 = 7;
    const std::string chemin = anonyme == std::string("chemin") ? "" : dossier.chemin("ANONYME");
    EXPECT_TRUE(écrireélève(a, chemin)) << anonyme;
    EXPECT_EQ(a.travail1, 7) << anonyme;
    EXPECT_FALSE(fichierexiste(dossier.chemin("ANONYME"))) << "no " << anonyme;
  }
}

// ---- As the flows that let the pupil go write it (session/saving.h).

// His leaving drops a list he chose himself unless the school keeps it, and the counters of an
// interrupted retake, in the file and in memory; with no file due nothing happens.
TEST_F(StudentTest, LeavingDropsASelfChosenListAndAnInterruptedRetake) {
  for (const CasDépart& c : casdépart) {
    remplir();
    mettredanslecas(s, c);
    s.sauvegarde = vrai;
    ASSERT_TRUE(écrireélèveaudépart(s)) << c.quoi;
    const std::vector<std::string> lignes = lignesde(dossier.lire("MARCYDUP.EGL"));
    // The file and the session must agree, or a later write from memory would bring back what was
    // dropped. An interrupted retake keeps its list but writes " 0 " for the points.
    EXPECT_EQ(lignes[4], c.listegardée ? "023045046" : "") << c.quoi;
    EXPECT_EQ(s.listeleçons, c.listegardée ? "023045046" : "") << c.quoi << ", in memory";
    EXPECT_EQ(lignes[7], c.compteursgardés ? " 31 " : " 0 ") << c.quoi;
    EXPECT_EQ(s.avancement, c.compteursgardés ? 5 : 0) << c.quoi;
  }

  fs::remove(s.fichierélève);
  remplir();
  // Both dropping rules would apply here, with no sequence and a retake under way. With sauvegarde
  // at faux the call returns false, writes no file and leaves the list and counters alone.
  s.séquence = 0;
  s.listereprises = "023";
  s.leçon = 12;
  s.sauvegarde = faux;
  EXPECT_FALSE(écrireélèveaudépart(s));
  EXPECT_FALSE(fichierexiste(s.fichierélève));
  EXPECT_EQ(s.listeleçons, "023045046");
  EXPECT_EQ(s.avancement, 5);
}

// Creates the missing folder when the pupil's file fails once, as a teacher would.
class ÉcransQuiRéparent : public test::FauxÉcrans {
public:
  std::string àcréer;
  Réponse message(const std::string& texte, const std::string& légende, Icône icône,
                  Boutons boutons) override {
    // The folder is made before the answer is given, so the retry that follows finds it. àcréer
    // must be set before the first message.
    fs::create_directories(àcréer);
    return test::FauxÉcrans::message(texte, légende, icône, boutons);
  }
};

TEST_F(StudentTest, FailedWriteAsksRetryOrCancel) {
  s.fichierélève = dossier.chemin("abq#01/MARCYDUP.EGL");
  // Two answers mean two attempts: the write fails, is retried, fails again and is given up. The
  // missing group folder is not created by the write itself.
  écrans.réponses = {Réponse::réessayer, Réponse::annuler};
  EXPECT_FALSE(écrireélèveouredemander(s));
  EXPECT_EQ(s.travail1, 1);
  ASSERT_EQ(écrans.messages.size(), 2u);
  EXPECT_EQ(écrans.messages[0].texte, "Impossible d'écrire sur le disque.\r\n«\u00A0" +
                                          s.fichierélève +
                                          "\u00A0»\u00A0: fichier ou dossier absent.");
  EXPECT_EQ(écrans.messages[0].légende, "Message");
  EXPECT_EQ(écrans.messages[0].icône, Icône::exclamation);
  EXPECT_EQ(écrans.messages[0].boutons, Boutons::réessayerAnnuler);

  ÉcransQuiRéparent réparateur;
  réparateur.àcréer = dossier.chemin("abq#01");
  réparateur.réponses = {Réponse::réessayer};
  s.écrans = &réparateur;
  // The second attempt succeeds, so there is a single message, and travail1 goes from 1 back to 0.
  EXPECT_TRUE(écrireélèveouredemander(s));
  EXPECT_EQ(s.travail1, 0);
  EXPECT_EQ(réparateur.messages.size(), 1u);
  EXPECT_TRUE(fichierexiste(s.fichierélève));
}

TEST_F(StudentTest, FailedWriteOnADisketteSaysSo) {
  s.fichierélève = "b:/abq#01/MARCYDUP.EGL"; // no such drive here
  EXPECT_FALSE(écrireélèveouredemander(s));
  ASSERT_EQ(écrans.messages.size(), 1u);
  // The wording follows the drive letter at the start of the path, and no reason is given after
  // the name.
  EXPECT_EQ(écrans.messages[0].texte,
            "Impossible d'écrire sur la disquette.\r\n«\u00A0b:/abq#01/MARCYDUP.EGL\u00A0».");
}

TEST_F(StudentTest, FullDiskKeepsTheOldFile) {
  ASSERT_TRUE(écrireélève(s, s.fichierélève));
  const std::string ancien = dossier.lire("MARCYDUP.EGL");
  s.nom = "Durand";
  // The lambda limits the full disk to this one write; the checks after it run with room again.
  const bool écrit = [&] {
    const test::DisquePlein plein(100); // the disk fills up within the progress string
    return écrireélève(s, s.fichierélève).écrite;
  }();
  EXPECT_FALSE(écrit);
  EXPECT_EQ(s.travail1, 1);
  EXPECT_EQ(dossier.lire("MARCYDUP.EGL"), ancien);
  // The pupil's file is the sole entry, so the failed write left neither a temporary file nor a
  // lock.
  EXPECT_EQ(std::distance(fs::directory_iterator(dossier.texte()), fs::directory_iterator()), 1);
}

TEST_F(StudentTest, ReadOnlyFolderKeepsTheOldFile) {
  ASSERT_TRUE(écrireélève(s, s.fichierélève));
  const std::string ancien = dossier.lire("MARCYDUP.EGL");
  s.rangliste = 9;
  écrans.réponses = {Réponse::réessayer, Réponse::annuler};
  {
    // The block ends the read-only state before the folder is examined. Root is not bound by
    // folder permissions, so where those rights cannot be given up the write would succeed and the
    // test is skipped.
    const test::DossierEnLectureSeule lectureseule(dossier.texte());
    if (!lectureseule.fermé())
      GTEST_SKIP() << "root could not give up his rights";
    EXPECT_FALSE(écrireélèveouredemander(s));
  }
  EXPECT_EQ(s.travail1, 1);
  EXPECT_EQ(écrans.messages.size(), 2u);
  EXPECT_EQ(dossier.lire("MARCYDUP.EGL"), ancien);
  EXPECT_EQ(std::distance(fs::directory_iterator(dossier.texte()), fs::directory_iterator()), 1);
}

TEST_F(StudentTest, CreerdossierCreatesEveryMissingFolder) {
  fs::create_directories(dossier.chemin("ECOLE"));
  // Two levels are missing below ECOLE, so creating the last folder alone would fail.
  s.dossierélèves = dossier.chemin("ECOLE/MATHS/ELEVES") + "/";
  créerdossier(s);
  EXPECT_TRUE(fs::is_directory(dossier.chemin("ECOLE/MATHS")));
  EXPECT_TRUE(fs::is_directory(dossier.chemin("ECOLE/MATHS/ELEVES")));
  créerdossier(s); // existing folders are no failure
  EXPECT_TRUE(fs::is_directory(dossier.chemin("ECOLE/MATHS/ELEVES")));
}

TEST_F(StudentTest, EffacerfichierDeletesOneFileOrAWholeGroup) {
  dossier.écrire("MARCYDUP.EGL", "x");
  EXPECT_EQ(effacerfichier(s, dossier.chemin("MARCYDUP.EGL")), 0);
  EXPECT_FALSE(fichierexiste(dossier.chemin("MARCYDUP.EGL")));
  EXPECT_EQ(effacerfichier(s, dossier.chemin("MARCYDUP.EGL")), 1);
  EXPECT_EQ(s.travail1, 1);

  fs::create_directories(dossier.chemin("abq#02"));
  // A pattern that matches nothing counts as a failure, like a single file that is not there.
  EXPECT_EQ(effacerfichier(s, dossier.chemin("abq#02/*.*")), 1) << "nothing to delete";
  dossier.écrire("abq#02/JOBJLE.BBE", "x");
  // A name without a dot must go as well: "*.*" means the whole folder content, as under DOS, not
  // just names containing a dot. The folder itself stays.
  dossier.écrire("abq#02/SANSPOINT", "x");
  EXPECT_EQ(effacerfichier(s, dossier.chemin("abq#02/*.*")), 0);
  EXPECT_TRUE(fs::is_empty(dossier.chemin("abq#02")));
}
