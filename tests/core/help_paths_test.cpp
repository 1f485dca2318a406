// Every help of the mental lesson types, seen as the pupil sees it: one exercise per type, the
// result missed three times, then each intermediate question missed once. What the page should
// show comes from the numbers the robot read on it and from the rules of each help.

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "exercise/driver.h"
#include "exercise_fixture.h"
#include "robot_pupil.h"

using namespace abaquix;
using abaquix::test::Question;
using abaquix::test::ÉlèveRobot;

namespace {

constexpr int16 valeur = 2; // the cloud goes at the third error

// What the pupil sees once a wrong answer has been dealt with.
struct Vu {
  std::vector<int> comptage;     // counting numbers on show, in the order they were written
  int cadres = 0;                // frames round groups
  int objets = 0, deuxièmes = 0; // object pictures on show: the theme's, the second set's
  std::string ligne;             // the message line
  std::set<std::string> faits;   // what the fact box showed meanwhile
  std::string nuage;             // the points on the cloud, empty once it has gone
  bool operator==(const Vu&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Vu& vu) {
  o << "counting {";
  for (const int n : vu.comptage)
    o << ' ' << n;
  o << " } frames " << vu.cadres << " pictures " << vu.objets << " + " << vu.deuxièmes << " line \""
    << vu.ligne << "\" facts {";
  for (const std::string& f : vu.faits)
    o << " \"" << f << '"';
  return o << " } cloud \"" << vu.nuage << '"';
}

using Nombres = std::vector<std::int64_t>;

Vu voir(std::vector<int> comptage, int cadres = 0, int objets = 0, int deuxièmes = 0,
        std::string ligne = {}) {
  Vu vu;
  vu.comptage = std::move(comptage);
  vu.cadres = cadres;
  vu.objets = objets;
  vu.deuxièmes = deuxièmes;
  vu.ligne = std::move(ligne);
  return vu;
}

std::vector<int> de(int premier, int dernier) {
  std::vector<int> suite;
  for (int n = premier; n <= dernier; ++n)
    suite.push_back(n);
  return suite;
}

std::string nuage(int erreurs) {
  return valeur - erreurs < 0
             ? std::string()
             : "Points\r\n" + std::to_string(valeur - erreurs) + " sur " + std::to_string(valeur);
}

// The message line's prompt: Écris « n ». with no-break spaces inside the quotes.
std::string écris(std::int64_t n) {
  return "\xC9"
         "cris \xAB\xA0" +
         std::to_string(n) + "\xA0\xBB.";
}

// The fact box's text: a blank, the fact with a blank each side of its signs, a blank.
std::string fait(std::int64_t a, char signe, std::int64_t b, std::int64_t r) {
  return " " + std::to_string(a) + " " + signe + " " + std::to_string(b) + " = " +
         std::to_string(r) + " ";
}

class HelpPathsTest : public test::ExerciceTest {
protected:
  std::set<std::string> faitsvus;
  ÉcranExercice* écran = &é;

  void SetUp() override {
    ExerciceTest::SetUp();
    test::chargerfaits(s);
    horloge.pendant = [this] {
      const Élément& boîte = écran->page.Label4;
      if (boîte.visible && !boîte.texte.empty())
        faitsvus.insert(boîte.texte);
    };
  }

  void ouvrir(ÉcranExercice& nouveau, int16 type) {
    écran = &nouveau;
    test::Champs c = test::champsdutype(type);
    c.valeur = valeur;
    leçon(c, 1, type);
    Form_Load(nouveau);
  }

  Vu regarder() {
    const Page& page = écran->page;
    Vu vu;
    for (int i = 0; i < 34; ++i)
      if (page.Label3[i].visible)
        vu.comptage.push_back(std::stoi(page.Label3[i].texte));
    for (const Élément& cadre : page.Shape3)
      vu.cadres += cadre.visible ? 1 : 0;
    for (const Élément& image : page.Image_problème) {
      if (!image.visible)
        continue;
      if (image.image == dessinenlevé)
        ++vu.deuxièmes;
      else if (image.image < premierglyphe || image.image > premierglyphe + glypheégal)
        ++vu.objets;
    }
    if (page.Label5.visible)
      vu.ligne = page.Label5.texte;
    vu.faits = faitsvus;
    faitsvus.clear();
    if (page.Label1.visible && page.Image_nuage.visible)
      vu.nuage = page.Label1.texte;
    return vu;
  }

  Question lire(ÉlèveRobot& robot) {
    const std::optional<Question> q = robot.question();
    EXPECT_TRUE(q.has_value());
    return q.value_or(Question{});
  }
};

} // namespace

// The result missed three times: after each error, the help of its phase and the points left.
TEST_F(HelpPathsTest, EachTypeHelpsAtEachErrorAsItsPhaseSays) {
  // What the pupil sees after error k (1 to 3) of a problem read as `n` (its numbers) = r.
  using Attendu = Vu (*)(int k, const Nombres& n, std::int64_t r);
  struct Cas {
    int16 type;
    Attendu attendu;
  };
  const Cas cas[] = {
      {1, [](int, const Nombres& n,
             std::int64_t r) { return voir(de(1, int(r)), 0, int(n[0] + n[1])); }},
      {2, [](int, const Nombres& n,
             std::int64_t r) { return voir(de(1, int(r)), 0, int(n[0] + n[1])); }},
      {3,
       [](int k, const Nombres& n, std::int64_t r) {
         return voir(k == 1 ? std::vector<int>{} : de(1, int(r)), 0, int(n[0] + n[1]));
       }},
      {4,
       [](int k, const Nombres& n, std::int64_t r) {
         return voir(k == 1 ? std::vector<int>{} : de(int(n[0]), int(r)), 0, int(n[1]));
       }},
      {5, [](int, const Nombres& n,
             std::int64_t r) { return voir(de(1, int(r)), int(r), int(n[0]) + 1); }},
      {6,
       [](int k, const Nombres& n, std::int64_t r) {
         return voir(k == 1 ? std::vector<int>{} : de(1, int(r)), int(r), int(n[0]));
       }},
      {7,
       [](int k, const Nombres& n, std::int64_t r) {
         return voir(k == 1 ? std::vector<int>{} : de(1, int(r)), k == 1 ? 0 : int(r), int(n[0]));
       }},
      {8,
       [](int, const Nombres& n, std::int64_t r) {
         return voir(r == 0 ? std::vector<int>{0} : de(1, int(r)), 0, int(r), int(n[1]));
       }},
      {9,
       [](int k, const Nombres& n, std::int64_t r) {
         return voir(k == 1 ? std::vector<int>{} : de(1, int(r)), 0, int(r), int(n[1]));
       }},
      {10,
       [](int k, const Nombres& n, std::int64_t r) {
         return voir(k < 3 ? std::vector<int>{} : de(1, int(r)), 0, int(k == 1 ? n[0] : r),
                     int(n[1]));
       }},
      {11,
       [](int k, const Nombres& n, std::int64_t r) {
         return voir(k < 3 ? std::vector<int>{} : de(1, int(r)), 0, int(k == 1 ? n[0] : r),
                     int(n[1]));
       }},
      {12, [](int, const Nombres&, std::int64_t r) { return voir({}, 1, 0, 0, écris(r)); }},
      {14, [](int, const Nombres& n,
              std::int64_t r) { return voir(de(1, int(r)), 0, int(n[0] * n[1])); }},
      // The repeated addition's sum stays written after its "=".
      {17, [](int, const Nombres&, std::int64_t r) { return voir({int(r)}, 0, 0, 0, écris(r)); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "type " << c.type);
    ÉcranExercice é(s, horloge, mesure);
    ÉlèveRobot robot(é);
    ouvrir(é, c.type);
    const int16 possibles = s.pointspossibles, obtenus = s.pointsobtenus;
    while (é.v.étape != Étape::résultat) // a three-term sum, a repeated addition: right
      ASSERT_EQ(robot.répondre(true), "");
    const Question q = lire(robot);
    for (int k = 1; k <= 3; ++k) {
      SCOPED_TRACE(testing::Message() << q.énoncé << ", error " << k);
      faitsvus.clear();
      ASSERT_EQ(robot.répondre(false), "");
      Vu attendu = c.attendu(k, q.nombres, q.réponse);
      attendu.nuage = nuage(k);
      EXPECT_EQ(regarder(), attendu);
      while (é.v.étape != Étape::résultat)
        ASSERT_EQ(robot.répondre(true), "");
      const std::optional<Question> encore = robot.question();
      ASSERT_TRUE(encore.has_value());
      EXPECT_EQ(encore->énoncé, q.énoncé) << "the result is asked again in its place";
    }
    if (é.page.Label1.visible)
      ADD_FAILURE() << "the cloud has gone after three errors worth 2";
    EXPECT_DOUBLE_EQ(é.page.Image_nuage.x, 72);
    EXPECT_DOUBLE_EQ(é.page.Image_nuage.y, -80);
    ASSERT_EQ(robot.répondre(true), "");
    EXPECT_EQ(s.pointspossibles, possibles + valeur);
    EXPECT_EQ(s.pointsobtenus, obtenus) << "three errors leave nothing of 2 points";
  }
}

// The intermediate questions, each missed once: where each stands, what it asks of the line the
// pupil started from, the fact box or the message after the miss, and the points.
TEST_F(HelpPathsTest, EachIntermediateQuestionMissedOnceShowsItsFact) {
  enum class Aide { question, fait, écris }; // a new question, the fact box, the message line
  // `ligne` is the numbers of the exercise's own line, as the robot read them first.
  using Nombresattendus = Nombres (*)(const Nombres& ligne);
  struct Pas {
    double y;  // the row the boxes stand on
    bool faux; // missed once
    Aide aide;
    Nombresattendus nombres = nullptr;
  };
  constexpr double premièreligne12 = 13 * 13, troisterms = 18 * 13, ligne15 = 12 * 13,
                   inverse = 16 * 13, produit = 11 * 13, répétée = 18 * 13 + 2;
  const auto deuxpremiers = [](const Nombres& n) { return Nombres{n[0], n[1]}; };
  const auto sommeettroisième = [](const Nombres& n) { return Nombres{n[0] + n[1], n[2]}; };
  struct Cas {
    int16 type;
    std::vector<Pas> pas;
  };
  const Cas cas[] = {
      {12,
       {{troisterms, true, Aide::fait, deuxpremiers},
        {troisterms, true, Aide::fait, sommeettroisième},
        {premièreligne12, false, Aide::question}}},
      {13,
       {{premièreligne12, true, Aide::question},
        {troisterms, true, Aide::fait, deuxpremiers},
        {troisterms, true, Aide::fait, sommeettroisième},
        {premièreligne12, false, Aide::question}}},
      {15, {{ligne15, true, Aide::question}, {inverse, true, Aide::fait}, {ligne15, false, {}}}},
      {16, {{ligne15, true, Aide::question}, {inverse, true, Aide::fait}, {ligne15, false, {}}}},
      {17, {{répétée, true, Aide::écris}, {produit, false, Aide::question}}},
      {18, {{produit, true, Aide::question}, {répétée, true, Aide::écris}, {produit, false, {}}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "type " << c.type);
    ÉcranExercice é(s, horloge, mesure);
    ÉlèveRobot robot(é);
    ouvrir(é, c.type);
    const int16 obtenus = s.pointsobtenus;
    int erreurs = 0;
    Question première;
    for (std::size_t i = 0; i < c.pas.size(); ++i) {
      const Pas& pas = c.pas[i];
      const Question q = lire(robot);
      SCOPED_TRACE(testing::Message() << "step " << i << ": " << q.énoncé);
      if (i == 0)
        première = q;
      EXPECT_NEAR(q.y, pas.y, 0.5) << "the boxes' row";
      if (pas.nombres && c.type != 12) {
        EXPECT_EQ(q.nombres, pas.nombres(première.nombres));
      }
      if (pas.y == inverse) {
        EXPECT_EQ(q.réponse, première.réponse) << "the inverse fact gives the missing term";
        EXPECT_EQ(q.nombres.size(), 2u);
      }
      if (pas.y == répétée) {
        const Élément& somme = é.page.Label3[34];
        std::string attendue;
        for (std::int64_t t = 1; t <= première.nombres.at(0); ++t)
          attendue +=
              std::to_string(première.nombres.at(1)) + (t < première.nombres[0] ? " + " : " =");
        EXPECT_EQ(somme.texte, attendue);
      }
      if (!pas.faux) {
        ASSERT_EQ(robot.répondre(true), "");
        continue;
      }
      faitsvus.clear();
      ASSERT_EQ(robot.répondre(false), "");
      ++erreurs;
      const Vu vu = regarder();
      EXPECT_EQ(vu.nuage, nuage(erreurs));
      if (pas.aide == Aide::question)
        continue;
      if (pas.aide == Aide::fait) {
        const char signe = q.énoncé.at(q.énoncé.find(' ') + 1);
        EXPECT_EQ(vu.faits,
                  std::set<std::string>{fait(q.nombres.at(0), signe == '/' ? '\xF7' : signe,
                                             q.nombres.at(1), q.réponse)});
      } else {
        EXPECT_EQ(vu.ligne, écris(q.réponse));
      }
      const Question encore = lire(robot);
      EXPECT_EQ(encore.énoncé, q.énoncé) << "asked again";
      EXPECT_NEAR(encore.y, pas.y, 0.5) << "in its place";
      ASSERT_EQ(robot.répondre(true), "");
    }
    EXPECT_EQ(s.pointsobtenus, obtenus + std::max(0, valeur - erreurs));
  }
}
