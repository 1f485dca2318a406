/*
 * Fills in the identification card of a real Feuille1 as a pupil would, key by key, and checks the
 * focus, the texts shown, the session, the student files and the calls and messages the fake
 * screens recorded. For each test, init makes a temporary folder, writes the lessons and sequences
 * there and prepares a session on it; cleanup takes it down. A test first puts its student files
 * or settings in place, then calls ouvrir, then types. Typing goes to whatever has the focus, so a
 * field that passes the focus on wrongly makes the later steps fail too.
 */
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "controls.h"
#include "files/cp1252_qt.h"
#include "files/file_io.h"
#include "files/student.h"
#include "pupil/identification_screen.h"
#include "session/sequencer.h"
#include "tests/core/fake_screens.h"
#include "tests/core/lessons_fixture.h"
#include "tests/core/new_student_file.h"
#include "widgets/frame_widget.h"

using namespace abaquix;
namespace fs = std::filesystem;

class IdentificationScreenTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dossier;
  // The current folder before the test, to which cleanup returns.
  fs::path ancien;
  test::FauxÉcrans écrans;
  std::unique_ptr<Session> s;
  std::unique_ptr<Feuille1> écran;

  // The group's number has two digits in the folder name: "5" and "05" typed on the card both lead
  // here.
  std::string groupe5() const { return s->dossierélèves + "abq#05"; }
  std::string fichiermarie() const { return groupe5() + "/MARCYDUP.EGL"; }
  // A missing file gives a text that no student file holds, so a comparison fails and shows it
  // instead of throwing.
  std::string contenumarie() const { return lirefichier(fichiermarie()).value_or("<absent>"); }

  template <typename T> T* trouver(const QString& nom) const {
    return test::contrôle<T>(écran.get(), nom);
  }
  // Field 0 is the group, 1 the first name, 2 the last name.
  QLineEdit* champ(int i) const { return trouver<QLineEdit>(QStringLiteral("élève(%1)").arg(i)); }
  QWidget* focus() const { return QApplication::focusWidget(); }

  // Call it once the session is set up, since the screen is built on it. The window must be active
  // before a test goes on: until then focusWidget() may be null, and the typing helpers send their
  // keys to it.
  void ouvrir(float échelle = 1) {
    s->échelle = échelle;
    s->échelledessin = échelle;
    écran = std::make_unique<Feuille1>(*s);
    écran->show();
    QApplication::setActiveWindow(écran.get());
    QVERIFY(QTest::qWaitForWindowActive(écran.get()));
  }
  // Types into `w`, accented letters included.
  static void frapper(QWidget* w, const QString& texte) {
    // Qt's key codes for Latin-1 letters are those of the capitals, so "é" goes out with the code
    // of "É" (0xC9), while the text of the event keeps the small letter for the screen to turn
    // into a capital.
    for (const QChar c : texte)
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c),
                          Qt::NoModifier);
  }
  // Types into whatever has the focus, as a pupil does.
  void taper(const QString& texte) { frapper(focus(), texte); }
  void entrée() { QTest::keyClick(focus(), Qt::Key_Return); }
  // Each Enter moves the focus on, from the group to the two names and then to the button
  // Commande1. The next entrée() in a test therefore presses that button. The focus must be on
  // field 0 at the start.
  void remplirfiche(const QString& groupe, const QString& prénom, const QString& nom) {
    for (const QString& texte : {groupe, prénom, nom}) {
      taper(texte);
      entrée();
    }
  }
  QString message(std::size_t i) const { return versQString(écrans.messages.at(i).texte); }

private slots:
  void init() {
    dossier = std::make_unique<QTemporaryDir>();
    ancien = fs::current_path();
    // The session takes its folders from the current one, so this comes before initialiser, as do
    // the two data files.
    fs::current_path(dossier->path().toStdString());
    abaquix::écrireatomique("lecons.abq", test::fichierleçons());
    // Blank but for sequence 5. Its text starts at 375 * 5 + 625 = 2500; at that stride sequence
    // 32, the highest the screen accepts, ends at 12625 + 375 = 13000, the size of the file.
    std::string séquences(13000, ' ');
    const std::string cinq = depuisQString(QStringLiteral(" 23, 45 à 46,")); // cp1252
    // Replaces as many bytes as it writes, 13 in cp1252, so that what follows stays in place. In
    // UTF-8 the "à" would take two bytes.
    séquences.replace(375 * 5 + 625, cinq.size(), cinq);
    abaquix::écrireatomique("SEQUENCE.ABQ", séquences);
    fs::create_directory("eleves");
    // One test object serves all the tests: without this, the calls and messages of the previous
    // one would still be there.
    écrans = {};
    s = std::make_unique<Session>();
    s->écrans = &écrans;
    initialiser(*s);
    // The slash at the end is needed: groupe5 appends the folder name directly.
    s->dossierélèves = s->dossierprogramme + "eleves/";
  }
  void cleanup() {
    // The screen goes first, as the next init replaces the session it was built on.
    écran.reset();
    // Leave the folder before it is deleted, or the next init would ask for a current folder that
    // no longer exists.
    fs::current_path(ancien);
    dossier.reset();
  }

  // Sequence 0 stands for a pupil who picks his own activities. The name typed in small letters
  // must match the capitals in the file, and identifying him must not rewrite that file.
  void knownPupilChoosingHisLessonsGetsTheActivities() {
    Session autre;
    autre.prénom = "MARIE";
    autre.nom = "DUPONT";
    autre.séquence = 0;
    fs::create_directory(groupe5());
    QVERIFY(écrireélève(autre, fichiermarie()));
    const std::string avant = contenumarie();

    ouvrir();
    QCOMPARE(focus(), champ(0));
    remplirfiche(QStringLiteral("5"), QStringLiteral("marie"), QStringLiteral("dupont"));
    QCOMPARE(focus(), trouver<QPushButton>(QStringLiteral("Commande1")));
    QCOMPARE(champ(1)->text(), QStringLiteral("MARIE"));
    entrée();

    QVERIFY(!champ(0)->isVisible());
    for (int i = 0; i < 5; ++i)
      QVERIFY(trouver<QWidget>(QStringLiteral("Image5(%1)").arg(i))->isVisible());
    auto* titre = trouver<QLabel>(QStringLiteral("etiquette2(0)"));
    QVERIFY(titre->isVisible());
    QCOMPARE(titre->text(), QStringLiteral("Choisir une des activités ci-dessus."));
    QCOMPARE(écrans.légende, std::string("MARIE -- ABAQUIX"));
    QCOMPARE(contenumarie(), avant);
  }

  void newRegistrationWithSequenceZero() {
    ouvrir();
    remplirfiche(QStringLiteral("05"), QStringLiteral("Marie"), QStringLiteral("Dupont"));
    entrée();
    auto* cadre = trouver<Cadre>(QStringLiteral("Cadre2"));
    QVERIFY(cadre->isVisible());
    QCOMPARE(focus(), trouver<QPushButton>(QStringLiteral("Commande5(0)")));
    QCOMPARE(trouver<QLabel>(QStringLiteral("Etiquette3(1)"))->text(),
             QStringLiteral("Dans le groupe 05, personne ne s'appelle MARIE DUPONT.\n\n"
                            "Est-ce une NOUVELLE inscription\u00A0?"));
    // The folder is already there while the question is still open, unlike when registration is
    // refused.
    QVERIFY(fs::is_directory(groupe5()));

    QTest::keyClick(focus(), Qt::Key_O);
    QVERIFY(!cadre->isVisible());
    auto* séquence = trouver<QLineEdit>(QStringLiteral("Texte1"));
    // The field and its focus come through the event loop, hence the QTRY checks.
    QTRY_VERIFY(séquence->isVisible());
    QTRY_COMPARE(focus(), séquence);
    taper(QStringLiteral("a0"));
    QCOMPARE(séquence->text(), QStringLiteral("0"));
    entrée();
    // With sequence 0 the new file has an empty list of lessons.
    QCOMPARE(contenumarie(), test::fichiernouveau("MARIE", "DUPONT", 0, ""));
    QVERIFY(!séquence->isVisible());
    QVERIFY(trouver<QWidget>(QStringLiteral("Image5(4)"))->isVisible());
    QVERIFY(!champ(0)->isVisible());
  }

  // Three numbers in turn: 99 is out of range and gets the red message, 7 is in range but blank in
  // the sequences file and gets a message box, 5 is accepted. No student file may exist before the
  // third.
  void newRegistrationWithSequenceStartsTheLessons() {
    ouvrir();
    remplirfiche(QStringLiteral("5"), QStringLiteral("MARIE"), QStringLiteral("DUPONT"));
    entrée();
    trouver<QPushButton>(QStringLiteral("Commande5(0)"))->click();
    QTRY_COMPARE(focus(), trouver<QLineEdit>(QStringLiteral("Texte1")));
    taper(QStringLiteral("99"));
    entrée();
    auto* rouge = trouver<QLabel>(QStringLiteral("Etiquette4"));
    QVERIFY(rouge->isVisible());
    QVERIFY(rouge->text().contains(QStringLiteral("Écris un numéro entre 0 et 32.")));
    QTest::keyClick(focus(), Qt::Key_Backspace);
    QTest::keyClick(focus(), Qt::Key_Backspace);
    taper(QStringLiteral("7"));
    // Starts at true so that the check below also fails if no message box comes up.
    bool rougeaumessage = true;
    écrans.pendantmessage = [&] { rougeaumessage = rouge->isVisible(); };
    entrée();
    // The hook refers to local variables, so it must not outlive them.
    écrans.pendantmessage = nullptr;
    QCOMPARE(écrans.messages.size(), std::size_t(1));
    QCOMPARE(message(0), QStringLiteral("La séquence 7 n'existe pas."));
    QVERIFY(!rougeaumessage); // the old red message has gone when the box comes up
    QVERIFY(!fs::exists(fichiermarie()));

    QTest::keyClick(focus(), Qt::Key_Backspace);
    taper(QStringLiteral("5"));
    trouver<QPushButton>(QStringLiteral("Commande4(0)"))->click();
    // " 23, 45 à 46," becomes three digits per lesson with the range written out: 023, 045, 046.
    // The pupil then starts at lesson 23.
    QCOMPARE(contenumarie(), test::fichiernouveau("MARIE", "DUPONT", 5, "023045046"));
    QVERIFY(std::find(écrans.appels.begin(), écrans.appels.end(), "ouvrir exercice") !=
            écrans.appels.end());
    QVERIFY(std::find(écrans.appels.begin(), écrans.appels.end(), "fermer identification") !=
            écrans.appels.end());
    QCOMPARE(s->leçon, int16(23));
  }

  void anotherPupilBehindTheSameFileNameIsRefused() {
    Session elias;
    elias.prénom = "ELIAS";
    elias.nom = "DUPONT";
    elias.séquence = 5;
    fs::create_directory(groupe5());
    // ELIAS and ELISA both begin with ELI, so the two pupils fall on one file; only the names
    // inside tell them apart.
    const std::string fichier = groupe5() + "/ELICYDUP.EGL"; // ELISA DUPONT's name too
    QVERIFY(écrireélève(elias, fichier));
    const std::string avant = lirefichier(fichier).value();
    ouvrir();
    remplirfiche(QStringLiteral("5"), QStringLiteral("ELISA"), QStringLiteral("DUPONT"));
    entrée();
    QCOMPARE(écrans.messages.size(), std::size_t(1));
    QVERIFY(message(0).contains(QStringLiteral("enseignant")));
    QCOMPARE(focus(), champ(0));
    QVERIFY(!trouver<Cadre>(QStringLiteral("Cadre2"))->isVisible());
    // Still -1 and not 5: nothing of the other pupil's file has reached the session.
    QCOMPARE(s->séquence, int16(-1));
    QCOMPARE(lirefichier(fichier).value(), avant);
  }

  void fullGroupRefusesANewPupil() {
    fs::create_directory(groupe5());
    for (int i = 0; i < 40; ++i) {
      // Forty different names: "AA" to "ZZ" for i from 0 to 25, then "AAA" to "NNN" for 26 to 39.
      // A repeated one would overwrite a file and leave the group below 40.
      const std::string prénom(static_cast<std::size_t>(2 + i / 26),
                               static_cast<char>('A' + i % 26));
      abaquix::écrireatomique(groupe5() + "/" + nomdefichier(prénom, "MARTIN"),
                              test::fichiernouveau(prénom, "MARTIN", 5, "023"));
    }
    ouvrir();
    remplirfiche(QStringLiteral("5"), QStringLiteral("MARIE"), QStringLiteral("DUPONT"));
    entrée();
    QCOMPARE(écrans.messages.size(), std::size_t(1));
    QCOMPARE(message(0), QStringLiteral("Le groupe 5 contient 40 utilisateurs.\r\n"
                                        "Choisir un autre groupe."));
    QVERIFY(!trouver<Cadre>(QStringLiteral("Cadre2"))->isVisible());
    QCOMPARE(focus(), champ(0));
    QVERIFY(!fs::exists(fichiermarie()));
  }

  void refusedSelfRegistrationOffersOnlyContinuer() {
    s->inscriptionrefusée = vrai;
    ouvrir();
    remplirfiche(QStringLiteral("5"), QStringLiteral("MARIE"), QStringLiteral("DUPONT"));
    entrée();
    auto* cadre = trouver<Cadre>(QStringLiteral("Cadre2"));
    QVERIFY(cadre->isVisible());
    QCOMPARE(cadre->légende(), QStringLiteral("Utilisateur inconnu"));
    QVERIFY(!trouver<QPushButton>(QStringLiteral("Commande5(1)"))->isVisible());
    auto* continuer = trouver<QPushButton>(QStringLiteral("Commande5(0)"));
    QCOMPARE(continuer->text(), QStringLiteral("&Continuer"));
    QVERIFY(trouver<QLabel>(QStringLiteral("Etiquette3(1)"))
                ->text()
                .endsWith(QStringLiteral("Vérifie la fiche d'identification.")));

    // The key O still works the button, though its label is now "&Continuer".
    QTest::keyClick(focus(), Qt::Key_O);
    QVERIFY(!cadre->isVisible());
    auto* rouge = trouver<QLabel>(QStringLiteral("Etiquette4"));
    QVERIFY(rouge->isVisible());
    QCOMPARE(rouge->text(),
             QStringLiteral("\nCorrige le numéro du groupe\nou l'orthographe de ton nom.\n"));
    QCOMPARE(focus(), champ(0));
    // A refused pupil leaves nothing behind, not even the group's folder.
    QVERIFY(!fs::exists(groupe5()));
  }

  void shortFieldShowsTheRedMessageUntilAKey() {
    ouvrir();
    taper(QStringLiteral("5"));
    entrée();
    taper(QStringLiteral("m"));
    entrée();
    auto* rouge = trouver<QLabel>(QStringLiteral("Etiquette4"));
    QVERIFY(rouge->isVisible());
    QCOMPARE(rouge->text(), QStringLiteral("\nÉcris ton prénom.\n"));
    QCOMPARE(focus(), champ(1));
    // 7700 twips at 15 per pixel make 513.3; the margin of 1 allows for rounding.
    QVERIFY2(qAbs(rouge->geometry().center().x() - 513) <= 1, "centred on 7700 twips");
    taper(QStringLiteral("a"));
    QVERIFY(!rouge->isVisible());
  }

  void damagedFileIsSaid() {
    fs::create_directory(groupe5());
    // The file stops after the two names. It must be reported and left as it is, not taken for a
    // new pupil's and overwritten.
    abaquix::écrireatomique(fichiermarie(), "MARIE\r\nDUPONT\r\n");
    ouvrir();
    remplirfiche(QStringLiteral("5"), QStringLiteral("MARIE"), QStringLiteral("DUPONT"));
    entrée();
    QCOMPARE(écrans.messages.size(), std::size_t(1));
    QCOMPARE(message(0), QStringLiteral("Le fichier de cet utilisateur est abîmé.\r\n«\u00A0") +
                             QString::fromStdString(fichiermarie()) + QStringLiteral("\u00A0»."));
    QCOMPARE(focus(), champ(0));
    QCOMPARE(contenumarie(), std::string("MARIE\r\nDUPONT\r\n"));
  }

  void typedAndPastedTextGoThroughTheKeyFilter() {
    ouvrir();
    frapper(champ(2), QStringLiteral(" "));
    QCOMPARE(champ(2)->text(), QString()); // no space first
    // The field drops "_", "?", "ñ", "," and ":" and turns the rest into capitals, including "œ"
    // and "ÿ", whose capitals cp1252 has but Latin-1 lacks.
    frapper(champ(1), QStringLiteral("é_?ñ a-'ç,:ïœÿ"));
    QCOMPARE(champ(1)->text(), QStringLiteral("É A-'ÇÏŒŸ"));
    // Letters are dropped and the third digit finds the field full.
    frapper(champ(0), QStringLiteral("a1b23"));
    QCOMPARE(champ(0)->text(), QStringLiteral("12"));

    QApplication::clipboard()->setText(QStringLiteral("jean-paul"));
    champ(2)->setFocus();
    QTest::keyClick(champ(2), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(champ(2)->text(), QStringLiteral("JEAN-PAUL"));
    QApplication::clipboard()->setText(QStringLiteral("a_b\nc"));
    QTest::keyClick(champ(2), Qt::Key_V, Qt::ControlModifier);
    // A text the card refuses is refused whole.
    QCOMPARE(champ(2)->text(), QStringLiteral("JEAN-PAUL"));
    champ(2)->insert(QStringLiteral("ñ"));
    QCOMPARE(champ(2)->text(), QStringLiteral("JEAN-PAUL"));
    champ(2)->insert(QStringLiteral("ü"));
    QCOMPARE(champ(2)->text(), QStringLiteral("JEAN-PAULÜ"));
    champ(2)->insert(QString(30, QLatin1Char('x')));
    // "JEAN-PAULÜ" has 10 characters, so 14 of the 30 fit: a text that is only too long is cut,
    // not refused.
    QCOMPARE(champ(2)->text().size(), 24);
  }

  void picturesInvertWhilePressedAndThenAct() {
    ouvrir();
    auto* image = trouver<QWidget>(QStringLiteral("Image5(2)"));
    // A point away from the press at (20, 20); each of its colour channels must turn from v to 255
    // - v, and back on release.
    const QPoint point(5, 5);
    const QRgb avant = image->grab().toImage().pixel(point);
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(20, 20));
    const QRgb pressé = image->grab().toImage().pixel(point);
    QCOMPARE(pressé, qRgb(255 - qRed(avant), 255 - qGreen(avant), 255 - qBlue(avant)));
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(image->grab().toImage().pixel(point), avant);
    QCOMPARE(s->activité, int16(2));
    // Releasing the button acts, and the order counts: the next screen is opened before this one
    // is closed.
    QCOMPARE(écrans.appels.back(), std::string("fermer identification"));
    QCOMPARE(écrans.appels[écrans.appels.size() - 2], std::string("ouvrir choixleçons"));
  }

  // Sizes, positions and font are twice those of scale 1: 1280 by 886 comes from 640 by 443, and
  // 24 points from 12.
  void everythingDoublesAtScaleTwo() {
    ouvrir(2);
    QCOMPARE(écran->size(), QSize(1280, 886));
    QCOMPARE(champ(1)->geometry(), QRect(496, 464, 482, 48));
    QCOMPARE(trouver<QWidget>(QStringLiteral("Image5(4)"))->geometry(), QRect(912, 80, 150, 160));
    QCOMPARE(trouver<QPushButton>(QStringLiteral("Commande1"))->font().pointSizeF(), 24.0);
  }
};

QTEST_MAIN(IdentificationScreenTest)
#include "identification_screen_test.moc"
