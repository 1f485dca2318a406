#include <gtest/gtest.h>

#include "admin/document_rules.h"
#include "content_fixture.h"
#include "fake_screens.h"
#include "line_breaks.h"
#include "temp_folder.h"

using namespace abaquix;

namespace {

// Every character 100 twips wide: 19 characters fit the 2000 twips of text of a 5000 wide page.
double mesure(std::string_view texte) {
  return 100.0 * static_cast<double>(texte.size());
}
// Text starts at x = 1500, and 2000 twips remain for it once 1500 are left on the right as well. A
// line must stay strictly under 2000, so a 20th character no longer fits.
constexpr double largeur = 5000;
// Five lines a page: they start at 900, 1140, 1380, 1620 and 1860 = 3560 - 1700.
constexpr double hauteur = 3560;

std::vector<PageImprimée> pages(std::string_view texte) {
  return mettreenpages(texte, largeur, hauteur, mesure);
}

// The texts of a page's lines, page number included, in order.
std::vector<std::string> textes(const PageImprimée& page) {
  std::vector<std::string> t;
  for (const Morceau& m : page.morceaux)
    t.push_back(m.texte);
  return t;
}

using Lignes = std::vector<std::string>;

} // namespace

TEST(DocumentLayout, WordsWrapInThePrintableWidth) {
  struct Cas {
    const char* quoi;
    const char* texte;
    Lignes lignes;
  };
  // The long word has 45 letters: it leaves "go" alone on its line, fills two lines of 19, and its
  // last 7 letters share a line with "end".
  const Cas cas[] = {
      {"words while narrower", "aaaa bbbb cccc dddd eeee", {"aaaa bbbb cccc dddd", "eeee"}},
      {"leading spaces of the text kept, of a wrapped line dropped",
       "   aaaa bbbb cccc dddd eeee",
       {"   aaaa bbbb cccc", "dddd eeee"}},
      {"spaces between words kept", "a  b\r\nc", {"a  b", "c"}},
      {"a word wider than the line, cut by characters, and the text goes on",
       "go "
       "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRS end",
       {"go", "abcdefghijklmnopqrs", "tuvwxyzABCDEFGHIJKL", "MNOPQRS end"}},
      {"the last piece wraps like the others",
       "x\nlast piece of the text here",
       {"x", "last piece of the", "text here"}},
  };
  for (const Cas& c : cas) {
    const auto p = pages(c.texte);
    // Stops the test on a wrong page count, since p[0] is read just below.
    ASSERT_EQ(p.size(), 1u) << c.quoi;
    EXPECT_EQ(textes(p[0]), c.lignes) << c.quoi;
    for (std::size_t i = 0; i < p[0].morceaux.size(); ++i) {
      EXPECT_EQ(p[0].morceaux[i].x, 1500) << c.quoi;
      EXPECT_EQ(p[0].morceaux[i].y, 900 + 240 * static_cast<double>(i)) << c.quoi;
      EXPECT_LT(mesure(p[0].morceaux[i].texte), 2000) << c.quoi;
    }
  }
}

TEST(DocumentLayout, TabsMoveToTheNextStopAfterTheMargin) {
  // 5000 twips of text: every line fits.
  const auto p = mettreenpages("a\tb\tcc\naaaaaaaaaaaaa\tb\n\tx", 8000, hauteur, mesure);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].morceaux, (std::vector<Morceau>{{1500, 900, "a"},
                                                 {1500 + 1200, 900, "b"},
                                                 {1500 + 2400, 900, "cc"},
                                                 {1500, 1140, "aaaaaaaaaaaaa"},
                                                 {1500 + 2400, 1140, "b"},
                                                 {1500 + 1200, 1380, "x"}}));
}

TEST(DocumentLayout, TabsCountInTheWidthOfALine) {
  // The wrapped tab still counts on its new line, so "cc" lands at the first stop and not at the
  // margin.
  const auto p = pages("a\tb\tcc");
  ASSERT_EQ(p.size(), 1u);
  // "cc" would end at 2600, past the 2000 twips of text: the tab and "cc" go on the next line.
  EXPECT_EQ(
      p[0].morceaux,
      (std::vector<Morceau>{{1500, 900, "a"}, {1500 + 1200, 900, "b"}, {1500 + 1200, 1140, "cc"}}));
}

TEST(DocumentLayout, UnderscoreLinesBreakThePageAndAreNotPrinted) {
  // Several underscores with spaces around them also break the page, but "four_" is ordinary text
  // because the line holds something else.
  const auto p = pages("one\n_\ntwo\n   __ \nthree\nfour_");
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(textes(p[0]), Lignes{"one"});
  EXPECT_EQ(textes(p[1]), (Lignes{"two", " 2"}));
  EXPECT_EQ(textes(p[2]), (Lignes{"three", "four_", " 3"}));
  EXPECT_EQ(p[1].morceaux[0].y, 900) << "the next text starts at the top";
}

TEST(DocumentLayout, PagesAfterTheFirstAreNumberedAtTheirFoot) {
  std::string texte;
  for (int i = 1; i <= 12; ++i)
    texte += "line" + std::to_string(i) + "\r\n";
  // Twelve lines split 5, 5 and 2; the line end after "line12" adds no piece.
  const auto p = pages(texte);
  ASSERT_EQ(p.size(), 3u) << "five lines a page";
  EXPECT_EQ(textes(p[0]), (Lignes{"line1", "line2", "line3", "line4", "line5"}));
  EXPECT_EQ(p[0].morceaux.back().y, 1860) << "the last line that may start";
  // The number is the last piece of its page. " 2" measures 200 twips, so starting 100 left of the
  // middle centres it, at y = 2260, below the last text line at 1860.
  const Morceau numéro2{largeur / 2 - 100, hauteur - 1300, " 2"};
  EXPECT_EQ(p[1].morceaux.back(), numéro2);
  EXPECT_EQ(textes(p[2]), (Lignes{"line11", "line12", " 3"}));
}

TEST(DocumentLayout, AParagraphNearTheFootBeginsOnTheNextPage) {
  // The empty line falls within three lines of the full mark: the page ends, and the empty
  // line is not printed at the top of the next one.
  const auto p = pages("1\n2\n3\n\nparagraph");
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(textes(p[0]), (Lignes{"1", "2", "3"}));
  EXPECT_EQ(p[1].morceaux[0], (Morceau{1500, 900, "paragraph"}));
  // Higher up an empty line is only a line.
  const auto q = pages("1\n\n2");
  ASSERT_EQ(q.size(), 1u);
  // The empty line at 1140 takes up its height but yields no piece, so "2" has index 1 and stands
  // at 1380.
  EXPECT_EQ(q[0].morceaux[1], (Morceau{1500, 1380, "2"}));
}

TEST(DocumentLayout, NoShippedLineBreaksASignOrANumberFromItsWord) {
  for (const char* nom : {"abaquix.txt", "annexes.txt"}) {
    SCOPED_TRACE(nom);
    const std::string texte = test::fichierlivré(nom);
    ASSERT_FALSE(texte.empty());
    // Each line of the text alone, printed on every width of text from 15 to 90 characters, so
    // that its breaks fall between every pair of its words.
    for (std::size_t début = 0; début < texte.size();) {
      const std::size_t fin = std::min(texte.find("\r\n", début), texte.size());
      const std::string_view ligne = std::string_view(texte).substr(début, fin - début);
      début = fin + 2;
      if (test::sansblancs(ligne).starts_with('_'))
        continue; // a page break
      for (double texteimprimé = 1500; texteimprimé <= 9000; texteimprimé += 100) {
        const auto imprimées = mettreenpages(ligne, texteimprimé + margeslatérales, 1e9, mesure);
        ASSERT_EQ(imprimées.size(), std::size_t(1));
        const std::vector<Morceau>& morceaux = imprimées[0].morceaux;
        for (std::size_t i = 1; i < morceaux.size(); ++i) {
          const auto faute = morceaux[i].y == morceaux[i - 1].y
                                 ? std::nullopt // the pieces of one line, apart at a tab
                                 : test::coupuremauvaise(morceaux[i - 1].texte, morceaux[i].texte);
          if (faute) {
            ADD_FAILURE() << *faute << " at " << texteimprimé / 100 << " characters";
            break;
          }
        }
      }
    }
  }
}

TEST(DocumentLayout, ArialAndItsStandInPrintAtElevenOthersAtTwelve) {
  EXPECT_EQ(taillepoliceimpression("Arial"), 11);
  EXPECT_EQ(taillepoliceimpression("Liberation Sans"), 11);
  EXPECT_EQ(taillepoliceimpression("Times New Roman"), 12);
  EXPECT_EQ(taillepoliceimpression("DejaVu Sans"), 12);
}

class DocumentFilesTest : public test::AvecÉcrans {
protected:
  // Documents are looked up in the program folder, so a test controls which ones exist by writing
  // them into the temporary one.
  void SetUp() override { s.dossierprogramme = dossier.texte(); }
};

TEST_F(DocumentFilesTest, EachOptionReadsItsFileOrSaysItIsMissing) {
  dossier.écrire("abaquix.txt", "Guide\r\n\xE9t\xE9\r\n");
  // The bytes come back unchanged, accented characters and CR LF included.
  EXPECT_EQ(liredocument(s, 0), "Guide\r\n\xE9t\xE9\r\n");
  EXPECT_EQ(liredocument(s, 1), std::nullopt);
  ASSERT_EQ(écrans.messages.size(), 1u);
  // The literal is split after \xE9 because the "f" that follows is a hexadecimal digit and would
  // be taken into the escape.
  EXPECT_EQ(écrans.messages[0].texte, "Le fichier \xAB\xA0" + dossier.chemin("annexes.txt") +
                                          "\xA0\xBB est absent ou d\xE9"
                                          "fectueux.");
  EXPECT_EQ(écrans.messages[0].boutons, Boutons::ok);
  quitterdocument(s);
  // The list covers the whole test: neither read adds a call, and leaving opens the identification
  // screen before closing the guide.
  EXPECT_EQ(écrans.appels,
            (std::vector<std::string>{"ouvrir identification", "mosaïque", "fermer guide"}));
}
