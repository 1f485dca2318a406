/*
 * Drives the main window by its menus, its close box and the calls the screens make on it, then
 * checks what a user or the disk would show: captions, greyed items, message boxes, open screens
 * and the student file. Each test begins with the window built on a session and the identification
 * card open. It sets session fields directly, triggers an action, and reads the result back from
 * the session, the window or the folder. The quit, restart and close tests share one prepared
 * pupil, one expected file and one expected summary, so a change to the pupil must be carried into
 * the other two.
 */
#include <QtTest>

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "program_fixture.h"
#include "session/sequencer.h"

using namespace abaquix;

namespace {

// A separator has no caption to compare, so it is listed as "-", which lets the expected lists fix
// its position too.
QStringList textes(const QList<QAction*>& actions) {
  QStringList liste;
  for (const QAction* action : actions)
    liste << (action->isSeparator() ? QStringLiteral("-") : action->text());
  return liste;
}

// MARIE DUPONT follows sequence 3, is at the second lesson of 023045 and finished lesson 23
// today with 80.
void élèveenattente(Session& s, const test::DossierProgramme& dossier) {
  // QVERIFY returns from this helper only: if the folder cannot be made, the test is marked
  // failed, but the calling test still runs on with an unprepared session.
  QVERIFY(QDir().mkpath(QString::fromStdString(dossier.chemin("abq#03"))));
  s.dossierélèves = dossier.texte();
  s.dossiergroupe = dossier.chemin("abq#03") + "/";
  s.fichierélève = s.dossiergroupe + "MARCYDUP.EGL";
  s.prénom = "MARIE";
  s.nom = "DUPONT";
  s.séquence = 3;
  s.listeleçons = "023045";
  s.rangliste = 1;
  // Lessons count from 1 and the string from 0, so lesson 23 is at index 22. A mark is stored as
  // one character, 48 plus the mark: 80 gives 128, which is past the range of a signed char, hence
  // the cast.
  s.progrès[22] = static_cast<char>(48 + 80);
  s.maîtrisetables[0] = '5';
  // With a single lesson done, the total of marks and the result out of 100 are the same number,
  // the 80 that the summary shows.
  s.leçonsfaites = 1;
  s.sommenotes = 80;
  // Marks the pupil as still to be written. The restart test finds it back at faux once the file
  // is on disk.
  s.sauvegarde = vrai;
}

// That pupil's student file, byte for byte.
QByteArray fichierattendu() {
  // Lessons without a mark hold '#'. Only index 22 differs, with the same byte 128 the session was
  // given.
  std::string progrès(405, '#');
  progrès[22] = static_cast<char>(128);
  std::string fichier = "MARIE\r\nDUPONT\r\n 1 \r\n 0 \r\n023045\r\n 3 \r\n" + progrès +
                        "\r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n 0 \r\n 0 \r\n 12632064 \r\n5" +
                        std::string(253, '0') + "\r\n\r\n\r\n\r\n\r\n";
  // The tables line is '5' and 253 zeros, 254 characters in all. The first line end after it
  // closes that line, the next four make empty lines, and these four zeros finish the file.
  for (int i = 0; i < 4; ++i)
    fichier += " 0 \r\n";
  // The bytes are copied as they are. Going through QString would re-encode byte 128 and the
  // comparison would no longer be byte for byte.
  return QByteArray::fromStdString(fichier);
}

const QString bilanattendu =
    QStringLiteral("Aujourd'hui, tu as terminé 1 leçon.\r\n\r\nTu as obtenu 80 sur 100.");

} // namespace

class MainWindowTest : public test::ProgrammeEnEssai {
  Q_OBJECT

private slots:
  // Qt Test runs this before each test and cleanup() after it, even a failed one. The program must
  // be opened first, since the next two lines use its window.
  void init() {
    ouvrirprogramme();
    fenêtre->ouvrirfenêtre();
    fenêtre->ouvrir(Écran::identification);
  }
  void cleanup() { fermerprogramme(); }

  // Captions are compared exactly, with the & before the access letter and the space that ends
  // "&Afficher les résultats ". The order counts as well, because other tests pick items by their
  // position.
  void menusAndItemsAreCaptionedAsDesigned() {
    QCOMPARE(textes(fenêtre->menuBar()->actions()),
             (QStringList{"&Quitter", "&Leçons", "&Couleur", "&Bilan", "&Gestionnaire",
                          "&Informations", "&Aide"}));
    QCOMPARE(textes(menu("&Quitter")->actions()),
             (QStringList{"&Redémarrer le logiciel", "&Quitter le logiciel"}));
    QCOMPARE(textes(menu("&Leçons")->actions()),
             (QStringList{"Additions et soustractions", "Multiplications et divisions",
                          "Calcul mental", "Jeux de tables", "Suite de leçons"}));
    QCOMPARE(textes(menu("&Couleur")->actions()),
             (QStringList{"Bleu pâle", "Bleu", "Gris pâle", "Gris foncé", "Vert pâle", "Vert",
                          "Turquoise"}));
    QCOMPARE(textes(menu("&Gestionnaire")->actions()),
             (QStringList{"&Inscrire des utilisateurs", "&Supprimer des inscriptions",
                          "&Modifier des inscriptions", "&Afficher les résultats ", "-",
                          "Modifier les &paramètres de gestion",
                          "Modifier les paramètres des &opérations",
                          "Créer une sé&quence de leçons", "Modifier le mo&t de passe"}));
    QCOMPARE(textes(menu("&Informations")->actions()),
             (QStringList{"É&diteur", "&Guide et annexes"}));
    // A second window is built on the same session because init() has already opened a screen in
    // the first.
    QCOMPARE(MDI1(*s).windowTitle(), QStringLiteral("Abaquix")); // until a screen sets another
  }

  // Two items of one menu with one access letter: the letter only moves between them.
  void noTwoItemsOfAMenuShareALetter() {
    // The titles of the bar are checked as a menu of their own, since their letters can clash with
    // each other too.
    QList<QList<QAction*>> menus{fenêtre->menuBar()->actions()};
    for (QAction* titre : fenêtre->menuBar()->actions())
      if (titre->menu())
        menus << titre->menu()->actions();
    for (const QList<QAction*>& articles : menus) {
      QMap<QKeySequence, QString> lettres;
      for (const QAction* a : articles) {
        // The result is Alt with the letter after the &, so "sé&quence" gives Alt+Q. Separators
        // and captions without an & give an empty sequence; they are skipped, or the second of
        // them would count as a clash.
        const QKeySequence lettre = QKeySequence::mnemonic(a->text());
        if (lettre.isEmpty())
          continue;
        QVERIFY2(!lettres.contains(lettre), qPrintable(lettres[lettre] + " / " + a->text()));
        lettres[lettre] = a->text();
      }
    }
  }

  // Each greyed item is checked beside a neighbour that must stay enabled, so greying a whole menu
  // instead of one item would fail.
  void menusAreEnabledThroughTheScreensInterface() {
    fenêtre->activermenu(Menu::gestionnaire, false);
    fenêtre->activermenu(Menu::redémarrer, false);
    fenêtre->activermenubilan(false);
    QVERIFY(!menu("&Gestionnaire")->menuAction()->isEnabled());
    QVERIFY(!article("&Quitter", 0)->isEnabled());
    QVERIFY(article("&Quitter", 1)->isEnabled());
    QVERIFY(!fenêtre->actionbilan()->isEnabled());
    fenêtre->activermenu(Menu::guide, false);
    QVERIFY(!article("&Informations", 1)->isEnabled());
    QVERIFY(article("&Informations", 0)->isEnabled());
  }

  void colourIsKeptForTheNextExerciseScreen() {
    s->écranactif = 1;
    article("&Couleur", 5)->trigger();
    QCOMPARE(s->couleurfond, 0x0080FF80);
    s->écranactif = 4; // the exercise screen's code says so, but it has gone
    article("&Couleur", 0)->trigger();
    QCOMPARE(s->couleurfond, 0x00FFFFC0);
  }

  void lessonTotalSitsAtTheFarRight() {
    auto* total = fenêtre->menuBar()->cornerWidget(Qt::TopRightCorner);
    QVERIFY(total && !total->isVisible());
    // 148 is 48 + 100: one lesson finished with full marks, enough for the total to read "1
    // leçon".
    s->progrès[22] = static_cast<char>(148);
    affichertotal(*s);
    // The legend keeps 75 spaces in front of the text, while the label in the corner shows the
    // text without them.
    QCOMPARE(fenêtre->légendetotal(), QString(75, ' ') + QStringLiteral("Total\u00A0: 1 leçon"));
    QVERIFY(total->isVisible());
    QCOMPARE(qobject_cast<QLabel*>(total)->text(), QStringLiteral("Total\u00A0: 1 leçon"));
    QVERIFY(total->geometry().right() > fenêtre->menuBar()->width() * 3 / 4);
    // Resetting the session must hide the label by itself; affichertotal() is not called again
    // here.
    initialiser(*s);
    QVERIFY(!total->isVisible());
  }

  void helpFollowsTheScreenInFront() {
    s->écranactif = 1;
    fenêtre->menuBar()->actions().last()->trigger();
    QCOMPARE(boîtes->vues.size(), std::size_t{1});
    QVERIFY(boîtes->vues[0].texte.startsWith("Remplir la fiche en indiquant d'abord le"));
    QCOMPARE(boîtes->vues[0].légende, QStringLiteral("Message"));
    QCOMPARE(boîtes->vues[0].icône, QMessageBox::Information);
    // Screen 40 shows no help, so the second trigger leaves the count at 1.
    s->écranactif = 40;
    fenêtre->menuBar()->actions().last()->trigger();
    QCOMPARE(boîtes->vues.size(), std::size_t{1});

    article("&Informations", 0)->trigger();
    QCOMPARE(boîtes->vues.back().légende, QStringLiteral("Éditeur"));
    QVERIFY(boîtes->vues.back().texte.startsWith(QStringLiteral("ABAQUIX, version ")));
  }

  // Qt's own dialogs (the file chooser, the print dialog) speak the program's language.
  void qtsOwnDialogsSpeakFrench() {
    // The context and the English text must match Qt's own exactly, & included. Without a loaded
    // translation, translate() returns the English text and the comparison fails.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("&Ouvrir"));
    QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Imprimer"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
  }

  void managementScreenLocksTheMenusWhileOpen() {
    s->niveauaccès = 0; // no passwords file: everything is open to all
    article("&Gestionnaire", 5)->trigger();
    for (const Menu menu :
         {Menu::couleur, Menu::leçons, Menu::gestionnaire, Menu::aide, Menu::guide})
      QVERIFY(!fenêtre->action(menu)->isEnabled());
    QVERIFY(!fenêtre->actionbilan()->isEnabled());
    QVERIFY(fenêtre->écranouvert(Écran::paramètres));
    QVERIFY(fenêtre->action(Menu::quitter)->isEnabled()); // the settings screens give it back
    QVERIFY(!fenêtre->écranouvert(Écran::identification));
  }

  void registrationOpensFromTheMenuAndLeavesToTheCard() {
    s->niveauaccès = 0;
    article("&Gestionnaire", 3)->trigger(); // "Afficher les résultats "
    QWidget* écran = fenêtre->écranouvert(Écran::inscription);
    QVERIFY(écran);
    // The function number kept in the session equals the position of the item that was triggered,
    // 3.
    QCOMPARE(s->fonctiongestion, int16(3));
    QVERIFY(!fenêtre->écranouvert(Écran::identification));
    auto* quitter = écran->findChild<QPushButton*>(QStringLiteral("Commande2"));
    // The state of the button may settle only after some events, so the check is retried while the
    // event loop runs.
    QTRY_VERIFY(quitter->isEnabled() && quitter->isDefault()); // no group: "Quitter" is the default
    quitter->click();
    // Carries out pending deferred deletions before the checks. After this line, neither écran nor
    // quitter may be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!fenêtre->écranouvert(Écran::inscription));
    QVERIFY(fenêtre->écranouvert(Écran::identification));
  }

  void childScreensAreFramelessAndCentredAtTheTop() {
    auto* écran = new QWidget;
    écran->setFixedSize(300, 200);
    QMdiSubWindow* fille = fenêtre->afficher(Écran::bilan, écran, 17);
    // Centring is measured on the viewport of the MDI area, not on the window: a width of 1000
    // puts a 300-pixel screen at x = 350. The 17 passed above is its distance from the top.
    const int largeur = fenêtre->findChild<QMdiArea*>()->viewport()->width();
    QVERIFY(fille->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(fille->size(), QSize(300, 200));
    QCOMPARE(fille->pos(), QPoint((largeur - 300) / 2, 17));
    QCOMPARE(fenêtre->écranouvert(Écran::bilan), écran);
    fenêtre->fermer(Écran::bilan);
    QVERIFY(!fenêtre->écranouvert(Écran::bilan));
  }

  void quitWithoutPupilEndsAtOnce() {
    article("&Quitter", 1)->trigger();
    QCOMPARE(fins, 1);
    QVERIFY(boîtes->vues.empty());
    QVERIFY(!fenêtre->isVisible());
    QVERIFY(!dossier->existe("abq#03"));
  }

  void quitWritesThePendingPupilThenSummarises() {
    élèveenattente(*s, *dossier);
    article("&Quitter", 1)->trigger();
    QCOMPARE(dossier->lire("abq#03/MARCYDUP.EGL"), fichierattendu());
    QCOMPARE(boîtes->vues.size(), std::size_t{1});
    QCOMPARE(boîtes->vues[0].légende, QStringLiteral("BILAN"));
    QCOMPARE(boîtes->vues[0].texte, bilanattendu);
    QCOMPARE(boîtes->vues[0].icône, QMessageBox::Warning); // the exclamation mark
    QCOMPARE(fins, 1);
  }

  void restartWritesThePupilAndComesBackFresh() {
    élèveenattente(*s, *dossier);
    // A level other than 0 is set first, so that the 0 found after the restart proves a reset.
    s->niveauaccès = 2;
    article("&Quitter", 0)->trigger();
    QCOMPARE(dossier->lire("abq#03/MARCYDUP.EGL"), fichierattendu());
    QCOMPARE(boîtes->textes(), QStringList{bilanattendu});
    QCOMPARE(fins, 0);
    QCOMPARE(s->niveauaccès, 0);
    QCOMPARE(s->nom, std::string());
    QCOMPARE(s->sauvegarde, faux);
    QVERIFY(fenêtre->isVisible());
    QVERIFY(fenêtre->écranouvert(Écran::identification));

    // The totals went with the summary: closing now shows no second one, and writes nothing.
    const QByteArray écrit = dossier->lire("abq#03/MARCYDUP.EGL");
    // The restart has left no pupil to save, so this close ends the program with the box count
    // still at 1 and the file unchanged.
    fenêtre->close();
    QCOMPARE(fins, 1);
    QCOMPARE(boîtes->vues.size(), std::size_t{1});
    QCOMPARE(dossier->lire("abq#03/MARCYDUP.EGL"), écrit);
  }

  void restartWithoutPupilShowsNothing() {
    article("&Quitter", 0)->trigger();
    QVERIFY(boîtes->vues.empty());
    QVERIFY(fenêtre->écranouvert(Écran::identification));
    QCOMPARE(fins, 0);
  }

  void closeBoxWritesThePupilAndEnds() {
    élèveenattente(*s, *dossier);
    fenêtre->close();
    QCOMPARE(dossier->lire("abq#03/MARCYDUP.EGL"), fichierattendu());
    QCOMPARE(boîtes->textes(), QStringList{bilanattendu});
    QCOMPARE(fins, 1);
  }

  void closeBoxDoesNothingWhileALessonEndIsRecorded() {
    // While this flag is set, the close box is refused: the window stays visible and no end is
    // counted.
    s->finenregistrement = vrai;
    fenêtre->close();
    QVERIFY(fenêtre->isVisible());
    QCOMPARE(fins, 0);
    // The menu command ends the program all the same.
    article("&Quitter", 1)->trigger();
    QCOMPARE(fins, 1);
  }
};

// Supplies a main() that creates the QApplication and runs the private slots. The .moc file is
// included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
