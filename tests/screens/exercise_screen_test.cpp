/*
 * Plays exercises on a real Feuille4 with simulated keys, clicks and timers, then checks the
 * boxes, the page behind them, the session's counters and the calls the fake screens recorded.
 * préparer comes first, since the screen is built on the session it makes. The lesson starts only
 * when the event loop runs, so a test waits for page focus 0 before it types. Passing `horloge`
 * spares a test the core's waits; the tests of what happens during a wait leave it out and set a
 * timer that fires while a key press is still being handled.
 */
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QtTest>
#include <memory>

#include "exercise/exercise_screen.h"
#include "exercise/page.h"
#include "pictures/picture_store_qt.h"
#include "session/sequencer.h"
#include "tests/core/fake_screens.h"
#include "tests/core/lesson_fields.h"
#include "tests/core/robot_pupil.h"

using namespace abaquix;

class ExerciseScreenTest : public QObject {
  Q_OBJECT

  Dessins dessins;
  std::unique_ptr<Session> s;
  // Shared by the tests and not emptied by préparer: a test that reads `appels` clears it first,
  // or it would find the calls of earlier tests.
  test::FauxÉcrans écrans;
  HorlogeImmédiate horloge;

  // A sum of numbers only with a two-digit result, at that scale.
  void préparer(double échelle, int16 type = 4) {
    s = std::make_unique<Session>();
    s->écrans = &écrans;
    s->hasard.figer(77u);
    s->échelle = s->échelledessin = static_cast<float>(échelle);
    test::Champs c = test::champsdutype(type);
    // Terms of 5 to 9 give sums from 5 + 5 = 10 to 9 + 9 = 18: two digits, so that a test can type
    // into boxes 0 and 1 and look at the screen in between.
    if (type == 4) {
      c.minimum1 = 5, c.maximum1 = 9, c.minimum2 = 10, c.maximum2 = 18;
    }
    test::mettreleçon(*s, c, 1, 7);
  }

  // The screen in a subwindow that deletes itself once closed, on the screen's own clock (real
  // waits), as the main window hosts it.
  std::pair<Feuille4*, QMdiSubWindow*> ouvrirdans(QMdiArea& zone) {
    // The subwindow becomes the screen's parent, so closing it deletes both. The pointers returned
    // dangle from then on, hence the QPointer in the tests that close.
    auto* feuille = new Feuille4(*s, dessins);
    QMdiSubWindow* fenêtre = zone.addSubWindow(feuille, Qt::FramelessWindowHint);
    fenêtre->setAttribute(Qt::WA_DeleteOnClose);
    zone.show();
    fenêtre->show();
    return {feuille, fenêtre};
  }

  std::string attendu(Feuille4& feuille) {
    return test::ÉlèveRobot(feuille.écran()).chiffresàtaper(true);
  }

  // The right answer typed digit by digit, each in its box.
  void répondrejuste(Feuille4& feuille) {
    // Read once, before typing: the digits change the page that the robot reads.
    const std::string chiffres = attendu(feuille);
    for (std::size_t i = 0; i < chiffres.size(); ++i)
      QTest::keyClick(feuille.boîtes()[i], chiffres[i]);
  }

private slots:
  void cleanup() {
    for (QWidget* fenêtre : QApplication::topLevelWidgets())
      fenêtre->close();
    // WA_DeleteOnClose deletes through a posted event; it is sent here rather than left for the
    // next test's event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void boxesSitWhereThePagePutsThem_data() {
    QTest::addColumn<double>("échelle");
    QTest::newRow("scale 1") << 1.0;
    QTest::newRow("scale 2") << 2.0;
  }
  void boxesSitWhereThePagePutsThem() {
    QFETCH(double, échelle);
    préparer(échelle);
    Feuille4 feuille(*s, dessins, nullptr, &horloge);
    feuille.show();
    QVERIFY(QTest::qWaitForWindowExposed(&feuille));
    QTRY_VERIFY(feuille.écran().page.focus == 0); // the lesson starts once the loop runs
    QCOMPARE(feuille.size(), QSize(qRound(638 * échelle), qRound(454 * échelle)));
    const Élément& modèle = feuille.écran().page.Text1[0];
    QLineEdit* boîte = feuille.boîtes()[0];
    QVERIFY(boîte->isVisible());
    QVERIFY(boîte->hasFocus());
    QCOMPARE(boîte->geometry(), QRect(qRound(modèle.x * échelle), qRound(modèle.y * échelle),
                                      qRound(30 * échelle), qRound(32 * échelle)));
    QVERIFY(!feuille.boîtes()[1]->isEnabled());
    // 14 points are 18.67 pixels at 96 dpi: 19 at scale 1 and, from 37.33, 37 at scale 2. Rounding
    // before scaling would give 38.
    QCOMPARE(boîte->font().pixelSize(), qRound(14 * 4.0 / 3.0 * échelle));
  }

  void onlyDigitsReachTheBoxesAndPastingIsRefused() {
    préparer(1);
    Feuille4 feuille(*s, dessins, nullptr, &horloge);
    feuille.show();
    QTRY_VERIFY(feuille.écran().page.focus == 0);
    QLineEdit* boîte = feuille.boîtes()[0];
    // A digit, which the box would take if typed: a box still empty shows that pasting itself is
    // refused, not just the sign.
    QApplication::clipboard()->setText(QStringLiteral("7"));
    QTest::keyClicks(boîte, QStringLiteral("a+ ,"));
    QTest::keyClick(boîte, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(boîte, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(boîte, Qt::Key_Return);
    QTest::mouseClick(boîte, Qt::MiddleButton);
    QCOMPARE(boîte->text(), QString());
    QVERIFY(boîte->isVisible());
    QCOMPARE(feuille.écran().page.focus, 0);

    const std::string chiffres = attendu(feuille);
    QTest::keyClick(boîte, chiffres[0]);
    QVERIFY(!boîte->isVisible());
    QVERIFY(feuille.boîtes()[1]->hasFocus());
    // Signs whose key codes are those of the editing keys elsewhere ("'" is the 4 key of a
    // French keyboard without Shift) leave the answer as it is.
    QTest::keyClicks(feuille.boîtes()[1], QStringLiteral("'.$%"));
    QVERIFY2(!boîte->isVisible() && feuille.boîtes()[1]->hasFocus(), "the answer goes on");
    // Backspace in the second box drops the whole answer, the digit of the first box included.
    QTest::keyClick(feuille.boîtes()[1], Qt::Key_Backspace);
    QVERIFY2(boîte->isVisible() && boîte->hasFocus(), "the answer starts again");
    QCOMPARE(boîte->text(), QString());
  }

  // The aircraft moves on a real timer even with `horloge`, hence the waits with a time limit. Its
  // y grows as it moves and is back at 0 for the next exercise.
  void aRightAnswerBringsAnAircraftOnTheTimer() {
    préparer(1);
    Feuille4 feuille(*s, dessins, nullptr, &horloge);
    feuille.show();
    QTRY_VERIFY(feuille.écran().page.focus == 0);
    répondrejuste(feuille);
    QCOMPARE(s->avancement, 1);
    const double départ = feuille.écran().page.Image_ballon[0].y;
    QTRY_VERIFY_WITH_TIMEOUT(feuille.écran().page.Image_ballon[0].y > départ, 2000);
    QTRY_VERIFY_WITH_TIMEOUT(feuille.écran().page.focus == 0, 3000); // the next exercise
    QCOMPARE(feuille.écran().page.Image_ballon[0].y, 0.0);
  }

  void enterPressesContinuerAtTheEnd() {
    préparer(1);
    // With the counter already at 7, one right answer ends the lesson.
    s->avancement = 7;
    s->pointsobtenus = s->pointspossibles = 3;
    Feuille4 feuille(*s, dessins, nullptr, &horloge);
    feuille.show();
    QTRY_VERIFY(feuille.écran().page.focus == 0);
    répondrejuste(feuille);
    QTRY_VERIFY_WITH_TIMEOUT(feuille.continuer()->isVisible(), 10000);
    QVERIFY(feuille.continuer()->hasFocus());
    // Emptied so that the first call recorded comes from the Return key.
    écrans.appels.clear();
    QTest::keyClick(feuille.continuer(), Qt::Key_Return);
    QVERIFY(!écrans.appels.empty());
    QCOMPARE(écrans.appels.front(), std::string("fermer exercice"));
    QCOMPARE(s->rangliste, 1);
  }

  void aLessonWithoutProblemsGivesWayOnceLoaded() {
    préparer(1);
    s->fiches[0].minimum1 = 9; // the first range upside down: no problem at all
    s->fiches[0].maximum1 = 5;
    // A list of one lesson, three digits each: passing over it takes rangliste to 1, the list's
    // end.
    s->listeleçons = "007";
    écrans.appels.clear();
    Feuille4 feuille(*s, dessins, nullptr, &horloge);
    feuille.show();
    const auto demandé = [this](const char* appel) {
      return std::find(écrans.appels.begin(), écrans.appels.end(), appel) != écrans.appels.end();
    };
    QTRY_VERIFY(demandé("fermer exercice"));
    QVERIFY(demandé("ouvrir identification")); // the sequencer found the list's end
    QCOMPARE(s->rangliste, int16{1});
    QCOMPARE(feuille.écran().page.focus, -1);
    QVERIFY(!feuille.boîtes()[0]->isVisible());
  }

  // The key that completes the wrong answer returns only after the core's waits, and the timer
  // closes the window during them. The screen must outlive that close, because the core is still
  // running in it, and be deleted afterwards.
  void closingDuringAWaitWaitsForTheCore() {
    préparer(1, 1); // pictures: a wrong answer counts them, with waits
    QMdiArea zone;
    auto [feuille, fenêtre] = ouvrirdans(zone);
    QTRY_VERIFY(feuille->écran().page.focus == 0);
    QPointer<Feuille4> suivi(feuille);
    bool refusée = false;
    // A structured binding cannot be captured by reference before C++20, so the pointer is copied.
    // With `zone` as context, the timer is dropped if the area goes first.
    QTimer::singleShot(300, &zone, [&, fenêtre = fenêtre] {
      refusée = suivi && suivi->occupé();
      fenêtre->close();
    });
    const std::string faux = test::ÉlèveRobot(feuille->écran()).chiffresàtaper(false);
    // The screen may be gone, or take no more digits, after any key, so both are looked at again
    // before each one.
    for (const char c : faux)
      if (suivi && suivi->écran().page.focus >= 0)
        QTest::keyClick(suivi->boîtes()[suivi->écran().page.focus], c);
    QVERIFY(refusée);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(suivi.isNull());
    QCOMPARE(s->pointspossibles, int16{0}); // the counters are left as they were
  }

  // réinitialiser zeroes the session while the core still waits inside the second key press. When
  // the wait ends, the core must not count the old answer there: avancement would become 1.
  void aRestartDuringAWaitLeavesTheNextPupilAlone() {
    préparer(1);
    QMdiArea zone;
    auto [feuille, fenêtre] = ouvrirdans(zone);
    QTRY_VERIFY(feuille->écran().page.focus == 0);
    QPointer<Feuille4> suivi(feuille);
    const std::string juste = attendu(*feuille);
    QTest::keyClick(feuille->boîtes()[0], juste[0]);
    // The right answer is followed by a wait of 0.6 s; the program restarts during it.
    QTimer::singleShot(200, &zone, [&, fenêtre = fenêtre] {
      réinitialiser(*s);
      fenêtre->close();
    });
    QTest::keyClick(feuille->boîtes()[1], juste[1]);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(suivi.isNull());
    QCOMPARE(s->avancement, int16{0});
    QCOMPARE(s->série, int16{0});
  }

  void theYesNoButtonsDoNothingDuringAWait() {
    préparer(1, 1);                // pictures: a wrong answer counts them, with waits
    Feuille4 feuille(*s, dessins); // the screen's own clock: real waits
    feuille.show();
    QTRY_VERIFY(feuille.écran().page.focus == 0);
    QPushButton* non = nullptr;
    for (QPushButton* bouton : feuille.findChildren<QPushButton*>())
      if (bouton->text() == QStringLiteral("&Non"))
        non = bouton;
    QVERIFY(non != nullptr);
    bool occupée = false;
    QTimer::singleShot(300, &feuille, [&] {
      occupée = feuille.occupé();
      // Set on the page, then carried to the widgets by actualiser, so that the button is on show
      // when it is pressed.
      feuille.écran().page.Command2[1].visible = true;
      feuille.actualiser();
      non->click();
      QTest::keyClick(non, 'n');
      feuille.close();
    });
    const std::string faux = test::ÉlèveRobot(feuille.écran()).chiffresàtaper(false);
    for (const char c : faux)
      if (feuille.écran().page.focus >= 0)
        QTest::keyClick(feuille.boîtes()[feuille.écran().page.focus], c);
    QVERIFY(occupée);
    // Still readable after close: this screen is on the stack, without WA_DeleteOnClose.
    QCOMPARE(feuille.écran().v.erreurs, int16{1}); // the wrong answer, and no other
  }

  void paintsThePicturesOfThePage() {
    préparer(2);
    Feuille4 feuille(*s, dessins, nullptr, &horloge);
    feuille.show();
    QTRY_VERIFY(feuille.écran().page.focus == 0);
    const QImage image = feuille.grab().toImage();
    const Élément& glyphe = feuille.écran().page.Image_problème[0];
    QVERIFY(glyphe.visible);
    // The page keeps unscaled positions; the factor 2 is the scale given to préparer and must
    // change with it.
    const QRect place(qRound(glyphe.x * 2), qRound(glyphe.y * 2), qRound(glyphe.largeur * 2),
                      qRound(glyphe.hauteur * 2));
    const QColor fond(0, 0xC0, 0xC0);
    int autres = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
      for (int x = place.left(); x <= place.right(); ++x)
        autres += image.pixelColor(x, y) != fond;
    // A glyph of 40 by 60 pixels would need more than 240 that differ from the background.
    QVERIFY2(autres > place.width() * place.height() / 10, "the digit is drawn");
    // Guards the count above, which a wrong background colour would also satisfy.
    QCOMPARE(image.pixelColor(2, 300), fond);
  }
};

QTEST_MAIN(ExerciseScreenTest)
#include "exercise_screen_test.moc"
