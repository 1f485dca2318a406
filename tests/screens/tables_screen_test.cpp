#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QtTest>
#include <memory>

#include "pictures/picture_store_qt.h"
#include "screen_shots.h"
#include "tables/bricks.h"
#include "tables/game.h"
#include "tables/tables_screen.h"
#include "tests/core/content_fixture.h"
#include "tests/core/robot_tables.h"

using namespace abaquix;

class TablesScreenTest : public QObject {
  Q_OBJECT

  Dessins dessins;
  std::unique_ptr<Session> s;
  test::FauxÉcrans écrans;
  HorlogeImmédiate horloge;

  // Shipped lesson `leçon` opened by the sequencer, at that scale.
  void préparer(int leçon, double échelle = 1) {
    s = std::make_unique<Session>(test::sessionprogramme());
    s->écrans = &écrans;
    // A fixed seed gives the same questions on each run.
    s->hasard.figer(1218u);
    // The clock outlives a single test, so a hook or a closed state left by the one before is
    // removed here.
    horloge.fermée = false;
    horloge.pendant = nullptr;
    s->nom = "Robot";
    // Set before the lesson and the screen are opened, since sizes are worked out from it.
    s->échelle = s->échelledessin = static_cast<float>(échelle);
    QVERIFY(test::ouvrirlivrée(*s, écrans, leçon, "tables"));
  }

  // The screen on show, loaded, with the test clock.
  std::unique_ptr<Feuille7> ouvrir() {
    auto feuille = std::make_unique<Feuille7>(*s, dessins, nullptr, &horloge);
    feuille->show();
    // Null when the window never appears, which the callers check. The game starts only once the
    // window is exposed.
    if (!QTest::qWaitForWindowExposed(feuille.get()))
      return nullptr;
    feuille->démarrer();
    return feuille;
  }

  // The answer the robot works out from the glyphs on show, typed key by key in the boxes.
  static void répondre(Feuille7& feuille, bool juste = true) {
    const std::optional<std::string> q = test::RobotTables(feuille.jeu()).question();
    QVERIFY(q.has_value());
    std::string chiffres = std::to_string(test::RobotTables::réponsede(*q));
    if (!juste)
      chiffres.back() = static_cast<char>('0' + (chiffres.back() - '0' + 1) % 10);
    for (std::size_t i = 0; i < chiffres.size(); ++i)
      QTest::keyClick(feuille.boîtes()[i], chiffres[i]);
  }

  // The answer time counts ticks, not seconds: in the tests they come every few milliseconds
  // in place of the program's half second.
  static constexpr int intervalleessai = 20;
  static void raccourcirtempsderéponse(Feuille7& feuille) {
    feuille.jeu().page.Timer2.intervalle = intervalleessai;
  }

  static void commencer(Feuille7& feuille) {
    QVERIFY(feuille.bouton()->isVisible());
    QTest::keyClick(feuille.bouton(), Qt::Key_Space);
    // Focus 0 is the first answer box, so a question is waiting when this returns.
    QVERIFY(feuille.jeu().page.focus == 0);
  }

private slots:
  void cleanup() {
    for (QWidget* fenêtre : QApplication::topLevelWidgets())
      fenêtre->close();
    // close() may only queue a deletion; it is carried out here so that no widget reaches the next
    // test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void theGameIsPlayedWithTheKeys_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("scale 1") << 1.0;
    QTest::newRow("scale 2") << 2.0;
  }
  void theGameIsPlayedWithTheKeys() {
    QFETCH(double, scale);
    préparer(156, scale);
    const auto feuille = ouvrir();
    QVERIFY(feuille);
    QCOMPARE(feuille->size(), QSize(qRound(639 * scale), qRound(454 * scale)));
    commencer(*feuille);
    const Élément& boîte = feuille->jeu().page.Text1[0];
    QCOMPARE(feuille->boîtes()[0]->geometry(),
             QRect(qRound(boîte.x * scale), qRound(boîte.y * scale), qRound(boîte.largeur * scale),
                   qRound(boîte.hauteur * scale)));
    QVERIFY(feuille->boîtes()[0]->hasFocus());
    QVERIFY(feuille->minuterieréponse().isActive());
    QTest::keyClick(feuille->boîtes()[0], Qt::Key_A);
    QTest::keyClick(feuille->boîtes()[0], Qt::Key_Space);
    QCOMPARE(feuille->boîtes()[0]->text(), QString());
    répondre(*feuille);
    QCOMPARE(s->avancement, 2);
    QCOMPARE(s->pointsobtenus, 1);
    QVERIFY(feuille->bouton()->isVisible());
    QVERIFY(!feuille->minuterieréponse().isActive());
  }

  // The game's states as the pupil sees them, for review: ready, a question, the two facts
  // after a wrong answer and the failed fact asked again.
  void theGameAsThePupilSeesIt_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("scale 1") << 1.0;
    QTest::newRow("scale 2") << 2.0;
  }
  void theGameAsThePupilSeesIt() {
    QFETCH(double, scale);
    const QString échelle = QStringLiteral("_scale%1").arg(qRound(scale));
    préparer(156, scale);
    const auto feuille = ouvrir();
    QVERIFY(feuille);
    test::photographier(feuille.get(), "tables_ready" + échelle);
    commencer(*feuille);
    test::photographier(feuille.get(), "tables_question" + échelle);
    const QStringList faits{"tables_wrong_first_fact", "tables_wrong_second_fact"};
    int vus = 0;
    horloge.pendant = [&] {
      feuille->actualiser();
      if (vus < faits.size())
        test::photographier(feuille.get(), faits[vus] + échelle);
      ++vus;
    };
    répondre(*feuille, false);
    horloge.pendant = nullptr;
    QCOMPARE(vus, 2);
    test::photographier(feuille.get(), "tables_wrong_asked_again" + échelle);
  }

  // Ticks and keys that fall while the two facts are shown change nothing: no time-out submits
  // the repeated question's empty boxes.
  void nothingRunsWhileTheFactsAreShown() {
    préparer(156);
    const auto feuille = ouvrir();
    QVERIFY(feuille);
    raccourcirtempsderéponse(*feuille);
    commencer(*feuille);
    int vues = 0;
    horloge.pendant = [&] {
      ++vues;
      QTest::qWait(3 * intervalleessai); // beyond the answer time's interval
      for (QLineEdit* boîte : feuille->boîtes())
        QTest::keyClick(boîte, '1');
      QTest::keyClick(feuille.get(), Qt::Key_Space);
    };
    répondre(*feuille, false);
    horloge.pendant = nullptr;
    QCOMPARE(vues, 2);
    QCOMPARE(feuille->jeu().v.tics, int16{0});
    QCOMPARE(s->pointspossibles, int16{0});
    QCOMPARE(feuille->jeu().page.focus, 0);
    QVERIFY(feuille->boîtes()[0]->hasFocus());
    QCOMPARE(feuille->boîtes()[0]->text(), QString());
    répondre(*feuille);
    QCOMPARE(s->pointspossibles, int16{1});
    QCOMPARE(s->pointsobtenus, int16{0});
  }

  // A question left unanswered: the two facts, then the failed one with no time limit.
  void aTimeOutShowsTheFacts() {
    préparer(24);
    s->délai = 0;
    const auto feuille = ouvrir();
    QVERIFY(feuille);
    raccourcirtempsderéponse(*feuille);
    commencer(*feuille);
    int montrés = 0;
    horloge.pendant = [&] { montrés += feuille->jeu().page.Label1.visible ? 1 : 0; };
    QTRY_VERIFY(feuille->jeu().v.échec != 0);
    QTRY_VERIFY(feuille->jeu().page.focus == 0);
    horloge.pendant = nullptr;
    QCOMPARE(montrés, 2);
    QVERIFY(!feuille->minuterieréponse().isActive());
    test::photographier(feuille.get(), "tables_time_out_scale1");
  }

  // Closing the screen while the facts are shown, as a restart or another lesson does: no crash,
  // and the bricks and digits earned stay in the session.
  void closedWhileTheFactsAreShown() {
    préparer(24);
    QMdiArea zone;
    // A plain pointer, because the sub-window takes ownership and deletes the screen when it
    // closes; a unique_ptr would delete it twice.
    auto* feuille = new Feuille7(*s, dessins, nullptr, &horloge);
    QMdiSubWindow* fenêtre = zone.addSubWindow(feuille, Qt::FramelessWindowHint);
    fenêtre->setAttribute(Qt::WA_DeleteOnClose);
    zone.show();
    fenêtre->show();
    QVERIFY(QTest::qWaitForWindowExposed(&zone));
    feuille->démarrer();
    commencer(*feuille);
    répondre(*feuille);
    // Noted after one right answer. The second question is then failed and cut short, which must
    // change neither this nor the progress of 2.
    const std::string maîtrise = s->maîtrisetables;
    commencer(*feuille);
    QPointer<Feuille7> gardée(feuille);
    horloge.pendant = [&] {
      // Set before the window closes, so the clock already reports it when the interrupted answer
      // resumes.
      horloge.fermée = true;
      fenêtre->close();
    };
    répondre(*feuille, false);
    horloge.pendant = nullptr;
    // The close came from inside the screen's own key handling, so the deletion is still queued
    // until this line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(gardée.isNull());
    QCOMPARE(s->avancement, int16{2});
    QCOMPARE(s->maîtrisetables, maîtrise);
  }

  void theColourMenuRecoloursTheGame() {
    préparer(24);
    const auto feuille = ouvrir();
    QVERIFY(feuille);
    s->couleurfond = rgb(255, 255, 0);
    feuille->appliquercouleur();
    const QImage image = feuille->grab().toImage();
    // A point near the top right corner, where nothing but the background is drawn.
    QCOMPARE(image.pixelColor(600, 10), QColor(255, 255, 0));
  }

  // The constructions as the pupil sees them, half built and complete, and the end message.
  void constructionsTileWithoutGaps_data() {
    QTest::addColumn<int>("lesson");
    QTest::addColumn<int>("bricks");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("name");
    QTest::newRow("tower half, scale 1") << 24 << 34 << 1.0 << "tower_half_1";
    QTest::newRow("tower half, scale 2") << 24 << 34 << 2.0 << "tower_half_2";
    QTest::newRow("tower complete") << 24 << 68 << 2.0 << "tower_complete_2";
    QTest::newRow("fortress complete, scale 1") << 33 << 80 << 1.0 << "fortress_complete_1";
    QTest::newRow("fortress complete, scale 2") << 33 << 80 << 2.0 << "fortress_complete_2";
  }
  void constructionsTileWithoutGaps() {
    QFETCH(int, lesson);
    QFETCH(int, bricks);
    QFETCH(double, scale);
    QFETCH(QString, name);
    préparer(lesson, scale);
    s->avancement = static_cast<int16>(bricks);
    s->pointsobtenus = 17;
    s->pointspossibles = 20;
    const auto feuille = ouvrir();
    QVERIFY(feuille);
    test::photographier(feuille.get(), "tables_" + name);
    const QImage image = feuille->grab().toImage();
    const QColor fond = image.pixelColor(2, 2);
    // Two bricks side by side and one above the other: no background shows between them.
    const Construction& c = construction(s->décorleçon);
    for (const int k : {1}) {
      const int gauche = qRound(xcase(c, k) * scale), haut = qRound(ycase(c, k) * scale);
      const int côté = qRound(32 * scale);
      for (int d = 0; d < côté; ++d) {
        QVERIFY(image.pixelColor(gauche + côté - 1, haut + d) != fond);
        QVERIFY(image.pixelColor(gauche + côté, haut + d) != fond);
        QVERIFY(image.pixelColor(gauche + d, haut - 1) != fond);
      }
    }
    if (bricks >= c.briques) {
      QVERIFY(feuille->bouton()->isVisible());
      QCOMPARE(feuille->bouton()->text(), QStringLiteral("Continuer"));
      QCOMPARE(s->progrès[static_cast<std::size_t>(lesson - 1)], static_cast<char>(48 + 85));
    }
  }
};

QTEST_MAIN(TablesScreenTest)
#include "tables_screen_test.moc"
