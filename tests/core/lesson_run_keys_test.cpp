// The two number boxes of "Suites de leçons" under every kind of key: a digit typed into a full
// box is refused without moving the focus, the focus moves after the third digit only, and the
// run "Continue" takes is the one the two boxes show.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>

#include "pupil/lesson_choice.h"

using namespace abaquix;

namespace {

// A text box as any toolkit edits it, with no length limit of its own: only the rule keeps it
// to three digits.
struct Boîte {
  std::string texte;
  int curseur = 0;
  int ancre = 0; // the other end of the selection, the cursor itself when nothing is selected
  bool operator==(const Boîte&) const = default;

  int début() const { return std::min(curseur, ancre); }
  int choisis() const { return std::abs(curseur - ancre); }
  int longueur() const { return static_cast<int>(texte.size()); }
  void effacerchoix() {
    texte.erase(static_cast<std::size_t>(début()), static_cast<std::size_t>(choisis()));
    curseur = ancre = début();
  }
  void écrire(char c) {
    effacerchoix();
    texte.insert(static_cast<std::size_t>(curseur), 1, c);
    ancre = ++curseur;
  }
  void effacerarrière() {
    if (choisis() > 0)
      effacerchoix();
    else if (curseur > 0)
      texte.erase(static_cast<std::size_t>(ancre = --curseur), 1);
  }
  void aller(int position, bool étendre) {
    curseur = std::clamp(position, 0, longueur());
    if (!étendre)
      ancre = curseur;
  }
};

// What the pupil does: a key in the box that has the focus, or a click in a box.
struct Geste {
  enum class Genre { chiffre, lettre, entrée, tab, retour, gauche, droite, choisirgauche, clic };
  Genre genre;
  char caractère = 0;
  int boîte = 0, position = 0; // of a click
};

std::string nom(const Geste& g) {
  switch (g.genre) {
  case Geste::Genre::chiffre:
  case Geste::Genre::lettre:
    return std::string(1, g.caractère);
  case Geste::Genre::entrée:
    return "Enter";
  case Geste::Genre::tab:
    return "Tab";
  case Geste::Genre::retour:
    return "Backspace";
  case Geste::Genre::gauche:
    return "Left";
  case Geste::Genre::droite:
    return "Right";
  case Geste::Genre::choisirgauche:
    return "Shift+Left";
  case Geste::Genre::clic:
    return "click(" + std::to_string(g.boîte) + "," + std::to_string(g.position) + ")";
  }
  return "?";
}

ToucheSuite touche(Geste::Genre genre) {
  switch (genre) {
  case Geste::Genre::chiffre:
    return ToucheSuite::chiffre;
  case Geste::Genre::lettre:
    return ToucheSuite::autrecaractère;
  case Geste::Genre::entrée:
    return ToucheSuite::entrée;
  case Geste::Genre::tab:
    return ToucheSuite::tabulation;
  case Geste::Genre::retour:
    return ToucheSuite::retourarrière;
  default:
    return ToucheSuite::commande;
  }
}

// The two boxes of the screen, the focus in the first as the screen opens.
struct Boîtes {
  Boîte b[2];
  int focus = 0;
  std::string journal; // what was done, for a failure's message

  void faire(const Geste& g) {
    journal += nom(g) + " ";
    if (g.genre == Geste::Genre::clic) {
      focus = g.boîte;
      b[focus].aller(g.position, false);
      return;
    }
    Boîte& champ = b[focus];
    switch (touchesuite(touche(g.genre), champ.longueur(), champ.choisis())) {
    case EffetTouche::refuser:
      return;
    case EffetTouche::autreboîte:
      focus = 1 - focus;
      return;
    case EffetTouche::compléter:
      champ.écrire(g.caractère);
      focus = 1 - focus;
      return;
    case EffetTouche::éditer:
      éditer(champ, g);
      return;
    }
  }

  static void éditer(Boîte& champ, const Geste& g) {
    switch (g.genre) {
    case Geste::Genre::chiffre:
    case Geste::Genre::lettre:
      champ.écrire(g.caractère);
      break;
    case Geste::Genre::retour:
      champ.effacerarrière();
      break;
    case Geste::Genre::gauche:
    case Geste::Genre::choisirgauche:
      champ.aller(champ.curseur - 1, g.genre == Geste::Genre::choisirgauche);
      break;
    case Geste::Genre::droite:
      champ.aller(champ.curseur + 1, false);
      break;
    default: // Enter and Tab are the rule's, and a click is no key
      break;
    }
  }

  void taper(const std::string& touches) {
    for (const char c : touches)
      faire(c == '\n' ? Geste{Geste::Genre::entrée} : Geste{Geste::Genre::chiffre, c});
  }
};

// The run the two boxes show, worked out from what they hold: every lesson from the smaller
// number to the larger, when both are lesson numbers.
std::optional<std::string> runmontré(const std::string& a, const std::string& b) {
  const auto numéro = [](const std::string& texte) -> std::optional<int> {
    if (texte.empty())
      return std::nullopt;
    const int n = std::stoi(texte);
    return n >= 1 && n <= 400 ? std::optional(n) : std::nullopt;
  };
  const auto premier = numéro(a), dernier = numéro(b);
  if (!premier || !dernier)
    return std::nullopt;
  std::string liste;
  for (int leçon = std::min(*premier, *dernier); leçon <= std::max(*premier, *dernier); ++leçon) {
    const std::string chiffres = std::to_string(leçon);
    liste += std::string(3 - chiffres.size(), '0') + chiffres;
  }
  return liste;
}

Geste auhasard(std::mt19937& hasard) {
  const auto tirer = [&hasard](int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(hasard);
  };
  switch (tirer(12)) {
  case 0:
    return {Geste::Genre::entrée};
  case 1:
    return {Geste::Genre::tab};
  case 2:
    return {Geste::Genre::retour};
  case 3:
    return {Geste::Genre::gauche};
  case 4:
    return {Geste::Genre::droite};
  case 5:
    return {Geste::Genre::choisirgauche};
  case 6:
    return {Geste::Genre::lettre, "a -"[tirer(3)]};
  case 7:
    return {Geste::Genre::clic, 0, tirer(2), tirer(4)};
  default: // digits most of the time, as a pupil types them
    return {Geste::Genre::chiffre, static_cast<char>('0' + tirer(10))};
  }
}

} // namespace

TEST(LessonRunKeys, TwoEightyNineEnterTwoEightyNineStartsNothingTheBoxesDoNotShow) {
  // The third digit sends the focus to the last box, Enter back to the full first box, whose
  // digits are then refused: the focus stays there.
  Boîtes boîtes;
  boîtes.taper("289");
  EXPECT_EQ(boîtes.focus, 1);
  boîtes.taper("\n");
  EXPECT_EQ(boîtes.focus, 0);
  boîtes.taper("289");
  EXPECT_EQ(boîtes.b[0].texte, "289");
  EXPECT_EQ(boîtes.b[1].texte, "");
  EXPECT_EQ(boîtes.focus, 0);
  EXPECT_EQ(listesuite(boîtes.b[0].texte, boîtes.b[1].texte), std::nullopt); // refused
}

TEST(LessonRunKeys, TheFocusMovesAfterTheThirdDigitOnly) {
  struct Cas {
    ToucheSuite touche;
    int longueur, choisis;
    EffetTouche effet;
  };
  for (const Cas& c : {
           Cas{ToucheSuite::chiffre, 0, 0, EffetTouche::éditer},
           Cas{ToucheSuite::chiffre, 1, 0, EffetTouche::éditer},
           Cas{ToucheSuite::chiffre, 2, 0, EffetTouche::compléter}, // "123" moves on
           Cas{ToucheSuite::chiffre, 3, 0, EffetTouche::refuser},   // a full box
           Cas{ToucheSuite::chiffre, 3, 1, EffetTouche::compléter}, // replaces one of three
           Cas{ToucheSuite::chiffre, 3, 3, EffetTouche::éditer},    // replaces the number
           Cas{ToucheSuite::chiffre, 2, 2, EffetTouche::éditer},    // replaces both
           Cas{ToucheSuite::entrée, 3, 0, EffetTouche::autreboîte},
           Cas{ToucheSuite::entrée, 0, 0, EffetTouche::autreboîte},
           Cas{ToucheSuite::tabulation, 1, 0, EffetTouche::autreboîte},
           Cas{ToucheSuite::retourarrière, 3, 0, EffetTouche::éditer},
           Cas{ToucheSuite::autrecaractère, 0, 0, EffetTouche::refuser},
           Cas{ToucheSuite::autrecaractère, 2, 0, EffetTouche::refuser},
           Cas{ToucheSuite::commande, 3, 0, EffetTouche::éditer},
       })
    EXPECT_EQ(touchesuite(c.touche, c.longueur, c.choisis), c.effet)
        << static_cast<int>(c.touche) << " in " << c.longueur << "/" << c.choisis;
}

// Random keys and clicks: no box ever holds more than three digits, a digit is either written
// where it was typed or refused with nothing moving, the focus moves only on Enter, Tab, a click
// or the third digit, and "Continue" takes the run the boxes show.
TEST(LessonRunKeys, RandomKeysNeverStartARunTheBoxesDoNotShow) {
  for (std::uint32_t graine = 1; graine <= 400; ++graine) {
    std::mt19937 hasard(graine);
    Boîtes boîtes;
    for (int i = 0; i < 40; ++i) {
      const Geste g = auhasard(hasard);
      const Boîtes avant = boîtes;
      boîtes.faire(g);
      const std::string trace = "seed " + std::to_string(graine) + ": " + boîtes.journal;
      for (const Boîte& b : boîtes.b) {
        ASSERT_LE(b.longueur(), chiffressuite) << trace;
        ASSERT_TRUE(std::all_of(b.texte.begin(), b.texte.end(), [](char c) {
          return c >= '0' && c <= '9';
        })) << trace;
      }
      const int tapée = avant.focus;
      ASSERT_EQ(boîtes.b[1 - tapée].texte, avant.b[1 - tapée].texte) << trace;
      const bool bougé = boîtes.focus != avant.focus;
      switch (g.genre) {
      case Geste::Genre::chiffre: {
        const Boîte& champ = boîtes.b[tapée];
        if (champ == avant.b[tapée]) {
          ASSERT_FALSE(bougé) << trace; // refused: the next digit still goes here
          break;
        }
        const int là = avant.b[tapée].début();
        ASSERT_EQ(champ.texte[static_cast<std::size_t>(là)], g.caractère) << trace;
        ASSERT_EQ(bougé, champ.longueur() == chiffressuite) << trace;
        break;
      }
      case Geste::Genre::entrée:
      case Geste::Genre::tab:
        ASSERT_TRUE(bougé) << trace;
        ASSERT_EQ(boîtes.b[tapée].texte, avant.b[tapée].texte) << trace;
        break;
      case Geste::Genre::clic:
        ASSERT_EQ(boîtes.focus, g.boîte) << trace;
        break;
      default:
        ASSERT_FALSE(bougé) << trace;
        break;
      }
      ASSERT_EQ(listesuite(boîtes.b[0].texte, boîtes.b[1].texte),
                runmontré(boîtes.b[0].texte, boîtes.b[1].texte))
          << trace;
    }
  }
}
