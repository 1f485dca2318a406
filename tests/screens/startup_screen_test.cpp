/*
 * Plays the start-up from the title picture to the main window, inside a program folder and with
 * recorded message boxes that the fixture provides. `ouvrir` shows the title, or reports the
 * lessons file and returns false; the tests then call `tic` by hand instead of waiting for the
 * timer. The second tick leads to the identification when a settings file or its copy exists, and
 * otherwise to the first-run text, whose button opens the settings.
 */
#include <QtTest>

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "app/startup_screen.h"
#include "controls.h"
#include "files/settings.h"
#include "pictures/picture_store_qt.h"
#include "program_fixture.h"
#include "session/startup.h"
#include "widgets/scaling_qt.h"
#include "widgets/shape_widget.h"

using namespace abaquix;

namespace {

QRadioButton* option(QWidget* écran, int i) {
  return test::contrôle<QRadioButton>(écran, "Option1", i);
}
QPushButton* commande(QWidget* écran, int i) {
  return test::contrôle<QPushButton>(écran, "Commande1", i);
}

// The largest difference of one colour channel between two pictures of one size.
int écartmaximal(const QImage& a, const QImage& b) {
  int écart = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      // Reads `b` at the coordinates of `a`, so the caller must check first that the sizes agree.
      // Identical pictures give 0.
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      écart = std::max({écart, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                        std::abs(p.blue() - q.blue())});
    }
  return écart;
}

} // namespace

// The session, folder, main window and message boxes come from the base class; only the title
// screen belongs to this one, and it must live between ouvrirprogramme and fermerprogramme because
// it is built on the session.
class StartupScreenTest : public test::ProgrammeEnEssai {
  Q_OBJECT

  std::unique_ptr<depart> départ;

  // Settings as the settings screens save them, with this students' folder.
  void réglages(const QString& nom, const std::string& dossierélèves) {
    // A session of its own, so the values the program shows later can only have reached it through
    // the file.
    Session écrite;
    écrite.dossierélèves = dossierélèves;
    écrite.critère = 1;
    QCOMPARE(écrireréglages(écrite, dossier->chemin(nom)), 0);
  }

private slots:
  void init() {
    ouvrirprogramme();
    départ = std::make_unique<depart>(*s);
  }
  void cleanup() {
    // Goes first, while the session it refers to still exists.
    départ.reset();
    fermerprogramme();
  }

  // The title picture is the first thing shown, at the screen's scale: the rest of the start-up
  // waits until it is painted (here it finds the lessons file missing, and says so then).
  void theTitleComesFirstAndTheRestOnceItIsPainted() {
    dossier->effacer("lecons.abq");
    int suites = 0;
    départ->montrertitre([&] {
      ++suites;
      QVERIFY(!départ->ouvrir(*fenêtre));
    });
    QVERIFY(départ->isVisible());
    QCOMPARE(départ->Dessin1->size(), QSize(verspixels(*s, 10100), verspixels(*s, 7495)));
    // Showing the window has not run the callback: it needs the event loop, which the next line
    // turns until the call comes, once.
    QCOMPARE(suites, 0);
    QTRY_COMPARE(suites, 1);
    QCOMPARE(boîtes->textes(),
             QStringList{QStringLiteral("Le fichier «\u00A0%1\u00A0» est absent ou défectueux.")
                             .arg(QString::fromStdString(dossier->texte()) + "lecons.abq")});
  }

  void missingLessonsFileEndsWithItsMessage() {
    dossier->effacer("lecons.abq");
    // A false return means the start-up stops here, with neither the title nor the main window on
    // show.
    QVERIFY(!départ->ouvrir(*fenêtre));
    QCOMPARE(boîtes->vues.size(), std::size_t{1});
    QCOMPARE(boîtes->vues[0].texte,
             QStringLiteral("Le fichier «\u00A0%1\u00A0» est absent ou défectueux.")
                 .arg(QString::fromStdString(dossier->texte()) + "lecons.abq"));
    QCOMPARE(boîtes->vues[0].légende, QStringLiteral("Message"));
    QCOMPARE(boîtes->vues[0].icône, QMessageBox::Warning);
    QVERIFY(!départ->isVisible());
    QVERIFY(!fenêtre->isVisible());
  }

  void titlePictureIsScaledAndCentred() {
    QVERIFY(départ->ouvrir(*fenêtre));
    QVERIFY(départ->isVisible());
    const QRect écran = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(départ->geometry(), écran);
    const QRect titre = départ->Dessin1->geometry();
    // One pixel of play, since an odd and an even width cannot share an exact centre.
    QVERIFY(qAbs(titre.center().x() - écran.center().x()) <= 1);
    QCOMPARE(titre.size(), QSize(verspixels(*s, 10100), verspixels(*s, 7495)));
    // The title is at least as wide as the screen, so its sides may run past the edges.
    QVERIFY(titre.width() >= écran.width());
    // Painted whole, every band in its place: the picture as the store draws it in one piece.
    QVERIFY(QTest::qWaitForWindowExposed(départ.get()));
    const QImage montrée = départ->Dessin1->grab().toImage();
    // Drawn anew at the same size by another store, as the reference for the picture on the
    // screen.
    const QImage entière = Dessins().image(ImageÉcran::titre, titre.size()).toImage();
    QCOMPARE(montrée.size(), entière.size());
    QVERIFY(écartmaximal(montrée, entière) <= 2); // an edge's shading may round otherwise
    QVERIFY(!départ->Commande1->isVisible());
    QVERIFY(départ->Minuterie1->isActive());
  }

  void settingsLeadToTheMainWindowAndTheIdentification() {
    // Written without a final slash; the session ends up with one added.
    const std::string élèves = dossier->texte() + "eleves";
    QVERIFY(QDir().mkpath(QString::fromStdString(élèves)));
    réglages("defaut", élèves);
    QVERIFY(départ->ouvrir(*fenêtre));
    // The first tick only sets the timer to 4000 ms and keeps the title up; the second hides it
    // and opens the main window.
    départ->tic();
    QCOMPARE(départ->Minuterie1->interval(), 4000);
    QVERIFY(!fenêtre->isVisible());
    départ->tic();
    QVERIFY(!départ->isVisible());
    QVERIFY(fenêtre->isVisible());
    QVERIFY(fenêtre->écranouvert(Écran::identification));
    QCOMPARE(s->dossierélèves, élèves + "/");
    QCOMPARE(s->critère, 1);
    QVERIFY(boîtes->vues.empty());
  }

  void fallbackCopyAloneRestoresTheSettingsFile() {
    // Only the copy exists. After the two ticks `defaut` must be there again with the same bytes.
    réglages("defaut1", "/ecole/");
    QVERIFY(départ->ouvrir(*fenêtre));
    départ->tic();
    départ->tic();
    QVERIFY(fenêtre->écranouvert(Écran::identification));
    QCOMPARE(dossier->lire("defaut"), dossier->lire("defaut1"));
  }

  void firstRunAsksForTheOptions() {
    QVERIFY(départ->ouvrir(*fenêtre));
    départ->tic();
    départ->tic();
    QCOMPARE(s->fonctiongestion, premièreutilisation);
    // With no settings to read, the students' folder is the program folder itself.
    QCOMPARE(s->dossierélèves, dossier->texte());
    // The timer stops because the next step is now the user's, through the button.
    QVERIFY(!départ->Minuterie1->isActive());
    QVERIFY(départ->Forme1->isVisible());
    QVERIFY(départ->Commande1->isVisible());
    QCOMPARE(départ->Etiquette1->text(),
             QStringLiteral("Comme vous utilisez ABAQUIX pour la première fois, nous allons vous "
                            "demander de définir certaines options du logiciel.\r\n\r\nVous "
                            "pourrez toujours modifier ces choix."));
    QCOMPARE(départ->focusWidget(), départ->Commande1);
    QVERIFY(!fenêtre->isVisible());

    départ->Commande1->click();
    QVERIFY(!départ->isVisible());
    QVERIFY(fenêtre->isVisible());
    QVERIFY(fenêtre->écranouvert(Écran::paramètres));
    // Restarting stays disabled until both settings screens have been saved, which the next test
    // follows to the end.
    QVERIFY(!fenêtre->action(Menu::redémarrer)->isEnabled());
  }

  void firstRunSavesBothScreensThenIdentifies() {
    QVERIFY(départ->ouvrir(*fenêtre));
    départ->tic();
    départ->tic();
    départ->Commande1->click();
    QWidget* paramètres = fenêtre->écranouvert(Écran::paramètres);
    QTRY_VERIFY(option(paramètres, 4)->isChecked());
    commande(paramètres, 0)->click();
    // Waits because the screen need not be gone as soon as the click returns.
    QTRY_VERIFY(!fenêtre->écranouvert(Écran::paramètres));

    QWidget* techniques = fenêtre->écranouvert(Écran::techniques);
    QVERIFY(techniques);
    QTRY_VERIFY(option(techniques, 0)->isChecked());
    option(techniques, 1)->click(); // "Avec retenues"
    commande(techniques, 0)->click();
    QTRY_VERIFY(!fenêtre->écranouvert(Écran::techniques));
    QVERIFY(fenêtre->écranouvert(Écran::identification));
    QVERIFY(fenêtre->action(Menu::redémarrer)->isEnabled());

    // The bytes both files must hold: the program folder, the default settings, and a second
    // record in which only the second number is -1, for the one option clicked on the techniques
    // screen.
    const QByteArray attendu =
        QByteArray::fromStdString(dossier->texte()) +
        "\r-1 \r 0 \r 0 \r 2 \r-1 \r\n 0 \r-1 \r 0 \r 0 \r\n\r\r\r 0 \r 0 \r 0 \r\n";
    QCOMPARE(dossier->lire("defaut"), attendu);
    QCOMPARE(dossier->lire("defaut1"), attendu);
    QVERIFY(boîtes->vues.empty());
  }

  void closingTheTitleScreenEndsTheProgram() {
    QVERIFY(départ->ouvrir(*fenêtre));
    départ->close();
    // Exactly one end: closing the window must not ask for it twice.
    QCOMPARE(fins, 1);
    QVERIFY(!départ->isVisible());
  }
};

// The class is declared in a .cpp file with Q_OBJECT, so its generated moc code has to be included
// below.
QTEST_MAIN(StartupScreenTest)
#include "startup_screen_test.moc"
