/*
 * Drives the password screen through the program's real main window and checks what a manager
 * would see, what lands in the "motpasse" file and what the session then holds. Before each test,
 * init starts the program in a folder of its own and opens the identification screen; a test may
 * then store values with installer, opens the screen with ouvrir, and clicks or types. Message
 * boxes are answered from boîtes->réponses and recorded in boîtes->vues, so a test can tell both
 * what was asked and that nothing was. The fifteen-digit access string holds a digit per row, and
 * digit d of row r stands for the radio button Option1[3 * r + d].
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "admin/passwords_screen.h"
#include "controls.h"
#include "files/cp1252_qt.h"
#include "files/passwords.h"
#include "program_fixture.h"
#include "screen_shots.h"
#include "session/password_dialog.h"

using namespace abaquix;

namespace {

// Cuts a file into lines whether they end in LF or CR LF. A file that ends with a line break gives
// one more, empty, entry. Callers read lines with value(), which gives an empty array past the end
// instead of failing.
QList<QByteArray> lignes(const QByteArray& fichier) {
  QList<QByteArray> l = fichier.split('\n');
  for (QByteArray& ligne : l)
    ligne.chop(ligne.endsWith('\r') ? 1 : 0);
  return l;
}

} // namespace

class PasswordsScreenTest : public test::ProgrammeEnEssai {
  Q_OBJECT

  // The passwords file as a start-up reads it.
  void installer(const std::string& accès, const std::string& enseignant,
                 const std::string& gestionnaire) {
    // An empty password is hashed like the others; the tests that pass one expect the screen to
    // say "Aucun" for it. A failed QCOMPARE leaves only this helper: the calling test is marked
    // failed but runs on.
    QCOMPARE(écriremotsdepasse(*s, accès, hacher(enseignant).value(), hacher(gestionnaire).value()),
             0);
    // Tests call installer before ouvrir, so that the stored values are in the session when the
    // screen's timer fills the controls.
    liremotsdepasse(*s);
  }

  // The screen opened by its menu item, by a manager who typed his password already.
  motpasse* ouvrir() {
    // Level 2 is what typing the manager's password gives; setting it here spares the tests the
    // password prompt.
    s->niveauaccès = 2;
    article(QStringLiteral("&Gestionnaire"), 8)->trigger();
    // Null when the screen did not open or is of another type. Callers test the pointer first, so
    // a failure ends the test before anything is read through it.
    auto* écran = dynamic_cast<motpasse*>(fenêtre->écranouvert(Écran::motsdepasse));
    if (écran)
      QTest::qWait(20); // the timer fills the controls
    return écran;
  }

  // Sends key events instead of calling setText, so that the box's own key filter sees what is
  // typed.
  static void taper(QLineEdit* boîte, const QString& touches) {
    boîte->setFocus();
    QTest::keyClicks(boîte, touches);
  }

  // The main window's focus widget: the offscreen platform activates windows late.
  QWidget* focus() const { return fenêtre->focusWidget(); }

  bool ouvert(Écran nom) const { return fenêtre->écranouvert(nom) != nullptr; }

private slots:
  // Qt Test runs this before each test function. The identification screen is opened last because
  // it is the one that must still be there once the password screen has closed.
  void init() {
    ouvrirprogramme();
    s->initialiservaleurs();
    fenêtre->ouvrirfenêtre();
    fenêtre->ouvrir(Écran::identification);
  }
  void cleanup() { fermerprogramme(); }

  // Each row names its function as the "Gestionnaire" menu does, whole within its label.
  void rowsNameTheFunctionsAsTheMenuDoes() {
    motpasse* écran = ouvrir();
    QVERIFY(écran);
    QStringList menu;
    // The local list hides the fixture's menu function, hence this->. The "&" that marks a
    // shortcut letter is dropped, since the labels are compared as plain text.
    for (QAction* action : this->menu(QStringLiteral("&Gestionnaire"))->actions())
      if (!action->isSeparator())
        menu << action->text().remove(QLatin1Char('&')).trimmed();
    menu.removeLast(); // "Modifier le mot de passe" has no row
    QStringList lignes;
    for (int rang = 0; rang < 7; ++rang) {
      const auto* nom = test::contrôle<QFrame>(écran, QStringLiteral("Image1(%1)").arg(rang))
                            ->findChild<QLabel*>();
      lignes << nom->text().trimmed();
      QVERIFY2(nom->fontMetrics().horizontalAdvance(nom->text()) <= nom->contentsRect().width(),
               qPrintable(nom->text()));
    }
    QCOMPARE(lignes, menu);
  }

  // "Quitter sans enregistrer" leaves the file as it was; what is changed is told the window.
  void leavesWithoutSaving() {
    installer("012000000000000", "PROF", "");
    const QByteArray avant = dossier->lire(QStringLiteral("motpasse"));
    motpasse* écran = ouvrir();
    QVERIFY(écran);
    QVERIFY(!écran->modifié());
    écran->Option1[1]->click(); // "Inscrire des utilisateurs" for the teacher, not for all
    QVERIFY(écran->modifié());
    écran->Option1[0]->click(); // back as stored
    // modifié compares with what is stored: a choice made and then undone no longer counts as a
    // change.
    QVERIFY(!écran->modifié());
    // A password without its confirmation is already a change, though it could not be saved as it
    // is.
    taper(écran->Texte1[1], QStringLiteral("chef"));
    QVERIFY(écran->modifié());
    QCOMPARE(écran->Commande1[2]->text(), QStringLiteral("Quitter &sans enregistrer"));
    écran->Commande1[2]->click();
    // The screen may close only once the event loop runs again, so its closing is waited for. From
    // here on écran may point to a deleted object and is not used.
    QTRY_VERIFY(!ouvert(Écran::motsdepasse));
    QVERIFY(ouvert(Écran::identification));
    QCOMPARE(dossier->lire(QStringLiteral("motpasse")), avant);
    // Unlike closing the main window, this button drops the changes without asking.
    QVERIFY(boîtes->vues.empty());
  }

  // Closing the main window over changes not saved asks first; No keeps everything open.
  void closingTheWindowOverChangesAsksFirst() {
    motpasse* écran = ouvrir();
    QVERIFY(écran);
    fenêtre->show();
    écran->Option1[2]->click();
    // The answer must be ready before close(), which shows the box and acts on its answer before
    // it returns.
    boîtes->réponses = {QMessageBox::No};
    fenêtre->close();
    QCOMPARE(boîtes->textes(), QStringList{QStringLiteral(
                                   "Les modifications de cet écran ne sont pas "
                                   "enregistrées.\r\n\r\nQuitter sans les enregistrer\u00A0?")});
    // fins counts the times the program ended: still 0 after No, then 1 after Yes.
    QCOMPARE(fins, 0);
    QVERIFY(ouvert(Écran::motsdepasse));
    boîtes->réponses = {QMessageBox::Yes};
    fenêtre->close();
    QCOMPARE(fins, 1);
  }

  void boxesStartEmptyBesideWhatIsStored() {
    installer("012000000000000", "PROF", "");
    motpasse* écran = ouvrir();
    QVERIFY(écran);
    QCOMPARE(fenêtre->windowTitle(), QStringLiteral("ABAQUIX  -- Modifier le mot de passe"));
    const int attendus[] = {0, 1, 2, 0, 0, 0, 0};
    // Row 1 with digit 1 checks button 3 * 1 + 1 = 4, and row 2 with digit 2 checks button 8.
    for (int rang = 0; rang < 7; ++rang)
      QVERIFY(écran->Option1[static_cast<std::size_t>(3 * rang + attendus[rang])]->isChecked());
    for (QLineEdit* boîte :
         {écran->Texte1[0], écran->Texte1[1], écran->Texte2[0], écran->Texte2[1]}) {
      QCOMPARE(boîte->text(), QString());
      QCOMPARE(boîte->echoMode(), QLineEdit::Password);
    }
    // The boxes never show a stored password, so these labels are what tells whether there is one:
    // the teacher's was installed, the manager's was empty.
    QCOMPARE(écran->Etiquette5[0]->text(), QStringLiteral("Enregistré"));
    QCOMPARE(écran->Etiquette5[1]->text(), QStringLiteral("Aucun"));
    QVERIFY(écran->Case1[0]->isEnabled());
    QVERIFY2(!écran->Case1[1]->isEnabled(), "nothing to remove");
    QCOMPARE(focus(), écran->Option1[0]);
    // The help text follows the focus: this is the one for the rows, and the password boxes bring
    // another.
    QVERIFY(écran->Etiquette4->text().startsWith(
        QStringLiteral("Indiquer le groupe qui pourra utiliser chaque menu.")));
  }

  void typedPasswordsAreSavedAndUnlockTheirMenus() {
    motpasse* écran = ouvrir();
    QVERIFY(écran);
    écran->Option1[1]->click(); // "Inscrire des utilisateurs" for the teacher
    écran->Option1[5]->click(); // "Supprimer des inscriptions" for the manager
    taper(écran->Texte1[0], QStringLiteral("maitre-1 !"));
    QCOMPARE(écran->Texte1[0]->text(), QStringLiteral("MAITRE-1 !")); // the prompt's key filter
    QVERIFY(écran->Etiquette4->text().contains(QStringLiteral("douze caractères")));
    QVERIFY(
        écran->Etiquette4->text().contains(QStringLiteral("Tous les caractères sont possibles")));
    // Typed in capitals here and in small letters above: the key filter makes both the same, so
    // the confirmation matches. The manager's pair below does it the other way round.
    taper(écran->Texte2[0], QStringLiteral("MAITRE-1 !"));
    taper(écran->Texte1[1], QStringLiteral("CHEF"));
    taper(écran->Texte2[1], QStringLiteral("chef"));
    écran->Commande1[0]->click();
    QTRY_VERIFY(!ouvert(Écran::motsdepasse));
    QVERIFY(ouvert(Écran::identification));
    QVERIFY(boîtes->vues.empty());

    const auto fichier = lignes(dossier->lire(QStringLiteral("motpasse")));
    // The first line is the access string: button 1 is row 0 with digit 1, button 5 is row 1 with
    // digit 2, and untouched rows keep 0. The teacher's hash comes on the next line and the
    // manager's on the one after.
    QCOMPARE(fichier.value(0), QByteArray("120000000000000"));
    QVERIFY(fichier.value(1).startsWith("$argon2id$"));
    QVERIFY(!fichier.join().contains("MAITRE"));

    // The access that follows: the teacher's password opens the teacher's menu only.
    for (const auto& [motdepasse, niveau] : {std::pair{"maitre-1 !", 1}, std::pair{"CHEF", 2}}) {
      // Back to no access, so that the menu item asks for a password again on each pass.
      s->niveauaccès = 0;
      article(QStringLiteral("&Gestionnaire"), 1)->trigger();
      auto* invite = dynamic_cast<motpasrep*>(fenêtre->écranouvert(Écran::motpasrep));
      QVERIFY(invite);
      taper(invite->Texte1, QString::fromLatin1(motdepasse));
      invite->Commande1[0]->click();
      // The teacher's password raises the level to 1 even though this menu stays shut to him.
      QCOMPARE(s->niveauaccès, niveau);
      // The teacher's password on the manager's menu: right, but not this menu's.
      QCOMPARE(boîtes->textes().contains(
                   QStringLiteral("Ce menu est réservé au gestionnaire des ordinateurs\u00A0: il "
                                  "faut écrire le mot de passe du gestionnaire.")),
               niveau == 1);
      // Without this the second pass would find the first pass's refusal and fail.
      boîtes->vues.clear();
    }
  }

  void untouchedKeepsRemovalClearsAndEqualIsRefused() {
    installer("000000000000000", "PROF", "CHEF");
    const QByteArray avant = dossier->lire(QStringLiteral("motpasse"));
    motpasse* écran = ouvrir();
    QVERIFY(écran);
    // The teacher's password typed as the manager's: refused, the file kept.
    taper(écran->Texte1[0], QStringLiteral("CHEF"));
    taper(écran->Texte2[0], QStringLiteral("CHEF"));
    écran->Commande1[0]->click();
    QCOMPARE(boîtes->textes(),
             QStringList{QStringLiteral("Le mot de passe de l'enseignant doit être différent de "
                                        "celui du gestionnaire.")});
    // The focus returns to the first box of the refused pair, ready for another password.
    QCOMPARE(focus(), écran->Texte1[0]);
    QCOMPARE(dossier->lire(QStringLiteral("motpasse")), avant);

    // Removal empties the boxes: the teacher's line goes, the manager's stays byte for byte.
    écran->Case1[0]->click();
    QCOMPARE(écran->Texte1[0]->text(), QString());
    écran->Commande1[0]->click();
    QTRY_VERIFY(!ouvert(Écran::motsdepasse));
    const auto ancien = lignes(avant);
    const auto nouveau = lignes(dossier->lire(QStringLiteral("motpasse")));
    // The removed password leaves an empty line behind, so the manager's hash keeps its place on
    // the third line.
    QCOMPARE(nouveau.value(1), QByteArray());
    QCOMPARE(nouveau.value(2), ancien.value(2));
    // Two missing lines would also compare equal above, so the line is checked to hold something.
    QVERIFY(!nouveau.value(2).isEmpty());
  }

  void confirmationThatDiffersIsRefused() {
    motpasse* écran = ouvrir();
    QVERIFY(écran);
    taper(écran->Texte1[1], QStringLiteral("ABC"));
    taper(écran->Texte2[1], QStringLiteral("ABD"));
    écran->Commande1[0]->click();
    QCOMPARE(boîtes->textes(), QStringList{QStringLiteral(
                                   "Le mot de passe du gestionnaire et sa confirmation ne sont "
                                   "pas identiques.")});
    // Here the focus goes to the confirmation, the box at fault, and not to the password itself.
    QCOMPARE(focus(), écran->Texte2[1]);
    QVERIFY(ouvert(Écran::motsdepasse));
    QVERIFY(!dossier->existe(QStringLiteral("motpasse")));
  }

  void failedWriteSaysSoAndKeepsTheChoices() {
    // A folder that bears the file's name makes the write fail, without touching any access
    // rights.
    QVERIFY(QDir(QString::fromStdString(dossier->texte())).mkdir(QStringLiteral("motpasse")));
    motpasse* écran = ouvrir();
    QVERIFY(écran);
    écran->Option1[20]->click();
    taper(écran->Texte1[1], QStringLiteral("CHEF"));
    taper(écran->Texte2[1], QStringLiteral("CHEF"));
    écran->Commande1[0]->click();
    QCOMPARE(boîtes->textes(), QStringList{QStringLiteral("Impossible d'enregistrer\r\n") +
                                           versQString(s->fichiermotpasse)});
    QVERIFY(ouvert(Écran::motsdepasse));
    QVERIFY(écran->Option1[20]->isChecked());
    QCOMPARE(écran->Texte1[1]->text(), QStringLiteral("CHEF"));
    // The session must not take the new password when the file could not.
    QCOMPARE(s->motdepasse2, std::string());
  }

  void cancelBringsBackWhatIsStored() {
    installer("200000000000000", "", "CHEF");
    motpasse* écran = ouvrir();
    QVERIFY(écran);
    écran->Option1[0]->click();
    taper(écran->Texte1[0], QStringLiteral("XYZ"));
    écran->Case1[1]->click();
    écran->Commande1[1]->click();
    // Stored digit 2 of row 0 is button 2. The controls may be filled again only after the click
    // returns, hence the wait.
    QTRY_VERIFY(écran->Option1[2]->isChecked());
    QCOMPARE(écran->Texte1[0]->text(), QString());
    QVERIFY(!écran->Case1[1]->isChecked());
    QVERIFY(ouvert(Écran::motsdepasse));
  }

  void enterWalksTheRowsThenTheBoxes() {
    installer("001000000000000", "PROF", "");
    motpasse* écran = ouvrir();
    QVERIFY(écran);
    // Enter goes to the checked button of the next row, not to its first: row 2 holds digit 1, so
    // button 3 * 2 + 1 = 7, while the other rows hold 0. After the last row come each person's
    // password and confirmation, then the save button.
    const QWidget* attendus[] = {écran->Option1[3],  écran->Option1[7],  écran->Option1[9],
                                 écran->Option1[12], écran->Option1[15], écran->Option1[18],
                                 écran->Texte1[0],   écran->Texte2[0],   écran->Texte1[1],
                                 écran->Texte2[1],   écran->Commande1[0]};
    QCOMPARE(focus(), écran->Option1[0]);
    for (const QWidget* suivant : attendus) {
      QTest::keyClick(focus(), Qt::Key_Return);
      QCOMPARE(focus(), suivant);
    }
    QVERIFY2(ouvert(Écran::motsdepasse), "Enter itself saves nothing");
  }

  // Every control inside the screen, every caption inside its control, at both scales; the
  // pictures go to the build folder for review.
  void looksRightAtBothScales() {
    installer("012000000000000", "PROF", "");
    for (const int échelle : {1, 2}) {
      // The scale is set before ouvrir, so that the screen is laid out with it. The menu bar's
      // height is added to the window so that 640 x 480, times the scale, is left for the screen.
      s->échelle = s->échelledessin = static_cast<float>(échelle);
      fenêtre->resize(640 * échelle, 480 * échelle + fenêtre->menuBar()->height());
      motpasse* écran = ouvrir();
      QVERIFY(écran);
      QCOMPARE(écran->width(), 640 * échelle);
      test::vérifiermiseenpage(écran);
      test::photographier(écran, QStringLiteral("passwords_scale%1").arg(échelle));
    }
  }
};

// The class with Q_OBJECT lives in a .cpp, so the code moc makes for it must be included below,
// after the class.
QTEST_MAIN(PasswordsScreenTest)
#include "passwords_screen_test.moc"
