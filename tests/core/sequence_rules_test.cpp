/*
 * Drives the editing rules of the lesson sequences from the keystroke up to the bytes of
 * SEQUENCE.ABQ. The first tests call the key and paste filters alone, with no session or file. The
 * others save through a fixture that owns a blank sequence file, then check the bytes written, the
 * messages shown and what the sequencer loads back. A save takes the number, title, list and the
 * editor's copy of the titles, and that copy is carried from one save to the next within a test.
 */
#include <gtest/gtest.h>

#include "admin/sequence_rules.h"
#include "fake_screens.h"
#include "files/cp1252.h"
#include "files/fields.h"
#include "files/sequences.h"
#include "session/lesson_list.h"
#include "temp_folder.h"

using namespace abaquix;

namespace {

// What the list box holds once `touches` are typed one by one at its end.
std::string tapé(const std::string& touches) {
  // The filter judges each character against what was kept before it, so a refused key leaves no
  // trace for the next one. What is pushed is the filter's character, not the typed one: a '-'
  // goes in as à.
  std::string texte;
  for (const char c : touches)
    if (const auto gardé = filtreliste(texte, c).gardé)
      texte.push_back(*gardé);
  return texte;
}

std::string espaces(std::size_t n) {
  return std::string(n, ' ');
}

} // namespace

TEST(SequenceListKeys, EachCharacterFollowsTheNotation) {
  using M = Frappe::Message;
  constexpr char à = '\xE0', À = '\xC0'; // the cp1252 bytes the core types
  struct Cas {
    const char* avant;
    char c;
    // Empty when the key is refused; otherwise the character to insert, which may differ from the
    // one typed.
    std::optional<char> gardé;
    M message;
  };
  // Refusal and message are separate results. A leading space is dropped yet still gives effacé, a
  // separator or digit out of place gives erreur, and a character foreign to the notation gives
  // inchangé. "23 " then '4' is an error because a space alone does not separate two numbers.
  const Cas cas[] = {
      {"", '2', '2', M::effacé},       {"", ' ', {}, M::effacé},
      {"2", ',', ',', M::effacé},      {"23", ',', ',', M::effacé},
      {"23,", ' ', ' ', M::effacé},    {"23, ", '4', '4', M::effacé},
      {"23, 45", '-', à, M::effacé},   {"23,45", 'a', à, M::effacé},
      {"23,45", 'A', à, M::effacé},    {"23,45", À, à, M::effacé},
      {"23,45à", '4', '4', M::effacé}, {"23,45 à ", '4', '4', M::effacé},
      {"23, 45 ", ',', {}, M::erreur}, {"23 ", ' ', {}, M::erreur},
      {"23,", ',', {}, M::erreur},     {"23,", à, {}, M::erreur},
      {"45à", à, {}, M::erreur},       {"23 ", '4', {}, M::erreur},
      {"23", 'x', {}, M::inchangé},    {"23", '.', {}, M::inchangé},
      {"23", '\r', {}, M::inchangé},   {"23", '\xE9', {}, M::inchangé},
  };
  for (const Cas& c : cas) {
    const Frappe f = filtreliste(c.avant, c.c);
    EXPECT_EQ(f.gardé, c.gardé) << c.avant << " + " << c.c;
    EXPECT_EQ(f.message, c.message) << c.avant << " + " << c.c;
  }
  EXPECT_EQ(tapé("23,45-48"), "23,45à48");
}

TEST(SequenceListKeys, PasteAndDropPassTheSameFilter) {
  // The "\r\n" before 55 yields one comma, not two, and the final x is dropped without disturbing
  // the effacé message.
  const Collage collage = collerliste("", "23\n45 - 48\r\n55x", 375);
  EXPECT_EQ(collage.inséré, "23,45 à 48,55") << "a line break is a comma, a letter is dropped";
  EXPECT_EQ(collage.message, Frappe::Message::effacé);
  // After "12" the first comma and the space are kept, the second comma is refused and the 3 still
  // goes in. The error outlives the valid 3 that follows it.
  const Collage refusé = collerliste("12", ", ,3", 375);
  EXPECT_EQ(refusé.inséré, ", 3");
  EXPECT_EQ(refusé.message, Frappe::Message::erreur);
  // The last argument bounds the inserted text alone: ten 7s go in although the box already holds
  // a 1.
  EXPECT_EQ(collerliste("1", std::string(50, '7'), 10).inséré, std::string(10, '7'))
      << "never beyond the record";
}

TEST(SequenceTitleKeys, PrintableCodePageOnly) {
  for (const char c : {'A', ' ', '\xE9', '\x80' /* euro */, '\xFF', '?'})
    EXPECT_TRUE(octetimprimable(c)) << static_cast<int>(c);
  // The last five bytes are the codes that cp1252 leaves unassigned.
  for (const char c : {'\r', '\n', '\t', '\0', '\x7F', '\x81', '\x8D', '\x8F', '\x90', '\x9D'})
    EXPECT_FALSE(octetimprimable(c)) << static_cast<int>(c);
}

class SequenceRulesTest : public test::AvecÉcrans {
protected:
  // The editor's copy of the titles block, refreshed by each successful save.
  std::string titres;

  void SetUp() override {
    s.dossierprogramme = dossier.texte();
    // 13000 bytes are 1000 ahead of the lists, of which 32 titles of 25 take 800, then 32 lists of
    // 375. The file has to exist beforehand, since saving does not create it.
    dossier.écrire("SEQUENCE.ABQ", espaces(13000));
  }
  std::string fichier() const { return dossier.lire("SEQUENCE.ABQ"); }
  bool enregistrer(int n, const std::string& titre, const std::string& liste,
                   bool confirmé = false) {
    // Cleared so that a test counts only the messages of its latest save.
    écrans.messages.clear();
    return enregistrerséquence(s, n, titre, liste, titres, confirmé);
  }
};

TEST_F(SequenceRulesTest, OpeningLocksTheMenusAndSaysWhatTheScreenIs) {
  ouvrirséquences(s);
  EXPECT_EQ(s.écranactif, 30);
  EXPECT_EQ(écrans.légende, "créer ou modifier des séquences de leçons");
  for (const Menu menu :
       {Menu::couleur, Menu::quitter, Menu::leçons, Menu::gestionnaire, Menu::aide, Menu::guide})
    EXPECT_FALSE(écrans.menus[menu]);
  EXPECT_FALSE(numérovalide(s, 0));
  EXPECT_EQ(écrans.messages.at(0).texte, "Choisir un numéro\r\nentre 1 et 32.");
  EXPECT_TRUE(numérovalide(s, 32));
}

TEST_F(SequenceRulesTest, SavedSequencesReadBackThroughTheSequencer) {
  struct Cas {
    int n;
    const char* titre;
    const char* liste;
    // Title n starts at 25 * (n - 1) + 1 and list n at 375 * (n - 1) + 1001; for n = 13 that gives
    // 301 and 5501.
    std::size_t octettitre, octetliste; // 1-based, from the file's layout
    const char* stockée;
    const char* leçons;
  };
  // The stored form adds a leading space, a space after each comma and a closing comma, and puts a
  // reversed range in ascending order: "48 à 45" becomes "45 à 48". The sequencer expands it to
  // three digits per lesson.
  const Cas cas[] = {
      {1, "Premier", "23,45à48", 1, 1001, " 23, 45 à 48,", "023045046047048"},
      {13, "Révision", "23, 48 à 45, 55", 301, 5501, " 23, 45 à 48, 55,", "023045046047048055"},
      {32, "Dernière", "400", 776, 12626, " 400,", "400"},
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(enregistrer(c.n, c.titre, c.liste)) << c.n;
    const std::string octets = fichier();
    ASSERT_EQ(octets.size(), 13000u);
    std::string titre = c.titre;
    titre.resize(25, ' ');
    EXPECT_EQ(octets.substr(c.octettitre - 1, 25), titre) << c.n;
    std::string liste = c.stockée;
    liste.resize(375, ' ');
    EXPECT_EQ(octets.substr(c.octetliste - 1, 375), liste) << c.n;
    EXPECT_EQ(titres, octets.substr(0, 800));
    s.séquence = static_cast<int16>(c.n);
    chargerséquence(s);
    EXPECT_EQ(s.listeleçons, c.leçons) << c.n;
    EXPECT_EQ(titreséquence(liretitres(s), c.n), rogner(c.titre));
    EXPECT_EQ(listeséquence(s, c.n), rogner(c.stockée));
  }
  EXPECT_EQ(fichier().substr(800, 200), espaces(200)) << "bytes 801 to 1000 untouched";
  EXPECT_TRUE(écrans.messages.empty());
}

TEST_F(SequenceRulesTest, CountLabelAboveOneLesson) {
  // Lesson 23 plus the four from 45 to 48 make 5; a single lesson or none gives no label.
  EXPECT_EQ(compteleçons(s, "23,45à48"), "Cette séquence compte 5 leçons.");
  EXPECT_EQ(compteleçons(s, "23"), "");
  EXPECT_EQ(compteleçons(s, ""), "");
}

TEST_F(SequenceRulesTest, OnlyTheEditedTitleIsReplaced) {
  ASSERT_TRUE(enregistrer(1, "Un", "1"));
  // Another machine sharing the program folder names sequence 2 meanwhile.
  std::string octets = fichier();
  // Offset 25, counted from 0, is the start of title 2.
  octets.replace(25, 25, "Deux d'ailleurs           ");
  dossier.écrire("SEQUENCE.ABQ", octets);
  // The editor's copy still holds a blank title 2 here, so writing that whole block back would
  // wipe the other machine's title.
  ASSERT_TRUE(enregistrer(1, "Un bis", "1"));
  EXPECT_EQ(titreséquence(liretitres(s), 2), "Deux d'ailleurs");
  EXPECT_EQ(titreséquence(liretitres(s), 1), "Un bis");
  EXPECT_EQ(titreséquence(titres, 2), "Deux d'ailleurs") << "the editor's copy follows";
}

TEST_F(SequenceRulesTest, ListsThatNameNoLessonOrDoNotFitAreRefused) {
  std::string longue;
  // The 200 numbers are all valid lessons, so only the length, 692 characters against a record of
  // 375, can cause the refusal.
  for (int i = 1; i <= 200; ++i)
    longue += std::to_string(i) + ",";
  struct Cas {
    const char* liste;
    const char* message;
  };
  const std::string trop = "Cette liste est trop longue pour être enregistrée.";
  // One bad item refuses the whole list, even beside a valid 3 or 23. The literals are split after
  // \xA0 because a hex escape would swallow the digits that follow it.
  const Cas cas[] = {
      {"23, 395 à 410", "«\xA0"
                        "395 à 410\xA0» ne désigne aucune leçon\xA0: les leçons sont "
                        "numérotées de 1 à 400."},
      {"0", "«\xA0"
            "0\xA0» ne désigne aucune leçon\xA0: les leçons sont numérotées de 1 à 400."},
      {"50 à 0, 3", "«\xA0"
                    "50 à 0\xA0» ne désigne aucune leçon\xA0: les leçons sont "
                    "numérotées de 1 à 400."},
      {longue.c_str(), trop.c_str()},
  };
  ASSERT_TRUE(enregistrer(14, "Gardée", "7"));
  const std::string avant = fichier();
  for (const Cas& c : cas) {
    EXPECT_FALSE(enregistrer(14, "Autre", c.liste)) << c.liste;
    ASSERT_EQ(écrans.messages.size(), 1u) << c.liste;
    EXPECT_EQ(écrans.messages[0].texte.substr(0, std::string(c.message).size()), c.message);
    EXPECT_EQ(fichier(), avant) << c.liste;
  }
}

TEST_F(SequenceRulesTest, AFullRecordWithoutSpacesIsNoListTooLong) {
  // 375 characters as the box holds them: the stored form drops only the comma it adds.
  std::string pleine;
  // Ninety-three groups of four characters, 100 to 192, make 372; the three 1s added below
  // complete 375 and form one more number, 111.
  for (int i = 100; pleine.size() + 4 <= 375; ++i)
    pleine += std::to_string(i) + ",";
  pleine += std::string(375 - pleine.size(), '1');
  ASSERT_EQ(pleine.size(), 375u);
  // The count is left in s.travail4, a field of the shared session, so it is copied before the
  // save and the load use that session.
  nombreleçon(s, pleine);
  const int16 leçons = s.travail4;
  ASSERT_TRUE(enregistrer(15, "Pleine", pleine));
  s.séquence = 15;
  chargerséquence(s);
  EXPECT_EQ(s.listeleçons.size(), 3u * static_cast<std::size_t>(leçons));
}

TEST_F(SequenceRulesTest, AnEmptyListErasesOnlyOnceConfirmed) {
  ASSERT_TRUE(enregistrer(20, "Vingt", "5 à 9"));
  const std::string avant = fichier();
  const std::string question = "Désirez-vous effacer cette séquence de leçons\xA0?";
  écrans.réponses = {Réponse::non};
  // A list holding only separators names no lesson and is treated as empty. Answering no makes the
  // save return false and leaves the file as it was.
  EXPECT_FALSE(enregistrer(20, "Vingt", " , "));
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_EQ(écrans.messages[0].texte, question);
  EXPECT_EQ(écrans.messages[0].boutons, Boutons::ouiNonDéfautNon);
  EXPECT_EQ(fichier(), avant);

  écrans.réponses = {Réponse::oui};
  EXPECT_TRUE(enregistrer(20, "Vingt", ""));
  // Counted from 0, list 20 starts at 1000 + 375 * 19 = 8125, which is 375 * 20 + 625.
  EXPECT_EQ(fichier().substr(375 * 20 + 625, 375), espaces(375));
  EXPECT_EQ(titreséquence(titres, 20), "Vingt") << "the title stays";

  EXPECT_TRUE(enregistrer(20, "Vingt", ""));
  EXPECT_TRUE(écrans.messages.empty()) << "nothing left to erase, nothing asked";
  ASSERT_TRUE(enregistrer(21, "", "1"));
  EXPECT_TRUE(enregistrer(21, "", "", true));
  EXPECT_TRUE(écrans.messages.empty()) << "already confirmed by Supprimer";
}

TEST_F(SequenceRulesTest, AFailedWriteSaysSoAndCreatesNothing) {
  // With the file gone the save has to fail: the message gives its path, and no new file may
  // appear in its place.
  std::filesystem::remove(dossier.chemin("SEQUENCE.ABQ"));
  EXPECT_FALSE(enregistrer(3, "Trois", "3"));
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_EQ(écrans.messages[0].texte, "Impossible d'enregistrer\r\n" + cheminséquences(s));
  EXPECT_FALSE(std::filesystem::exists(dossier.chemin("SEQUENCE.ABQ")));
  EXPECT_FALSE(enregistrer(0, "Rien", "3")) << "no sequence 0";
}
