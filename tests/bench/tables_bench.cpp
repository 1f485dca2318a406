// The tables game's figures: the robot pupil's time for every shipped game of the program
// folder's lessons file, and the time to paint the screen with a complete fortress at scale 2.
//
//   tables_bench                 the figures
//   tables_bench --photos DIR    the game at scale 1 and 2: ready, a question, the two facts after
//                                a wrong answer and after a time-out, the tower half built and
//                                complete, the fortress complete with the end message

#include <QApplication>
#include <QDir>
#include <QImage>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

#include "../core/content_fixture.h"
#include "../core/robot_tables.h"
#include "pictures/picture_store_qt.h"
#include "tables/game.h"
#include "tables/tables_screen.h"

using namespace abaquix;
using abaquix::test::RobotTables;

namespace {

using chrono = std::chrono::steady_clock;

double millisecondes(chrono::time_point début) {
  return std::chrono::duration<double, std::milli>(chrono::now() - début).count();
}

// Every game for a new pupil, one failure every fourth question.
void mesurerrobot() {
  Session s = test::sessionprogramme();
  test::FauxÉcrans écrans;
  s.écrans = &écrans;
  s.nom = "Robot";
  HorlogeImmédiate horloge;
  MesureFixe mesure;
  int jeux = 0, questions = 0;
  const auto début = chrono::now();
  for (int leçon = 1; leçon <= nombreleçons; ++leçon) {
    s.maîtrisetables.assign(taillemaîtrise, '0');
    if (!test::ouvrirlivrée(s, écrans, leçon, "tables"))
      continue;
    JeuTables j(s, horloge, mesure);
    RobotTables robot(j);
    Form_Load(j);
    const std::string problème = robot.finir([](int question, int essai) {
      return question % 4 == 0 && essai == 0 ? RobotTables::Geste::faux : RobotTables::Geste::juste;
    });
    if (!problème.empty())
      std::printf("  %s\n", problème.c_str());
    ++jeux;
    questions += static_cast<int>(robot.questions.size());
  }
  std::printf("Robot sweep of the shipped tables games: %d games, %d facts, %.1f ms\n", jeux,
              questions, millisecondes(début));
}

void mesurerpeinture(Dessins& dessins) {
  Session s = test::sessionprogramme();
  test::FauxÉcrans écrans;
  s.écrans = &écrans;
  s.nom = "Robot";
  s.échelle = s.échelledessin = 2;
  if (!test::ouvrirlivrée(s, écrans, 33, "tables")) {
    std::printf("Fortress painting: lesson 33 is no tables game here\n");
    return;
  }
  s.avancement = 80;
  s.pointsobtenus = s.pointspossibles = 18;
  HorlogeImmédiate horloge;
  Feuille7 feuille(s, dessins, nullptr, &horloge);
  feuille.show();
  feuille.démarrer();
  QImage image(feuille.size(), QImage::Format_ARGB32_Premultiplied);
  feuille.render(&image); // pictures rendered into the cache once
  constexpr int fois = 100;
  const auto début = chrono::now();
  for (int i = 0; i < fois; ++i)
    feuille.render(&image);
  std::printf("Complete fortress painted at scale 2 (%d x %d): %.3f ms\n", image.width(),
              image.height(), millisecondes(début) / fois);
}

// A shipped game opened by the sequencer at that scale, its screen on show.
struct Partie {
  Session s = test::sessionprogramme();
  test::FauxÉcrans écrans;
  HorlogeImmédiate horloge;
  std::unique_ptr<Feuille7> feuille;

  Partie(Dessins& dessins, int leçon, double échelle, int16 avancement = 0) {
    s.écrans = &écrans;
    s.nom = "Robot";
    s.hasard.figer(static_cast<std::uint32_t>(leçon));
    s.échelle = s.échelledessin = static_cast<float>(échelle);
    test::ouvrirlivrée(s, écrans, leçon, "tables");
    s.avancement = avancement;
    s.pointsobtenus = 17;
    s.pointspossibles = 20;
    feuille = std::make_unique<Feuille7>(s, dessins, nullptr, &horloge);
    feuille->show();
    feuille->démarrer();
  }
  void photographier(const QString& chemin) const {
    feuille->actualiser();
    feuille->grab().save(chemin);
  }
};

int photos(const QString& dossier) {
  QDir().mkpath(dossier);
  Dessins dessins;
  for (const double échelle : {1.0, 2.0}) {
    const auto nom = [&](const char* quoi) {
      return dossier +
             QStringLiteral("/tables_%1_scale%2.png").arg(QLatin1String(quoi)).arg(échelle);
    };
    {
      Partie partie(dessins, 156, échelle);
      JeuTables& j = partie.feuille->jeu();
      partie.photographier(nom("ready"));
      Command1_Click(j);
      partie.photographier(nom("question"));
      int vues = 0;
      partie.horloge.pendant = [&] {
        partie.photographier(nom(++vues == 1 ? "wrong_first_fact" : "wrong_second_fact"));
      };
      RobotTables robot(j);
      robot.taper(RobotTables::réponsede(*robot.question()), false);
      partie.horloge.pendant = nullptr;
      partie.photographier(nom("wrong_asked_again"));
    }
    {
      Partie partie(dessins, 24, échelle, 20);
      JeuTables& j = partie.feuille->jeu();
      Command1_Click(j);
      partie.horloge.pendant = [&] { partie.photographier(nom("time_out")); };
      RobotTables(j).laisserpasser();
    }
    Partie(dessins, 24, échelle, 34).photographier(nom("tower_half"));
    Partie(dessins, 24, échelle, 68).photographier(nom("tower_complete"));
    Partie(dessins, 33, échelle, 80).photographier(nom("fortress_complete"));
  }
  return 0;
}

} // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc >= 3 && std::strcmp(argv[1], "--photos") == 0)
    return photos(QString::fromLocal8Bit(argv[2]));
  Dessins dessins;
  mesurerrobot();
  mesurerpeinture(dessins);
  return 0;
}
