// The exercise screen's figures: the time to load it, the time to paint a full page at scale 2,
// and the robot pupil's time for every lesson of the program folder's lessons file.
//
//   exercise_bench                       the figures
//   exercise_bench --photos DIR          every lesson type at scale 1 and 2, as first shown,
//                                        after wrong answers and with the right answer being
//                                        typed, saved as PNG files in DIR
//   exercise_bench --montrer TYPE SCALE [auto]
//                                        the screen on show for a lesson of that type; the
//                                        expected answers are printed as they are asked, and
//                                        with "auto" typed after a second and a half

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>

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

double millisecondes(chrono::time_point début) {
  return std::chrono::duration<double, std::milli>(chrono::now() - début).count();
}

// A lesson of the given type, resumed with two aircraft in the air.
void préparerleçon(Session& s, int16 type, double échelle) {
  s.échelle = s.échelledessin = static_cast<float>(échelle);
  test::mettreleçon(s, test::champsdutype(type), static_cast<int16>(type % 2 + 1), type);
  s.avancement = 2;
  s.pointsobtenus = 6;
  s.pointspossibles = 6;
  test::chargerfaits(s);
}

void photographier(Feuille4& feuille, const QString& chemin) {
  feuille.actualiser();
  feuille.grab().save(chemin);
}

// Each type as first shown, then after one and two wrong answers.
int photos(const QString& dossier) {
  QDir().mkpath(dossier);
  Dessins dessins;
  for (const double échelle : {1.0, 2.0}) {
    for (int16 type = 1; type <= 30; ++type) {
      Session s;
      s.hasard.figer(static_cast<std::uint32_t>(1000 + type));
      préparerleçon(s, type, échelle);
      HorlogeImmédiate horloge;
      Feuille4 feuille(s, dessins, nullptr, &horloge);
      feuille.show();
      feuille.démarrer();
      ÉlèveRobot robot(feuille.écran());
      const QString nom =
          dossier +
          QStringLiteral("/type%1-scale%2-").arg(type, 2, 10, QLatin1Char('0')).arg(échelle);
      photographier(feuille, nom + QStringLiteral("a.png"));
      for (const char* étape : {"b.png", "c.png"}) {
        if (feuille.écran().page.focus < 0)
          break;
        robot.répondre(feuille.écran().v.étape != Étape::résultat);
        photographier(feuille, nom + QString::fromLatin1(étape));
      }
      // The right answer typed but for its last digit.
      const std::string juste = robot.chiffresàtaper(true);
      for (std::size_t i = 0; i + 1 < juste.size() && feuille.écran().page.focus >= 0; ++i)
        Text1_KeyPress(feuille.écran(), feuille.écran().page.focus, juste[i]);
      photographier(feuille, nom + QStringLiteral("d.png"));
    }
  }
  return 0;
}

// The answer typed into the box that has the focus, one key after the other.
void taper(Feuille4* feuille, const std::string& chiffres) {
  for (std::size_t i = 0; i < chiffres.size(); ++i)
    QTimer::singleShot(static_cast<int>(150 * i), feuille, [feuille, c = chiffres[i]] {
      const int focus = feuille->écran().page.focus;
      if (focus < 0 || feuille->occupé())
        return;
      QLineEdit* boîte = feuille->boîtes()[focus];
      const QString texte(QChar::fromLatin1(c));
      QKeyEvent appui(QEvent::KeyPress, Qt::Key_0 + (c - '0'), Qt::NoModifier, texte);
      QCoreApplication::sendEvent(boîte, &appui);
    });
}

int montrer(int16 type, double échelle, bool automatique) {
  static Dessins dessins;
  static Session s;
  s.hasard.figer(static_cast<std::uint32_t>(2000 + type));
  préparerleçon(s, type, échelle);
  auto* feuille = new Feuille4(s, dessins);
  feuille->setAttribute(Qt::WA_DeleteOnClose);
  feuille->show();
  auto* annonce = new QTimer(feuille);
  QObject::connect(annonce, &QTimer::timeout, feuille, [feuille] {
    static std::string dernière;
    ÉcranExercice& é = feuille->écran();
    if (é.page.focus < 0)
      return;
    const ÉlèveRobot robot(é);
    const std::string réponse = robot.chiffresàtaper(true);
    if (réponse != dernière)
      std::cout << "expected " << réponse << std::endl;
    dernière = réponse;
  });
  annonce->start(100);
  if (automatique) {
    auto* élève = new QTimer(feuille);
    QObject::connect(élève, &QTimer::timeout, feuille, [feuille] {
      if (feuille->écran().page.focus >= 0 && !feuille->occupé())
        taper(feuille, ÉlèveRobot(feuille->écran()).chiffresàtaper(true));
    });
    élève->start(1500);
  }
  return QApplication::exec();
}

void mesurerchargement(Dessins& dessins) {
  constexpr int fois = 200;
  Session s;
  HorlogeImmédiate horloge;
  const auto début = chrono::now();
  for (int i = 0; i < fois; ++i) {
    préparerleçon(s, 4, 2.0);
    Feuille4 feuille(s, dessins, nullptr, &horloge);
    feuille.démarrer();
  }
  std::printf("Exercise screen load (page, aircraft, first problem): %.3f ms\n",
              millisecondes(début) / fois);
}

void mesurerpeinture(Dessins& dessins) {
  Session s;
  préparerleçon(s, 14, 2.0);
  HorlogeImmédiate horloge;
  Feuille4 feuille(s, dessins, nullptr, &horloge);
  feuille.démarrer();
  // Every picture, label, frame and line of the page on show.
  ÉcranExercice& é = feuille.écran();
  for (Élément* élément : é.page.tous()) {
    if (élément->genre == Genre::image && élément->image < 0)
      élément->image = premierglyphe + 3;
    élément->visible = élément->genre != Genre::saisie && élément->genre != Genre::bouton;
  }
  for (std::size_t i = 0; i < é.page.Image_problème.size(); ++i)
    é.page.Image_problème[i].placer(16.0 * (i % 36 + 1), 13.0 * (2 * (i / 36) + 6));
  feuille.actualiser();
  QImage image(feuille.size(), QImage::Format_ARGB32_Premultiplied);
  feuille.render(&image); // pictures rendered into the cache once
  constexpr int fois = 100;
  const auto début = chrono::now();
  for (int i = 0; i < fois; ++i)
    feuille.render(&image);
  std::printf("Full page painted at scale 2 (%d x %d): %.3f ms\n", image.width(), image.height(),
              millisecondes(début) / fois);
}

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
  int leçons = 0, exercices = 0;
  const auto début = chrono::now();
  for (int16 n = 1; n <= 400; ++n) {
    if (!test::ouvrirpourlerobot(s, écrans, n))
      continue;
    ÉcranExercice é(s, horloge, mesure);
    ÉlèveRobot robot(é);
    Form_Load(é);
    const std::string problème = robot.finir(ÉlèveRobot::toujoursjuste);
    if (!problème.empty())
      std::printf("  %s\n", problème.c_str());
    ++leçons;
    exercices += static_cast<int>(robot.exercices.size());
  }
  std::printf("Robot sweep of the shipped lessons of types 1 to 18: %d lessons, %d exercises, "
              "%.1f ms\n",
              leçons, exercices, millisecondes(début));
}

} // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc >= 3 && std::strcmp(argv[1], "--photos") == 0)
    return photos(QString::fromLocal8Bit(argv[2]));
  if (argc >= 4 && std::strcmp(argv[1], "--montrer") == 0)
    return montrer(static_cast<int16>(std::atoi(argv[2])), std::atof(argv[3]),
                   argc >= 5 && std::strcmp(argv[4], "auto") == 0);
  Dessins dessins;
  mesurerchargement(dessins);
  mesurerpeinture(dessins);
  mesurerrobot();
  return 0;
}
