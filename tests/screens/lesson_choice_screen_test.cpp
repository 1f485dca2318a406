#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <algorithm>
#include <optional>
#include <random>

#include "choice_helpers.h"
#include "french_keys.h"
#include "program_fixture.h"
#include "pupil/lesson_choice_screen.h"

using namespace abaquix;
using namespace abaquix::test;

namespace {

// Expected both when continuing with nothing chosen and from the "Aide" menu.
const QString aide = QStringLiteral(
    "Pour choisir une leçon, il faut cliquer sur son numéro avec la souris.\r\n\r\nPour annuler "
    "une "
    "leçon déjà choisie, il suffit de la sélectionner une seconde fois.\r\n\r\nOn peut effectuer "
    "plusieurs choix.\r\n\r\nPour faire les exercices choisis, cliquer sur le bouton CONTINUE avec "
    "la souris.");
const QString horslimites = QStringLiteral("Les deux numéros doivent se situer entre 1 et 400.");

// Teal is the ground of a number not chosen. Yellow ink marks a lesson not finished, red one
// finished below the pass mark.
const QColor sarcelle(0x00, 0x80, 0x80);
const QColor jaune(0xFF, 0xFF, 0x00);
const QColor rouge(0xFF, 0x00, 0x00);

QColor fond(const QLabel* l) {
  return l->palette().color(QPalette::Window);
}
QColor encre(const QLabel* l) {
  return l->palette().color(QPalette::WindowText);
}

// The run the two boxes show, worked out from what they hold: every lesson from the smaller
// number to the larger, when both are lesson numbers.
std::optional<std::string> runmontré(const QString& a, const QString& b) {
  bool lu = false, lu2 = false;
  const int premier = a.toInt(&lu), dernier = b.toInt(&lu2);
  if (!lu || !lu2 || premier < 1 || premier > 400 || dernier < 1 || dernier > 400)
    return std::nullopt;
  std::string liste;
  for (int leçon = std::min(premier, dernier); leçon <= std::max(premier, dernier); ++leçon)
    liste += QString::number(leçon).rightJustified(3, QLatin1Char('0')).toStdString();
  return liste;
}

} // namespace

class LessonChoiceScreenTest : public ProgrammeEnEssai {
  Q_OBJECT

  QWidget* choix() const { return fenêtre->écranouvert(Écran::choixleçons); }
  // k is the place in the grid, not the lesson; the lesson number is the label's text.
  QLabel* numéro(int k) const {
    return contrôle<QLabel>(choix(), QStringLiteral("Etiquette2(%1)").arg(k));
  }
  QLabel* symbole(int k) const {
    return contrôle<QLabel>(choix(), QStringLiteral("Etiquette3(%1)").arg(k));
  }
  QLineEdit* boîte(int i) const {
    return contrôle<QLineEdit>(choix(), QStringLiteral("Text1(%1)").arg(i));
  }
  // 0 continues with the choice, 1 cancels it.
  QWidget* image(int i) const {
    return contrôle<QWidget>(choix(), QStringLiteral("Image5(%1)").arg(i));
  }

  // The number labels on show, as the pupil sees them.
  QList<QLabel*> numéros() const {
    // Labels exist for the largest grid and those not needed are hidden, so visibility tells which
    // ones count.
    QList<QLabel*> liste;
    for (int k = 0; k < étiquetteschoix; ++k)
      if (numéro(k)->isVisible())
        liste << numéro(k);
    return liste;
  }

  // The activity is also the place of its item in the menu.
  void ouvrirchoix(int activité) {
    article("&Leçons", activité)->trigger();
    QVERIFY(choix());
    QVERIFY(QTest::qWaitForWindowExposed(choix()));
  }

  enum class Geste { chiffre, tabulation, clic, autre };

  // One gesture of a pupil on the two boxes, told in `journal`: a digit from any keyboard, a
  // letter, Enter, Tab, Shift+Tab, Backspace, an arrow, Home, End, or a click on a box.
  std::pair<Geste, char> gesteauhasard(std::mt19937& hasard, QString& journal) {
    const auto tirer = [&hasard](int n) {
      return std::uniform_int_distribution<int>(0, n - 1)(hasard);
    };
    QWidget* focus = QApplication::focusWidget();
    const auto touche = [&](Qt::Key clé, const char* nom, Qt::KeyboardModifiers mod = {}) {
      journal += QLatin1String(nom) + QLatin1Char(' ');
      QTest::keyClick(focus, clé, mod);
    };
    switch (tirer(14)) {
    case 0:
      touche(Qt::Key_Return, "Enter");
      return {Geste::tabulation, 0};
    case 1:
      touche(Qt::Key_Tab, "Tab");
      return {Geste::tabulation, 0};
    case 2:
      touche(Qt::Key_Backtab, "Shift+Tab", Qt::ShiftModifier);
      return {Geste::tabulation, 0};
    case 3:
      touche(Qt::Key_Backspace, "Backspace");
      return {Geste::autre, 0};
    case 4:
      touche(Qt::Key_Left, "Left", tirer(2) ? Qt::ShiftModifier : Qt::NoModifier);
      return {Geste::autre, 0};
    case 5:
      touche(Qt::Key_Right, "Right");
      return {Geste::autre, 0};
    case 6:
      touche(tirer(2) ? Qt::Key_Home : Qt::Key_End, "Home/End",
             tirer(2) ? Qt::ShiftModifier : Qt::NoModifier);
      return {Geste::autre, 0};
    case 7:
      touche(Qt::Key_A, "a");
      return {Geste::autre, 0};
    case 8: {
      QLineEdit* cible = boîte(tirer(2));
      const QPoint point(tirer(cible->width()), cible->height() / 2);
      journal += QStringLiteral("click(%1,%2) ").arg(cible->objectName()).arg(point.x());
      QTest::mouseClick(cible, Qt::LeftButton, {}, point);
      return {Geste::clic, 0};
    }
    default: { // digits most of the time, from the top row, the keypad or a plain digit key
      const char chiffre = static_cast<char>('0' + tirer(10));
      journal += QString(QLatin1Char(chiffre)) + QLatin1Char(' ');
      switch (tirer(3)) {
      case 0:
        appuyer(focus, azerty(chiffre));
        break;
      case 1:
        appuyer(focus, pavé(chiffre));
        break;
      default:
        QTest::keyClick(focus, chiffre);
        break;
      }
      return {Geste::chiffre, chiffre};
    }
    }
  }

  // The focus is looked up for each character, so typing follows it when a full box passes it on.
  void taper(const QString& texte) {
    for (const QChar c : texte)
      QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
  }

private slots:
  void init() {
    ouvrirprogramme();
    lessonsshipped(*dossier);
    fenêtre->ouvrirfenêtre();
    // At scale 1, where the places below are the design's twips / 15.
    s->échelle = s->échelledessin = 1;
    fenêtre->ouvrir(Écran::identification);
  }
  void cleanup() { fermerprogramme(); }

  void aChoiceOnEachGridRunsInTheGridsOrder() {
    for (int activité = 0; activité < 4; ++activité) {
      ouvrirchoix(activité);
      const QList<QLabel*> montrés = numéros();
      QVERIFY(montrés.size() > 12);
      // Each number has its symbol box just before it, on the same row; 12 a row.
      for (int k = 0; k < montrés.size(); ++k) {
        QVERIFY(symbole(k)->isVisible());
        QCOMPARE(symbole(k)->y(), numéro(k)->y());
        QCOMPARE(numéro(k)->x() - symbole(k)->x(), 11);
        // Columns are 46 pixels apart from 87: k = 13 is in the second column, at 133, and the
        // twelfth column is at 593.
        QCOMPARE(numéro(k)->x(), 87 + (k % 12) * 46);
        if (k >= 12)
          QVERIFY(numéro(k)->y() > numéro(k - 12)->y());
      }
      // The last, the first and one in the middle, in that order; one more clicked twice.
      QList<QLabel*> cliqués{montrés.last(), montrés.first(), montrés[montrés.size() / 2]};
      // Clicked out of order on purpose, since the list must come out in the grid's order whatever
      // the order of the clicks.
      for (QLabel* l : cliqués)
        cliquer(l);
      // The second click takes the choice back, so this lesson must be missing from the list and
      // its ground teal again.
      cliquer(montrés[1]);
      cliquer(montrés[1]);
      QCOMPARE(fond(montrés[1]), sarcelle);
      QCOMPARE(fond(montrés.first()), QColor(0xC0, 0x00, 0xC0));

      // Reading order: by row, then from left to right within a row.
      std::sort(cliqués.begin(), cliqués.end(), [](const QLabel* a, const QLabel* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
      });
      std::string attendue;
      // Lesson 7 would add "007". The labels are read now because they go with the screen.
      for (const QLabel* l : cliqués)
        attendue += QString::number(l->text().toInt()).rightJustified(3, '0').toStdString();
      const int premier = cliqués.first()->text().toInt();
      cliquer(image(0)); // the screen goes
      QCOMPARE(s->listeleçons, attendue);
      QCOMPARE(s->leçon, premier); // the sequencer gave the first
      QVERIFY(!choix());
      // Closes the exercise or tables screen that the first lesson may have opened, then puts the
      // card back as the starting point of the next round.
      fenêtre->fermer(Écran::exercice);
      fenêtre->fermer(Écran::tables);
      fenêtre->ouvrir(Écran::identification);
    }
  }

  // Each grid's legend, under it, lies whole on the screen, at the scales of the displays.
  void theLegendsFitTheScreen() {
    for (const float échelle : {1.0f, 1.6f, 2.25f}) {
      s->échelle = échelle;
      s->échelledessin = échelle;
      for (int activité = 0; activité < 4; ++activité) {
        ouvrirchoix(activité);
        const auto* légende = contrôle<QLabel>(choix(), QStringLiteral("Label1"));
        QVERIFY2(choix()->rect().contains(légende->geometry()) &&
                     légende->fontMetrics().horizontalAdvance(légende->text()) <= légende->width(),
                 qPrintable(QStringLiteral("activity %1 at %2").arg(activité).arg(échelle)));
        fenêtre->fermer(Écran::choixleçons);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fenêtre->ouvrir(Écran::identification);
      }
    }
  }

  void numbersShowFinishedAndPassedLessons() {
    s->critère = 2; // 70 %
    // One mark just under the pass mark and one exactly on it, which counts as passed. Lesson 3
    // has no mark.
    noter(s->progrès, 1, 69);
    noter(s->progrès, 2, 70);
    ouvrirchoix(0);
    const QList<QLabel*> montrés = numéros();
    QCOMPARE(montrés[0]->text(), QStringLiteral("1"));
    QCOMPARE(encre(montrés[0]), rouge);
    QVERIFY(montrés[0]->font().underline());
    QCOMPARE(encre(montrés[1]), QColor(Qt::black));
    QVERIFY(!montrés[1]->font().underline());
    QCOMPARE(encre(montrés[2]), jaune);
    // Marks change the ink and the underline, not the ground, which is kept for the choice.
    for (QLabel* l : montrés)
      QCOMPARE(fond(l), sarcelle);
    QCOMPARE(contrôle<QLabel>(choix(), "Etiquette4(0)")->text(),
             QStringLiteral("Numéro\u00a0: leçon terminée et réussie"));
    QVERIFY(contrôle<QLabel>(choix(), "Label1")->isVisible());
  }

  void continueWithNothingChosenShowsTheHelp() {
    ouvrirchoix(1);
    cliquer(image(0));
    QTRY_COMPARE(boîtes->textes(), QStringList{aide});
    QCOMPARE(boîtes->vues[0].icône, QMessageBox::Information);
    QVERIFY(choix());
    // The "Aide" menu says the same on this screen.
    fenêtre->action(Menu::aide)->trigger();
    QTRY_COMPARE(boîtes->textes(), (QStringList{aide, aide}));
  }

  void aRunOfLessonsFromTheTwoBoxes() {
    // Activity 4 lists the finished lessons, here 1 to 20. Only lesson 7, with 30, is below the
    // pass mark.
    for (int leçon = 1; leçon <= 20; ++leçon)
      noter(s->progrès, leçon, leçon == 7 ? 30 : 90);
    ouvrirchoix(4);
    const QList<QLabel*> montrés = numéros();
    QCOMPARE(montrés.size(), 20);
    for (int j = 0; j < 20; ++j)
      QCOMPARE(montrés[j]->text(), QString::number(j + 1));
    QCOMPARE(encre(montrés[6]), rouge);
    QVERIFY(!symbole(0)->isVisible());
    QCOMPARE(QApplication::focusWidget(), boîte(0));

    // Letters are refused, Enter moves on, the third digit moves on by itself.
    taper("4a8");
    QCOMPARE(boîte(0)->text(), QStringLiteral("48"));
    QTest::keyClick(boîte(0), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), boîte(1));
    // Three digits fill the box, and from the second box the focus goes round to the first.
    taper("045");
    QCOMPARE(boîte(1)->text(), QStringLiteral("045"));
    QCOMPARE(QApplication::focusWidget(), boîte(0));
    cliquer(image(0));
    // 48 was given first and 45 second; the run still goes upwards from the smaller number.
    QCOMPARE(s->listeleçons, std::string("045046047048"));
    QCOMPARE(s->leçon, 45);
  }

  // The two numbers typed with the AZERTY top row without Shift or with the keypad, Num Lock
  // off: 45 then Enter, 048 moves on by itself; lessons 45 to 48 are chosen.
  void lessonNumbersTakeTheTopRowAndTheKeypad_data() { uneligneparclavier(); }
  void lessonNumbersTakeTheTopRowAndTheKeypad() {
    QFETCH(bool, avecpavé);
    ouvrirchoix(4);
    QCOMPARE(QApplication::focusWidget(), boîte(0));
    taperchiffres("45", avecpavé);
    QCOMPARE(boîte(0)->text(), QStringLiteral("45"));
    QTest::keyClick(boîte(0), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), boîte(1));
    taperchiffres("048", avecpavé);
    QCOMPARE(boîte(1)->text(), QStringLiteral("048"));
    cliquer(image(0));
    QCOMPARE(s->listeleçons, std::string("045046047048"));
    QCOMPARE(s->leçon, 45);
  }

  // The third digit moves the focus on, Enter brings it back to the full first box, whose digits
  // are then refused without moving it: no run 89 to 289, only the message.
  void twoEightyNineEnterTwoEightyNineStartsNoRun_data() { uneligneparclavier(); }
  void twoEightyNineEnterTwoEightyNineStartsNoRun() {
    QFETCH(bool, avecpavé);
    ouvrirchoix(4);
    taperchiffres("289", avecpavé);
    QCOMPARE(QApplication::focusWidget(), boîte(1));
    QTest::keyClick(boîte(1), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), boîte(0));
    taperchiffres("289", avecpavé);
    QCOMPARE(boîte(0)->text(), QStringLiteral("289"));
    QCOMPARE(boîte(1)->text(), QString());
    QCOMPARE(QApplication::focusWidget(), boîte(0));
    cliquer(image(0));
    QTRY_COMPARE(boîtes->textes(), QStringList{horslimites});
    QVERIFY(choix());
    QCOMPARE(s->listeleçons, std::string());
  }

  // Random keys and clicks on the two boxes, then "Continue": the boxes never hold more than
  // three digits, a digit is written where it was typed or refused with the focus staying, the
  // focus moves only on Enter, Tab, a click or the third digit, and the run that starts is the
  // one the boxes show, or none with the message.
  void randomKeysNeverStartARunTheBoxesDoNotShow() {
    std::mt19937 hasard(2025);
    for (int essai = 0; essai < 24; ++essai) {
      fenêtre->fermer(Écran::choixleçons);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      ouvrirchoix(4);
      // The message box of the last try gave the activation away.
      fenêtre->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(fenêtre.get()));
      QCOMPARE(QApplication::focusWidget(), boîte(0));
      boîtes->vues.clear();
      QString journal;
      for (int i = 0; i < 30; ++i) {
        auto* avant = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY2(avant == boîte(0) || avant == boîte(1), qPrintable(journal));
        const int tapée = avant == boîte(0) ? 0 : 1;
        const QString textes[2] = {boîte(0)->text(), boîte(1)->text()};
        const int là = avant->hasSelectedText() ? avant->selectionStart() : avant->cursorPosition();
        const auto [genre, chiffre] = gesteauhasard(hasard, journal);
        QLineEdit* après = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        const QString message = journal;
        for (int b = 0; b < 2; ++b) {
          QVERIFY2(boîte(b)->text().size() <= 3, qPrintable(message));
          for (const QChar c : boîte(b)->text())
            QVERIFY2(c.isDigit(), qPrintable(message));
        }
        QVERIFY2(après == boîte(0) || après == boîte(1), qPrintable(message));
        QVERIFY2(boîte(1 - tapée)->text() == textes[1 - tapée] || genre == Geste::clic,
                 qPrintable(message));
        const bool bougé = après != avant;
        switch (genre) {
        case Geste::chiffre:
          if (boîte(tapée)->text() == textes[tapée]) {
            QVERIFY2(!bougé, qPrintable(message)); // refused: the next digit still goes here
          } else {
            QVERIFY2(boîte(tapée)->text().at(là) == QLatin1Char(chiffre), qPrintable(message));
            QVERIFY2(bougé == (boîte(tapée)->text().size() == 3), qPrintable(message));
          }
          break;
        case Geste::tabulation:
          QVERIFY2(bougé && boîte(tapée)->text() == textes[tapée], qPrintable(message));
          break;
        case Geste::clic:
          break;
        case Geste::autre:
          QVERIFY2(!bougé, qPrintable(message));
          break;
        }
      }
      const QString première = boîte(0)->text(), dernière = boîte(1)->text();
      const std::optional<std::string> attendue = runmontré(première, dernière);
      cliquer(image(0));
      if (attendue) {
        QVERIFY2(!choix(), qPrintable(journal));
        QCOMPARE(s->listeleçons, *attendue);
        QCOMPARE(s->leçon, std::stoi(attendue->substr(0, 3)));
        fenêtre->fermer(Écran::exercice);
        fenêtre->fermer(Écran::tables);
        fenêtre->ouvrir(Écran::identification);
      } else {
        QTRY_COMPARE(boîtes->textes(), QStringList{horslimites});
        QVERIFY2(choix(), qPrintable(journal));
        QCOMPARE(s->listeleçons, std::string());
        QCOMPARE(fenêtre->focusWidget(), boîte(0));
      }
    }
  }

  void badNumbersAreRefusedWithTheMessage() {
    ouvrirchoix(4);
    // No finished lesson: the instruction at 170 pixels, the two rows at 230 and 278.
    QCOMPARE(contrôle<QLabel>(choix(), "Etiquette1")->y(), 170);
    QCOMPARE(contrôle<QLabel>(choix(), "Label2(0)")->y(), 230);
    QCOMPARE(contrôle<QLabel>(choix(), "Label2(1)")->y(), 278);
    // Below 1, left empty, and above 400. The last pair is also in descending order, but that
    // alone is accepted, as aRunOfLessonsFromTheTwoBoxes shows.
    for (const auto& [première, dernière] :
         {std::pair{"0", "5"}, std::pair{"", "5"}, std::pair{"401", "3"}}) {
      boîte(0)->setText(première);
      boîte(1)->setText(dernière);
      // The focus starts in the second box, so finding it in the first proves that the refusal
      // moved it.
      boîte(1)->setFocus();
      boîtes->vues.clear();
      cliquer(image(0));
      QTRY_COMPARE(boîtes->textes(), QStringList{horslimites});
      QCOMPARE(boîtes->vues[0].icône, QMessageBox::Warning);
      QVERIFY(choix());
      // Asks the window, not the application: the window remembers its focus widget even when a
      // message box has made it inactive.
      QCOMPARE(fenêtre->focusWidget(), boîte(0));
    }
  }

  void cancelBringsBackTheIdentification() {
    ouvrirchoix(2);
    cliquer(image(1));
    QTRY_VERIFY(!choix());
    QVERIFY(fenêtre->écranouvert(Écran::identification));
  }

  void screenshots() {
    s->critère = 2;
    // Lessons 1, 4, 7 and so on up to 229; multiples of 4, such as 4 and 16, fail with 40 and the
    // others pass.
    for (int leçon = 1; leçon <= 230; leçon += 3)
      noter(s->progrès, leçon, leçon % 4 == 0 ? 40 : 95);
    for (const float échelle : {1.0f, 2.0f}) {
      s->échelle = s->échelledessin = échelle;
      for (int activité = 0; activité <= 4; ++activité) {
        // The session is given its activity by hand, as no menu item is triggered here.
        s->activité = static_cast<int16>(activité);
        s->écranactif = 1;
        Feuille3 écran(*s);
        écran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&écran));
        // Nothing runs off the screen.
        for (const QWidget* w : écran.findChildren<QWidget*>())
          if (w->isVisible())
            QVERIFY2(écran.rect().contains(w->geometry()), qPrintable(w->objectName()));
        // When photographier returns false the test is skipped at once, so the later activities
        // and scale 2 are gone through only in a run that asks for pictures.
        if (!photographier(&écran,
                           QStringLiteral("choice_activity%1_scale%2").arg(activité).arg(échelle)))
          QSKIP("no screenshots asked for (ABAQUIX_SCREENSHOTS)");
      }
    }
  }
};

QTEST_MAIN(LessonChoiceScreenTest)
#include "lesson_choice_screen_test.moc"
