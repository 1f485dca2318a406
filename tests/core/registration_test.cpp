/*
 * Exercises the teacher's side of pupil registration on real files in a temporary folder:
 * registering, listing, choosing, modifying, deleting, and handing the list to the report. The
 * tests share the fixture's session `s` and the fake screens, which keep the messages shown, so a
 * refusal is checked both by its text and by the bytes left on disk. A modification follows a
 * fixed path: choisirinscription reads a file into the session, then modifierinscription compares
 * it with the form and writes. Deletions and questions start from the list that lireinscriptions
 * returns, with flags that match it entry by entry.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "admin/registration.h"
#include "files/student.h"
#include "full_disk.h"
#include "read_only.h"
#include "registration_fixture.h"

using namespace abaquix;
namespace fs = std::filesystem;
using test::fichierinscrit;
using test::RegistrationTest;

// mêmesnoms ignores case, accents, spaces and hyphens, and takes Æ as AE. It is stricter than the
// file name: ELIAS and ELISA are different names although nomdefichier gives them one file.
// Registration needs both answers, since it refuses the two situations with different messages.
TEST(PupilNames, TheSameNamesAreThoseTheFileNameCannotTellApart) {
  struct Cas {
    const char *prénom1, *nom1, *prénom2, *nom2;
    bool même;
  };
  for (const Cas& c :
       {Cas{"JEAN-PAUL", "DUPONT", "JEANPAUL", "DUPONT", true},
        Cas{"ÉLISE", "BÉGIN", "elise", "begin", true},
        Cas{"MARIE", "DU PONT", "MARIE", "DUPONT", true},
        Cas{"ANAÏS", "MÜLLER", "ANAIS", "MULLER", true},
        Cas{"NOËL", "LÆTITIA", "noel", "laetitia", true}, Cas{"ZOË", "CŒUR", "ZOE", "COR", false},
        Cas{"ELIAS", "DUPONT", "ELISA", "DUPONT", false},
        Cas{"MARION", "DUPONT", "MARINO", "DUPONT", false},
        Cas{"MARIE", "DUPONT", "MARIE", "DUPOND", false}}) {
    EXPECT_EQ(mêmesnoms(c.prénom1, c.nom1, c.prénom2, c.nom2), c.même)
        << c.prénom1 << " " << c.prénom2;
  }
  // The collisions the rule guards against: different pupils, one file.
  EXPECT_EQ(nomdefichier("ELIAS", "DUPONT"), nomdefichier("ELISA", "DUPONT"));
  EXPECT_EQ(nomdefichier("MARION", "DUPONT"), nomdefichier("MARINO", "DUPONT"));
}

// A file is listed when its content reads as a pupil and its name is the one nomdefichier gives
// for the names inside. Of the nine entries made here, four pass: the three written pupils and
// PAUL, whose file is damaged but carries its right name.
TEST_F(RegistrationTest, TheListHoldsOnlyRealStudentFilesSortedByDisplayName) {
  const std::string marie = écrire("MARIE", "DUPONT");
  écrire("ALICE", "MARTIN");
  écrire("ZOE", "DUPONT");
  const std::string contenu = lire(marie);
  // What a crash, another program or a copy leaves in a group folder.
  std::ofstream(marie + ".a8Kd9z", std::ios::binary) << contenu; // an atomic writer's temp
  std::ofstream(groupe() + "/COPIE.TXT", std::ios::binary)
      << contenu; // right content, foreign name
  // MARIE's content is valid, but her names give MARCYDUP.EGL, so under this name it would show
  // her twice.
  std::ofstream(groupe() + "/ALICDUP.EGL", std::ios::binary) << contenu; // a name not its names'
  std::ofstream(groupe() + "/notes.txt") << "MARIE\r\nDUPONT\r\n";
  fs::create_directory(groupe() + "/sous-dossier");
  // A damaged file: its names give its name, a letter stands where a number should.
  std::string abîmé = fichierinscrit("PAUL", "DURAND", 0, "", 2, true);
  // Three characters replace three, so nothing after them shifts and only this number becomes
  // unreadable.
  abîmé.replace(abîmé.find(" 0 "), 3, "abc");
  std::ofstream(groupe() + "/" + nomdefichier("PAUL", "DURAND"), std::ios::binary) << abîmé;

  const ListeGroupe liste = lireinscriptions(groupe());
  ASSERT_TRUE(liste.existe);
  EXPECT_FALSE(liste.tronquée);
  ASSERT_EQ(liste.inscriptions.size(), 4u);
  // Family name comes first in the sort, then first name: ZOE DUPONT stands before ALICE MARTIN
  // although her first name is last in the alphabet.
  const char* attendus[] = {"DUPONT MARIE", "DUPONT ZOE", "DURAND PAUL", "MARTIN ALICE"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(liste.inscriptions[i].nom, attendus[i]);
    // A damaged entry stays in the list with its flag raised, so the teacher sees that the file
    // exists; only index 2, PAUL, has it.
    EXPECT_EQ(liste.inscriptions[i].abîmée, i == 2) << attendus[i];
  }
  EXPECT_EQ(liste.inscriptions[0].fichier, groupe() + "/MARCYDUP.EGL");
  // Group 6 has no folder: existe tells this apart from a group that is there but empty.
  EXPECT_FALSE(lireinscriptions(groupe(6)).existe);
}

// The loop includes its upper bound, so it writes one pupil more than the list holds. The letter
// comes from i % 26 and the length from i / 26: i = 0 gives AA, 25 gives ZZ, 26 gives AAA, and 50
// gives YYY.
TEST_F(RegistrationTest, AFolderWithMoreThanTheListHoldsSaysSo) {
  // AA, BB ... ZZ, AAA, BBB ...: 51 first names, 51 file names.
  for (int i = 0; i <= inscriptionslistées; ++i)
    écrire(std::string(static_cast<std::size_t>(2 + i / 26), static_cast<char>('A' + i % 26)),
           "DUPONT");
  // Checks that no two of the made-up names share a file; a single collision would bring the
  // folder down to the limit and the list would rightly not be cut.
  ASSERT_EQ(fichiers().size(), static_cast<std::size_t>(inscriptionslistées + 1));
  const ListeGroupe liste = lireinscriptions(groupe());
  EXPECT_TRUE(liste.tronquée);
  EXPECT_EQ(liste.inscriptions.size(), static_cast<std::size_t>(inscriptionslistées));
  // With exactly as many files as the list holds, nothing is missing, so tronquée must be false:
  // the limit itself is still allowed.
  fs::remove(groupe() + "/" + nomdefichier("AA", "DUPONT"));
  EXPECT_FALSE(lireinscriptions(groupe()).tronquée);
}

TEST_F(RegistrationTest, ListingTheGroupsDeletesNothing) {
  écrire("MARIE", "DUPONT", 7);
  fs::create_directory(groupe(12)); // empty: not listed, but kept
  fs::create_directory(groupe(40));
  std::ofstream(groupe(40) + "/x.tmp") << "x"; // holds something: listed
  // Group 5, made empty by SetUp, is left out just like 12. What counts is that the folder holds
  // something, not that it holds a pupil, hence 40 with its lone x.tmp.
  EXPECT_EQ(groupescréés(s), (std::vector<int>{7, 40}));
  EXPECT_TRUE(fs::is_directory(groupe(12)));
  EXPECT_TRUE(fs::is_directory(groupe(5)));

  // retirersivide is the separate step that does delete, and only an empty folder: 40 keeps its
  // file and stays, 12 goes.
  retirersivide(groupe(40));
  retirersivide(groupe(12));
  EXPECT_TRUE(fs::exists(groupe(40) + "/x.tmp")) << "never a folder's content";
  EXPECT_FALSE(fs::exists(groupe(12)));
}

// The list written is the sequence spelled out in three-digit numbers: " 23, 45 à 46," becomes
// 023045046. A form whose file name is already taken is refused before anything is written,
// whoever the file belongs to.
TEST_F(RegistrationTest, RegisteringWritesTheFormAndNeverOverAnotherFile) {
  Fiche f{"MARIE", "DUPONT", 1, 1, faux};
  ASSERT_TRUE(inscrire(s, f));
  EXPECT_EQ(lire(groupe() + "/MARCYDUP.EGL"),
            fichierinscrit("MARIE", "DUPONT", 1, "023045046", 1, false));

  const std::string avant = lire(groupe() + "/MARCYDUP.EGL");
  struct Cas {
    const char *prénom, *nom, *début;
  };
  // Both spellings are the same names as MARIE DUPONT for mêmesnoms, so the message speaks of
  // another pupil with these names. ELISA below has different names and only shares the file, so
  // her message names ELIAS.
  for (const Cas& c : {Cas{"MARIE", "DU-PONT", "Dans ce groupe, un autre élève"},
                       Cas{"MARIÉ", "DUPONT", "Dans ce groupe, un autre élève"}}) {
    // The fake screens add up messages across calls; without this the count of one would fail on
    // the second case.
    écrans.messages.clear();
    EXPECT_FALSE(inscrire(s, Fiche{c.prénom, c.nom, 0, 2, vrai})) << c.nom;
    ASSERT_EQ(écrans.messages.size(), 1u);
    EXPECT_TRUE(écrans.messages[0].texte.starts_with(c.début)) << écrans.messages[0].texte;
  }
  EXPECT_EQ(lire(groupe() + "/MARCYDUP.EGL"), avant);

  // ELIAS is registered; ELISA would be written into his file.
  ASSERT_TRUE(inscrire(s, Fiche{"ELIAS", "DUPONT", 0, 2, vrai}));
  const std::string elias = lire(groupe() + "/ELICYDUP.EGL");
  écrans.messages.clear();
  EXPECT_FALSE(inscrire(s, Fiche{"ELISA", "DUPONT", 0, 2, vrai}));
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_EQ(écrans.messages[0].texte,
            "Dans ce groupe, ELIAS DUPONT a un nom qui donne\r\nle même fichier que celui de cet "
            "élève.\r\n\r\nAjouter un nombre ou une initiale au prénom ou au nom\r\npour "
            "distinguer ces deux élèves.");
  EXPECT_EQ(lire(groupe() + "/ELICYDUP.EGL"), elias);
}

// Sequence 0, no sequence at all, is valid without title or lessons. The fixture's file has room
// for 32 sequences: the lists start at byte 1000 and take 375 bytes each, and 1000 + 32 × 375 =
// 13000, so 33 lies past the end.
TEST_F(RegistrationTest, SequencesAreValidOnlyWithATitleAndALesson) {
  EXPECT_TRUE(séquencevalide(s, 0));
  EXPECT_TRUE(séquencevalide(s, 1));
  EXPECT_FALSE(séquencevalide(s, 2)) << "a title without lessons";
  EXPECT_FALSE(séquencevalide(s, 3)) << "lessons without a title";
  EXPECT_FALSE(séquencevalide(s, 33));
  // Sequence 2 keeps its title once erased: no list offers it.
  const std::vector<TitreSéquence> offertes = titresséquences(s);
  ASSERT_EQ(offertes.size(), 1u);
  EXPECT_EQ(offertes[0].numéro, 1);

  EXPECT_TRUE(vérifierfiche(s, ChampFiche::séquence, "1"));
  EXPECT_FALSE(vérifierfiche(s, ChampFiche::séquence, "2"));
  EXPECT_EQ(messagefiche(ChampFiche::séquence, "2"),
            "Écrire un des numéros ci-dessus.\r\nLa séquence 2 n'existe pas.");
  EXPECT_EQ(messagefiche(ChampFiche::séquence, ""), "Écrire le numéro d'une séquence de leçons.");
  // A name needs at least two letters: the hyphens of "--" count for nothing, "J" is one short,
  // and the accented letter of "LÊ" counts like another.
  EXPECT_FALSE(vérifierfiche(s, ChampFiche::prénom, "--"));
  EXPECT_FALSE(vérifierfiche(s, ChampFiche::nom, "J"));
  EXPECT_TRUE(vérifierfiche(s, ChampFiche::nom, "LÊ"));
  EXPECT_EQ(messagefiche(ChampFiche::prénom, "--"), "Écrire le prénom de l'élève.");
}

// Each expected file is built from the bytes of the previous one, so a change to any field not
// named here, the progress included, makes the comparison fail.
TEST_F(RegistrationTest, ModifyingRewritesOnlyWhatChangedAndKeepsTheWork) {
  const std::string marie = écrire("MARIE", "DUPONT");
  const std::string avant = lire(marie);
  // The record must hold this pupil before a modification: the parts of the file that the form
  // does not carry, such as his progress, come from it.
  ASSERT_TRUE(choisirinscription(s, marie));
  EXPECT_EQ(s.progrès[23], static_cast<char>(130));

  // Nothing changed: nothing written.
  EXPECT_EQ(modifierinscription(s, marie, Fiche{"MARIE", "DUPONT", 1, 0, vrai}),
            Modification::rien);
  EXPECT_EQ(lire(marie), avant);

  // DUPONT becomes DUPOND: a new file, the old one gone, only line 2 differs.
  EXPECT_EQ(modifierinscription(s, marie, Fiche{"MARIE", "DUPOND", 1, 0, vrai}),
            Modification::écrite);
  // The change of one letter shows only in the extension, EGL to D0L; the eight characters before
  // it stay the same.
  const std::string nouveau = groupe() + "/MARCYDUP.D0L";
  EXPECT_FALSE(fs::exists(marie));
  std::string attendu = avant;
  attendu.replace(attendu.find("DUPONT"), 6, "DUPOND");
  EXPECT_EQ(lire(nouveau), attendu);
  // The session must follow the file to its new name: the next modification works on it without
  // choosing the pupil again.
  EXPECT_EQ(s.fichierélève, nouveau);

  // Sequence 1 to 0: his list is emptied, his progress kept, even where self-chosen lists are
  // kept: the teacher's sequence is not the pupil's own choice.
  s.conserverchoix = vrai;
  EXPECT_EQ(modifierinscription(s, nouveau, Fiche{"MARIE", "DUPOND", 0, 2, faux}),
            Modification::écrite);
  std::string zéro = attendu;
  // Replaces the first match only. The check comes first because replace with npos as position
  // would throw; when it fails it leaves the lambda, not the test, and the last comparison then
  // fails too.
  const auto remplacer = [&zéro](const std::string& avant, const std::string& après) {
    ASSERT_NE(zéro.find(avant), std::string::npos) << avant;
    zéro.replace(zéro.find(avant), avant.size(), après);
  };
  // Lines 3 to 6: place 0, activity 0, no list, sequence 0.
  remplacer("DUPOND\r\n 2 \r\n 0 \r\n023045046\r\n 1 \r\n", "DUPOND\r\n 0 \r\n 0 \r\n\r\n 0 \r\n");
  // Lines 11 to 13: no retake, progress in the lesson 0, all the tables.
  remplacer("\r\n-1 \r\n 0 \r\n 0 \r\n", "\r\n 0 \r\n 0 \r\n 2 \r\n");
  EXPECT_EQ(lire(nouveau), zéro);
}

// A pupil who chooses his own lessons finds his last choice in his file only where the school
// keeps such choices: a modification writes his file as his leaving would.
TEST_F(RegistrationTest, AModificationKeepsASelfChosenListOnlyWhereSuchChoicesAreKept) {
  for (const flag conserver : {vrai, faux}) {
    Session autre;
    autre.prénom = "LEA";
    autre.nom = "ROUX";
    // Sequence 0 with a list that is not empty is what marks the lessons as the pupil's own
    // choice.
    autre.séquence = 0;
    autre.listeleçons = "023045046";
    const std::string chemin = groupe() + "/" + nomdefichier("LEA", "ROUX");
    ASSERT_TRUE(écrireélève(autre, chemin));
    s.conserverchoix = conserver;
    ASSERT_TRUE(choisirinscription(s, chemin));
    // The form has to differ from the file somewhere, here in its tables choice: with nothing
    // changed nothing is written, and the list would stay whatever the setting.
    EXPECT_EQ(modifierinscription(s, chemin, Fiche{"LEA", "ROUX", 0, 1, vrai}),
              Modification::écrite);
    const std::string contenu = lire(chemin);
    std::size_t ligne5 = 0;
    for (int ligne = 1; ligne < 5; ++ligne)
      ligne5 = contenu.find("\r\n", ligne5) + 2;
    EXPECT_EQ(contenu.substr(ligne5, contenu.find("\r\n", ligne5) - ligne5),
              conserver != faux ? "023045046" : "")
        << "choices kept: " << conserver;
  }
}

// The new spelling leads to the file the pupil already has. It must not be taken for a collision
// with himself, nor be deleted as the old file after the write.
TEST_F(RegistrationTest, ModifyingTheSpellingOfTheSameFileNameRewritesTheSameFile) {
  const std::string jean = écrire("JEAN-PIERRE", "MARTIN");
  ASSERT_TRUE(choisirinscription(s, jean));
  EXPECT_EQ(modifierinscription(s, jean, Fiche{"JEAN PIERRE", "MARTIN", 1, 0, vrai}),
            Modification::écrite);
  EXPECT_TRUE(écrans.messages.empty());
  EXPECT_EQ(fichiers(), std::vector<std::string>{fs::path(jean).filename().string()});
  EXPECT_TRUE(lire(jean).starts_with("JEAN PIERRE\r\nMARTIN\r\n"));
}

// Three ways for the new name to be taken: by a pupil of the same names, by a pupil of other names
// with the same file, and by a file that reads as no pupil. In each one the disk is left as it was
// and the session goes back to ANNE.
TEST_F(RegistrationTest, ARenameOntoAnotherFileIsRefusedAndChangesNothing) {
  const std::string marie = écrire("MARIE", "DUPONT");
  const std::string elias = écrire("ELIAS", "DUPONT");
  const std::string anne = écrire("ANNE", "DUPONT");
  // A file at the new name that the list does not show (another machine's, a foreign copy).
  const std::string cachée = groupe() + "/" + nomdefichier("LUC", "DUPONT");
  std::ofstream(cachée, std::ios::binary) << "autre chose";
  // Joins the four contents into one text, so a single comparison at the end covers all the files
  // after the three attempts.
  const auto avant = [&] { return lire(marie) + lire(elias) + lire(anne) + lire(cachée); };
  const std::string tout = avant();
  struct Cas {
    const char* prénom;
    std::string message;
  };
  for (const Cas& c :
       {Cas{"ELIAS", "Dans ce groupe, un autre élève"},
        Cas{"ELISA", "Dans ce groupe, ELIAS DUPONT a un nom"},
        Cas{"LUC", "Le fichier de cet utilisateur est abîmé.\r\n«\u00A0" + cachée}}) {
    écrans.messages.clear();
    ASSERT_TRUE(choisirinscription(s, anne));
    EXPECT_EQ(modifierinscription(s, anne, Fiche{c.prénom, "DUPONT", 0, 2, vrai}),
              Modification::refusée)
        << c.prénom;
    ASSERT_EQ(écrans.messages.size(), 1u);
    EXPECT_TRUE(écrans.messages[0].texte.starts_with(c.message)) << écrans.messages[0].texte;
    EXPECT_EQ(s.prénom, "ANNE") << "the record is the disk's again";
  }
  EXPECT_EQ(avant(), tout);
  EXPECT_EQ(fichiers().size(), 4u);
}

// The disk fills up while the renamed file is written: the pupil's work stays in the old one.
TEST_F(RegistrationTest, ARenameOnAFullDiskKeepsTheOldFile) {
  const std::string marie = écrire("MARIE", "DUPONT");
  const std::string avant = lire(marie);
  ASSERT_TRUE(choisirinscription(s, marie));
  // The lambda is called on the spot so that `plein` ends with the modification, and the checks
  // below run without it.
  const Modification fait = [&] {
    const test::DisquePlein plein(100); // the disk fills up after a hundred bytes
    return modifierinscription(s, marie, Fiche{"MARIE", "DUPOND", 1, 0, vrai});
  }();
  EXPECT_EQ(fait, Modification::refusée);
  EXPECT_EQ(lire(marie), avant);
  // Nothing half written may stay under the new name: it would block the next attempt as a file
  // already there.
  EXPECT_FALSE(fs::exists(groupe() + "/MARCYDUP.D0L"));
}

TEST_F(RegistrationTest, ADamagedFileIsNeverChosenNorRewritten) {
  std::string abîmé = fichierinscrit("PAUL", "DURAND", 0, "", 2, true);
  abîmé.replace(abîmé.find(" 0 "), 3, "abc");
  const std::string chemin = groupe() + "/" + nomdefichier("PAUL", "DURAND");
  std::ofstream(chemin, std::ios::binary) << abîmé;
  s.progrès[3] = 'x'; // what an earlier pupil left in the record
  EXPECT_FALSE(choisirinscription(s, chemin));
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_EQ(écrans.messages[0].texte,
            "Le fichier de cet utilisateur est abîmé.\r\n«\u00A0" + chemin + "\u00A0».");
  EXPECT_EQ(s.progrès[3], '#') << "the record was cleared before the read";
  // Refused as well when the caller goes on after the failed choice: the record holds no pupil,
  // and writing it would replace his file with an empty one.
  EXPECT_EQ(modifierinscription(s, chemin, Fiche{"PAULO", "DURAND", 0, 2, vrai}),
            Modification::refusée);
  EXPECT_EQ(lire(chemin), abîmé);
}

TEST_F(RegistrationTest, AFailedWriteKeepsTheOldFile) {
  const std::string marie = écrire("MARIE", "DUPONT");
  const std::string avant = lire(marie);
  ASSERT_TRUE(choisirinscription(s, marie));
  {
    // Creating the renamed file needs write permission on the folder, not on the file. The block
    // gives the rights back before the checks and before the temporary folder is removed.
    test::DossierEnLectureSeule fermé(groupe());
    if (!fermé.fermé())
      GTEST_SKIP() << "root could not give up his rights";
    EXPECT_EQ(modifierinscription(s, marie, Fiche{"MARIE", "DUPOND", 1, 0, vrai}),
              Modification::refusée);
  }
  ASSERT_FALSE(écrans.messages.empty());
  EXPECT_TRUE(écrans.messages.back().texte.starts_with(
      "Impossible d'écrire sur le disque.\r\n«\u00A0" + groupe()))
      << "the message names the file and the cause";
  EXPECT_TRUE(écrans.messages.back().texte.ends_with("\u00A0: accès refusé."));
  EXPECT_EQ(écrans.messages.back().boutons, Boutons::réessayerAnnuler);
  EXPECT_EQ(fichiers(), std::vector<std::string>{"MARCYDUP.EGL"});
  EXPECT_EQ(lire(marie), avant);
  // The new name had to enter the record to be written; after the failure the record holds the
  // name on disk again.
  EXPECT_EQ(s.nom, "DUPONT");
}

// The list is read before ALICE's file is replaced, so the deletion works from an outdated entry
// and must look at the disk again.
TEST_F(RegistrationTest, DeletingRemovesOnlyTheChosenStudentFiles) {
  const std::string marie = écrire("MARIE", "DUPONT");
  const std::string zoe = écrire("ZOE", "DUPONT");
  const std::string alice = écrire("ALICE", "MARTIN");
  std::ofstream(marie + ".a8Kd9z") << "temp";
  const ListeGroupe liste = lireinscriptions(groupe());
  // ALICE's file was replaced meanwhile by something that is no registration.
  fs::remove(alice);
  // An empty folder on purpose: std::filesystem::remove would delete it without complaint, so its
  // survival shows that only a regular registration file is removed.
  fs::create_directory(alice);
  const Suppression faite =
      supprimerinscriptions(liste.inscriptions, {true, false, true}); // MARIE, ZOE, ALICE
  // Only files really deleted are counted: of the two chosen, MARIE's goes and ALICE's is reported
  // by its displayed name.
  EXPECT_EQ(faite.inscriptions, 1);
  EXPECT_EQ(faite.échecs, std::vector<std::string>{"MARTIN ALICE"});
  échecssuppression(s, faite);
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_EQ(écrans.messages[0].texte,
            "Impossible de supprimer cette inscription\xA0:\r\nMARTIN ALICE");
  EXPECT_EQ(fichiers(), (std::vector<std::string>{"ALICIMAR.D1L", "MARCYDUP.EGL.a8Kd9z",
                                                  fs::path(zoe).filename().string()}));
}

// Counting and deleting must agree on what they touch. Group 5 has two pupils and group 6 one,
// which makes 2 groups and 3 registrations; group 9 is a link and is left out of both.
TEST_F(RegistrationTest, DeletingAGroupKeepsEveryOtherFileAndNeverFollowsALink) {
  écrire("MARIE", "DUPONT");
  écrire("ZOE", "DUPONT");
  écrire("ALICE", "MARTIN", 6);
  std::ofstream(groupe(6) + "/lisez-moi.txt") << "notes du maître";
  // A group folder that is a link to a folder outside the students' folder.
  const fs::path dehors = dossier.chemin("dehors");
  fs::create_directory(dehors);
  Session lien;
  lien.prénom = "LEO";
  lien.nom = "PETIT";
  ASSERT_TRUE(écrireélève(lien, (dehors / nomdefichier("LEO", "PETIT")).string()));
  fs::create_directory_symlink(dehors, groupe(9));

  const Suppression prévue = décomptetouslesgroupes(s);
  EXPECT_EQ(prévue.groupes, 2);
  EXPECT_EQ(prévue.inscriptions, 3);
  EXPECT_TRUE(prévue.autravail.empty()) << "written a moment ago by registration: nobody worked";
  EXPECT_TRUE(fs::exists(groupe(5) + "/MARCYDUP.EGL")) << "counting deletes nothing";

  const Suppression cinq = supprimergroupe(groupe(5));
  EXPECT_EQ(cinq.inscriptions, 2);
  EXPECT_FALSE(fs::exists(groupe(5))) << "emptied, then removed";

  const Suppression toutes = supprimertouslesgroupes(s);
  EXPECT_EQ(toutes.inscriptions, 1);
  // Group 6 cannot be removed because the teacher's notes remain in it, and this is no failure:
  // only a registration that resists is reported.
  EXPECT_TRUE(toutes.échecs.empty());
  EXPECT_EQ(fichiers(6), std::vector<std::string>{"lisez-moi.txt"});
  EXPECT_TRUE(fs::exists(dehors / nomdefichier("LEO", "PETIT")));
}

TEST_F(RegistrationTest, DeletingQuestionsDefaultToNoAndNameWhoMayBeAtWork) {
  // Only the first answer is set, as the later questions are checked for their text and buttons
  // alone. Messages are not cleared here, so the indexes 0 to 3 follow the order of the calls.
  écrans.réponses = {Réponse::non};
  EXPECT_EQ(questionchoisies(s, {"DUPONT MARIE"}), Réponse::non);
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_EQ(écrans.messages[0].boutons, Boutons::ouiNonDéfautNon);
  EXPECT_EQ(écrans.messages[0].texte,
            "Désirez-vous supprimer les inscriptions sélectionnées\xA0?\r\n\r\nAttention\xA0: "
            "DUPONT MARIE a travaillé il y a moins de 20 minutes\r\net travaille peut-être en ce "
            "moment sur un autre ordinateur.");
  questiontoutconfirmée(s, Suppression{3, 41, {}, {}});
  EXPECT_EQ(écrans.messages[1].texte,
            "La suppression touchera 3 groupes et 41 inscriptions.\r\n\r\nConfirmez-vous la "
            "suppression de toutes ces inscriptions\xA0?");
  EXPECT_EQ(écrans.messages[1].boutons, Boutons::ouiNonDéfautNon);
  questiontoutconfirmée(s, Suppression{1, 1, {}, {}});
  EXPECT_TRUE(écrans.messages[2].texte.starts_with(
      "La suppression touchera 1 groupe et 1 inscription.\r\n"));

  // However many may be at work, each is named.
  const std::vector<std::string> cinq = {"DUPONT MARIE", "DUPONT ZOE", "MARTIN ALICE", "PETIT LEO",
                                         "ROUX PAUL"};
  // One name fits in the sentence, in the singular; several turn it to the plural with their
  // number and put one name on each line.
  questiongroupe(s, cinq);
  EXPECT_EQ(écrans.messages[3].texte,
            "Désirez-vous supprimer toutes les inscriptions de ce groupe\xA0?\r\n\r\n"
            "Attention\xA0: ces 5 élèves ont travaillé il y a moins de 20 minutes\r\net "
            "travaillent peut-être en ce moment sur un autre ordinateur\xA0:\r\nDUPONT "
            "MARIE\r\nDUPONT ZOE\r\nMARTIN ALICE\r\nPETIT LEO\r\nROUX PAUL");
}

// At work is the pupil's own work, never a write of registration's: his lessons and his leaving
// mark it beside his file, which follows the file and goes with it.
TEST_F(RegistrationTest, OnlyThePupilsOwnWorkMakesHimAtWork) {
  const std::string marie = écrire("MARIE", "DUPONT");
  // Reads the group again at each call, since the file's name and the marker change during the
  // test; the single flag chooses the only pupil there.
  const auto aucunautravail = [this] {
    return autravail(lireinscriptions(groupe()).inscriptions, {true}).empty();
  };
  EXPECT_TRUE(aucunautravail()) << "registered a moment ago, never worked";
  // Leaves a hidden file beside the pupil's, named after it, whose modification time tells when he
  // last worked. The time of the pupil's own file would not do, as registration writes it too.
  notertravail(marie);
  EXPECT_EQ(autravail(lireinscriptions(groupe()).inscriptions, {true}),
            std::vector<std::string>{"DUPONT MARIE"});
  EXPECT_EQ(fichiers(), (std::vector<std::string>{".MARCYDUP.EGL-travail", "MARCYDUP.EGL"}));
  EXPECT_EQ(lireinscriptions(groupe()).inscriptions.size(), 1u) << "the marker is no pupil";

  // Renamed by the teacher: still at work, under her new name.
  ASSERT_TRUE(choisirinscription(s, marie));
  // This writes a new file for her, yet it must neither count as work nor lose the work noted
  // under the old name: the marker is renamed along with the file.
  ASSERT_EQ(modifierinscription(s, marie, Fiche{"MARIE", "DURAND", 0, 2, vrai}),
            Modification::écrite);
  const std::string durand = groupe() + "/" + nomdefichier("MARIE", "DURAND");
  EXPECT_TRUE(atravaillérécemment(durand, minutesautravail));
  EXPECT_FALSE(fs::exists(groupe() + "/.MARCYDUP.EGL-travail"));

  // Worked 21 minutes ago: no longer at work.
  fs::last_write_time(groupe() + "/." + nomdefichier("MARIE", "DURAND") + "-travail",
                      fs::file_time_type::clock::now() - std::chrono::minutes(21));
  EXPECT_TRUE(aucunautravail());

  // Deleted, nothing of her stays: the emptied group goes.
  notertravail(durand);
  EXPECT_EQ(supprimergroupe(groupe()).inscriptions, 1);
  // The folder can only go once it is empty, so this also proves that the hidden marker was
  // deleted with the pupil's file.
  EXPECT_FALSE(fs::exists(groupe()));
}

// The report receives the whole list, not just the chosen pupils: the flags {false, true, true}
// become choisie on each entry, and MARIE stays in it unchosen at index 0.
TEST_F(RegistrationTest, TheReportGetsTheListInItsOrderWithTheChosenEntries) {
  écrire("MARIE", "DUPONT");
  écrire("ZOE", "DUPONT");
  écrire("ALICE", "MARTIN");
  const ListeGroupe liste = lireinscriptions(groupe());
  const ChoixBilan choix = choixbilan(liste.inscriptions, {false, true, true}, "05");
  EXPECT_EQ(choix.groupetexte, "05");
  ASSERT_EQ(choix.liste.size(), 3u);
  const char* noms[] = {"DUPONT MARIE", "DUPONT ZOE", "MARTIN ALICE"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(choix.liste[i].nom, noms[i]);
    EXPECT_EQ(choix.liste[i].fichier, liste.inscriptions[i].fichier);
    EXPECT_EQ(choix.liste[i].choisie, i > 0);
  }
  EXPECT_EQ(choix.liste[0].fichier, groupe() + "/MARCYDUP.EGL");
}
