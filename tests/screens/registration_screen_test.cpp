/*
 * Drives the registration screen through its own controls and checks what it says, where the focus
 * goes and, byte for byte, what it leaves in the pupils' folders. Each test starts in a temporary
 * folder with a small SEQUENCE.ABQ; `écrire` adds earlier pupils, `ouvrir` builds the screen for
 * one function, `choisirgroupe` enters a group, and the lists, messages and files are then
 * compared. The screen usually stands alone over faked screens that record messages and calls and
 * hand back queued answers; the report test puts it in the real main window instead. Pupils must
 * be written before their group is chosen, and answers queued before the click that asks for them.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "admin/class_list_dialog.h"
#include "admin/registration_screen.h"
#include "app/main_window.h"
#include "controls.h"
#include "files/cp1252_qt.h"
#include "files/file_io.h"
#include "files/student.h"
#include "french_keys.h"
#include "message_boxes.h"
#include "tests/core/fake_screens.h"
#include "tests/core/new_student_file.h"

using namespace abaquix;
namespace fs = std::filesystem;

namespace {

// Forty first names; with DUPONT each gives a file name of its own.
const char* const prénoms[] = {"ADAM",  "MARIE",   "ARTHUR", "CAMILLE", "CHLOE", "CLARA", "EMMA",
                               "ETHAN", "GABRIEL", "HUGO",   "INES",    "JADE",  "JULES", "LEA",
                               "LEO",   "LINA",    "LOUIS",  "LUCAS",   "MANON", "MAEL",  "NATHAN",
                               "NOAH",  "NOE",     "PAUL",   "RAPHAEL", "ROSE",  "SACHA", "SARAH",
                               "TOM",   "ZOE",     "ANNA",   "ELENA",   "LOLA",  "MILA",  "NINA",
                               "OSCAR", "RUBEN",   "SIMON",  "VICTOR",  "YANIS"};

} // namespace

// One object serves all the tests, so init() rebuilds the folder, the faked screens and the
// session, and cleanup() takes them down. Members are destroyed in reverse order: the screen goes
// before the session it refers to, and the session before the faked screens it points to.
class RegistrationScreenTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dossier;
  // The working directory is shared by the whole process, so the one found on entry is kept to be
  // put back.
  fs::path ancien;
  test::FauxÉcrans écrans;
  std::unique_ptr<Session> s;
  std::unique_ptr<inscription> propre; // the screen on its own, over the faked screens
  // Not owned: it points to `propre`, or to the main window's screen in the report test. The
  // helpers that look up a control go through it, so they can be called only once a screen is
  // open.
  inscription* écran = nullptr;

  // Two digits at least: group 7 is "abq#07", group 12 "abq#12".
  std::string groupe(int g) const {
    return s->dossierélèves + "abq#" + (g < 10 ? "0" : "") + std::to_string(g);
  }
  // A missing file reads as "<absent>", so a comparison fails with a message that says why.
  static std::string lire(const std::string& chemin) {
    return lirefichier(chemin).value_or("<absent>");
  }
  // With an error code, a folder that does not exist gives an empty list and no exception. The
  // names are sorted because a directory is read in no set order, and they include files that are
  // not pupils' files.
  std::vector<std::string> fichiers(int g) const {
    std::vector<std::string> noms;
    std::error_code erreur;
    for (const auto& f : fs::directory_iterator(groupe(g), erreur))
      noms.push_back(f.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
  }

  template <typename T> T* trouver(const QString& nom) const {
    return test::contrôle<T>(écran, nom);
  }
  QLineEdit* champ(int i) const { return trouver<QLineEdit>(QStringLiteral("élève(%1)").arg(i)); }
  QPushButton* commande3(int i) const {
    return trouver<QPushButton>(QStringLiteral("Commande3(%1)").arg(i));
  }
  QPushButton* commande4(int i) const {
    return trouver<QPushButton>(QStringLiteral("Commande4(%1)").arg(i));
  }
  // Registering shows the group in list 1, modifying in list 2, deleting and results in list 3.
  QListWidget* liste(int i) const { return trouver<QListWidget>(QStringLiteral("Liste%1").arg(i)); }
  QStringList entrées(int i) const {
    QStringList textes;
    for (int r = 0; r < liste(i)->count(); ++r)
      textes << liste(i)->item(r)->text();
    return textes;
  }
  // Messages pile up in the order shown until a test clears them, so the index tells which one;
  // `at` throws if fewer were shown.
  QString message(std::size_t i) const { return versQString(écrans.messages.at(i).texte); }

  // A pupil registered earlier, with work of his own.
  std::string écrire(const std::string& prénom, const std::string& nom, int g = 5) {
    // The work is there so that tests can see it survive a change of name or sequence. Sequence 5
    // matches the lessons init() gives it, 23, 45 and 46, and positions 22 and 44 of `progrès` are
    // lessons 23 and 45 counted from zero.
    Session autre;
    autre.prénom = prénom;
    autre.nom = nom;
    autre.séquence = 5;
    autre.listeleçons = "023045046";
    autre.rangliste = 1;
    autre.progrès[22] = static_cast<char>(148);
    autre.progrès[44] = static_cast<char>(100);
    autre.maîtrisetables[3] = '5';
    // Does nothing if the group exists, so several pupils can be written to the same one.
    fs::create_directories(groupe(g));
    std::string chemin = groupe(g) + "/" + nomdefichier(prénom, nom);
    if (!écrireélève(autre, chemin))
      qFatal("cannot write %s", chemin.c_str());
    return chemin;
  }

  // The function and both scales go into the session first, since the screen's constructor is
  // given nothing else.
  void ouvrir(int16 fonction, float échelle = 1) {
    s->fonctiongestion = fonction;
    s->échelle = échelle;
    s->échelledessin = échelle;
    propre = std::make_unique<inscription>(*s);
    écran = propre.get();
    écran->show();
    QApplication::setActiveWindow(écran);
    // Without an active window QApplication::focusWidget() is null, and the focus checks here and
    // in the tests would fail.
    QVERIFY(QTest::qWaitForWindowActive(écran));
    attendrechoixgroupe();
  }
  void attendrechoixgroupe() {
    // The group choice comes one timer tick after the load, with the list's title.
    QTRY_VERIFY(!trouver<QLabel>(QStringLiteral("Etiquette3"))->text().isEmpty());
    // A failed check in a helper ends the helper alone; the failure is recorded but the calling
    // test goes on.
    QCOMPARE(QApplication::focusWidget(), champ(0));
  }
  // The group number and "Ok", then the state that follows.
  void choisirgroupe(int g) {
    champ(0)->setText(QString::number(g));
    trouver<QPushButton>(QStringLiteral("Commande1"))->click();
    // Leaves time for the timers that follow the click; the focus and the lists are to be read
    // only after them.
    QTest::qWait(20);
  }
  void remplir(const QString& prénom, const QString& nom, const QString& séquence) {
    // Typed key by key, where setText would bypass the key handling: "dupont" has to end up as
    // DUPONT. An empty text just leaves its box cleared.
    for (const auto& [i, texte] : {std::pair{1, prénom}, {2, nom}, {3, séquence}}) {
      champ(i)->clear();
      QTest::keyClicks(champ(i), texte);
    }
  }
  void cocher(int i, int rangée) {
    // A click toggles the row: a second one on the same row takes it out of the selection. It is
    // sent to the viewport, which receives the list's mouse events and whose coordinates
    // visualItemRect uses.
    QListWidget* l = liste(i);
    const QRect place = l->visualItemRect(l->item(rangée));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, place.center());
  }

private slots:
  void init() {
    dossier = std::make_unique<QTemporaryDir>();
    ancien = fs::current_path();
    // Done before anything is written, since SEQUENCE.ABQ is named without a folder here and in
    // the tests.
    fs::current_path(dossier->path().toStdString());
    // The file has fixed positions. Titles are 25 bytes apart from the start, so sequence 5 is at
    // 25 × 4 = 100; lessons are at 375 × n + 625, which is 2500 for sequence 5. Each `replace`
    // puts in as many bytes as it takes out, so the length stays 13000.
    std::string séquences(13000, ' ');
    séquences.replace(25 * 4, 10, "Tables 2-5");
    séquences.replace(25 * 6, 9, "Sans rien"); // sequence 7: a title, no lesson
    // In cp1252 "à" is a single byte, so the text's size is also its number of characters. The
    // range "45 à 46" is what gives the pupils' list "023045046".
    const std::string cinq = depuisQString(QStringLiteral(" 23, 45 à 46,")); // cp1252
    séquences.replace(375 * 5 + 625, cinq.size(), cinq);
    abaquix::écrireatomique("SEQUENCE.ABQ", séquences);
    // Drops the messages, calls and queued answers of the previous test; the object itself stays,
    // so its address remains valid for the session.
    écrans = {};
    s = std::make_unique<Session>();
    s->écrans = &écrans;
    s->initialiservaleurs();
    // Built on `dossierprogramme`, which nothing else in init() sets, so it has to follow
    // initialiservaleurs().
    s->dossierélèves = s->dossierprogramme + "eleves/";
  }
  void cleanup() {
    // The screen holds a reference to the session and goes first; widgets waiting for a deferred
    // deletion are then deleted here and not during the next test. The working directory is moved
    // back before its folder is removed, as some systems refuse to delete the current one.
    propre.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fs::current_path(ancien);
    dossier.reset();
  }

  void registersFortyPupilsAndRefusesTheFortyFirst() {
    ouvrir(fonctioninscrire);
    QCOMPARE(écrans.légende, std::string("ABAQUIX   Inscrire des utilisateurs"));
    QVERIFY(fs::is_directory(s->dossierélèves));
    // Registering creates the group's folder at once, before any pupil is saved.
    choisirgroupe(7);
    QVERIFY(fs::is_directory(groupe(7)));
    QCOMPARE(QApplication::focusWidget(), champ(1));
    QCOMPARE(trouver<QLabel>(QStringLiteral("Etiquette1(1)"))->text(),
             QStringLiteral("Fiche d'inscription #1"));

    for (int i = 0; i < 40; ++i) {
      // Even rows choose sequence 0 and odd rows 5, while the option cycles through 0, 1 and 2, so
      // the forty files mix both kinds of sequence with the three shares.
      remplir(QString::fromLatin1(prénoms[i]), QStringLiteral("dupont"),
              i % 2 ? QStringLiteral("5") : QStringLiteral("0"));
      // The share stored is 2 less the option's index: option 0 gives 2, option 1 gives 1, option
      // 2 gives 0. ADAM, row 0, therefore has share 2 and MARIE, row 1, share 1.
      trouver<QRadioButton>(QStringLiteral("Option1(%1)").arg(i % 3))->setChecked(true);
      commande3(0)->click();
      QTest::qWait(5);
    }
    // The 40th filled the group: the group-full message, then the group choice.
    QCOMPARE(écrans.messages.size(), std::size_t(1));
    QCOMPARE(message(0), QStringLiteral("Le groupe 7 contient 40 utilisateurs.\r\n"
                                        "Choisir un autre groupe."));
    QCOMPARE(QApplication::focusWidget(), champ(0));
    // Forty separate files also show that no two of these names were given the same file name.
    QCOMPARE(fichiers(7).size(), std::size_t(40));
    // MARIE DUPONT, sequence 5 (odd), 50 % of the tables (option 1 gives share 1).
    QCOMPARE(lire(groupe(7) + "/MARCYDUP.EGL"),
             test::fichierinscrit("MARIE", "DUPONT", 5, "023045046", 1));
    // ADAM DUPONT, sequence 0, the first option (0 %) gives share 2.
    const std::string adam = groupe(7) + "/" + nomdefichier("ADAM", "DUPONT");
    QCOMPARE(lire(adam), test::fichierinscrit("ADAM", "DUPONT", 0, "", 2));

    // Opened again, the full group refuses at once.
    choisirgroupe(7);
    // Two in all: the message of the fortieth pupil is still the first, so only one was added.
    QCOMPARE(écrans.messages.size(), std::size_t(2));
    QCOMPARE(message(1), message(0));
    QCOMPARE(QApplication::focusWidget(), champ(0));
    QVERIFY(!champ(1)->isEnabled());
  }

  void registrationChecksEveryFieldAndRefusesTheSamePupil() {
    écrire("JEANPAUL", "DUPONT");
    ouvrir(fonctioninscrire);
    choisirgroupe(5);
    QCOMPARE(entrées(1), QStringList{QStringLiteral("DUPONT JEANPAUL")});
    const std::string avant = lire(groupe(5) + "/" + nomdefichier("JEANPAUL", "DUPONT"));

    struct Cas {
      QString prénom, nom, séquence, message;
    };
    // Each row breaks one rule. A single letter or hyphens alone are no first name, sequence 7 has
    // a title but no lesson, and "jean-paul" counts as the JEANPAUL already there, in spite of its
    // case and hyphen.
    const Cas cas[] = {
        {QStringLiteral("J"), QStringLiteral("DUPONT"), QStringLiteral("0"),
         QStringLiteral("Écrire le prénom de l'élève.")},
        {QStringLiteral("--"), QStringLiteral("DUPONT"), QStringLiteral("0"),
         QStringLiteral("Écrire le prénom de l'élève.")},
        {QStringLiteral("LUC"), QString(), QStringLiteral("0"),
         QStringLiteral("Écrire le nom de l'élève.")},
        {QStringLiteral("LUC"), QStringLiteral("DUPONT"), QString(),
         QStringLiteral("Écrire le numéro d'une séquence de leçons.")},
        {QStringLiteral("LUC"), QStringLiteral("DUPONT"), QStringLiteral("7"),
         QStringLiteral("Écrire un des numéros ci-dessus.\r\nLa séquence 7 n'existe pas.")},
        {QStringLiteral("jean-paul"), QStringLiteral("DUPONT"), QStringLiteral("0"),
         QStringLiteral("Dans ce groupe, un autre élève\r\na le même prénom et le même nom."
                        "\r\n\r\nAjouter un nombre au prénom ou au nom\r\npour distinguer ces "
                        "deux élèves.")},
    };
    for (const Cas& c : cas) {
      // Emptied for each row, so the one message counted is the row's own. The calls are not
      // emptied: the search below covers every row so far.
      écrans.messages.clear();
      remplir(c.prénom, c.nom, c.séquence);
      commande3(4)->click(); // "Quitter" saves first
      QCOMPARE(écrans.messages.size(), std::size_t(1));
      QCOMPARE(message(0), c.message);
      QVERIFY(std::find(écrans.appels.begin(), écrans.appels.end(), "fermer inscription") ==
              écrans.appels.end());
    }
    // After six refusals the folder still holds the one file, with the same bytes.
    QCOMPARE(fichiers(5), std::vector<std::string>{nomdefichier("JEANPAUL", "DUPONT")});
    QCOMPARE(lire(groupe(5) + "/" + nomdefichier("JEANPAUL", "DUPONT")), avant);

    // An empty form leaves without a word.
    remplir(QString(), QString(), QString());
    écrans.messages.clear();
    commande3(4)->click();
    QVERIFY(écrans.messages.empty());
    QCOMPARE(écrans.appels.back(), std::string("fermer inscription"));
    // Leaving this way also resets the session's sequence to -1.
    QCOMPARE(s->séquence, int16(-1));
  }

  // The group and sequence numbers typed with the AZERTY top row without Shift or with the keypad,
  // Num Lock off (2 is Down, 8 Up there); a name box keeps é, è, ç and à as letters.
  void numbersTakeTheTopRowAndTheKeypad_data() { test::uneligneparclavier(); }
  // Sequence 7 has a title and no lesson, as the editor leaves an erased one: it is offered
  // nowhere, so nobody is given it.
  void onlySequencesThatGiveLessonsAreOffered() {
    ouvrir(fonctioninscrire);
    choisirgroupe(7);
    // The sequences are drawn in this panel, so its accessible description is where their text can
    // be read.
    const auto* panneau = trouver<QWidget>(QStringLiteral("image1"));
    QCOMPARE(panneau->accessibleDescription(),
             QStringLiteral("  0\u00A0: L'élève choisira ses leçons\n  5\u00A0: Tables 2-5"));
    // The class list's sequence box offers the same.
    const DialogueImport dialogue(*s, AperçuImport{}, QStringLiteral("classe.csv"), nullptr);
    const auto* séquence = dialogue.findChild<QComboBox*>(QStringLiteral("séquence"));
    QStringList offertes;
    for (int i = 0; i < séquence->count(); ++i)
      offertes << séquence->itemText(i);
    // The extra parentheses keep the commas of the braced list from being taken as separate macro
    // arguments.
    QCOMPARE(offertes, (QStringList{QStringLiteral("0\u00a0: L'élève choisira ses leçons"),
                                    QStringLiteral("5\u00a0: Tables 2-5")}));
  }

  void numbersTakeTheTopRowAndTheKeypad() {
    // One run for each row of the data function above, with the top row or with the keypad.
    QFETCH(bool, avecpavé);
    std::string séquences = *lirefichier("SEQUENCE.ABQ");
    // Sequence 12 is added because its number is typed with two digits. By the layout in init(),
    // its title is at 25 × 11 = 275 and its lessons at 375 × 12 + 625 = 5125; "1 à 3" becomes
    // "001002003". The file is rewritten before the screen is opened.
    séquences.replace(25 * 11, 5, "Douze");
    const std::string douze = depuisQString(QStringLiteral(" 1 à 3,")); // cp1252
    séquences.replace(375 * 12 + 625, douze.size(), douze);
    abaquix::écrireatomique("SEQUENCE.ABQ", séquences);
    écrire("LUC", "MARTIN", 28);
    ouvrir(fonctioninscrire);
    test::taperchiffres("28", avecpavé);
    QCOMPARE(champ(0)->text(), QStringLiteral("28"));
    QTest::keyClick(champ(0), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), champ(1));
    QCOMPARE(entrées(1), QStringList{QStringLiteral("MARTIN LUC")}); // group 28 listed

    // The same physical keys that give digits in a number box must give capital accented letters
    // here.
    for (const char touche : {'2', '7', '9', '0'})
      test::appuyer(champ(1), test::azerty(touche));
    QCOMPARE(champ(1)->text(), QStringLiteral("ÉÈÇÀ"));
    // Clears the ÉÈÇÀ of the previous step and gives the last name. HÉLÈNE is then typed as a
    // child would on this keyboard, with É from the 2 key and È from the 7 key.
    remplir(QString(), QStringLiteral("GARÇON"), QString());
    QTest::keyClicks(champ(1), QStringLiteral("h"));
    test::appuyer(champ(1), test::azerty('2'));
    QTest::keyClicks(champ(1), QStringLiteral("l"));
    test::appuyer(champ(1), test::azerty('7'));
    QTest::keyClicks(champ(1), QStringLiteral("ne"));
    champ(3)->setFocus();
    test::taperchiffres("12", avecpavé);
    QCOMPARE(champ(3)->text(), QStringLiteral("12"));
    // On the keypad the 2 of "12" is also Down, which must not have moved the focus to another
    // control.
    QCOMPARE(QApplication::focusWidget(), champ(3));
    trouver<QRadioButton>(QStringLiteral("Option1(1)"))->setChecked(true);
    commande3(0)->click();
    // Names are passed on in cp1252, so the accented ones are converted before the file name and
    // the expected contents are worked out.
    const std::string hélène = depuisQString(QStringLiteral("HÉLÈNE"));
    const std::string garçon = depuisQString(QStringLiteral("GARÇON"));
    QCOMPARE(lire(groupe(28) + "/" + nomdefichier(hélène, garçon)),
             test::fichierinscrit(hélène, garçon, 12, "001002003", 1));
  }

  void anEmptyGroupFolderMadeByTheVisitGoesAway() {
    fs::create_directories(groupe(3)); // made by someone else: stays
    ouvrir(fonctioninscrire);
    choisirgroupe(7);
    // Leaves for another group with nothing registered: the folder the visit created for group 7
    // is removed, while group 3, just as empty, was there before and is not touched.
    trouver<QPushButton>(QStringLiteral("Commande3(2)"))->click();
    QVERIFY(!fs::exists(groupe(7)));
    QVERIFY(fs::is_directory(groupe(3)));
  }

  void modifiesNamesAndSequenceKeepingTheWork() {
    const std::string marie = écrire("MARIE", "DUPONT");
    écrire("ALICE", "MARTIN");
    // The file's bytes before any change; the expected files below are made from them, so any
    // other difference shows up.
    const std::string avant = lire(marie);
    ouvrir(fonctionmodifier);
    QCOMPARE(écrans.légende, std::string("ABAQUIX   Modifier des inscriptions"));
    choisirgroupe(5);
    QVERIFY(liste(2)->isVisible());
    QCOMPARE(entrées(2),
             (QStringList{QStringLiteral("DUPONT MARIE"), QStringLiteral("MARTIN ALICE")}));

    // "Choisir" without a name: the help, nothing else.
    commande4(0)->click();
    QCOMPARE(écrans.messages.size(), std::size_t(1));
    QVERIFY(
        message(0).startsWith(QStringLiteral("Pour choisir un nom, le pointer avec la souris")));

    liste(2)->setCurrentRow(0);
    QTest::keyClick(liste(2), Qt::Key_Return); // "Choisir" is the list's default button
    QCOMPARE(champ(1)->text(), QStringLiteral("MARIE"));
    QCOMPARE(champ(2)->text(), QStringLiteral("DUPONT"));
    QCOMPARE(champ(3)->text(), QStringLiteral("5"));
    // `écrire` leaves the share at its initial 0, which selects option 2. Option 3 is checked at
    // the same time, so it belongs to another set of buttons.
    QVERIFY2(trouver<QRadioButton>(QStringLiteral("Option1(2)"))->isChecked(), "share 0");
    QVERIFY(trouver<QRadioButton>(QStringLiteral("Option1(3)"))->isChecked());
    QCOMPARE(QApplication::focusWidget(), champ(1));

    // DUPONT becomes DUPOND: a new file, only line 2 changed, the old file gone.
    champ(2)->setText(QStringLiteral("DUPOND"));
    commande3(0)->click();
    // The changed last letter alters the extension, EGL to D0L. Renaming a pupil is therefore a
    // new file plus the removal of the old one, and both halves are checked.
    const std::string nouveau = groupe(5) + "/MARCYDUP.D0L";
    std::string attendu = avant;
    attendu.replace(attendu.find("DUPONT"), 6, "DUPOND");
    QCOMPARE(lire(nouveau), attendu);
    QVERIFY(!fs::exists(marie));
    QCOMPARE(entrées(2),
             (QStringList{QStringLiteral("DUPOND MARIE"), QStringLiteral("MARTIN ALICE")}));

    // Sequence 5 to 0 and "Changer de groupe": the list emptied, the progress kept.
    liste(2)->setCurrentRow(0);
    commande4(0)->click();
    champ(3)->setText(QStringLiteral("0"));
    // Changing group saves the form first, as "Quitter" does.
    commande3(2)->click();
    std::string zéro = attendu;
    // The lines from the name down to the sequence. The 1 and the 5 become 0 and the lesson list
    // becomes an empty line; the 0 between them stays, as does everything outside this block.
    const std::string lignes3à6 = "DUPOND\r\n 1 \r\n 0 \r\n023045046\r\n 5 \r\n";
    zéro.replace(zéro.find(lignes3à6), lignes3à6.size(), "DUPOND\r\n 0 \r\n 0 \r\n\r\n 0 \r\n");
    QCOMPARE(lire(nouveau), zéro);
    QCOMPARE(QApplication::focusWidget(), champ(0));
  }

  // The mouse gives "Choisir un autre nom" the focus, and the button is disabled as the names
  // list comes back: the focus goes to the list all the same, not to the control after it.
  void theNamesListTakesTheFocusBackFromAClickedButton() {
    écrire("MARIE", "DUPONT");
    écrire("ALICE", "MARTIN");
    ouvrir(fonctionmodifier);
    choisirgroupe(5);
    liste(2)->setCurrentRow(1);
    commande4(0)->click();
    QCOMPARE(champ(1)->text(), QStringLiteral("ALICE"));
    // A real mouse click, because click() would not move the focus to the button and the case
    // would not arise.
    QTest::mouseClick(commande3(0), Qt::LeftButton);
    QVERIFY(!commande3(0)->isEnabled());
    QCOMPARE(QApplication::focusWidget(), liste(2));
    QVERIFY(écrans.messages.empty());
  }

  void aRenameOntoAnotherPupilIsRefused() {
    écrire("ELIAS", "DUPONT");
    const std::string anne = écrire("ANNE", "DUPONT");
    const std::string avant = lire(anne);
    ouvrir(fonctionmodifier);
    choisirgroupe(5);
    liste(2)->setCurrentRow(0); // DUPONT ANNE
    commande4(0)->click();
    // ELISA is not ELIAS, so comparing whole names would find no clash. The rename is refused all
    // the same, and the message names the pupil already there.
    champ(1)->setText(QStringLiteral("ELISA"));
    commande3(0)->click();
    QCOMPARE(écrans.messages.size(), std::size_t(1));
    QVERIFY(message(0).startsWith(QStringLiteral("Dans ce groupe, ELIAS DUPONT a un nom")));
    // The refused pupil keeps the old file unchanged, and the focus returns to the first name to
    // be corrected.
    QCOMPARE(lire(anne), avant);
    QCOMPARE(fichiers(5).size(), std::size_t(2));
    QCOMPARE(QApplication::focusWidget(), champ(1));
  }

  void deletesOnePupilAGroupAndEveryGroup() {
    const std::string marie = écrire("MARIE", "DUPONT");
    const std::string zoe = écrire("ZOE", "DUPONT");
    écrire("ALICE", "MARTIN", 6);
    écrire("LEO", "PETIT", 8);
    notertravail(marie); // MARIE has just worked; ZOE was registered and never worked
    // Neither this file nor the note in group 6 is a pupil's file. They show that deletion spares
    // what it does not recognise, and that a folder still holding something is kept.
    std::ofstream(marie + ".x1Y2z3") << "temp";
    std::ofstream(groupe(6) + "/lisez-moi.txt") << "notes";
    s->niveauaccès = 2;
    ouvrir(fonctionsupprimer);
    QVERIFY(commande4(0)->isEnabled());
    choisirgroupe(5);
    QVERIFY(liste(3)->isVisible());
    QCOMPARE(entrées(3),
             (QStringList{QStringLiteral("DUPONT MARIE"), QStringLiteral("DUPONT ZOE")}));

    // Nothing chosen: the help. Then MARIE chosen; the first answer is the default one, No.
    commande3(0)->click();
    QVERIFY(message(0).startsWith(QStringLiteral("Pour choisir une inscription, la pointer")));
    cocher(3, 0);
    commande3(0)->click();
    // No answer was queued, so the question gets its default, No, and MARIE must still be there.
    QCOMPARE(écrans.messages.at(1).boutons, Boutons::ouiNonDéfautNon);
    QVERIFY(message(1).startsWith(QStringLiteral("Désirez-vous supprimer les inscriptions "
                                                 "sélectionnées\u00A0?")));
    QVERIFY(message(1).contains(QStringLiteral("DUPONT MARIE a travaillé")));
    // MARIE is still selected after the refusal: this click takes her out and the next one adds
    // ZOE.
    cocher(3, 0);
    cocher(3, 1); // ZOE alone: no warning
    écrans.réponses = {Réponse::non};
    commande3(0)->click();
    QVERIFY(!message(2).contains(QStringLiteral("travaillé")));
    // The reverse: ZOE is taken out and MARIE selected again.
    cocher(3, 1);
    cocher(3, 0);
    QVERIFY(fs::exists(marie));
    écrans.réponses = {Réponse::oui};
    commande3(0)->click();
    QVERIFY(!fs::exists(marie));
    // Only MARIE's own file went; the temporary file that begins with the same name is left.
    QCOMPARE(fichiers(5),
             (std::vector<std::string>{"MARCYDUP.EGL.x1Y2z3", fs::path(zoe).filename().string()}));
    QCOMPARE(entrées(3), QStringList{QStringLiteral("DUPONT ZOE")});

    // The whole group: the student files go, the temporary file and so the folder stay.
    écrans.réponses = {Réponse::oui};
    commande3(1)->click();
    QCOMPARE(fichiers(5), std::vector<std::string>{"MARCYDUP.EGL.x1Y2z3"});
    QCOMPARE(QApplication::focusWidget(), champ(0));

    // Every group: two questions, the second counting what will go.
    écrans.messages.clear();
    // Yes to the first question and No to the second: both have to be accepted, so nothing is
    // deleted.
    écrans.réponses = {Réponse::oui, Réponse::non};
    commande4(0)->click();
    QCOMPARE(écrans.messages.size(), std::size_t(2));
    // Groups 6 and 8 hold one pupil each, hence 2 and 2. Group 5 still has a folder, but no
    // pupil's file in it, and is not counted.
    QVERIFY(message(1).startsWith(
        QStringLiteral("La suppression touchera 2 groupes et 2 inscriptions.")));
    QCOMPARE(fichiers(8).size(), std::size_t(1));
    écrans.réponses = {Réponse::oui, Réponse::oui};
    commande4(0)->click();
    // Group 6 loses ALICE but keeps its folder for the note; group 8 is left empty, so its folder
    // goes too.
    QCOMPARE(fichiers(6), std::vector<std::string>{"lisez-moi.txt"});
    QVERIFY(!fs::exists(groupe(8)));
    QCOMPARE(fichiers(5), std::vector<std::string>{"MARCYDUP.EGL.x1Y2z3"});
  }

  void deletingEveryGroupNeedsTheManager() {
    écrire("MARIE", "DUPONT");
    // The test above found this button enabled with access level 2; with 1 it must be disabled.
    s->niveauaccès = 1;
    ouvrir(fonctionsupprimer);
    QVERIFY(!commande4(0)->isEnabled());
  }

  void opensTheReportForTheChosenPupils() {
    écrire("MARIE", "DUPONT");
    écrire("ZOE", "DUPONT");
    écrire("ALICE", "MARTIN");
    // The report opens in the main window, over this screen.
    test::BoîtesMessages boîtes;
    auto fenêtre = std::make_unique<MDI1>(*s);
    // From here messages go to real boxes, which `boîtes` answers, and no longer to the faked
    // screens, so `message(i)` has nothing to read in this test.
    s->écrans = fenêtre.get();
    fenêtre->show();
    QApplication::setActiveWindow(fenêtre.get());
    QVERIFY(QTest::qWaitForWindowActive(fenêtre.get()));
    s->fonctiongestion = fonctionrésultats;
    fenêtre->ouvrir(Écran::inscription);
    écran = dynamic_cast<inscription*>(fenêtre->écranouvert(Écran::inscription));
    QVERIFY(écran);
    QCOMPARE(fenêtre->windowTitle(), QStringLiteral("ABAQUIX   Afficher les résultats"));
    attendrechoixgroupe();
    choisirgroupe(5);
    // Clicked with no row selected: the help is shown and no report opens.
    commande3(0)->click();
    QVERIFY(
        boîtes.textes().value(0).endsWith(QStringLiteral("On peut effectuer plusieurs choix.")));
    QVERIFY(!fenêtre->écranouvert(Écran::bilan));

    cocher(3, 0); // DUPONT MARIE
    cocher(3, 2); // MARTIN ALICE
    commande3(0)->click();
    // `bilanélève` is the row of the pupil shown, counted from 0, and `travail4` the number
    // chosen: 2 here, 3 when the whole group is taken below.
    QCOMPARE(s->bilanélève, int16(0));
    QCOMPARE(s->travail4, int16(2));
    // One flag for each row of the list. `noms` and `fichiers` follow the same rows and include
    // pupils who are not chosen, so MARTIN ALICE is at index 2 although she is the second choice.
    QCOMPARE(écran->choisies(), (std::vector<bool>{true, false, true}));
    QCOMPARE(s->noms[2], std::string("MARTIN ALICE"));
    QCOMPARE(s->fichiers[0], groupe(5) + "/MARCYDUP.EGL");
    QWidget* bilan = fenêtre->écranouvert(Écran::bilan);
    QVERIFY(bilan);
    auto* nom = bilan->findChild<QLabel*>(QStringLiteral("Etiquette2(0)"));
    QTRY_COMPARE(nom->text(), QStringLiteral("MARIE  DUPONT"));
    // Goes from row 0 to row 2: ZOE, in between, was not selected and is skipped.
    bilan->findChild<QPushButton*>(QStringLiteral("Commande1(0)"))->click(); // the next chosen
    QTRY_COMPARE(nom->text(), QStringLiteral("ALICE  MARTIN"));

    // "Choisir d'autres inscriptions": the report goes, nothing is chosen any more.
    bilan->findChild<QPushButton*>(QStringLiteral("Commande1(3)"))->click();
    // A closed report is deleted later, through a posted event; sending it now lets the next lines
    // see the window without it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!fenêtre->écranouvert(Écran::bilan));
    QCOMPARE(écran->choisies(), (std::vector<bool>{false, false, false}));
    QCOMPARE(liste(3)->selectedItems().size(), 0);

    // The whole group, then "Choisir un autre groupe" of the report: back to the group choice.
    commande3(1)->click();
    QCOMPARE(s->travail4, int16(3));
    bilan = fenêtre->écranouvert(Écran::bilan);
    QVERIFY(bilan);
    bilan->findChild<QPushButton*>(QStringLiteral("Commande1(2)"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!fenêtre->écranouvert(Écran::bilan));
    QTRY_COMPARE(trouver<QLabel>(QStringLiteral("Etiquette3"))->text(),
                 QStringLiteral("Liste des inscriptions"));
    // The offscreen platform leaves no window active once a child window closes.
    QApplication::setActiveWindow(fenêtre.get());
    QTRY_COMPARE(QApplication::focusWidget(), champ(0));
    QCOMPARE(liste(3)->count(), 0);
    // The help at the start is still the only message, so no step since then has raised one.
    QVERIFY(boîtes.textes().size() == 1);
    // The window dies with this function and takes its screen along, so the session goes back to
    // the faked screens and `écran` lets go of its pointer.
    s->écrans = &écrans;
    écran = nullptr;
  }

  void aMissingOrEmptyGroupIsSaid() {
    fs::create_directories(groupe(4));
    écrire("MARIE", "DUPONT");
    ouvrir(fonctionmodifier);
    choisirgroupe(9);
    // Group 9 has no folder and group 4 an empty one, and each case has its own message. Unlike
    // registering, modifying does not create the folder it is asked for.
    QCOMPARE(message(0), QStringLiteral("Écrire le numéro d'un des groupes déjà créés."));
    QVERIFY(!fs::exists(groupe(9)));
    choisirgroupe(4);
    QCOMPARE(message(1), QStringLiteral("Le groupe 4 est vide.\r\n\r\nChoisir un autre groupe."));
    QCOMPARE(QApplication::focusWidget(), champ(0));
  }

  // Each function's layout at scale 1 and 2, for review, when ABAQUIX_SCREENSHOTS names a folder.
  void layoutsAtBothScales() {
    // When the variable is not set, the screens are still built and their widths checked; only the
    // pictures are left out.
    const QByteArray dossierimages = qgetenv("ABAQUIX_SCREENSHOTS");
    for (const char* const prénom : {"MARIE", "ZOE", "CAMILLE", "HUGO", "LEA"})
      écrire(prénom, "DUPONT");
    écrire("ALICE", "MARTIN", 12);
    // Indexed by the function's number, so the order has to follow that of the functions, 0 to 3.
    const char* noms[] = {"inscrire", "modifier", "supprimer", "resultats"};
    for (int16 fonction = 0; fonction < 4; ++fonction)
      for (const float échelle : {1.0f, 2.0f}) {
        s->niveauaccès = 2;
        ouvrir(fonction, échelle);
        choisirgroupe(5);
        // Brings each function to a telling state: a pupil's form loaded for modifying, a row
        // selected for deleting and results, a form half filled for registering. No save button is
        // clicked, so the later rounds find the same pupils.
        if (fonction == fonctionmodifier) {
          liste(2)->setCurrentRow(1);
          commande4(0)->click();
        } else if (fonction != fonctioninscrire) {
          cocher(3, 1);
        } else {
          champ(1)->setFocus();
          QTest::keyClicks(champ(1), QStringLiteral("NATHAN"));
          QTest::keyClick(champ(1), Qt::Key_Return);
          QTest::keyClicks(champ(2), QStringLiteral("MARTIN"));
          QTest::keyClick(champ(2), Qt::Key_Return);
        }
        // The screen is 640 wide at scale 1, so 1280 at scale 2.
        QVERIFY(écran->width() == qRound(640 * échelle));
        if (!dossierimages.isEmpty())
          écran->grab().save(QString::fromUtf8(dossierimages) +
                             QStringLiteral("/registration_%1_scale%2.png")
                                 .arg(QLatin1String(noms[fonction]))
                                 .arg(static_cast<int>(échelle)));
        // The next `ouvrir` would build its screen before letting go of this one; dropping it here
        // keeps two from being open together.
        propre.reset();
      }
  }
};

// Provides a main() with a QApplication, which widgets need. The class is declared in a .cpp file,
// so the code moc generates for it has to be included after it.
QTEST_MAIN(RegistrationScreenTest)
#include "registration_screen_test.moc"
