// On a screen wider than the page, the bands of the main window either side of it take a quiet
// shade of the screen in front, and follow it as screens come and go and as the pupil changes
// his colour.

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

#include "choice_helpers.h"
#include "program_fixture.h"

using namespace abaquix;
using namespace abaquix::test;

class WindowBandsTest : public ProgrammeEnEssai {
  Q_OBJECT

  QColor bandes() const { return fenêtre->findChild<QMdiArea*>()->background().color(); }

  // The colour a screen shows, read from its painted pixels near its top left corner.
  static QColor fondmontré(QWidget* écran) {
    return écran->grab().toImage().pixelColor(3, 3).toHsv();
  }

  // The bands: the screen's hue (a grey stays a grey), no more vivid, darker, and still a colour
  // rather than black.
  void assortiaufond(QWidget* écran, const char* nom) {
    QVERIFY2(écran, nom);
    const QColor fond = fondmontré(écran);
    const QColor bande = bandes().toHsv();
    const QString quoi = QStringLiteral("%1: screen %2, bands %3")
                             .arg(QLatin1String(nom), fond.name(), bande.name());
    if (fond.hsvSaturation() > 24) {
      const int écart = std::abs(bande.hsvHue() - fond.hsvHue());
      QVERIFY2(std::min(écart, 360 - écart) <= 3, qPrintable(quoi));
    } else {
      QVERIFY2(bande.hsvSaturation() <= 24, qPrintable(quoi));
    }
    QVERIFY2(bande.hsvSaturation() <= fond.hsvSaturation(), qPrintable(quoi));
    QVERIFY2(bande.value() < fond.value() * 9 / 10, qPrintable(quoi));
    QVERIFY2(bande.value() >= fond.value() * 4 / 10, qPrintable(quoi));
  }

  QMdiSubWindow* fenêtrede(Écran nom) const {
    return qobject_cast<QMdiSubWindow*>(écran(nom)->parentWidget());
  }

  // The first lesson of activity `activité` chosen on its grid, then "Continue".
  void premièreleçon(int activité) {
    article("&Leçons", activité)->trigger();
    QWidget* choix = écran(Écran::choixleçons);
    QVERIFY(choix);
    cliquer(contrôle<QLabel>(choix, "Etiquette2(0)"));
    cliquer(contrôle<QWidget>(choix, "Image5(0)"));
    QVERIFY(!écran(Écran::choixleçons));
  }

private slots:
  void init() {
    ouvrirprogramme();
    lessonsshipped(*dossier);
    fenêtre->ouvrirfenêtre();
  }
  void cleanup() { fermerprogramme(); }

  void bandsFollowTheScreenInFront() {
    QCOMPARE(bandes(), QColor(Qt::black)); // nothing on show yet
    fenêtre->ouvrir(Écran::identification);
    assortiaufond(écran(Écran::identification), "identification");
    const QColor identification = bandes();

    article("&Leçons", 1)->trigger();
    assortiaufond(écran(Écran::choixleçons), "lesson choice");
    QVERIFY(bandes() != identification);

    // The report opens over the lesson choice, and its closing gives the bands back.
    const QColor choix = bandes();
    fenêtre->ouvrir(Écran::bilan);
    assortiaufond(écran(Écran::bilan), "report");
    QVERIFY(bandes() != choix);
    // A click on the lesson choice brings it to the front, and the report behind it.
    const QColor bilan = bandes();
    auto* zone = fenêtre->findChild<QMdiArea*>();
    zone->setActiveSubWindow(fenêtrede(Écran::choixleçons));
    QCOMPARE(bandes(), choix);
    zone->setActiveSubWindow(fenêtrede(Écran::bilan));
    QCOMPARE(bandes(), bilan);
    fenêtre->fermer(Écran::bilan);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(bandes(), choix);
  }

  void bandsFollowThePupilsColourOnTheLessonScreens() {
    fenêtre->ouvrir(Écran::identification);
    premièreleçon(0);
    QWidget* exercice = écran(Écran::exercice);
    QVERIFY(exercice);
    QTest::qWait(20); // the page draws itself once the event loop runs
    // "Bleu", &H00C0C000, the colour every pupil starts with.
    QCOMPARE(fondmontré(exercice), QColor(0x00, 0xC0, 0xC0).toHsv());
    assortiaufond(exercice, "exercise, Bleu");
    article("&Couleur", 5)->trigger(); // "Vert", &H0080FF80
    QCOMPARE(fondmontré(exercice), QColor(0x80, 0xFF, 0x80).toHsv());
    assortiaufond(exercice, "exercise, Vert");
    fenêtre->fermer(Écran::exercice);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(bandes(), QColor(Qt::black));

    fenêtre->ouvrir(Écran::identification);
    premièreleçon(3);
    QWidget* tables = écran(Écran::tables);
    QVERIFY(tables);
    QTest::qWait(20);
    article("&Couleur", 3)->trigger(); // "Gris foncé"
    assortiaufond(tables, "tables game, Gris foncé");
  }
};

QTEST_MAIN(WindowBandsTest)
#include "window_bands_test.moc"
