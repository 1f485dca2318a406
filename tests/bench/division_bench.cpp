// The long division's figures: the robot pupil's time for every shipped lesson of types 28 to
// 30, divisor on the right and on the left.
//
//   division_bench                 the figures
//   division_bench --photos DIR    a division of four quotient digits and one by a two-digit
//                                  divisor, at each type, in both layouts, at scale 1 and 2:
//                                  the page at the first of each kind of question, after a
//                                  wrong estimate and after the scroll, saved as PNG files in DIR

#include <QApplication>
#include <QDir>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <set>

#include "../core/fake_screens.h"
#include "../core/lesson_fields.h"
#include "../core/robot_division.h"
#include "../core/robot_pupil.h"
#include "exercise/driver.h"
#include "exercise/exercise_screen.h"
#include "files/lessons.h"
#include "pictures/picture_store_qt.h"

using namespace abaquix;
using abaquix::test::QuestionDivision;
using abaquix::test::RobotDivision;

namespace {

using chrono = std::chrono::steady_clock;

double millisecondes(chrono::time_point début) {
  return std::chrono::duration<double, std::milli>(chrono::now() - début).count();
}

// The name is both the key that limits a run to one picture of each kind and a part of the file
// name, so the names must stay distinct and fit for a path.
const char* nomquestion(QuestionDivision q) {
  switch (q) {
  case QuestionDivision::abaissé:
    return "brought-down";
  case QuestionDivision::estimation:
    return "estimate";
  case QuestionDivision::vérification:
    return "check";
  case QuestionDivision::ouinon:
    return "yes-no";
  case QuestionDivision::quotient:
    return "quotient";
  case QuestionDivision::produit:
    return "product";
  case QuestionDivision::reste:
    return "difference";
  case QuestionDivision::restecopié:
    return "remainder";
  default:
    return "none";
  }
}

// Two problems, two scales, three types and two layouts make 24 runs, each with its own session
// and screen so that nothing carries over from one to the next.
int photos(const QString& dossier) {
  QDir().mkpath(dossier);
  Dessins dessins;
  struct Problème {
    const char* nom;
    int32 quotientmin, quotientmax, diviseurmin, diviseurmax;
  };
  for (const Problème pb : {Problème{"four-digits", 1000, 9999, 6, 9},
                            Problème{"two-digit-divisor", 100, 999, 23, 99}}) {
    for (const double échelle : {1.0, 2.0}) {
      for (int16 type = 28; type <= 30; ++type) {
        for (const bool gauche : {false, true}) {
          Session s;
          // The value depends on the type alone, 3028 for type 28, so both scales and both layouts
          // start from the same one and their pictures can be compared.
          s.hasard.figer(static_cast<std::uint32_t>(3000 + type));
          s.échelle = s.échelledessin = static_cast<float>(échelle);
          s.techniquedivision = gauche ? vrai : faux;
          test::Champs c;
          c.typeleçon = type;
          c.opération = 4;
          c.champA = 10;
          c.champB = 0;
          c.champC = 1;
          // The first range bounds the quotient and the second the divisor, so 1000 to 9999 asks
          // for four quotient digits.
          c.minimum1 = pb.quotientmin, c.maximum1 = pb.quotientmax;
          c.minimum2 = pb.diviseurmin, c.maximum2 = pb.diviseurmax;
          c.valeur = 6;
          test::mettreleçon(s, c, 1, 250);
          // Declared before the screen, which keeps using it, so that it is destroyed after the
          // screen.
          HorlogeImmédiate horloge;
          Feuille4 feuille(s, dessins, nullptr, &horloge);
          feuille.show();
          feuille.démarrer();
          ÉcranExercice& é = feuille.écran();
          RobotDivision robot(é);
          // The second quotient digit is first estimated one too big, and Oui is answered.
          const RobotDivision::Plan plan = [](QuestionDivision q, int k, int essai) {
            return q == QuestionDivision::vérification && k == 1 && essai == 0 ? 1 : 0;
          };
          // A run's files share a start such as DIR/four-digits-type28-left-scale2-. The arg calls
          // bind to the literal alone, so a percent sign in the folder's name is left as it is.
          const QString nom =
              dossier + QStringLiteral("/%1-type%2-%3-scale%4-")
                            .arg(QString::fromLatin1(pb.nom))
                            .arg(type)
                            .arg(gauche ? QStringLiteral("left") : QStringLiteral("right"))
                            .arg(échelle);
          std::set<std::string> vues;
          int photo = 0;
          double dernierbas = 0;
          bool défilé = false;
          // One finished exercise ends the run; the bound of 400 steps ends it if the robot never
          // gets there.
          for (int pas = 0; pas < 400 && robot.exercices.empty(); ++pas) {
            const QuestionDivision q = robot.question();
            std::string quoi = nomquestion(q);
            // The explanation is not a kind of question of its own: it is known by its text, and
            // its name replaces that of the question so that it gets its own picture.
            if (é.page.Label3[34].visible &&
                é.page.Label3[34].texte.find("contient") != std::string::npos)
              quoi = "explanation";
            // A scroll is seen from the answer box standing higher than at the last product or
            // brought-down row: at y 300, then 260, the page has moved up. Other questions are
            // left out of the comparison. dernierbas is updated after the test, and défilé keeps
            // only the first scroll.
            const bool rangée = q == QuestionDivision::produit || q == QuestionDivision::abaissé;
            if (rangée && é.page.Text1[0].y < dernierbas && !défilé) {
              quoi = "after-scroll";
              défilé = true;
            }
            if (rangée)
              dernierbas = é.page.Text1[0].y;
            // insert tells whether the name is new, so later questions of a kind are answered
            // without a picture. photo counts the pictures saved, not the steps, and the files
            // therefore sort in the order of the run.
            if (vues.insert(quoi).second) {
              feuille.actualiser();
              feuille.grab().save(nom + QStringLiteral("%1-%2.png")
                                            .arg(photo++, 2, 10, QLatin1Char('0'))
                                            .arg(QString::fromLatin1(quoi.c_str())));
            }
            // Answered only after the picture, which thus shows the question still open.
            if (!robot.répondre(plan))
              break;
          }
          // A fault is printed and the remaining runs go on; the exit code stays 0.
          if (!robot.faute.empty())
            std::printf("%s\n", robot.faute.c_str());
        }
      }
    }
  }
  return 0;
}

void mesurerrobot() {
  Session s;
  if (!test::surleçonslivrées(s)) {
    std::printf("Division sweep: no lessons file in %s\n", s.dossierprogramme.c_str());
    return;
  }
  test::FauxÉcrans écrans;
  s.écrans = &écrans;
  HorlogeImmédiate horloge;
  MesureFixe mesure;
  int leçons = 0, exercices = 0, réponses = 0;
  const auto début = chrono::now();
  // One session serves the whole sweep, so the layout is set again before each lesson is opened.
  // The time also covers opening the lessons that the type test then skips.
  for (const bool gauche : {false, true}) {
    for (int16 n = 1; n <= 400; ++n) {
      s.techniquedivision = gauche ? vrai : faux;
      test::ouvrirpourlerobot(s, écrans, n);
      if (s.fiches[0].typeleçon < 28 || s.fiches[0].typeleçon > 30)
        continue;
      ÉcranExercice é(s, horloge, mesure);
      test::ÉlèveRobot élève(é);
      Form_Load(é);
      // A lesson that ends with a problem is reported but still counted, along with the exercises
      // and answers it reached.
      const std::string problème = élève.finir(test::ÉlèveRobot::toujoursjuste, 20000);
      if (!problème.empty())
        std::printf("  %s\n", problème.c_str());
      ++leçons;
      exercices += static_cast<int>(élève.exercices.size());
      réponses += élève.réponses;
    }
  }
  std::printf("Robot sweep of the shipped divisions (types 28 to 30, both layouts): %d lessons, "
              "%d exercises, %d answers, %.1f ms\n",
              leçons, exercices, réponses, millisecondes(début));
}

} // namespace

int main(int argc, char* argv[]) {
  // Qt needs the application object before any widget or pixmap is made, so it comes ahead of both
  // branches.
  QApplication application(argc, argv);
  // Without a folder after it, --photos is ignored and the figures are printed.
  if (argc >= 3 && std::strcmp(argv[1], "--photos") == 0)
    return photos(QString::fromLocal8Bit(argv[2]));
  mesurerrobot();
  return 0;
}
