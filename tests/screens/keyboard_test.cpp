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
#include "french_keys.h"
#include "pictures/picture_store_qt.h"
#include "program_fixture.h"
#include "tests/core/fake_screens.h"
#include "tests/core/lesson_fields.h"
#include "tests/core/robot_pupil.h"

using namespace abaquix;
using namespace abaquix::test;

class KeyboardTest : public test::ProgrammeEnEssai {
  Q_OBJECT

  Dessins dessins;
  test::FauxÉcrans écrans;
  HorlogeImmédiate horloge;

  // The program's window with the empty card on show: the card's group box, none when the
  // window did not become active.
  QLineEdit* ouvrircarte() {
    ouvrirprogramme();
    fenêtre->ouvrirfenêtre();
    fenêtre->ouvrir(Écran::identification);
    fenêtre->show();
    if (!QTest::qWaitForWindowActive(fenêtre.get()))
      return nullptr;
    return fenêtre->findChild<QLineEdit*>(QStringLiteral("élève(0)"));
  }

private slots:
  void cleanup() {
    fermerprogramme();
    for (QWidget* fenêtre : QApplication::topLevelWidgets())
      fenêtre->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void topRowAndKeypadGiveTheAnswersDigits_data() { uneligneparclavier(); }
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

  // Alt alone, F10 and Alt with the letter of a greyed menu open no menu on the pupil's screens:
  // the next digit reaches the box. Alt with the letter of a menu in use still opens it.
  void keysOfNoMenuLeaveTheKeyboardToThePupil() {
    QLineEdit* groupe = ouvrircarte();
    QVERIFY(groupe);
    groupe->setFocus();
    QTRY_VERIFY(groupe->hasFocus());
    QAction* bilan = fenêtre->menuBar()->actions().at(3);
    QCOMPARE(bilan->text(), QStringLiteral("&Bilan"));
    QVERIFY(!bilan->isEnabled()); // greyed until a lesson is done

    const std::pair<Qt::Key, Qt::KeyboardModifiers> touches[] = {{Qt::Key_Alt, Qt::AltModifier},
                                                                 {Qt::Key_F10, Qt::NoModifier},
                                                                 {Qt::Key_B, Qt::AltModifier}};
    for (const auto& [clé, modificateurs] : touches) {
      groupe->clear();
      QTest::keyClick(QApplication::focusWidget(), clé, modificateurs);
      QVERIFY(!fenêtre->menuBar()->activeAction());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
      QCOMPARE(groupe->text(), QStringLiteral("3"));
    }

    QTest::keyClick(groupe, Qt::Key_Q, Qt::AltModifier);
    QCOMPARE(fenêtre->menuBar()->activeAction(), menu(QStringLiteral("&Quitter"))->menuAction());
  }

  // The screen in front, by its code, decides: a pupil's screen keeps the keyboard, a teacher's
  // gives a lone Alt to the menus.
  void aLoneAltGoesToTheMenusOnlyOnATeachersScreen_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("menu");
    QTest::newRow("lesson choice") << 3 << false;
    QTest::newRow("exercise") << 4 << false;
    QTest::newRow("tables game") << 7 << false;
    QTest::newRow("sequence editor") << 30 << true;
    QTest::newRow("registration") << 40 << true;
  }
  void aLoneAltGoesToTheMenusOnlyOnATeachersScreen() {
    QFETCH(int, code);
    QFETCH(bool, menu);
    QLineEdit* groupe = ouvrircarte();
    QVERIFY(groupe);
    s->écranactif = static_cast<int16>(code);
    QTest::keyClick(groupe, Qt::Key_Alt, Qt::AltModifier);
    QCOMPARE(fenêtre->menuBar()->activeAction() != nullptr, menu);
  }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
