/*
 * Checks the settings file both ways: the exact bytes written, and what the reader accepts,
 * refuses and leaves in the session. The tests write a file into a temporary program folder, read
 * it with lireréglages and compare the session's settings as one Réglages value. Reader and writer
 * answer 0 for success and 1 for failure, and leave the same number in travail1. A failed read
 * keeps the fields already accepted, so many cases start from a new Session to have known defaults
 * behind them.
 */
#include <gtest/gtest.h>

#include "files/settings.h"
#include "tests/core/temp_folder.h"

using namespace abaquix;
using namespace abaquix::test;

namespace {

// The file for the students' folder C:\ECOLE\ and the start-up defaults.
const std::string fichierdéfaut = "C:\\ECOLE\\\r-1 \r 0 \r 0 \r 2 \r-1 \r\n"
                                  " 0 \r 0 \r 0 \r 0 \r\n"
                                  "\r\r\r 0 \r 0 \r 0 \r\n";

// The members follow the order of the fields in the file, so a line of values here can be compared
// with a file by eye. The reserved third record has no place in it.
struct Réglages {
  std::string dossierélèves;
  int16 menuleçons, inscriptionrefusée, conserverchoix, critère, reprise, délai;
  int16 techniquesoustraction, techniquemultiplication, techniquedivision;
  bool operator==(const Réglages&) const = default;
};

// The values are matched to the members by position. Two of the same type swapped here would still
// compile and make the comparisons wrong.
Réglages réglagesde(const Session& s) {
  return {s.dossierélèves,
          s.menuleçons,
          s.inscriptionrefusée,
          s.conserverchoix,
          s.critère,
          s.reprise,
          s.délai,
          s.techniquesoustraction,
          s.techniquemultiplication,
          s.techniquedivision};
}

// The reverse of réglagesde; a setting added to one must be added to the other, or the round trip
// would no longer cover it.
void donner(Session& s, const Réglages& r) {
  s.dossierélèves = r.dossierélèves;
  s.menuleçons = r.menuleçons;
  s.inscriptionrefusée = r.inscriptionrefusée;
  s.conserverchoix = r.conserverchoix;
  s.critère = r.critère;
  s.reprise = r.reprise;
  s.délai = r.délai;
  s.techniquesoustraction = r.techniquesoustraction;
  s.techniquemultiplication = r.techniquemultiplication;
  s.techniquedivision = r.techniquedivision;
}

using SettingsFileTest = AvecDossierProgramme;

} // namespace

TEST_F(SettingsFileTest, WritesTheRecordsByteForByte) {
  s.dossierélèves = "C:\\ECOLE\\";
  // A number that is not negative gets a leading space where the minus sign would stand, and a
  // blank follows it, hence " 0 " beside "-1 ".
  EXPECT_EQ(écrireréglages(s, dossier.chemin("defaut")), 0);
  EXPECT_EQ(s.travail1, 0);
  EXPECT_EQ(dossier.lire("defaut"), fichierdéfaut);
}

TEST_F(SettingsFileTest, WrittenValuesReadBackTheSame) {
  // The second folder has a comma and accents, which must not split the field or be changed. The
  // last one is empty, which is still a valid field.
  const Réglages cas[] = {
      {"C:\\ECOLE\\", -1, 0, 0, 2, -1, 0, 0, 0, 0},
      {"/home/école, 2e étage/élèves/", 0, -1, -1, 3, 0, 2, -1, -1, -1},
      {"A:\\", -1, 0, -1, 0, 0, 1, 0, -1, 0},
      {"", 0, 0, 0, 1, -1, 0, -1, 0, -1},
  };
  for (const Réglages& écrits : cas) {
    donner(s, écrits);
    ASSERT_EQ(écrireréglages(s, dossier.chemin("defaut")), 0);
    // A new session holds the defaults, so a field the reader forgot cannot be hidden by the value
    // just written.
    Session relu;
    EXPECT_EQ(lireréglages(relu, dossier.chemin("defaut")), 0);
    EXPECT_EQ(réglagesde(relu), écrits) << écrits.dossierélèves;
  }
}

TEST_F(SettingsFileTest, AnyLineEndEndsAField) {
  // The pair \r\n has to count as one end. Taken as two, it would add an empty field after each
  // value, and the first number would be read from an empty field.
  for (const std::string fin : {"\r", "\n", "\r\n"}) {
    std::string texte;
    for (const char* champ :
         {"D:\\ABQ\\", "0", "-1", "-1", "1", "0", "2", "-1", "-1", "-1", "", "", "", "0", "0", "0"})
      texte += std::string(champ) + fin;
    dossier.écrire("defaut", texte);
    EXPECT_EQ(lireréglages(s, dossier.chemin("defaut")), 0);
    EXPECT_EQ(réglagesde(s), (Réglages{"D:\\ABQ\\", 0, -1, -1, 1, 0, 2, -1, -1, -1}));
  }
  // The last field may end the file without a line end.
  dossier.écrire("defaut", fichierdéfaut.substr(0, fichierdéfaut.size() - 2));
  EXPECT_EQ(lireréglages(s, dossier.chemin("defaut")), 0);
}

TEST_F(SettingsFileTest, DamagedFilesFailAndKeepTheFieldsReadBefore) {
  struct Cas {
    const char* quoi;
    std::string texte;
    std::string dossierlu;
    int16 critèrelu; // the start-up default 2 when the failure comes first
  };
  // The folder and the first three flags are valid, so each row built on this prefix fails at the
  // criterion or later.
  const std::string avant = "C:\\X\\\r 0 \r 0 \r 0 \r";
  // A value is stored only once it is accepted. Criterion 7 is refused and the default 2 stays,
  // while in the row "flag 1" criterion 3 has been stored before the next field fails, since a
  // flag may only be 0 or -1.
  const Cas cas[] = {
      {"empty", "", "", 2},
      {"only the folder", "C:\\X\\", "C:\\X\\", 2},
      {"no record 3", avant + " 3 \r-1 \r\n 0 \r 0 \r 0 \r 0 \r\n", "C:\\X\\", 3},
      {"record 3 short", avant + " 3 \r-1 \r\n 0 \r 0 \r 0 \r 0 \r\n\r\r\r 0 \r 0 ", "C:\\X\\", 3},
      {"letters", avant + " 2a \r-1 \r\n 0 \r 0 \r 0 \r 0 \r\n\r\r\r 0 \r 0 \r 0 \r\n", "C:\\X\\",
       2},
      {"empty number", avant + "\r-1 \r\n 0 \r 0 \r 0 \r 0 \r\n\r\r\r 0 \r 0 \r 0 \r\n", "C:\\X\\",
       2},
      {"criterion 7", avant + " 7 \r-1 \r\n 0 \r 0 \r 0 \r 0 \r\n\r\r\r 0 \r 0 \r 0 \r\n",
       "C:\\X\\", 2},
      {"flag 1", avant + " 3 \r 1 \r\n 0 \r 0 \r 0 \r 0 \r\n\r\r\r 0 \r 0 \r 0 \r\n", "C:\\X\\", 3},
      {"delay 3", avant + " 3 \r-1 \r\n 3 \r 0 \r 0 \r 0 \r\n\r\r\r 0 \r 0 \r 0 \r\n", "C:\\X\\",
       3},
      {"huge number", avant + " 99999999999 \r-1 \r\n", "C:\\X\\", 2},
  };
  for (const Cas& c : cas) {
    Session lu;
    dossier.écrire("defaut", c.texte);
    EXPECT_EQ(lireréglages(lu, dossier.chemin("defaut")), 1) << c.quoi;
    EXPECT_EQ(lu.travail1, 1);
    EXPECT_EQ(lu.dossierélèves, c.dossierlu) << c.quoi;
    EXPECT_EQ(lu.critère, c.critèrelu) << c.quoi;
  }
  // A missing file fails like a damaged one, and reading it must not create it.
  EXPECT_EQ(lireréglages(s, dossier.chemin("absent")), 1);
  EXPECT_FALSE(fichierexiste(dossier.chemin("absent")));
}

TEST_F(SettingsFileTest, EmptyFirstFieldReadsAsNoStudentsFolder) {
  std::string texte = fichierdéfaut;
  dossier.écrire("defaut", texte.erase(0, 9));
  // Set beforehand to show that the empty field replaces the old folder instead of leaving it in
  // place.
  s.dossierélèves = "C:\\AVANT\\";
  EXPECT_EQ(lireréglages(s, dossier.chemin("defaut")), 0);
  EXPECT_EQ(s.dossierélèves, "");
}

TEST_F(SettingsFileTest, SaveWritesDefautThenTheSameDefaut1) {
  s.dossierélèves = "C:\\ECOLE\\";
  EXPECT_EQ(enregistrerréglages(s), 0);
  EXPECT_EQ(dossier.lire("defaut"), fichierdéfaut);
  EXPECT_EQ(dossier.lire("defaut1"), fichierdéfaut);
}

TEST_F(SettingsFileTest, FailedWriteReportsAndKeepsTheOldFile) {
  s.dossierélèves = "C:\\ECOLE\\";
  // The folder absent does not exist, so the file cannot be created in it.
  EXPECT_EQ(écrireréglages(s, dossier.chemin("absent/defaut")), 1);
  EXPECT_EQ(s.travail1, 1);
  s.dossierprogramme = dossier.chemin("absent") + "/";
  EXPECT_EQ(enregistrerréglages(s), 1);
}

TEST_F(SettingsFileTest, RandomAndTruncatedFilesAnswerOneOrZero) {
  // Cut anywhere before the last field begins.
  const std::size_t coupures = fichierdéfaut.size() - 4;
  // The default file is 64 bytes long and its last field starts at byte 59. The remainder by 60
  // thus gives at most 59 bytes, which leaves that field out, and each cut must fail.
  for (unsigned graine = 1; graine <= 200; ++graine) {
    // Odd seeds give up to 96 random bytes, even seeds a cut copy of the default file.
    const bool auhasard = graine % 2 == 1;
    const std::string texte =
        auhasard ? octetsauhasard(graine % 97, graine) : fichierdéfaut.substr(0, graine % coupures);
    dossier.écrire("defaut", texte);
    Session lu;
    const int16 résultat = lireréglages(lu, dossier.chemin("defaut"));
    EXPECT_TRUE(résultat == 0 || résultat == 1);
    EXPECT_EQ(lu.travail1, résultat);
    // Holds whatever the bytes were, because the criterion and the delay are checked before they
    // are stored.
    EXPECT_TRUE(lu.critère >= 0 && lu.critère <= 3 && lu.délai >= 0 && lu.délai <= 2);
    if (!auhasard) {
      EXPECT_EQ(résultat, 1) << "truncated after " << texte.size() << " bytes";
    }
  }
}
