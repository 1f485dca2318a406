// What a French child meets at the keyboard: the top row of an AZERTY keyboard without Shift and
// the keypad with Num Lock off give digits in the boxes that take only digits, and a lone Alt
// leaves the keyboard to the answer on the pupil's screens.

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QtTest>
#include <memory>

#include "exercise/exercise_screen.h"
#include "pictures/picture_store_qt.h"
#include "program_fixture.h"
#include "tests/core/fake_screens.h"
#include "tests/core/lesson_fields.h"
#include "tests/core/robot_pupil.h"

using namespace abaquix;

namespace {

// The key of digit d as a Linux keyboard reports it (X11 key codes).
struct Touche {
  Qt::Key clé;
  Qt::KeyboardModifiers modificateurs;
  quint32 scan;
  QString texte;
};

// AZERTY, top row without Shift: « & é " ' ( - è _ ç à » for 1 to 9 and 0.
Touche azerty(char chiffre) {
  static const Qt::Key clés[] = {
      Qt::Key_Agrave,    Qt::Key_Ampersand, Qt::Key_Eacute, Qt::Key_QuoteDbl,   Qt::Key_Apostrophe,
      Qt::Key_ParenLeft, Qt::Key_Minus,     Qt::Key_Egrave, Qt::Key_Underscore, Qt::Key_Ccedilla};
  static const QString textes = QStringLiteral("à&é\"'(-è_ç");
  const int d = chiffre - '0';
  return {clés[d], Qt::NoModifier, static_cast<quint32>(d == 0 ? 19 : 9 + d), QString(textes[d])};
}

// The keypad with Num Lock off: arrows, Home, End, Page Up and Down, Insert, Clear.
Touche pavé(char chiffre) {
  static const Qt::Key clés[] = {Qt::Key_Insert, Qt::Key_End,   Qt::Key_Down,  Qt::Key_PageDown,
                                 Qt::Key_Left,   Qt::Key_Clear, Qt::Key_Right, Qt::Key_Home,
                                 Qt::Key_Up,     Qt::Key_PageUp};
  static const quint32 scans[] = {90, 87, 88, 89, 83, 84, 85, 79, 80, 81};
  const int d = chiffre - '0';
  return {clés[d], Qt::KeypadModifier, scans[d], QString()};
}

void appuyer(QWidget* cible, const Touche& t) {
  QKeyEvent appui(QEvent::KeyPress, t.clé, t.modificateurs, t.scan, 0, 0, t.texte);
  QCoreApplication::sendEvent(cible, &appui);
  QKeyEvent relâche(QEvent::KeyRelease, t.clé, t.modificateurs, t.scan, 0, 0, t.texte);
  QCoreApplication::sendEvent(cible, &relâche);
}

} // namespace

class KeyboardTest : public test::ProgrammeEnEssai {
  Q_OBJECT

  Dessins dessins;
  test::FauxÉcrans écrans;
  HorlogeImmédiate horloge;

private slots:
  void cleanup() {
    fermerprogramme();
    for (QWidget* fenêtre : QApplication::topLevelWidgets())
      fenêtre->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void topRowAndKeypadGiveTheAnswersDigits_data() {
    QTest::addColumn<bool>("avecpavé");
    QTest::newRow("AZERTY top row without Shift") << false;
    QTest::newRow("keypad with Num Lock off") << true;
  }
  void topRowAndKeypadGiveTheAnswersDigits() {
    QFETCH(bool, avecpavé);
    Session session;
    session.écrans = &écrans;
    session.hasard.figer(77u);
    test::Champs c = test::champsdutype(4);
    c.minimum1 = 5, c.maximum1 = 9, c.minimum2 = 10, c.maximum2 = 18; // two-digit sums
    test::mettreleçon(session, c, 1, 7);
    Feuille4 feuille(session, dessins, nullptr, &horloge);
    feuille.show();
    QTRY_VERIFY(feuille.écran().page.focus == 0);
    const std::string chiffres = test::ÉlèveRobot(feuille.écran()).chiffresàtaper(true);
    QCOMPARE(chiffres.size(), 2u);
    for (const char chiffre : chiffres) {
      QLineEdit* boîte = feuille.boîtes()[feuille.écran().page.focus];
      QVERIFY(boîte->isVisible());
      appuyer(boîte, avecpavé ? pavé(chiffre) : azerty(chiffre));
    }
    QCOMPARE(feuille.écran().v.erreurs, 0);
    QCOMPARE(session.pointspossibles, c.valeur); // the answer arrived, right
  }

  // The group number and the sequence number take only digits; names keep é as a letter.
  void identificationTakesDigitsByTheirKeys() {
    ouvrirprogramme();
    fenêtre->ouvrirfenêtre();
    fenêtre->ouvrir(Écran::identification);
    auto* groupe = fenêtre->findChild<QLineEdit*>(QStringLiteral("élève(0)"));
    auto* prénom = fenêtre->findChild<QLineEdit*>(QStringLiteral("élève(1)"));
    auto* séquence = fenêtre->findChild<QLineEdit*>(QStringLiteral("Texte1"));
    QVERIFY(groupe && prénom && séquence);
    appuyer(groupe, azerty('2'));
    appuyer(groupe, pavé('1'));
    QCOMPARE(groupe->text(), QStringLiteral("21"));
    prénom->setFocus();
    appuyer(prénom, azerty('2'));
    QCOMPARE(prénom->text().toUpper(), QStringLiteral("É"));
    appuyer(séquence, azerty('0'));
    appuyer(séquence, pavé('7'));
    QCOMPARE(séquence->text(), QStringLiteral("07"));
  }

  void aLoneAltLeavesTheKeyboardToThePupil() {
    ouvrirprogramme();
    fenêtre->ouvrirfenêtre();
    fenêtre->ouvrir(Écran::identification);
    fenêtre->show();
    QVERIFY(QTest::qWaitForWindowActive(fenêtre.get()));
    auto* groupe = fenêtre->findChild<QLineEdit*>(QStringLiteral("élève(0)"));
    groupe->setFocus();
    QTRY_VERIFY(groupe->hasFocus());
    QTest::keyClick(groupe, Qt::Key_Alt, Qt::AltModifier);
    QVERIFY(!fenêtre->menuBar()->activeAction());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
    QCOMPARE(groupe->text(), QStringLiteral("3")); // the next digit reaches the box

    s->écranactif = 30; // the sequence editor, a teacher's screen: Alt goes to the menus
    QTest::keyClick(groupe, Qt::Key_Alt, Qt::AltModifier);
    QVERIFY(fenêtre->menuBar()->activeAction());
  }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
