/*
 * Drives the password prompt inside the program's window, from its layout to the access level it
 * leaves in the session. Before each test, init writes a password file with MAITRE for the teacher
 * and CHEF for the manager, and opens the identification screen. A test then opens the prompt
 * through the registration menu, types, and confirms or cancels. The outcome is read from
 * s->niveauaccès, from the boxes recorded in boîtes and from the screens still open.
 */
#include <QtTest>

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "files/passwords.h"
#include "program_fixture.h"
#include "session/password_dialog.h"
#include "widgets/scaling_qt.h"

using namespace abaquix;

namespace {

const QString inexact = QStringLiteral("Mot de passe inexact");

// Types `texte` key by key, accented letters included (QTest::keyClicks takes ASCII only).
void taper(QWidget* champ, const QString& texte) {
  for (const QChar caractère : texte) {
    // The character travels in the event's text, with no key code, so letters such as ï need no
    // key of their own. sendEvent delivers it before returning, which keeps the characters in
    // order.
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(caractère));
    QApplication::sendEvent(champ, &appui);
  }
}

} // namespace

class PasswordDialogTest : public test::ProgrammeEnEssai {
  Q_OBJECT

  motpasrep* invite() const {
    // Gives null once the prompt is gone, which the tests use to check that it has closed.
    return dynamic_cast<motpasrep*>(fenêtre->écranouvert(Écran::motpasrep));
  }
  // "Gestionnaire", "Inscrire des utilisateurs".
  void inscrire() { article(QStringLiteral("&Gestionnaire"), 0)->trigger(); }

private slots:
  void init() {
    ouvrirprogramme();
    fenêtre->ouvrirfenêtre();
    // Registration reserved to the teacher, as the passwords screen will write it.
    s->fichiermotpasse = dossier->chemin("motpasse");
    QCOMPARE(
        écriremotsdepasse(*s, "100000000000000", hacher("MAITRE").value(), hacher("CHEF").value()),
        0);
    fenêtre->ouvrir(Écran::identification);
  }
  void cleanup() { fermerprogramme(); }

  void promptIsScaledAndCentredBelowTheTop() {
    inscrire();
    QVERIFY(invite());
    const auto* fille = qobject_cast<QMdiSubWindow*>(invite()->parentWidget());
    const int largeur = fenêtre->findChild<QMdiArea*>()->viewport()->width();
    QCOMPARE(fille->size(), QSize(verspixels(*s, 4995), verspixels(*s, 2400)));
    // The integer division drops a half pixel: a prompt 333 wide in a viewport of 1000 starts at
    // 333.
    QCOMPARE(fille->pos(), QPoint((largeur - fille->width()) / 2, verspixels(*s, 1620)));
    QVERIFY(fille->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(invite()->Etiquette2->text(),
             QStringLiteral("Pour accéder au menu choisi, il faut écrire un mot de passe."));
    QCOMPARE(invite()->Etiquette1->text(), QStringLiteral("Mot de passe\u00A0:"));
    QCOMPARE(invite()->Texte1->maxLength(), 12);
    QCOMPARE(invite()->Texte1->echoMode(), QLineEdit::Password);
    QVERIFY(invite()->Commande1[0]->isDefault());
    QCOMPARE(invite()->Commande1[1]->text(), QStringLiteral("&Annuler"));
    QCOMPARE(fenêtre->focusWidget(), invite()->Texte1);
  }

  // Any printable character, letters upper-cased; a control character is swallowed.
  void keysAreUpperCasedAndRefusedOnesSwallowed() {
    inscrire();
    QLineEdit* texte = invite()->Texte1;
    taper(texte, QStringLiteral("maï-tre é9:\\\t"));
    QCOMPARE(texte->text(), QStringLiteral("MAÏ-TRE É9:\\"));
    // The twelve characters kept fill the field to its maximum length, and each shows as an
    // asterisk.
    QCOMPARE(texte->displayText(), QString(12, '*'));
    // Backspace still edits the text although control characters are refused: it removes the final
    // backslash and leaves eleven characters.
    QTest::keyClick(texte, Qt::Key_Backspace);
    QCOMPARE(texte->text(), QStringLiteral("MAÏ-TRE É9:"));

    // A pasted text goes through the same filter: refused whole when one character is.
    texte->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("a\tb"));
    texte->paste();
    // The tab makes the whole paste fail: the field stays empty rather than receiving "AB".
    QCOMPARE(texte->text(), QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("maitre"));
    texte->paste();
    QCOMPARE(texte->text(), QStringLiteral("MAITRE"));
  }

  void rightPasswordTypedInLowerCaseGrantsTheTeacher() {
    inscrire();
    // The file holds the hash of "MAITRE", so this entry matches only because the field
    // upper-cases it as it is typed.
    QTest::keyClicks(invite()->Texte1, QStringLiteral("maitre"));
    QTest::keyClick(invite()->Texte1, Qt::Key_Return);
    QCOMPARE(s->niveauaccès, 1);
    QVERIFY(!boîtes->textes().contains(inexact));
    // Carries out pending deferred deletions at once, without waiting for the event loop, so that
    // the closed prompt is really destroyed before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!invite());
  }

  void managerPasswordGrantsTheManager() {
    inscrire();
    QTest::keyClicks(invite()->Texte1, QStringLiteral("CHEF"));
    invite()->Commande1[0]->click();
    // The same prompt gives level 2 here and level 1 for MAITRE: the password typed decides the
    // level, not the menu chosen.
    QCOMPARE(s->niveauaccès, 2);
    QVERIFY(!boîtes->textes().contains(inexact));
  }

  void wrongPasswordIsRefused() {
    inscrire();
    QTest::keyClicks(invite()->Texte1, QStringLiteral("ELEVE"));
    invite()->Commande1[0]->click();
    QCOMPARE(s->niveauaccès, 0);
    // Exactly one box since init, so the refusal is announced once and no other message comes with
    // it.
    QCOMPARE(boîtes->vues.size(), std::size_t{1});
    QCOMPARE(boîtes->vues[0].texte, inexact);
    QCOMPARE(boîtes->vues[0].légende, QStringLiteral("Message"));
    QCOMPARE(boîtes->vues[0].icône, QMessageBox::Warning);
    QVERIFY2(fenêtre->écranouvert(Écran::identification), "the identification screen stays");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!invite());
  }

  // "Annuler" and Escape cancel: nothing is refused, so nothing is said; the card is back.
  void cancelAndEscapeSayNothing() {
    for (const bool échap : {false, true}) {
      // Set again in each round, since the previous cancel left 0. Starting from 1 shows that the
      // cancel itself lowers the level.
      s->niveauaccès = 1;
      s->accès = "200000000000000";
      inscrire();
      // A correct password is typed on purpose: if cancelling still checked the text, the level
      // would end at 1 instead of 0.
      QTest::keyClicks(invite()->Texte1, QStringLiteral("MAITRE"));
      if (échap)
        QTest::keyClick(invite()->Texte1, Qt::Key_Escape);
      else
        invite()->Commande1[1]->click();
      QCOMPARE(s->niveauaccès, 0); // a cancel locks the teacher's menus again
      // The record is not emptied between rounds, so the second pass also confirms that the first
      // one showed no box.
      QCOMPARE(boîtes->textes(), QStringList());
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(!invite());
      QVERIFY(!fenêtre->écranouvert(Écran::inscription));
      QVERIFY(fenêtre->écranouvert(Écran::identification));
    }
  }
};

QTEST_MAIN(PasswordDialogTest)
#include "password_dialog_test.moc"
