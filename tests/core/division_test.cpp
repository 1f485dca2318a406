// The long division walkthrough, divisor on the right and on the left, played by the robot
// pupil that works each division out from the page.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "exercise/acceptance.h"
#include "exercise/driver.h"
#include "exercise_fixture.h"
#include "robot_division.h"
#include "robot_pupil.h"
#include "tests/core/content_fixture.h"

using namespace abaquix;
using namespace abaquix::test;
using Q = QuestionDivision;

namespace {

// Plays the lesson on show to its "Continuer"; `avant` looks at the page before each answer.
std::string jouer(ÉcranExercice& écran, RobotDivision& robot, const RobotDivision::Plan& plan,
                  const std::function<void(Q)>& avant = {}) {
  ÉlèveRobot élève(écran);
  for (int pas = 0; pas < 20000; ++pas) {
    if (écran.page.Command1.visible)
      return robot.faute;
    if (élève.animer())
      continue;
    if (avant)
      avant(robot.question());
    if (!robot.répondre(plan))
      return robot.faute.empty()
                 ? "nothing to answer at step " + std::to_string(numéro(écran.v.étape))
                 : robot.faute;
    if (!robot.faute.empty())
      return robot.faute;
  }
  return "no end";
}

int note(const std::vector<RobotDivision::ExerciceFait>& faits,
         const std::function<int(const RobotDivision::ExerciceFait&, std::size_t)>& erreurs) {
  long obtenus = 0, possibles = 0;
  for (std::size_t i = 0; i < faits.size(); ++i) {
    obtenus += std::max(0, faits[i].valeur - erreurs(faits[i], i));
    possibles += faits[i].valeur;
  }
  return arrondipair(obtenus * 100, possibles);
}

bool dedans(const Page& page, const Élément& é) {
  // A label's width is that of the test's fixed-width stand-in for the font: only its corner
  // is checked.
  const double droite = é.genre == Genre::étiquette ? é.x : é.droite();
  return !é.visible || (é.x >= 0 && é.y >= 0 && droite <= page.largeur && é.bas() <= page.hauteur);
}

// The first element of the working that leaves the page, or nothing.
std::string horsdelapage(const Page& page) {
  const auto chercher = [&page](const auto& tableau, const char* nom) -> std::string {
    for (std::size_t i = 0; i < tableau.size(); ++i)
      if (!dedans(page, tableau[i]))
        return std::string(nom) + "(" + std::to_string(i) + ") at " + std::to_string(tableau[i].x) +
               "," + std::to_string(tableau[i].y);
    return {};
  };
  for (const std::string& d : {chercher(page.Image_problème, "Image_problème"),
                               chercher(page.Image_réponse, "Image_réponse"),
                               chercher(page.Label3, "Label3"), chercher(page.Shape3, "Shape3"),
                               chercher(page.Shape4, "Shape4"), chercher(page.Text1, "Text1")})
    if (!d.empty())
      return d;
  return {};
}

const char* disposition(bool gauche) {
  return gauche ? "divisor on the left" : "divisor on the right";
}

} // namespace

class DivisionTest : public ExerciceTest {
protected:
  // A lesson of type `type` whose first exercise is `quotient` x `diviseur` + `reste`.
  void ouvrir(int16 type, long quotient, long diviseur, long reste, bool gauche) {
    Champs c;
    c.typeleçon = type;
    c.opération = 4;
    c.champA = static_cast<int16>(reste + 1);
    c.champB = 0;
    c.champC = 2;
    c.minimum1 = c.maximum1 = static_cast<int32>(quotient);
    c.minimum2 = c.maximum2 = static_cast<int32>(diviseur);
    c.valeur = 6;
    leçon(c, 1, 250);
    s.techniquedivision = gauche ? vrai : faux;
    écran = std::make_unique<ÉcranExercice>(s, horloge, mesure);
    const auto dividende = static_cast<int32>(quotient * diviseur + reste);
    Form_Load(*écran, {.nombre1 = dividende,
                       .nombre2 = static_cast<int32>(diviseur),
                       .résultat = static_cast<int32>(quotient)});
  }

  std::unique_ptr<ÉcranExercice> écran;
};

// The Parts' example: the questions, the partial dividends 8, 24 and 7, the quotient above or
// beside the dividend, and the remainder copied after "RESTE".
TEST_F(DivisionTest, The847By3ExampleAsksWhatThePupilDoesByHand) {
  for (const bool gauche : {false, true}) {
    SCOPED_TRACE(disposition(gauche));
    ouvrir(28, 282, 3, 1, gauche);
    RobotDivision robot(*écran);
    const Page& page = écran->page;
    std::vector<std::string> questions, côtés, vérifications;
    std::vector<double> xquotient;
    bool reste = false;
    const std::string a = "\xA0";
    ASSERT_EQ(jouer(*écran, robot, RobotDivision::toujoursjuste,
                    [&](Q q) {
                      if (page.Command1.visible || !robot.exercices.empty())
                        return;
                      if (q == Q::estimation) {
                        questions.push_back(page.Label3[30].texte);
                        côtés.push_back(page.Label3[35].texte);
                      }
                      if (q == Q::ouinon)
                        vérifications.push_back(page.Label3[32].texte + "|" +
                                                page.Label3[33].texte + "|" +
                                                page.Label3[34].texte);
                      if (q == Q::quotient)
                        xquotient.push_back(page.Text1[0].x);
                      if (q == Q::restecopié) {
                        reste = true;
                        EXPECT_TRUE(page.Label3[34].visible);
                        EXPECT_EQ(page.Label3[34].texte, "RESTE");
                      }
                    }),
              "");
    EXPECT_EQ(questions, (std::vector<std::string>{"Combien y a-t-il\r\nde 3 dans 8" + a + "?",
                                                   "Combien y a-t-il\r\nde 3 dans 24" + a + "?",
                                                   "Combien y a-t-il\r\nde 3 dans 7" + a + "?"}));
    EXPECT_EQ(côtés, (std::vector<std::string>{"8 \xF7 3 =", "24 \xF7 3 =", "7 \xF7 3 ="}));
    EXPECT_EQ(vérifications,
              (std::vector<std::string>{"3 x     =|6|2 est-il le bon choix" + a + "?",
                                        "3 x     =|24|8 est-il le bon choix" + a + "?",
                                        "3 x     =|6|2 est-il le bon choix" + a + "?"}));
    // Under the divisor 40 pixels apart, or over the 8, the 4 and the 7 that end its partial
    // dividends.
    const std::vector<double> places =
        gauche ? std::vector<double>{130, 169, 208} : std::vector<double>{234, 274, 314};
    EXPECT_EQ(xquotient, places);
    EXPECT_TRUE(reste);
    ASSERT_FALSE(robot.exercices.empty());
    EXPECT_EQ(robot.exercices[0].erreurs, 0);
  }
}

// Zeros in the middle and at the end of the quotient, a two-digit divisor, no remainder, the
// first partial dividend of three digits: every level and layout works them to the end, and
// "RESTE" comes only with a remainder.
TEST_F(DivisionTest, EdgeCasesOfTheQuotientAndTheRemainder) {
  struct Cas {
    long quotient, diviseur, reste;
  };
  for (const Cas cas : {Cas{204, 3, 0}, Cas{30, 3, 2}, Cas{210, 4, 0}, Cas{32, 23, 7},
                        Cas{47, 12, 0}, Cas{12, 85, 84}, Cas{108, 57, 0}, Cas{1, 7, 6}}) {
    for (int16 type = 28; type <= 30; ++type) {
      for (const bool gauche : {false, true}) {
        SCOPED_TRACE(testing::Message()
                     << cas.quotient * cas.diviseur + cas.reste << " / " << cas.diviseur
                     << ", type " << type << ", " << disposition(gauche));
        ouvrir(type, cas.quotient, cas.diviseur, cas.reste, gauche);
        RobotDivision robot(*écran);
        bool reste = false;
        std::size_t quotient = 0;
        ASSERT_EQ(jouer(*écran, robot, RobotDivision::toujoursjuste,
                        [&](Q q) {
                          if (!robot.exercices.empty())
                            return;
                          reste = reste || q == Q::restecopié;
                          quotient += q == Q::quotient ? 1 : 0;
                        }),
                  "");
        EXPECT_EQ(reste, cas.reste != 0);
        EXPECT_EQ(quotient, std::to_string(cas.quotient).size()) << "one question per digit";
        EXPECT_EQ(robot.exercices.at(0).erreurs, 0);
      }
    }
  }
}

// Every shipped division lesson, in both layouts, by a pupil who never errs: 100, with every
// question asked where its digit belongs and the working inside the page all along.
TEST_F(DivisionTest, EveryShippedDivisionLessonEndsWith100InBothLayouts) {
  s.dossierprogramme = dossierprogramme;
  int leçons = 0;
  for (int16 n = 1; n <= nombreleçons; ++n) {
    for (const bool gauche : {false, true}) {
      s.techniquedivision = gauche ? vrai : faux;
      ouvrirpourlerobot(s, écrans, n);
      if (s.fiches[0].typeleçon < 28 || s.fiches[0].typeleçon > 30)
        break;
      SCOPED_TRACE(testing::Message() << "lesson " << n << ", " << disposition(gauche));
      ++leçons;
      ÉcranExercice écran(s, horloge, mesure);
      RobotDivision robot(écran);
      Form_Load(écran);
      std::string dehors;
      ASSERT_EQ(jouer(écran, robot, RobotDivision::toujoursjuste,
                      [&](Q) {
                        if (dehors.empty())
                          dehors = horsdelapage(écran.page);
                      }),
                "");
      EXPECT_EQ(dehors, "");
      EXPECT_EQ(static_cast<unsigned char>(s.progrès[n - 1]) - 48, 100);
      for (const auto& fait : robot.exercices)
        EXPECT_EQ(fait.erreurs, 0);
    }
  }
  EXPECT_GE(leçons, 2 * 35);
}

// Estimates one too big and one too small, wrong products and wrong differences in every
// shipped division lesson: each wrong "Oui" costs one error per quotient digit, a wrong product
// costs nothing, a wrong difference costs one only at the least guided level, and only its
// first wrong digit; the mark is the one these errors give.
TEST_F(DivisionTest, WrongAnswersCostWhatTheLevelSays) {
  s.dossierprogramme = dossierprogramme;
  const RobotDivision* joueur = nullptr;
  // The first and the third exercise go wrong; a lesson ends only with exercises done right.
  const RobotDivision::Plan plan = [&joueur](Q q, int chiffre, int essai) {
    const std::size_t exercice = joueur->exercices.size();
    if (essai > 0 || (exercice != 0 && exercice != 2))
      return 0;
    switch (q) {
    case Q::vérification:
      return chiffre % 2 == 0 ? 1 : -1;
    case Q::produit:
    case Q::reste:
      return 1;
    default:
      return 0;
    }
  };
  const auto erreursattendues = [](const RobotDivision::ExerciceFait& fait, std::size_t i) {
    if (i != 0 && i != 2)
      return 0;
    // One wrong Oui per quotient digit; at the least guided level the first wrong digit of each
    // difference too, after which the difference is worked at level 0.
    const int chiffres = static_cast<int>(fait.division.partages.size());
    return fait.typeleçon == 30 ? 2 * chiffres : chiffres;
  };
  for (int16 n = 1; n <= nombreleçons; ++n) {
    for (const bool gauche : {false, true}) {
      s.techniquedivision = gauche ? vrai : faux;
      ouvrirpourlerobot(s, écrans, n);
      if (s.fiches[0].typeleçon < 28 || s.fiches[0].typeleçon > 30)
        break;
      SCOPED_TRACE(testing::Message() << "lesson " << n << ", " << disposition(gauche));
      ÉcranExercice écran(s, horloge, mesure);
      RobotDivision robot(écran);
      joueur = &robot;
      Form_Load(écran);
      ASSERT_EQ(jouer(écran, robot, plan), "");
      for (std::size_t i = 0; i < robot.exercices.size(); ++i) {
        const auto& fait = robot.exercices[i];
        EXPECT_EQ(fait.erreurs, erreursattendues(fait, i))
            << fait.division.dividende << " / " << fait.division.diviseur;
      }
      EXPECT_EQ(static_cast<unsigned char>(s.progrès[n - 1]) - 48,
                note(robot.exercices, erreursattendues));
    }
  }
}

// The Parts' failure table, one exercise at each level.
TEST_F(DivisionTest, EachMistakeCostsWhatTheFailureTableSays) {
  struct Cas {
    const char* nom;
    Q question;
    int écart;
    int erreurs[3]; // at levels 0, 1, 2
  };
  for (const Cas& cas : {
           Cas{"digit brought down", Q::abaissé, 1, {0, 1, 1}},
           Cas{"estimate too big, then Oui", Q::vérification, 1, {1, 1, 1}},
           Cas{"estimate too small, then Oui", Q::vérification, -1, {1, 1, 1}},
           Cas{"Non to the right digit", Q::ouinon, 1, {0, 0, 0}},
           Cas{"quotient digit", Q::quotient, 1, {0, 0, 0}},
           Cas{"product digit", Q::produit, 1, {0, 0, 0}},
           Cas{"difference digit", Q::reste, 1, {0, 0, 1}},
           Cas{"remainder copied", Q::restecopié, 1, {0, 0, 0}},
       }) {
    for (int niveau = 0; niveau <= 2; ++niveau) {
      for (const bool gauche : {false, true}) {
        SCOPED_TRACE(testing::Message()
                     << cas.nom << ", level " << niveau << ", " << disposition(gauche));
        ouvrir(static_cast<int16>(28 + niveau), 282, 3, 1, gauche); // 847 / 3
        RobotDivision robot(*écran);
        // The second quotient digit (24 / 3) errs once; the remainder copy is the last one.
        const int chiffre = cas.question == Q::restecopié ? 2 : 1;
        ASSERT_EQ(jouer(*écran, robot,
                        [&](Q q, int k, int essai) {
                          return q == cas.question && k == chiffre && essai == 0 &&
                                         robot.exercices.empty()
                                     ? cas.écart
                                     : 0;
                        }),
                  "");
        EXPECT_EQ(robot.exercices.at(0).erreurs, cas.erreurs[niveau]);
      }
    }
  }
}

// At the least guided level two tries bring full guidance: two wrong "Oui" or two "Non" cost
// one more error and bring back the question in words.
TEST_F(DivisionTest, TwoTriesBringTheFullGuidance) {
  for (int16 type = 29; type <= 30; ++type) {
    for (const bool non : {false, true}) {
      SCOPED_TRACE(testing::Message() << "type " << type << (non ? ", Non twice" : ", Oui twice"));
      ouvrir(type, 282, 3, 1, false);
      RobotDivision robot(*écran);
      bool question = false;
      ASSERT_EQ(jouer(
                    *écran, robot,
                    [&](Q q, int k, int essai) {
                      if (k != 0 || essai >= 2 || !robot.exercices.empty())
                        return 0;
                      return (non ? q == Q::ouinon : q == Q::vérification) ? 1 : 0;
                    },
                    [&](Q q) {
                      if (q == Q::estimation && robot.exercices.empty())
                        question = écran->page.Label3[30].visible;
                    }),
                "");
      EXPECT_TRUE(question) << "the side division is asked at level 0";
      EXPECT_EQ(robot.exercices.at(0).erreurs, non ? 1 : 2);
    }
  }
}

// Four quotient digits: the working scrolls up six rows and keeps the dividend, the divisor and
// the quotient in place, and every digit asked after the scroll still stands in its column.
TEST_F(DivisionTest, TheWorkingScrollsAndKeepsTheDivisionInPlace) {
  for (const bool gauche : {false, true}) {
    SCOPED_TRACE(disposition(gauche));
    ouvrir(28, 4938, 2, 1, gauche); // 9877 / 2: partial dividends 9, 18, 17, 17
    RobotDivision robot(*écran);
    const Page& page = écran->page;
    const double ydividende = gauche ? 117 : 78;
    int défilements = 0;
    double dernierbas = 0;
    ASSERT_EQ(jouer(*écran, robot, RobotDivision::toujoursjuste,
                    [&](Q q) {
                      if (!robot.exercices.empty() || q == Q::aucune)
                        return;
                      const DivisionLue d = robot.lire();
                      ASSERT_EQ(d.dividende, "9877");
                      ASSERT_EQ(d.diviseur, "2");
                      EXPECT_EQ(d.yligne, ydividende);
                      EXPECT_EQ(horsdelapage(page), "");
                      const double bas = page.Text1[0].y;
                      if (q == Q::produit || q == Q::abaissé) {
                        if (bas < dernierbas)
                          ++défilements;
                        dernierbas = bas;
                      }
                    }),
              "");
    EXPECT_GE(défilements, 1);
  }
}

// After the third product on row 21, divisor on the right: the first two products and the first
// remainder go, the second remainder line and the third product move up 78 px.
TEST_F(DivisionTest, TheScrollOfTheDivisorOnTheRightMovesSixRows) {
  ouvrir(28, 4938, 2, 1, false);
  RobotDivision robot(*écran);
  const Page& page = écran->page;
  bool vu = false;
  ASSERT_EQ(jouer(*écran, robot, RobotDivision::toujoursjuste,
                  [&](Q q) {
                    if (vu || q != Q::reste || robot.chiffresduquotient(robot.lire()) != 3)
                      return;
                    vu = true;
                    std::multiset<double> rangées;
                    for (int i = 0; i < écran->v.nbréponses; ++i)
                      if (page.Image_réponse[i].visible && page.Image_réponse[i].x < 224)
                        rangées.insert(page.Image_réponse[i].y);
                    // 18 - 18 = 0 and the 7 brought down beside it (row 12), the product 6
                    // of 7 (row 15).
                    EXPECT_EQ(rangées, (std::multiset<double>{156, 156, 195}));
                    EXPECT_DOUBLE_EQ(page.Text1[0].y, 18 * 13) << "the remainder under it";
                  }),
            "");
  EXPECT_TRUE(vu);
}

// A quotient of 0 has no partial dividend, and past seven digits the product bars run out: the
// generator's acceptance refuses both.
TEST_F(DivisionTest, QuotientsOfZeroOrOfMoreThanSevenDigitsAreRefused) {
  struct Cas {
    int32 quotient;
    bool accepté;
  };
  for (const Cas cas : {Cas{0, false}, Cas{7, true}, Cas{1234567, true}, Cas{12345678, false}}) {
    SCOPED_TRACE(cas.quotient);
    s.typeleçon = 28;
    s.champB = 0;
    s.champC = 9;
    Problème p;
    p.résultat = cas.quotient;
    p.nombre1 = cas.quotient;
    p.nombre2 = 1;
    nvproblème(s, p, Conversion::résultat);
    s.champC =
        static_cast<int16>(std::count(p.texterésultat.begin(), p.texterésultat.end(), '0') + 1);
    EXPECT_EQ(accepteproblème(s, p), cas.accepté);
  }
}

// A screen closed while the check waits before its buttons takes the division no further.
TEST_F(DivisionTest, AScreenClosedDuringTheCheckShowsNoButtons) {
  ouvrir(28, 282, 3, 1, false);
  RobotDivision robot(*écran);
  while (robot.question() != Q::vérification)
    ASSERT_TRUE(robot.répondre(RobotDivision::toujoursjuste));
  horloge.fermée = true;
  ASSERT_TRUE(robot.répondre(RobotDivision::toujoursjuste));
  EXPECT_FALSE(écran->page.Command2[0].visible);
  EXPECT_FALSE(écran->page.Command2[1].visible);
  EXPECT_LT(écran->page.focus, 0);
  EXPECT_EQ(robot.question(), Q::aucune);
}

// A wrong "Oui" is explained: the partial dividend holds the divisor more or fewer times.
TEST_F(DivisionTest, AWrongOuiSaysWhetherTheDigitIsTooBigOrTooSmall) {
  struct Cas {
    int écart;
    std::string explication;
  };
  for (const Cas& cas : {Cas{-1, "8 contient\r\nPLUS  que 1 fois\r\nle nombre 3."},
                         Cas{1, "8 contient\r\nMOINS que 3 fois\r\nle nombre 3."}}) {
    for (const bool gauche : {false, true}) {
      SCOPED_TRACE(testing::Message() << cas.écart << ", " << disposition(gauche));
      ouvrir(28, 282, 3, 1, gauche); // 847 / 3: 8 holds 3 twice
      RobotDivision robot(*écran);
      const RobotDivision::Plan plan = [&](Q q, int k, int essai) {
        return q == Q::vérification && k == 0 && essai == 0 ? cas.écart : 0;
      };
      while (robot.question() != Q::ouinon)
        ASSERT_TRUE(robot.répondre(plan));
      ASSERT_TRUE(robot.répondre(plan)); // Oui
      const Élément& explication = écran->page.Label3[34];
      EXPECT_TRUE(explication.visible);
      EXPECT_EQ(explication.texte, cas.explication);
      EXPECT_EQ(explication.x, 416);
      EXPECT_EQ(explication.y, 255);
      EXPECT_EQ(robot.question(), Q::estimation) << "the estimate is asked again";
    }
  }
}

// The robot pupil of every lesson hands the divisions to the division's robot.
TEST_F(DivisionTest, TheRobotPupilPlaysADivisionLessonToItsEnd) {
  for (const bool gauche : {false, true}) {
    SCOPED_TRACE(disposition(gauche));
    ouvrir(29, 282, 3, 1, gauche);
    ÉlèveRobot élève(*écran);
    ASSERT_EQ(élève.finir(ÉlèveRobot::toujoursjuste), "");
    EXPECT_EQ(static_cast<unsigned char>(s.progrès[249]) - 48, 100);
    ASSERT_GE(élève.exercices.size(), 5u);
    EXPECT_EQ(élève.exercices.size(), élève.division.exercices.size()) << "each counted once";
    for (const auto& fait : élève.exercices)
      EXPECT_EQ(fait.erreurs, 0);
  }
}

// A mistake at the least guided levels guides the rest of its step only: the quotient digit
// asked again gets its arrow, the product that follows is back at the lesson's level.
TEST_F(DivisionTest, AfterAMistakeOnlyTheStepIsGuided) {
  for (int16 type = 29; type <= 30; ++type) {
    SCOPED_TRACE(testing::Message() << "type " << type);
    ouvrir(type, 282, 3, 1, false);
    RobotDivision robot(*écran);
    const auto flèche = [this] {
      return std::any_of(écran->page.Line1.begin(), écran->page.Line1.begin() + 6,
                         [](const Élément& trait) { return trait.visible; });
    };
    std::vector<std::string> vu;
    ASSERT_EQ(
        jouer(
            *écran, robot,
            [&](Q q, int k, int essai) { return q == Q::quotient && k == 1 && essai == 0 ? 1 : 0; },
            [&](Q q) {
              // The second quotient digit, then its product.
              const int écrits = robot.chiffresduquotient(robot.lire());
              const bool premierproduit =
                  q == Q::produit && écrits == 2 && (vu.empty() || vu.back() != "product");
              if (robot.exercices.empty() && ((q == Q::quotient && écrits == 1) || premierproduit))
                vu.push_back(std::string(q == Q::quotient ? "quotient" : "product") +
                             (flèche() ? " with arrow" : ""));
            }),
        "");
    EXPECT_EQ(vu, (std::vector<std::string>{"quotient", "quotient with arrow", "product"}));
  }
}
