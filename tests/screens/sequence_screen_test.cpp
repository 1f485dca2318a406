/*
 * Drives the editor of lesson sequences from the program's menu and checks it from two sides: the
 * widgets on show and what lands in SEQUENCE.ABQ. init() leaves the program open on the
 * identification screen; a test then reaches the editor through ouvrir() and may pick a number
 * with choisir(). What was saved is read back as a list of lessons by leçons() or as raw bytes by
 * octets(). Message boxes take their answers from boîtes->réponses and are recorded in
 * boîtes->vues, so a test sets the answers before the click that asks.
 */
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "admin/lesson_list_widget.h"
#include "admin/sequence_rules.h"
#include "admin/sequence_screen.h"
#include "files/cp1252_qt.h"
#include "files/sequences.h"
#include "program_fixture.h"
#include "screen_shots.h"
#include "session/lesson_list.h"

using namespace abaquix;

class SequenceScreenTest : public test::ProgrammeEnEssai {
  Q_OBJECT

  sequence* ouvrir() {
    article(QStringLiteral("&Gestionnaire"), 7)->trigger();
    auto* écran = dynamic_cast<sequence*>(fenêtre->écranouvert(Écran::séquences));
    if (écran)
      QTest::qWait(20); // the timer enters the choosing state
    return écran;
  }
  // Sequence `n` chosen in the number list.
  void choisir(sequence* écran, int n) {
    // Rows count from 0 and sequences from 1: sequence 13 is row 12.
    écran->Liste1->setCurrentRow(n - 1);
    écran->Commande1->click();
  }
  QWidget* focus() const { return fenêtre->focusWidget(); }
  bool ouvert(Écran nom) const { return fenêtre->écranouvert(nom) != nullptr; }
  // The lessons a pupil on sequence `n` gets, through the sequencer's reader.
  std::string leçons(int n) {
    // This works on the session the editor shares, so each call replaces its séquence and
    // listeleçons.
    s->séquence = static_cast<int16>(n);
    chargerséquence(*s);
    return s->listeleçons;
  }
  // `début` counts from 1. A title takes 25 bytes from 25 × (n - 1) + 1, so 301 for sequence 13; a
  // list takes 375 bytes from 1000 + 375 × (n - 1) + 1, so 5501 for the same sequence.
  QByteArray octets(int début, int longueur) const {
    return dossier->lire(QStringLiteral("SEQUENCE.ABQ")).mid(début - 1, longueur);
  }

private slots:
  void init() {
    ouvrirprogramme();
    s->initialiservaleurs();
    fenêtre->ouvrirfenêtre();
    fenêtre->ouvrir(Écran::identification);
  }
  void cleanup() { fermerprogramme(); }

  void createdSequenceIsWhatThePupilGets() {
    sequence* écran = ouvrir();
    QVERIFY(écran);
    QCOMPARE(fenêtre->windowTitle(), QStringLiteral("créer ou modifier des séquences de leçons"));
    QVERIFY(écran->Liste1->isVisible());
    QCOMPARE(écran->Liste1->count(), 32);
    QCOMPARE(focus(), écran->Liste1);
    choisir(écran, 13);
    QCOMPARE(écran->Etiquette2[0]->text(), QStringLiteral("Titre de la séquence 13"));
    QCOMPARE(focus(), écran->titre);
    QVERIFY(écran->Etiquette1->isVisible());
    QVERIFY(!écran->liste->isVisible());
    QVERIFY(écran->Commande3[4]->isEnabled());

    écran->titre->insert(QStringLiteral("Révision"));
    QTest::keyClick(écran->titre, Qt::Key_Return);
    QVERIFY(écran->liste->isVisible());
    QCOMPARE(focus(), écran->liste);
    QVERIFY(écran->Image1->isVisible());
    QTest::keyClicks(écran->liste, QStringLiteral("23,45-48"));
    // The typed hyphen turns into "à", the sign for a range. The five lessons counted below are 23
    // plus the four from 45 to 48.
    QCOMPARE(écran->liste->texte(), QStringLiteral("23,45à48"));
    QCOMPARE(écran->Etiquette2[1]->text(), QStringLiteral("Cette séquence compte 5 leçons."));
    QTest::keyClick(écran->liste, Qt::Key_Return);
    QCOMPARE(écran->liste->texte(), QStringLiteral("23,45à48")); // no line break

    écran->Commande3[5]->click();
    // The screen may outlive the click for a moment, so its closing is polled for.
    QTRY_VERIFY(!ouvert(Écran::séquences));
    QVERIFY(ouvert(Écran::identification));
    // The pupil's list holds three digits per lesson with no separator, and the range is spelled
    // out: 45à48 gives 045, 046, 047, 048.
    QCOMPARE(leçons(13), std::string("023045046047048"));
    // The title is stored in code page 1252, where é is the single byte E9, and filled with
    // spaces: 8 characters and 17 spaces make 25.
    QCOMPARE(octets(301, 25), QByteArray("R\xE9vision                 "));
    // The file keeps the range as a range, but spaced out, with a comma closing the list; this is
    // not the text as typed.
    QCOMPARE(octets(5501, 14), QByteArray(" 23, 45 \xE0 48, "));
    QVERIFY(boîtes->vues.empty());
  }

  void editingMovesOnSavingFirstAndErasingAsks() {
    s->séquence = 0;
    std::string titres;
    // Both sequences are stored before the screen opens, so the editor has to read them from the
    // file.
    QVERIFY(enregistrerséquence(*s, 13, "Treize", "5, 6", titres));
    QVERIFY(enregistrerséquence(*s, 14, "Quatorze", "9", titres));
    sequence* écran = ouvrir();
    QVERIFY(écran);
    écran->Liste1->setCurrentRow(12);
    QCOMPARE(écran->titre->text(), QStringLiteral("Treize")); // shown while choosing
    écran->Commande1->click();
    // A list read back from the file carries its closing comma, which "5, 6" did not have when it
    // was saved.
    QCOMPARE(écran->liste->texte(), QStringLiteral("5, 6,"));

    // Changed, then "Lire la séquence suivante": saved first, then 14.
    écran->liste->selectAll();
    QTest::keyClicks(écran->liste, QStringLiteral("7"));
    écran->Commande3[1]->click();
    QCOMPARE(écran->numéro(), 14);
    QCOMPARE(écran->titre->text(), QStringLiteral("Quatorze"));
    QCOMPARE(écran->liste->texte(), QStringLiteral("9,"));
    QCOMPARE(leçons(13), std::string("007"));

    // "Supprimer": No keeps it, Yes stores an empty list and keeps the title.
    boîtes->réponses = {QMessageBox::No};
    écran->Commande3[4]->click();
    QCOMPARE(leçons(14), std::string("009"));
    boîtes->réponses = {QMessageBox::Yes};
    écran->Commande3[4]->click();
    QCOMPARE(
        boîtes->textes(),
        QStringList(2, QStringLiteral("Désirez-vous effacer cette séquence de leçons\u00A0?")));
    QCOMPARE(leçons(14), std::string());
    // 5876 is where list 14 starts: 1000 + 13 × 375 + 1. All 375 bytes are blank, while the title
    // at 326 is untouched.
    QCOMPARE(octets(5876, 375), QByteArray(375, ' '));
    QCOMPARE(octets(326, 25), QByteArray("Quatorze                 "));
    QCOMPARE(focus(), écran->titre);

    // Emptied by hand, the list is only erased once confirmed.
    écran->Commande3[2]->click();
    QCOMPARE(écran->numéro(), 13);
    // The questions from the deletions above are dropped, so that the size checked below counts
    // the new one alone.
    boîtes->vues.clear();
    boîtes->réponses = {QMessageBox::No};
    écran->liste->clear();
    écran->Commande3[2]->click();
    // Answering No also cancels the move: the editor stays on 13 and the file still holds lesson
    // 7.
    QCOMPARE(écran->numéro(), 13);
    QCOMPARE(boîtes->vues.size(), std::size_t(1));
    QCOMPARE(leçons(13), std::string("007"));
  }

  void buttonsFollowTheNumber() {
    sequence* écran = ouvrir();
    QVERIFY(écran);
    struct Cas {
      int n;
      bool suivante, précédente, supprimer;
    };
    // 1 and 32 are the two ends, where there is nothing before or after. 12 and 13 lie on either
    // side of the limit below which a sequence cannot be deleted.
    for (const Cas c : {Cas{1, true, false, false}, Cas{12, true, true, false},
                        Cas{13, true, true, true}, Cas{32, false, true, true}}) {
      choisir(écran, c.n);
      QCOMPARE(écran->Commande3[1]->isEnabled(), c.suivante);
      QCOMPARE(écran->Commande3[2]->isEnabled(), c.précédente);
      QCOMPARE(écran->Commande3[4]->isEnabled(), c.supprimer);
      écran->Commande3[3]->click(); // another sequence
      // The next turn picks its number in this list, so it has to be back on show first.
      QTRY_VERIFY(écran->Liste1->isVisible());
    }
    QVERIFY(écran->Commande3[6]->isVisible());
    écran->Commande3[6]->click();
    QTRY_VERIFY(!ouvert(Écran::séquences));
  }

  void pasteAndTypingKeepToWhatTheFileHolds() {
    sequence* écran = ouvrir();
    QVERIFY(écran);
    choisir(écran, 20);
    QApplication::clipboard()->setText(QStringLiteral("Ma\tsérie\u03A9 \u0001n°1"));
    écran->titre->paste();
    // The tab, the omega, which code page 1252 lacks, and the control character are dropped; the
    // rest of the paste goes in, spaces and ° included.
    QCOMPARE(écran->titre->text(), QStringLiteral("Masérie n°1"));
    QCOMPARE(écran->Etiquette2[2]->text(), QStringLiteral("Le caractère tapé ne convient pas."));
    QTest::keyClick(écran->titre, Qt::Key_Down);
    // An arrow key types nothing, so it leaves the warning in place.
    QVERIFY(écran->Etiquette2[2]->isVisible());

    QApplication::clipboard()->setText(QStringLiteral("23\n45 - 48\r\n55x"));
    écran->liste->paste();
    // Pasted line breaks become commas, the hyphen becomes "à" and the stray x is left out. Unlike
    // the title's paste, this one ends with no warning.
    QCOMPARE(écran->liste->texte(), QStringLiteral("23,45 à 48,55"));
    QCOMPARE(écran->Etiquette2[2]->text(), QString());
    QTest::keyClicks(écran->liste, QStringLiteral(" ,"));
    // Of the two keys the space goes in, but the comma after it is refused and brings the warning
    // back.
    QCOMPARE(écran->liste->texte(), QStringLiteral("23,45 à 48,55 "));
    QCOMPARE(écran->Etiquette2[2]->text(), QStringLiteral("Le caractère tapé ne convient pas."));
    // In the middle too: a comma right after "23".
    QTextCursor curseur = écran->liste->textCursor();
    // Position 2 lies between "23" and its comma; a space typed there is accepted.
    curseur.setPosition(2);
    écran->liste->setTextCursor(curseur);
    QTest::keyClicks(écran->liste, QStringLiteral(" "));
    QCOMPARE(écran->liste->texte(), QStringLiteral("23 ,45 à 48,55 "));

    QApplication::clipboard()->setText(QString(400, QLatin1Char('1')));
    écran->liste->selectAll();
    écran->liste->paste();
    // 375 is the width of a list in the file, so the last 25 of the 400 digits are cut off.
    QCOMPARE(écran->liste->texte().size(), 375);
    QVERIFY(!écran->liste->texte().contains(QLatin1Char('\n')));
  }

  void failedSaveStaysInTheEditor() {
    sequence* écran = ouvrir();
    QVERIFY(écran);
    choisir(écran, 15);
    QTest::keyClick(écran->titre, Qt::Key_Return);
    QTest::keyClicks(écran->liste, QStringLiteral("3"));
    // The file goes once the editor is open, so that the failure comes from the save and not from
    // the opening.
    dossier->effacer(QStringLiteral("SEQUENCE.ABQ"));
    écran->Commande3[5]->click();
    QCOMPARE(boîtes->textes(), QStringList{QStringLiteral("Impossible d'enregistrer\r\n") +
                                           versQString(cheminséquences(*s))});
    QVERIFY(ouvert(Écran::séquences));
    QCOMPARE(écran->liste->texte(), QStringLiteral("3"));
    // A failed save must not leave a new, partial file behind.
    QVERIFY(!dossier->existe(QStringLiteral("SEQUENCE.ABQ")));

    // A number that names no lesson is refused in the editor too.
    dossier->écrire(QStringLiteral("SEQUENCE.ABQ"), std::string(13000, ' '));
    boîtes->vues.clear();
    // The editor still holds "3", so the list now reads "3999", the number quoted in the message.
    QTest::keyClicks(écran->liste, QStringLiteral("999"));
    écran->Commande3[1]->click();
    QCOMPARE(écran->numéro(), 15);
    QCOMPARE(boîtes->vues.size(), std::size_t(1));
    QVERIFY(boîtes->vues[0].texte.startsWith(QStringLiteral("«\u00A03999\u00A0»")));
  }

  void looksRightAtBothScales() {
    std::string titres;
    // Screen sources are UTF-8: the core takes code page 1252.
    QVERIFY(enregistrerséquence(*s, 13, depuisQString(QStringLiteral("Révision de l'année")),
                                depuisQString(QStringLiteral("23, 45 à 48, 55, 101 à 120")),
                                titres));
    for (const int échelle : {1, 2}) {
      s->échelle = s->échelledessin = static_cast<float>(échelle);
      sequence* écran = ouvrir();
      QVERIFY(écran);
      QCOMPARE(écran->width(), 640 * échelle);
      écran->Liste1->setCurrentRow(12);
      test::vérifiermiseenpage(écran);
      test::photographier(écran, QStringLiteral("sequence_choice_scale%1").arg(échelle));
      écran->Commande1->click();
      QTest::keyClick(écran->titre, Qt::Key_Return);
      test::vérifiermiseenpage(écran);
      test::photographier(écran, QStringLiteral("sequence_edit_scale%1").arg(échelle));
      écran->Commande3[6]->click();
      // The next turn opens the screen again, and ouvrir() must not find the old one.
      QTRY_VERIFY(!ouvert(Écran::séquences));
    }
  }
};

QTEST_MAIN(SequenceScreenTest)
#include "sequence_screen_test.moc"
