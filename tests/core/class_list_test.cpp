/*
 * Checks the path of a class list from a spreadsheet file to registered pupils, and the CSV
 * written for the way back. lirefichierliste reads the bytes, lirelisteclasse turns them into
 * names with their line numbers and errors, aperçuimport compares these with the files of a group
 * and writes nothing, importer creates the files, and direimport reports the outcome. A preview
 * can be out of date by the time it is imported, so the import has to look at the folder again.
 * Names and messages are held in code page 1252, while the CSV output is UTF-8.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include "admin/class_list.h"
#include "admin/csv.h"
#include "fake_screens.h"
#include "files/cp1252.h"
#include "files/journal.h"
#include "files/student.h"
#include "journal_fixture.h"
#include "new_student_file.h"
#include "read_only.h"
#include "temp_folder.h"

using namespace abaquix;
namespace fs = std::filesystem;

namespace {

// "Élise;Bégin" and "Zoë;Lefèvre" in the encodings and with the separators spreadsheets use.
std::string utf16le(const std::string& utf8) {
  // The optional is dereferenced untested, so the argument must be text that décodertexte accepts.
  const std::u16string texte = *décodertexte(utf8);
  // The byte-order mark comes first, then the low byte of each unit before the high one: é,
  // U+00E9, becomes E9 00.
  std::string octets = "\xFF\xFE";
  for (char16_t c : texte) {
    octets += static_cast<char>(c & 0xFF);
    octets += static_cast<char>(c >> 8);
  }
  return octets;
}

} // namespace

TEST(ClassListReading, EveryEncodingAndSeparatorGivesTheSameNames) {
  // UTF-8 bytes written out: the test's own literals are code page 1252.
  const std::string utf8 = "\xC3\x89lise;B\xC3\xA9gin\r\nZo\xC3\xAB;Mu\xC3\xB1oz\r\n";
  const std::string cp1252 = "\xC9lise;B\xE9gin\r\nZo\xEB;Mu\xF1oz\r\n";
  const auto avec = [](std::string texte, char séparateur) {
    std::replace(texte.begin(), texte.end(), ';', séparateur);
    return texte;
  };
  struct Cas {
    const char* quoi;
    std::string octets;
  };
  // The two header cases show that a title line gives no pupil and that the titles set the column
  // order: with NOM before PRENOM the last name is read from the first column, and the Classe
  // column is ignored.
  for (const Cas& c :
       {Cas{"cp1252 ;", cp1252}, Cas{"cp1252 tab", avec(cp1252, '\t')},
        Cas{"utf8 ,", avec(utf8, ',')}, Cas{"utf8 bom ;", "\xEF\xBB\xBF" + utf8},
        Cas{"utf8 bom tab", "\xEF\xBB\xBF" + avec(utf8, '\t')},
        Cas{"utf16 tab", utf16le(avec(utf8, '\t'))}, Cas{"header", "Pr\xC3\xA9nom;Nom\n" + utf8},
        Cas{"header reversed", "NOM,PRENOM,Classe\nB\xE9gin,\xC9lise,CE2\nMu\xF1oz,"
                               "Zo\xEB,CE2\n"}}) {
    const ListeClasse liste = lirelisteclasse(c.octets);
    ASSERT_TRUE(liste.texte) << c.quoi;
    ASSERT_EQ(liste.lignes.size(), 2u) << c.quoi;
    // Names come out in capitals and in code page 1252 whatever the input was: é, C3 A9 in UTF-8,
    // ends as the single byte C9.
    EXPECT_EQ(liste.lignes[0].prénom, "\xC9LISE") << c.quoi;
    EXPECT_EQ(liste.lignes[0].nom, "B\xC9GIN") << c.quoi;
    EXPECT_EQ(liste.lignes[0].erreur, "") << c.quoi;
    // ë is on the card, ñ is not: left out, and named.
    EXPECT_EQ(liste.lignes[1].prénom, "ZO\xCB") << c.quoi;
    EXPECT_EQ(liste.lignes[1].nom, "MUOZ") << c.quoi;
    // The character left out is reported as it was typed: F1 is the small ñ, although the rest of
    // the name is in capitals.
    EXPECT_EQ(liste.lignes[1].refusés, "\xF1") << c.quoi;
  }
}

TEST(ClassListReading, QuotesEmptyLinesAndBadLinesAreToldByTheirLine) {
  const std::string octets = "\xEF\xBB\xBF"
                             "\"Marie, Anne, Lou\";\"Du \"\"Pont\"\"\"\r\n" // line 1
                             "\r\n"                                         // 2: empty
                             ";;\r\n"                                       // 3: separators only
                             "Jean-Paul;O'Neil\r\n"                         // 4
                             "Anne-Sophie-Charlotte-Eve;Martin\r\n"         // 5: 25 characters
                             "L\xC3\xA9o\r\n"                               // 6: one column
                             "A;Durand\r\n"                                 // 7: one letter
                             "\"Paul\r\nPierre\";Roux\r\n" // 8-9: a break in quotes
                             "Lina;Petit";                 // 10: no final break
  const ListeClasse liste = lirelisteclasse(octets);
  ASSERT_TRUE(liste.texte);
  EXPECT_FALSE(liste.entête);
  struct Attendu {
    int ligne;
    const char *prénom, *nom, *refusés, *erreur;
  };
  const Attendu attendus[] = {
      {1, "MARIE ANNE LOU", "DU PONT", ",\"", ""},
      {4, "JEAN-PAUL", "O'NEIL", "", ""},
      {5, "ANNE-SOPHIE-CHARLOTTE-EVE", "MARTIN", "", "prénom trop long (plus de 24 caractères)"},
      {6, "", "", "",
       "le prénom et le nom sont attendus, séparés par un point-virgule, une virgule ou une "
       "tabulation"},
      {7, "A", "DURAND", "", "prénom trop court"},
      {8, "PAULPIERRE", "ROUX", "", ""},
      {10, "LINA", "PETIT", "", ""}};
  // The sizes must agree before the loop indexes both lists.
  ASSERT_EQ(liste.lignes.size(), std::size(attendus));
  for (std::size_t i = 0; i < std::size(attendus); ++i) {
    const Attendu& a = attendus[i];
    const LigneListe& l = liste.lignes[i];
    EXPECT_EQ(l.ligne, a.ligne) << i;
    EXPECT_EQ(l.prénom, a.prénom) << a.ligne;
    EXPECT_EQ(l.nom, a.nom) << a.ligne;
    EXPECT_EQ(l.refusés, a.refusés) << a.ligne;
    EXPECT_EQ(l.erreur, a.erreur) << a.ligne;
  }
}

TEST(ClassListReading, AFileThatIsNotTextIsRefusedWhole) {
  // The lengths 16 and 25 are given because a std::string built from a bare literal would stop at
  // its first zero byte. The last two start with a good line, MARIE;DUPONT, which must not be kept
  // either.
  for (const std::string& octets :
       {std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), test::octetsauhasard(2000, 7),
        std::string("MARIE;DUPONT\r\n\0\0PAUL;ROUX", 25),
        std::string("MARIE;DUPONT\x07\x1B[2\x02\x03")}) {
    const ListeClasse liste = lirelisteclasse(octets);
    EXPECT_FALSE(liste.texte);
    EXPECT_TRUE(liste.lignes.empty());
  }
  // An empty file is text with nobody in it.
  EXPECT_TRUE(lirelisteclasse("").texte);
}

// The import reads a regular file only, and no more of it than a class list can need: a device
// without end, a pipe without writer or a folder is refused at once, a file larger than the cap
// is read up to its last whole line within it.
TEST(ClassListReading, OnlyARegularFileIsReadAndNoMoreThanAClassListNeeds) {
  test::DossierTemporaire dossier;
  dossier.écrire("classe.csv", "MARIE;DUPONT\r\n");
  FichierListe lu = lirefichierliste(dossier.chemin("classe.csv"));
  EXPECT_EQ(lu.état, FichierListe::État::lu);
  EXPECT_EQ(lu.octets, "MARIE;DUPONT\r\n");
  EXPECT_FALSE(lu.coupé);

  // Opening a pipe for reading normally blocks until a writer comes, so a reader that did not look
  // at the kind of file first would hang here.
  ASSERT_EQ(::mkfifo(dossier.chemin("tube").c_str(), 0600), 0);
  for (const std::string& autre :
       {std::string("/dev/zero"), dossier.chemin("tube"), dossier.texte()})
    EXPECT_EQ(lirefichierliste(autre).état, FichierListe::État::pasunfichier) << autre;
  // A missing file has its own state and carries a cause to show, unlike something that exists but
  // is no regular file.
  lu = lirefichierliste(dossier.chemin("absente.csv"));
  EXPECT_EQ(lu.état, FichierListe::État::illisible);
  EXPECT_EQ(lu.cause, "fichier ou dossier absent");

  const std::string ligne = "PRENOM;NOMDEFAMILLE\r\n"; // 21 bytes
  std::string grand;
  // Goes well past the cap, so the cut falls inside the data and almost surely within a line.
  while (grand.size() < 3 * taillelisteclasse)
    grand += ligne;
  dossier.écrire("grande.csv", grand);
  lu = lirefichierliste(dossier.chemin("grande.csv"));
  EXPECT_EQ(lu.état, FichierListe::État::lu);
  EXPECT_TRUE(lu.coupé);
  // Integer division rounds down to whole lines: with a cap of 100 bytes, 100 / 21 * 21 would give
  // 84. The partial line at the end is dropped so that half a name is never taken for a pupil.
  EXPECT_EQ(lu.octets.size(), taillelisteclasse / ligne.size() * ligne.size())
      << "whole lines, within the cap";
  // This file holds just the whole lines that fit, at most 20 bytes short of the cap. Nothing is
  // left out, so it must not be marked as cut.
  dossier.écrire("pile.csv", grand.substr(0, taillelisteclasse - taillelisteclasse % ligne.size()));
  EXPECT_FALSE(lirefichierliste(dossier.chemin("pile.csv")).coupé) << "exactly the cap";
}

// Whatever the records, the list keeps what its preview can show: lignesgardées pupils, and of
// each record a few fields of a bounded length; what it leaves out is counted and said.
TEST(ClassListReading, TheListKeepsWhatThePreviewCanShowAndSaysWhatItLeaves) {
  std::string classe = "Nom;Prénom\r\n";
  for (std::size_t i = 0; i < lignesgardées + 25; ++i)
    classe += "DUPONT;MARIE\r\n";
  ListeClasse liste = lirelisteclasse(classe);
  EXPECT_TRUE(liste.entête);
  EXPECT_EQ(liste.lignes.size(), lignesgardées) << "the header line is no pupil";
  EXPECT_EQ(liste.laissées, 25u);
  EXPECT_EQ(liste.lignes.back().ligne, static_cast<int>(lignesgardées) + 1);

  // The text is empty when nothing was left out. A file that was cut and lines that were not kept
  // are two separate facts: each has its own sentence, the cut first, and the count chooses
  // between singular and plural.
  AperçuImport aperçu;
  EXPECT_EQ(partielaissée(aperçu), "");
  aperçu.laissées = 25;
  EXPECT_EQ(partielaissée(aperçu), "25 lignes de la liste ne sont pas montrées ni inscrites\xA0: "
                                   "seules les 1000 premières le sont.");
  aperçu.laissées = 1;
  aperçu.coupée = true;
  EXPECT_EQ(partielaissée(aperçu), "Ce fichier dépasse 1 Mo, bien plus qu'une liste de "
                                   "classe\xA0: la suite n'a pas été lue. 1 ligne de la liste "
                                   "n'est pas montrée ni inscrite\xA0: seules les 1000 premières "
                                   "le sont.");
  // The second argument marks the bytes as cut, and the mark must pass through the list into the
  // preview. The group folder named here is one the test does not create.
  EXPECT_TRUE(aperçuimport(lirelisteclasse("A;B", true), "/nulle/part").coupée);

  // One line of a million letters, a million separators, a record of a million fields.
  const std::size_t million = 1000 * 1000;
  // The long name is kept only up to longueurchampgardée, which is still enough for it to be
  // refused as too long. The rest of the field is skipped, so the next line is read as PAUL ROUX.
  liste = lirelisteclasse("JEAN;" + std::string(million, 'X') + "\r\nPAUL;ROUX\r\n");
  ASSERT_EQ(liste.lignes.size(), 2u);
  EXPECT_EQ(liste.lignes[0].nom.size(), longueurchampgardée);
  EXPECT_EQ(liste.lignes[0].erreur, "nom trop long (plus de 24 caractères)");
  EXPECT_EQ(liste.lignes[1].nom, "ROUX");
  // A million separators make a line of empty fields, which is passed over like the ;; line in the
  // test above.
  liste = lirelisteclasse(std::string(million, ';'));
  EXPECT_TRUE(liste.lignes.empty());
  std::string champs = "MARIE;DUPONT";
  // Each turn adds two bytes, so a million bytes hold about half a million fields. Those beyond
  // champsgardés are dropped without starting a new record.
  while (champs.size() < million)
    champs += ";x";
  const std::vector<Enregistrement> lus =
      lirecsv(*décodertexte(champs), u';', {lignesgardées, champsgardés, longueurchampgardée});
  ASSERT_EQ(lus.size(), 1u);
  EXPECT_EQ(lus[0].champs.size(), champsgardés);
  EXPECT_EQ(lirelisteclasse(champs).lignes.at(0).prénom, "MARIE");
}

TEST(ClassListWriting, FieldsAreQuotedOnlyWhenTheyMustBe) {
  // The comma in 58,3 needs no quotes because the separator is the semicolon. A quote inside a
  // field is doubled, and an empty last field leaves nothing between the last semicolon and the
  // line end.
  EXPECT_EQ(lignecsv({"DUPONT", "58,3", "a;b", "dit \"oui\"", ""}),
            "DUPONT;58,3;\"a;b\";\"dit \"\"oui\"\"\";\r\n");
  // A name a spreadsheet would take for a formula stays text.
  EXPECT_EQ(lignecsv({"-1+1", "=A1", "+B", "@C", "D-E"}), "'-1+1;'=A1;'+B;'@C;D-E\r\n");
  // The same after what a spreadsheet passes over before a formula: spaces, tabs, control
  // characters, the no-break and other Unicode spaces, a byte-order mark.
  for (const std::string blanc :
       {" ", "\t", "\x01", "\x7F", "   \t", "\xC2\xA0", "\xC2\x85", "\xE2\x80\x83", "\xE2\x80\x8B",
        "\xE2\x80\xAF", "\xE3\x80\x80", "\xEF\xBB\xBF", " \xC2\xA0\t"})
    for (const char* formule : {"=1+1", "+1", "-1", "@SUM(A1)"})
      EXPECT_EQ(lignecsv({blanc + formule}), "'" + blanc + formule + "\r\n")
          << static_cast<int>(static_cast<unsigned char>(blanc[0])) << formule;
  // None of these is taken for a formula. In the first two, the first visible character is a digit
  // or a letter. The © begins with the byte C2, like the no-break space, and the € with E2, like
  // several Unicode spaces, so a whole character has to be compared, not its first byte.
  for (const std::string texte : {" 1+1", "\tA=B", "\xC2\xA9=", "\xE2\x82\xAC-"})
    EXPECT_EQ(lignecsv({texte}), texte + "\r\n") << texte;
  // What the writer writes, the reader reads back.
  const auto lu = lirecsv(*décodertexte(lignecsv({"a;b", "dit \"oui\"", "x\r\ny", "\";\""})), u';');
  // One record, although a field holds a line break: inside quotes it does not end the record.
  ASSERT_EQ(lu.size(), 1u);
  EXPECT_EQ(lu[0].champs,
            (std::vector<std::u16string>{u"a;b", u"dit \"oui\"", u"x\r\ny", u"\";\""}));
}

class ClassImportTest : public test::AvecÉcransDansLeDossier {
protected:
  void SetUp() override {
    s.initialiservaleurs();
    // Set before groupe() is called, because the group's path is worked out from the session.
    s.dossierélèves = dossier.texte() + "eleves/";
    créerdossier(s);
    fs::create_directory(groupe());
  }

  std::string groupe() const { return dossiernuméro(s, 5); }
  // nomdefichier can give two different pupils the same file, as with ELIAS and ELISA MARTIN
  // below. The collision tests rest on this.
  std::string chemin(const std::string& prénom, const std::string& nom) const {
    return groupe() + "/" + nomdefichier(prénom, nom);
  }
  // The marker keeps a missing file distinct from an empty one in comparisons.
  static std::string lire(const std::string& chemin) {
    return lirefichier(chemin).value_or("<absent>");
  }
  // A pupil registered earlier, with work of his own.
  std::string écrire(const std::string& prénom, const std::string& nom) {
    // A separate session leaves s untouched. The progress byte makes the file differ from that of
    // a new pupil, so overwriting it would show when the returned bytes are compared.
    Session autre;
    autre.prénom = prénom;
    autre.nom = nom;
    autre.progrès[23] = static_cast<char>(130);
    EXPECT_TRUE(écrireélève(autre, chemin(prénom, nom)));
    return lire(chemin(prénom, nom));
  }
  std::size_t fichiers() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(groupe()), fs::directory_iterator()));
  }
};

TEST_F(ClassImportTest, ThePreviewKeepsTheRegisteredRefusesCollisionsAndStopsAtForty) {
  écrire("MARIE", "DUPONT");
  écrire("ELIAS", "MARTIN");
  const std::string liste = "Prenom;Nom\n"
                            "Marie;Dupont\n"   // 2: already registered
                            "Elisa;Martin\n"   // 3: ELIAS MARTIN holds her file
                            "Paul;Roux\n"      // 4
                            "Jean-Paul;Roux\n" // 5
                            "Jeanpaul;Roux\n"  // 6: line 5 again
                            "Marion;Durand\n"  // 7
                            "Marino;Durand\n"  // 8: line 7 takes her file
                            "X;Durand\n";      // 9
  const AperçuImport aperçu = aperçuimport(lirelisteclasse(liste), groupe());
  // Counts the pupils who have a file in the group, not the lines that match one: only Marie's
  // line is marked as registered.
  EXPECT_EQ(aperçu.déjàinscrits, 2);
  struct Attendu {
    ÉtatImport état;
    const char* message;
  };
  // A line is checked against the files and also against the lines before it. JEANPAUL differs
  // from JEAN-PAUL by the hyphen alone and is called a duplicate, while MARINO is another name
  // that leads to MARION's file and is a collision.
  const Attendu attendus[] = {
      {ÉtatImport::déjàinscrit, "déjà inscrit, gardé tel quel"},
      {ÉtatImport::collision, "refusé\xA0: ELIAS MARTIN, déjà inscrit, a le même fichier\xA0; "
                              "ajouter une initiale ou un chiffre au prénom ou au nom dans la "
                              "liste"},
      {ÉtatImport::àinscrire, "à inscrire"},
      {ÉtatImport::àinscrire, "à inscrire"},
      {ÉtatImport::doublon, "en double avec la ligne 5"},
      {ÉtatImport::àinscrire, "à inscrire"},
      {ÉtatImport::collision, "refusé\xA0: MARION DURAND (ligne 7) aurait le même fichier\xA0; "
                              "ajouter une initiale ou un chiffre au prénom ou au nom dans la "
                              "liste"},
      {ÉtatImport::refusée, "refusé\xA0: prénom trop court"}};
  ASSERT_EQ(aperçu.lignes.size(), std::size(attendus));
  for (std::size_t i = 0; i < std::size(attendus); ++i) {
    EXPECT_EQ(aperçu.lignes[i].état, attendus[i].état) << i;
    EXPECT_EQ(aperçu.lignes[i].message, attendus[i].message) << i;
  }
  EXPECT_EQ(aperçu.àinscrire(), 3);
  EXPECT_EQ(fichiers(), 2u); // nothing written by the preview

  // 2 registered and 39 more listed: the group takes 38 of them.
  std::string longue;
  // 26 names of two letters and 13 of three make 39. A single letter would be refused as too short
  // and spoil the count. With the 2 pupils registered, 38 bring the group to 40 and the last line,
  // MMM, finds it full.
  for (char a = 'A'; a <= 'Z'; ++a)
    longue += std::string(2, a) + ";LEBLANC\n";
  for (char a = 'A'; a <= 'M'; ++a)
    longue += std::string(3, a) + ";LEBLANC\n";
  const AperçuImport plein = aperçuimport(lirelisteclasse(longue), groupe());
  ASSERT_EQ(plein.lignes.size(), 39u);
  EXPECT_EQ(plein.àinscrire(), 38);
  EXPECT_EQ(plein.lignes.back().état, ÉtatImport::groupeplein);
  EXPECT_EQ(plein.lignes.back().message, "refusé\xA0: le groupe aurait plus de 40 élèves");
}

TEST_F(ClassImportTest, TheImportWritesEachPupilWithTheSettingsAndNeverOverAFile) {
  const std::string marie = écrire("MARIE", "DUPONT");
  const AperçuImport aperçu =
      aperçuimport(lirelisteclasse("Marie;Dupont\nL\xE9o;Roux\nIn\xE8s;Petit\n"), groupe());
  ASSERT_EQ(aperçu.àinscrire(), 2);
  // Another machine registers INÈS PETIT between the preview and the import.
  const std::string inès = écrire("IN\xC8S", "PETIT");

  // The preview still lists INÈS as to be registered. Her file has appeared since, so her line
  // must end among those not registered and her bytes stay as they were.
  const RésultatImport fait = importer(s, aperçu, Fiche{"", "", 0, 0, vrai});
  EXPECT_EQ(fait.inscrits, std::vector<std::string>{"L\xC9O ROUX"});
  EXPECT_EQ(fait.noninscrits, std::vector<std::string>{
                                  "ligne 3\xA0: IN\xC8S PETIT\xA0: un fichier de ce nom est apparu "
                                  "entre-temps"});
  EXPECT_FALSE(fait.interrompu);
  // LÉO's file must equal a new pupil's byte for byte, and the two older files must equal the
  // bytes read before the import.
  EXPECT_EQ(lire(chemin("L\xC9O", "ROUX")), test::fichiernouveau("L\xC9O", "ROUX", 0, ""));
  EXPECT_EQ(lire(chemin("MARIE", "DUPONT")), marie);
  EXPECT_EQ(lire(chemin("IN\xC8S", "PETIT")), inès);

  direimport(s, fait);
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_EQ(écrans.messages[0].texte,
            "1 élève a été inscrit.\r\n\r\n1 ligne n'a pas été inscrite\xA0:\r\nligne 3\xA0: "
            "IN\xC8S PETIT\xA0: un fichier de ce nom est apparu entre-temps");
}

TEST_F(ClassImportTest, TheClosingMessageCountsAndNamesEveryLineNotRegistered) {
  écrire("ELIAS", "MARTIN");
  const AperçuImport aperçu = aperçuimport(lirelisteclasse("Elias;Martin\n"   // 1: kept
                                                           "Elisa;Martin\n"   // 2: his file
                                                           "Paul;Roux\n"      // 3
                                                           "X;Durand\n"       // 4: too short
                                                           "Jean-Paul;Roux\n" // 5
                                                           "Jeanpaul;Roux\n"  // 6: line 5 again
                                                           "Lina\n"),         // 7: no last name
                                           groupe());
  const RésultatImport fait = importer(s, aperçu, Fiche{"", "", 0, 0, vrai});
  // Of the seven lines two are registered and four refused. The first, ELIAS, is in neither list:
  // he was already there and nothing went wrong.
  EXPECT_EQ(fait.inscrits, (std::vector<std::string>{"PAUL ROUX", "JEAN-PAUL ROUX"}));
  direimport(s, fait);
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_EQ(écrans.messages[0].texte,
            "2 élèves ont été inscrits.\r\n\r\n"
            "4 lignes n'ont pas été inscrites\xA0:\r\n"
            "ligne 2\xA0: ELISA MARTIN\xA0: ELIAS MARTIN, déjà inscrit, a le même fichier\xA0; "
            "ajouter une initiale ou un chiffre au prénom ou au nom dans la liste\r\n"
            "ligne 4\xA0: X DURAND\xA0: prénom trop court\r\n"
            "ligne 6\xA0: JEANPAUL ROUX\xA0: en double avec la ligne 5\r\n"
            "ligne 7\xA0: le prénom et le nom sont attendus, séparés par un point-virgule, une "
            "virgule ou une tabulation");
  EXPECT_EQ(écrans.messages[0].icône, Icône::exclamation);
}

TEST_F(ClassImportTest, AnImportStoppedByAFailedWriteSaysWhichWereMade) {
  const AperçuImport aperçu =
      aperçuimport(lirelisteclasse("Paul;Roux\nLina;Petit\nTom;Blanc\n"), groupe());
  ASSERT_EQ(aperçu.àinscrire(), 3);
  // The folder refuses the write, and the teacher cancels the Retry/Cancel question.
  std::optional<test::DossierEnLectureSeule> fermé;
  // The guard sits in an optional so that reset() can destroy it before the checks and before the
  // test ends.
  fermé.emplace(groupe());
  // Permission bits do not hold root back: the import would succeed and the checks below would
  // fail for no good reason.
  if (!fermé->fermé())
    GTEST_SKIP() << "root keeps the right to write";
  écrans.messages.clear();
  const RésultatImport fait = importer(s, aperçu, Fiche{"", "", 0, 0, vrai});
  fermé.reset();
  EXPECT_TRUE(fait.interrompu);
  EXPECT_TRUE(fait.inscrits.empty());
  // The three lines are all reported, so a stopped import leaves no pupil unmentioned.
  EXPECT_EQ(fait.noninscrits.size(), 3u);
  EXPECT_EQ(fichiers(), 0u); // no half file, no temporary left
}

TEST_F(ClassImportTest, TheResultsFileHoldsTheReportsFiguresForASpreadsheet) {
  s.critère = 2; // 70 % and more
  // One string per group of columns, made of entries with a letter and a three-digit lesson
  // number. The third is empty, to show that its columns are still written.
  s.catalogues = {"A001A002A003", "M010", "", "T200"};
  // A '#' stands where a lesson has no score. A score is stored as 48 plus the percentage, with
  // lesson n at index n - 1.
  InscriptionLue marie{"MARIE", "DUPONT", std::string(tailleprogrès, '#'), true, {}};
  marie.progrès[0] = static_cast<char>(48 + 50); // lesson 1: 50 %
  marie.progrès[1] = static_cast<char>(48 + 60);
  marie.progrès[2] = static_cast<char>(48 + 66); // 176 / 3 = 58.67
  // 48 + 100 is 148, which is negative in a signed char, so the score has to be read back as an
  // unsigned byte.
  marie.progrès[9] = static_cast<char>(48 + 100);
  InscriptionLue léo{"L\xC9O", "ROUX", std::string(tailleprogrès, '#'), true, {}};
  // Index 199 is lesson 200, and 70 sits exactly on the pass mark, which counts as passed.
  léo.progrès[199] = static_cast<char>(48 + 70);
  // MARIE's week: lesson 1 failed then passed on Monday, lesson 2 failed on Wednesday; an older
  // lesson before it. LÉO has no journal.
  marie.fichier = chemin("MARIE", "DUPONT");
  // The journal gives lesson 1 a last score of 80 where the progress string says 50. The week's
  // figures come from the journal and the lesson columns from the progress, so a mix-up would
  // show. The first entry lies before the week and must not count in it.
  test::écrirejournal(cheminjournal(marie.fichier),
                      {test::entrée({2026, 2, 20}, 9, 3, 90), test::entrée({2026, 3, 2}, 9, 1, 50),
                       test::entrée({2026, 3, 2}, 10, 1, 80),
                       test::entrée({2026, 3, 4}, 14, 2, 60)});
  léo.fichier = chemin("L\xC9O", "ROUX");
  // The day given is a Thursday; the headings checked below run from the Monday to the Sunday
  // around it.
  const std::string csv = csvrésultats(s, {marie, léo}, semainede({2026, 3, 5}));
  ASSERT_TRUE(csv.starts_with("\xEF\xBB\xBF"));
  const auto lignes = lirecsv(*décodertexte(csv), u';');
  ASSERT_EQ(lignes.size(), 3u);
  // Gives one row as UTF-8, which is why LÉO goes in with the byte C9 and is expected back with C3
  // 89.
  const auto champs = [&](std::size_t i) {
    std::vector<std::string> textes;
    for (const auto& champ : lignes[i].champs)
      textes.push_back(versutf8(champ));
    return textes;
  };
  const std::vector<std::string> entête = champs(0);
  // 28 columns: two names, four catalogues of three figures, three totals, six for the week, and
  // one for each of the lessons 1, 2, 3, 10 and 200.
  ASSERT_EQ(entête.size(), 2u + 12 + 3 + 6 + 5);
  // An exact match also proves that the byte-order mark did not stay stuck to the first heading.
  EXPECT_EQ(entête[0], "Nom");
  EXPECT_EQ(entête[1], "Pr\xC3\xA9nom");
  EXPECT_EQ(entête[2], "Additions et soustractions\xC2\xA0: le\xC3\xA7ons r\xC3\xA9ussies");
  EXPECT_EQ(entête[4], "Additions et soustractions\xC2\xA0: moyenne (%)");
  EXPECT_EQ(entête[16], "Le\xC3\xA7ons non r\xC3\xA9ussies");
  EXPECT_EQ(entête[17], "Travail du 02/03/2026 au 08/03/2026\xC2\xA0: jours");
  EXPECT_EQ(entête[20], "Travail du 02/03/2026 au 08/03/2026\xC2\xA0: temps (min)");
  EXPECT_EQ(entête[22], "Derni\xC3\xA8re le\xC3\xA7on");
  EXPECT_EQ(entête[23], "Le\xC3\xA7on 1 (%)");
  EXPECT_EQ(entête[27], "Le\xC3\xA7on 200 (%)");
  // Averages are cut to one decimal, not rounded: 176 / 3 = 58.67 gives 58,6. The second figure of
  // a catalogue counts lessons done, as LÉO's 0 for the same additions shows. Where nothing was
  // done the average is left empty, so that it cannot be read as a score of 0.
  EXPECT_EQ(champs(1),
            (std::vector<std::string>{"DUPONT", "MARIE", "0", "3", "58,6", // additions
                                      "1", "1", "100,0",                   // multiplications
                                      "0", "0", "",                        // mental arithmetic
                                      "0", "0", "",                        // tables
                                      "1", "4", "1 2 3",                   // totals
                                      // the week: 2 days, 3 lessons, 190 / 3, 3 x 5 min, lesson 2
                                      "2", "3", "63,3", "15", "1", "04/03/2026 14:00", "50", "60",
                                      "66", "100", ""}));
  // Without a journal the week's counts are 0, and its average and last lesson are empty. LÉO
  // failed nothing, so his list of lessons not passed is empty too.
  EXPECT_EQ(champs(2), (std::vector<std::string>{"ROUX", "L\xC3\x89O", "0", "0", "",  "0", "0",
                                                 "",     "0",          "0", "",  "1", "1", "70,0",
                                                 "1",    "1",          "",  "0", "0", "",  "0",
                                                 "0",    "",           "",  "",  "",  "",  "70"}));
}
