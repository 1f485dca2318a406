// The written operations' figures: the robot pupil's time for every shipped lesson of types 19
// to 27 in both techniques, and the slowest single step (an answer and the page it leaves).
//
//   written_operations_bench              the figures
//   written_operations_bench --photos DIR each kind of question of types 19 to 27 at scale 1 and
//                                         2, as asked and after a wrong answer, saved as PNG
//                                         files in DIR

#include <QApplication>
#include <QDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <set>

#include "../core/fake_screens.h"
#include "../core/lesson_fields.h"
#include "../core/robot_pupil.h"
#include "exercise/driver.h"
#include "exercise/exercise_screen.h"
#include "files/lessons.h"
#include "pictures/picture_store_qt.h"

using namespace abaquix;
using abaquix::test::ÉlèveRobot;

namespace {

using chrono = std::chrono::steady_clock;

// The default end is evaluated at each call, so millisecondes(avant) reads the clock at the moment
// it is called.
double millisecondes(chrono::time_point début, chrono::time_point fin = chrono::now()) {
  return std::chrono::duration<double, std::milli>(fin - début).count();
}

bool écrite(int16 type) {
  return type >= 19 && type <= 27;
}

// Plays lessons 1 to 400 twice, once per technique, with a robot that answers right every time,
// until Command1 shows. The sweep has one clock and each answer has its own, which is how the
// slowest step is found.
void mesurerrobot() {
  Session s;
  if (!test::surleçonslivrées(s)) {
    std::printf("Robot sweep: no lessons file in %s\n", s.dossierprogramme.c_str());
    return;
  }
  test::FauxÉcrans écrans;
  s.écrans = &écrans;
  HorlogeImmédiate horloge;
  MesureFixe mesure;
  int leçons = 0, réponses = 0;
  double pire = 0;
  int16 typepire = 0;
  Étape étapepire = Étape::résultat;
  const auto début = chrono::now();
  for (const flag technique : {faux, vrai})
    for (int16 n = 1; n <= 400; ++n) {
      // Both flags are set before the lesson is opened, so that its opening and its exercises see
      // the same technique.
      s.techniquesoustraction = s.techniquemultiplication = technique;
      // The sheets are looked at only once the opening has succeeded. One sheet of types 19 to 27
      // is enough to keep a lesson.
      if (!test::ouvrirpourlerobot(s, écrans, n, 27) ||
          std::none_of(s.fiches.begin(), s.fiches.end(),
                       [&](const FicheLeçon& f) { return écrite(f.typeleçon); }))
        continue;
      ÉcranExercice é(s, horloge, mesure);
      ÉlèveRobot robot(é);
      Form_Load(é);
      // Command1 becoming visible marks the end of the lesson. The limit of 5000 turns, animation
      // turns included, keeps a lesson that never ends from blocking the sweep.
      for (int pas = 0; pas < 5000 && !é.page.Command1.visible; ++pas) {
        // A turn spent on an animation, or with no box in focus (negative), has no answer to time.
        if (robot.animer() || é.page.focus < 0)
          continue;
        // Step and type are noted before the answer, which may already move the page on to another
        // step.
        const Étape étape = é.v.étape;
        const int16 type = s.typeleçon;
        const auto avant = chrono::now();
        robot.répondre(true);
        const double durée = millisecondes(avant);
        if (durée > pire) {
          pire = durée;
          typepire = type;
          étapepire = étape;
        }
      }
      // A lesson stopped by the limit is reported but still goes into the totals below.
      if (!é.page.Command1.visible)
        std::printf("  lesson %d (technique %d) did not end\n", n, technique ? 1 : 0);
      ++leçons;
      réponses += robot.réponses;
    }
  // This total includes opening the lessons and the animations, whereas the slowest step below
  // times the call to répondre alone.
  std::printf("Robot sweep of the shipped lessons of types 19 to 27, both techniques: %d lessons, "
              "%d answers, %.1f ms\n",
              leçons, réponses, millisecondes(début));
  std::printf("Slowest single step (one answer and the page it leaves): %.3f ms (type %d, step "
              "%d)\n",
              pire, typepire, numéro(étapepire));
}

void photographier(Feuille4& feuille, const QString& chemin) {
  feuille.actualiser();
  feuille.grab().save(chemin);
}

// Each kind of question of each type, as asked, then after a wrong answer.
int photos(const QString& dossier) {
  QDir().mkpath(dossier);
  Dessins dessins;
  for (const double échelle : {1.0, 2.0})
    for (int16 type = 19; type <= 27; ++type)
      for (const flag technique : {faux, vrai}) {
        // Types 19 to 21 are photographed once, types 22 to 27 once per technique: 15 series at
        // each scale.
        if (technique && (type < 22 || type > 27))
          continue;
        Session s;
        // The value depends on the type alone (3022 for type 22), so both scales and both
        // techniques start from the same one and their pictures can be compared.
        s.hasard.figer(static_cast<std::uint32_t>(3000 + type));
        s.échelle = s.échelledessin = static_cast<float>(échelle);
        s.techniquesoustraction = s.techniquemultiplication = technique;
        test::Champs champs = test::champsdutype(type);
        // Even the smallest terms, 60 and 60, make 12 in the tens column.
        if (type == 21) { // two digits whose leftmost column makes 10 or more
          champs.champA = 0;
          champs.maximum1 = champs.maximum2 = 99;
          champs.minimum1 = champs.minimum2 = 60;
        }
        test::mettreleçon(s, champs, 1, type);
        HorlogeImmédiate horloge;
        Feuille4 feuille(s, dessins, nullptr, &horloge);
        feuille.show();
        feuille.démarrer();
        ÉcranExercice& é = feuille.écran();
        ÉlèveRobot robot(é);
        std::set<Étape> vues;
        // The technique goes into the name so that the second series does not overwrite the first:
        // type 22 gives written_type22_borrowing_, then written_type22_carrying_. Types 19 to 21
        // have one series and no such word.
        const QString nom =
            dossier + QStringLiteral("/written_type%1%2_")
                          .arg(type)
                          .arg(type >= 22 && type <= 24
                                   ? (technique ? "_carrying" : "_borrowing")
                                   : (type >= 25 ? (technique ? "_nozero" : "_zero") : ""));
        // The first exercise, each kind of question answered wrong the first time.
        for (int pas = 0; pas < 400 && s.pointspossibles == 0 && é.page.focus >= 0; ++pas) {
          // Read before answering, so both pictures of a question carry the step that was asked.
          const Étape étape = é.v.étape;
          // The step is padded to two digits so that files sort in order: step 5 at scale 2 gives
          // step05_scale2.
          const QString suffixe = QStringLiteral("step%1_scale%2")
                                      .arg(numéro(étape), 2, 10, QLatin1Char('0'))
                                      .arg(échelle);
          // True only the first time this step is met in the series.
          const bool nouvelle = vues.insert(étape).second;
          if (nouvelle)
            photographier(feuille, nom + suffixe + QStringLiteral(".png"));
          // Wrong on the first meeting, right on later ones, so that a step asked again can be
          // passed and the exercise can reach its score, which ends the loop.
          robot.répondre(!nouvelle);
          if (nouvelle)
            photographier(feuille, nom + suffixe + QStringLiteral("_wrong.png"));
        }
      }
  return 0;
}

} // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // With --photos but no folder, argc is 2 and the program gives the figures instead.
  if (argc >= 3 && std::strcmp(argv[1], "--photos") == 0)
    return photos(QString::fromLocal8Bit(argv[2]));
  mesurerrobot();
  return 0;
}
