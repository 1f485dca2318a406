// The main window never becomes smaller than the screen it shows.

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

#include "program_fixture.h"

using namespace abaquix;

// Checks that the window keeps at least the room its screen needs, at two drawing scales, and that
// the minimum size drops back once a larger screen closes. Each test starts from a fresh program
// and opens the window before any screen.
class WindowSizeTest : public test::ProgrammeEnEssai {
  Q_OBJECT

private slots:
  void init() { ouvrirprogramme(); }
  void cleanup() { fermerprogramme(); }

  void anUnmaximisedWindowKeepsTheWholeScreen_data() {
    QTest::addColumn<double>("échelle");
    QTest::newRow("scale 1") << 1.0;
    QTest::newRow("scale 2") << 2.0;
  }
  void anUnmaximisedWindowKeepsTheWholeScreen() {
    QFETCH(double, échelle);
    fenêtre->ouvrirfenêtre();
    // Both scales are set before the screen opens, so that it opens under the scale being tested.
    s->échelle = s->échelledessin = static_cast<float>(échelle);
    fenêtre->ouvrir(Écran::identification);
    fenêtre->showNormal();
    fenêtre->resize(200, 150);
    auto* zone = fenêtre->findChild<QMdiArea*>();
    QVERIFY(zone);
    const QList<QMdiSubWindow*> écrans = zone->subWindowList();
    QCOMPARE(écrans.size(), 1);
    const QMdiSubWindow* écran = écrans.front();
    // Proves that the 200 pixels asked for were too few; otherwise the checks below could pass
    // without the window resisting.
    QVERIFY(écran->width() > 200);
    QVERIFY(zone->viewport()->width() >= écran->width());
    QVERIFY(zone->viewport()->height() >= écran->y() + écran->height());
    QVERIFY(écran->x() >= 0);
  }

  // A screen larger than the others holds the window open to its size only while it is shown.
  void aScreenThatLeavesGivesItsRoomBack() {
    fenêtre->ouvrirfenêtre();
    fenêtre->ouvrir(Écran::identification);
    auto* zone = fenêtre->findChild<QMdiArea*>();
    QVERIFY(zone);
    const QSize avant = zone->minimumSize();
    auto* grand = new QWidget;
    grand->setFixedSize(avant.width() + 300, avant.height() + 200);
    fenêtre->afficher(Écran::guide, grand);
    QVERIFY(zone->minimumWidth() >= grand->width());
    QTest::qWait(50); // the window grows
    fenêtre->fermer(Écran::guide);
    // Polls with the event loop running, as the minimum may come back only after fermer has
    // returned.
    QTRY_COMPARE(zone->minimumSize(), avant);
  }
};

QTEST_MAIN(WindowSizeTest)
#include "window_size_test.moc"
