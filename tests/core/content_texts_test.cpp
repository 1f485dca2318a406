// The shipped sequences, read back as a pupil gets them, and the guide and annexes as the guide
// screen reads and prints them.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "files/fields.h"
#include "files/sequences.h"
#include "session/lesson_list.h"
#include "tests/core/content_fixture.h"

using namespace abaquix;
using namespace abaquix::test;

namespace {

// cp1252 text with CR LF line ends only: no undefined byte, no control character but the tab.
std::string défautdetexte(const std::string& texte) {
  // Gives the first fault met, with its byte offset, or an empty string when there is none.
  for (std::size_t i = 0; i < texte.size(); ++i) {
    // Where char is signed, accented letters would be negative and fall under the control
    // character test below; the cast keeps them above 0x7F.
    const auto c = static_cast<unsigned char>(texte[i]);
    // The size is tested first so that a CR on the last byte is reported without reading past it.
    if (c == '\r' && (i + 1 == texte.size() || texte[i + 1] != '\n'))
      return "a CR without LF at byte " + std::to_string(i);
    if (c == '\n' && (i == 0 || texte[i - 1] != '\r'))
      return "a LF without CR at byte " + std::to_string(i);
    if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F || c == 0x81 || c == 0x8D ||
        c == 0x8F || c == 0x90 || c == 0x9D)
      return "byte " + std::to_string(c) + " at " + std::to_string(i);
  }
  // An empty text ends up here as a fault too, since it has no line end.
  return texte.ends_with("\r\n") ? "" : "no line end at the end";
}

// Drops the CR of each line so that whole lines can be compared with plain headings and with "_".
// A final line end adds no empty line to the result.
std::vector<std::string> lignes(const std::string& texte) {
  std::vector<std::string> résultat;
  std::istringstream flux(texte);
  for (std::string ligne; std::getline(flux, ligne);)
    résultat.push_back(ligne.ends_with('\r') ? ligne.substr(0, ligne.size() - 1) : ligne);
  return résultat;
}

// A title and the test that picks its lessons. The expected list is worked out from the records
// and the catalogue, so a changed lesson can call for a changed sequence.
struct Suitelivrée {
  const char* titre;
  std::function<bool(const Fiche&, const Place&)> retenue;
};

bool entre(long valeur, long bas, long haut) {
  return bas <= valeur && valeur <= haut;
}

} // namespace

TEST(ShippedSequencesTest, EachSequenceGivesThePupilTheLessonsItsTitlePromises) {
  // The position in this table is the sequence number, so the order matters. The five course
  // sequences share out lessons 1 to 400 without gap or overlap; the others pick some of the same
  // lessons again by type, operation or activity.
  const std::vector<Suitelivrée> suites{
      {"Cours préparatoire (CP)", [](const Fiche& f, const Place&) { return f.numéro <= 77; }},
      {"Cours élémentaire 1 (CE1)",
       [](const Fiche& f, const Place&) { return entre(f.numéro, 78, 160); }},
      {"Cours élémentaire 2 (CE2)",
       [](const Fiche& f, const Place&) { return entre(f.numéro, 161, 240); }},
      {"Cours moyen 1 (CM1)",
       [](const Fiche& f, const Place&) { return entre(f.numéro, 241, 320); }},
      {"Cours moyen 2 (CM2)", [](const Fiche& f, const Place&) { return f.numéro >= 321; }},
      {"Compter avec des images",
       [](const Fiche& f, const Place&) {
         return entre(f.typeleçon, 1, 3) || entre(f.typeleçon, 8, 10);
       }},
      {"Calcul mental", [](const Fiche&, const Place& p) { return p.activité == 2; }},
      {"Jeux de tables + et -",
       [](const Fiche& f, const Place&) {
         return f.typeleçon == typetablesjeu && f.opération <= 2;
       }},
      {"Jeux de tables x et \xF7",
       [](const Fiche& f, const Place&) {
         return f.typeleçon == typetablesjeu && f.opération >= 3;
       }},
      {"Opérations posées + et -",
       [](const Fiche& f, const Place& p) {
         // Besides types 19 to 24, this takes the reviews of activity 0 from lesson 58 on.
         return entre(f.typeleçon, 19, 24) ||
                (p.activité == 0 && f.typeleçon == typecomposé && f.numéro >= 58);
       }},
      {"Multiplications posées",
       [](const Fiche& f, const Place&) { return entre(f.typeleçon, 25, 27); }},
      {"Divisions posées", [](const Fiche& f, const Place&) { return entre(f.typeleçon, 28, 30); }},
  };
  const std::string fichier = lirefichier(dossiercontenu + "SEQUENCE.ABQ").value_or("");
  ASSERT_EQ(fichier.size(), 13000u);
  EXPECT_EQ(fichier.substr(800, 200), std::string(200, ' '));

  Session s = sessionprogramme();
  // From here s reads the sequences as built, not the copy in the program folder that a teacher
  // may have edited.
  s.dossierprogramme = dossiercontenu;
  lireséquences(s, emplacementtitres, longueurtitres);
  // Copied because reading a list further down fills the same buffer again.
  const std::string titres = s.tamponséquence;
  // A second session still set on the program folder, where the lesson records are read, so that
  // these reads leave the state of s alone.
  Session programme = sessionprogramme();
  for (int k = 1; k <= nombreséquences; ++k) {
    SCOPED_TRACE("sequence " + std::to_string(k));
    std::string attendue;
    const char* titre = "";
    // Sequences after the twelve of the table keep an empty title and an empty list, and must be
    // found so in the file.
    if (k <= static_cast<int>(suites.size())) {
      titre = suites[static_cast<std::size_t>(k - 1)].titre;
      // Going up from 1 fixes the order too: a stored list with the right lessons in another order
      // fails.
      for (int n = 1; n <= 400; ++n)
        if (suites[static_cast<std::size_t>(k - 1)].retenue(*lirefiche(programme, n),
                                                            *placeducatalogue(programme, n)))
          attendue += troischiffres(n);
    }
    // Titles lie in slots of 25 bytes, sequence 3 at byte 50. "Cours élémentaire 1 (CE1)" has 25
    // letters and fills its slot, so no longer title fits.
    EXPECT_EQ(rogner(titres.substr(static_cast<std::size_t>(25 * (k - 1)), 25)), titre);
    s.séquence = static_cast<int16>(k);
    chargerséquence(s);
    EXPECT_EQ(s.listeleçons, attendue);
    // The list is stored as the sequence editor would store it again.
    lireséquences(s, emplacementliste(k), longueurliste);
    // Decoding the stored list leaves its lessons in chaîne1, and encoding that must give back the
    // same bytes, for the empty sequences as well.
    const std::string stockée = s.tamponséquence;
    nombreleçon(s, stockée);
    EXPECT_EQ(listestockée(s.chaîne1), stockée);
  }
}

TEST(ShippedTextsTest, GuideAndAnnexesAreCp1252WithCrLfAndPageBreaks) {
  for (const char* nom : {"abaquix.txt", "annexes.txt"}) {
    SCOPED_TRACE(nom);
    const std::string texte = fichierlivré(nom);
    // A file that cannot be read comes back as an empty string, so this also catches a missing
    // one.
    ASSERT_FALSE(texte.empty());
    EXPECT_EQ(défautdetexte(texte), "");
    // A page break is a line that holds only "_"; the tests below use it as the end of a section.
    EXPECT_NE(texte.find("\r\n_\r\n"), std::string::npos) << "no page break";
  }
}

TEST(ShippedTextsTest, GuideExplainsEveryChoiceOfTheSettingsScreen) {
  const std::vector<std::string> guide = lignes(fichierlivré("abaquix.txt"));
  // The whole line must match, so an entry of the contents, indented by four spaces, is not taken
  // for the heading.
  const auto section = std::find(guide.begin(), guide.end(), "Modifier les paramètres");
  ASSERT_NE(section, guide.end()) << "the settings screen points the reader to this section";
  const auto fin = std::find(section, guide.end(), "_");
  // Lines are joined with a line feed, so a choice whose name is split over two lines of the guide
  // is not found.
  std::string texte;
  for (auto ligne = section; ligne != fin; ++ligne)
    texte += *ligne + "\n";
  for (const char* choix :
       {"Critère de réussite des leçons", "Reprise des leçons non réussies", "Délai pour répondre",
        "L'inscription immédiate", "Conservation du choix des leçons",
        "Le menu «\u00A0LEÇONS\u00A0»", "Le dossier des fichiers"})
    EXPECT_NE(texte.find(choix), std::string::npos) << choix;
}

TEST(ShippedTextsTest, EveryEntryOfTheGuidesContentsIsAHeading) {
  const std::vector<std::string> guide = lignes(fichierlivré("abaquix.txt"));
  const auto sommaire = std::find(guide.begin(), guide.end(), "Sommaire");
  ASSERT_NE(sommaire, guide.end());
  // The contents end at the first page break, and headings are searched only from there on, so an
  // entry cannot be matched by the contents themselves.
  const auto texte = std::find(sommaire, guide.end(), "_");
  int entrées = 0;
  for (auto ligne = sommaire + 1; ligne != texte; ++ligne) {
    if (!ligne->starts_with("    "))
      continue;
    ++entrées;
    // Only the four spaces are removed: any deeper indent or trailing blank must also be in the
    // heading.
    EXPECT_NE(std::find(texte, guide.end(), ligne->substr(4)), guide.end()) << *ligne;
  }
  // Without this, contents that had lost their indent would pass with nothing checked.
  EXPECT_GT(entrées, 10);
}

// The guide tells where the files are on this system, and how to bring a class in and its
// results out: no drive letter or diskette of another system.
TEST(ShippedTextsTest, GuideSpeaksOfThisSystemsFoldersAndClassFiles) {
  const std::string guide = fichierlivré("abaquix.txt");
  for (const char* absent : {"C:\\", "A:", "disquette", "Windows"})
    EXPECT_EQ(guide.find(absent), std::string::npos) << absent;
  // An unread guide would pass the loop above, being empty, but fails here. Each phrase must stand
  // unbroken on one line.
  for (const char* présent :
       {"/var/lib/abaquix", "build/program", "/usr/share/abaquix", "dossier Documents",
        "Un dossier partagé par plusieurs ordinateurs", "Importer une liste d'élèves...",
        "Exporter les résultats (tableur)", "Imprimer la page du groupe", "fichier PDF"})
    EXPECT_NE(guide.find(présent), std::string::npos) << présent;
}

TEST(ShippedTextsTest, AnnexesListEveryLessonSequenceAndFact) {
  const std::string annexes = fichierlivré("annexes.txt");
  // Read as spaces, the no-break spaces that hold a line's words together.
  std::string lisible = annexes;
  // Done on a copy, because the facts at the end are searched with their no-break spaces. One byte
  // stands for one character in cp1252, so a plain replace is enough.
  std::replace(lisible.begin(), lisible.end(), '\xA0', ' ');
  const std::vector<std::string> lignesannexes = lignes(lisible);
  const Session s = sessionprogramme();
  for (int n = 1; n <= 400; ++n) {
    const std::string numéro = std::to_string(n);
    // The number is set right in four columns: lesson 7 under + gives three spaces, 7, two spaces,
    // +, two spaces, nine characters in all.
    const std::string début = std::string(4 - numéro.size(), ' ') + numéro + "  " +
                              placeducatalogue(s, n)->symbole + "  ";
    const auto trouvées =
        std::count_if(lignesannexes.begin(), lignesannexes.end(), [&](const std::string& l) {
          // More than ten characters must follow the number and symbol, so a line without a
          // description does not count. Exactly one such line is wanted, which also catches a
          // lesson listed twice.
          return l.starts_with(début) && l.size() > début.size() + 10;
        });
    EXPECT_EQ(trouvées, 1) << "lesson " << n;
  }
  for (const char* titre : {"Cours préparatoire (CP)", "Divisions posées"})
    EXPECT_NE(annexes.find(titre), std::string::npos) << titre;
  // Each fact held whole on its line by no-break spaces.
  for (std::string fait :
       {"1 + 1 = 2", "17 - 9 = 8", "9 x 9 = 81", "72 \xF7 9 = 8", "0 \xF7 8 = 0"}) {
    // The loop variable is a copy, so the spaces can be changed in place before the search in the
    // untouched text.
    std::replace(fait.begin(), fait.end(), ' ', '\xA0');
    EXPECT_NE(annexes.find(fait), std::string::npos) << fait;
  }
}
