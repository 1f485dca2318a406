// Every screen in every state a teacher or a pupil meets, in the program's window: no two
// controls that take the keyboard share an Alt letter, and each control's Alt letter presses it,
// even when the menu bar has a menu of that letter ("&Informations" and "&Imprimer", "&Quitter"
// and a screen's "&Quitter").

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "choice_helpers.h"
#include "exercise/exercise_screen.h"
#include "files/passwords.h"
#include "files/student.h"
#include "program_fixture.h"
#include "pupil/report.h"
#include "session/management.h"
#include "session/sequencer.h"

using namespace abaquix;
namespace fs = std::filesystem;

namespace {

// The screen in front: the child window on top of the others.
QWidget* devant(const QMainWindow& fenêtre) {
  const QList<QMdiSubWindow*> fenêtres =
      fenêtre.findChild<QMdiArea*>()->subWindowList(QMdiArea::StackingOrder);
  for (auto it = fenêtres.rbegin(); it != fenêtres.rend(); ++it)
    if ((*it)->isVisible())
      return (*it)->widget();
  return nullptr;
}

// The controls of `écran` that answer the keyboard, by their Alt letter.
std::map<QString, QList<QAbstractButton*>> lettres(const QWidget* écran) {
  std::map<QString, QList<QAbstractButton*>> parlettre;
  for (QAbstractButton* bouton : écran->findChildren<QAbstractButton*>())
    if (bouton->isVisible() && bouton->isEnabled())
      if (const QKeySequence lettre = QKeySequence::mnemonic(bouton->text()); !lettre.isEmpty())
        parlettre[lettre.toString()] << bouton;
  return parlettre;
}

} // namespace

class MnemonicsTest : public test::ProgrammeEnEssai {
  Q_OBJECT

  using État = std::function<void()>;

  std::string élèves() const { return dossier->texte() + "eleves/"; }
  void cliquer(Écran nom, const QString& bouton) {
    dans<QAbstractButton>(nom, bouton)->click();
    QTest::qWait(20); // the timers that follow a click
  }

  // Group 5 holds MARIE DUPONT and PAUL DURAND, who finished a few lessons.
  void groupe() {
    fs::create_directories(élèves() + "abq#05");
    for (const auto& [prénom, nom] : {std::pair{"MARIE", "DUPONT"}, {"PAUL", "DURAND"}}) {
      Session élève;
      élève.prénom = prénom;
      élève.nom = nom;
      test::noter(élève.progrès, 1, 80);
      QVERIFY(écrireélève(élève, élèves() + "abq#05/" + nomdefichier(prénom, nom)));
    }
  }

  // The shipped lesson `numéro` (three digits) on its screen.
  void leçon(const std::string& numéro) {
    s->listeleçons = numéro;
    s->rangliste = 0;
    leçonsuivante(*s);
    QTest::qWait(20);
  }

  // The card filled in as a pupil does: each field and Enter, Enter again on "OK".
  void carte(const QString& groupe, const QString& prénom, const QString& nom) {
    QVERIFY(QTest::qWaitForWindowActive(fenêtre.get()));
    dans<QLineEdit>(Écran::identification, QStringLiteral("élève(0)"))->setFocus();
    for (const QString& texte : {groupe, prénom, nom}) {
      QTest::keyClicks(QApplication::focusWidget(), texte);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::qWait(20);
  }

  // No two controls of the screen in front share a letter, and each letter presses its control:
  // not a menu of the menu bar, nor a control of a screen behind.
  void vérifier(const QString& où) {
    QVERIFY(QTest::qWaitForWindowActive(fenêtre.get()));
    const QWidget* écran = devant(*fenêtre);
    QVERIFY(écran);
    const auto parlettre = lettres(écran);
    QStringList doublons;
    for (const auto& [lettre, boutons] : parlettre)
      if (boutons.size() > 1) {
        QStringList noms;
        for (const QAbstractButton* b : boutons)
          noms << b->text();
        doublons << lettre + QStringLiteral(" (") + noms.join(QStringLiteral(", ")) + ')';
      }
    QVERIFY2(doublons.isEmpty(), qPrintable(où + QStringLiteral(": ") + doublons.join("; ")));

    // The screen's own actions are unplugged: only the press itself is watched.
    std::vector<std::unique_ptr<QSignalSpy>> pressés;
    for (const auto& [lettre, boutons] : parlettre) {
      boutons.front()->disconnect();
      pressés.push_back(std::make_unique<QSignalSpy>(boutons.front(), &QAbstractButton::clicked));
    }
    std::size_t i = 0;
    for (const auto& [lettre, boutons] : parlettre) {
      QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : fenêtre.get();
      QTest::keyClick(cible, QKeySequence(lettre)[0].key(), Qt::AltModifier);
      QTRY_VERIFY2_WITH_TIMEOUT(pressés[i]->count() == 1,
                                qPrintable(où + QStringLiteral(": ") + lettre +
                                           QStringLiteral(" does not press ") +
                                           boutons.front()->text()),
                                1000);
      if (QWidget* menu = QApplication::activePopupWidget()) {
        menu->close();
        QFAIL(qPrintable(où + QStringLiteral(": ") + lettre + QStringLiteral(" opened a menu")));
      }
      ++i;
    }
  }

private slots:
  void init() {
    ouvrirprogramme();
    test::lessonsshipped(*dossier);
    dossier->écrire(QStringLiteral("abaquix.txt"), "Le guide.\r\n");
    dossier->écrire(QStringLiteral("annexes.txt"), "Les annexes.\r\n");
    fenêtre->ouvrirfenêtre();
    s->dossierélèves = élèves();
    s->dossierprogramme = dossier->texte();
    fs::create_directories(élèves());
    fenêtre->ouvrir(Écran::identification);
    fenêtre->show();
  }
  void cleanup() { fermerprogramme(); }

  void everyScreenHasOneControlPerLetter_data() {
    QTest::addColumn<QString>("état");
    for (const char* nom : {"card",
                            "new registration",
                            "starting sequence",
                            "password prompt",
                            "lesson choice",
                            "exercise",
                            "tables game",
                            "pupil's report",
                            "manager's report",
                            "register: group",
                            "register: form",
                            "modify: group",
                            "modify: list",
                            "modify: form",
                            "delete: list",
                            "results: list",
                            "settings",
                            "techniques",
                            "sequences: choice",
                            "sequences: edit",
                            "passwords",
                            "guide"})
      QTest::newRow(nom) << QString::fromUtf8(nom);
  }
  void everyScreenHasOneControlPerLetter() {
    QFETCH(QString, état);
    const std::map<QString, État> chemins = {
        {"card", [] {}},
        {"new registration",
         [this] { carte(QStringLiteral("5"), QStringLiteral("ZOE"), QStringLiteral("ROUX")); }},
        {"starting sequence",
         [this] {
           carte(QStringLiteral("5"), QStringLiteral("ZOE"), QStringLiteral("ROUX"));
           cliquer(Écran::identification, QStringLiteral("Commande5(0)"));
         }},
        {"password prompt",
         [this] {
           s->fichiermotpasse = dossier->chemin(QStringLiteral("motpasse"));
           QCOMPARE(écriremotsdepasse(*s, "100000000000000", hacher("MAITRE").value(), ""), 0);
           menugestionnaire(*s, 0);
         }},
        {"lesson choice",
         [this] {
           s->activité = 0;
           fenêtre->ouvrir(Écran::choixleçons);
         }},
        {"exercise",
         [this] {
           leçon("001");
           auto* feuille = dynamic_cast<Feuille4*>(écran(Écran::exercice));
           feuille->écran().page.Command1.visible = true; // the end of the lesson
           for (auto& bouton : feuille->écran().page.Command2)
             bouton.visible = true; // a yes or no question
           feuille->actualiser();
         }},
        {"tables game", [this] { leçon("024"); }},
        {"pupil's report",
         [this] {
           test::noter(s->progrès, 1, 50);
           s->reprisepermise = vrai;
           fenêtre->ouvrir(Écran::bilan);
         }},
        {"manager's report",
         [this] {
           groupe();
           groupecinq(3);
           s->bilanélève = 0; // over the registration list
           fenêtre->ouvrir(Écran::bilan);
         }},
        {"register: group", [this] { articlegestionnaire(0); }},
        {"register: form", [this] { groupecinq(0); }},
        {"modify: group", [this] { articlegestionnaire(2); }},
        {"modify: list",
         [this] {
           groupe();
           groupecinq(2);
         }},
        {"modify: form",
         [this] {
           groupe();
           groupecinq(2);
           dans<QListWidget>(Écran::inscription, QStringLiteral("Liste2"))->setCurrentRow(0);
           cliquer(Écran::inscription, QStringLiteral("Commande4(0)"));
         }},
        {"delete: list",
         [this] {
           groupe();
           groupecinq(1);
         }},
        {"results: list",
         [this] {
           groupe();
           groupecinq(3);
         }},
        {"settings", [this] { articlegestionnaire(5); }},
        {"techniques", [this] { articlegestionnaire(6); }},
        {"sequences: choice", [this] { articlegestionnaire(7); }},
        {"sequences: edit",
         [this] {
           articlegestionnaire(7);
           cliquer(Écran::séquences, QStringLiteral("Commande1"));
         }},
        {"passwords", [this] { articlegestionnaire(8); }},
        {"guide",
         [this] {
           s->niveauaccès = 2;
           menuguide(*s);
         }},
    };
    chemins.at(état)();
    QTest::qWait(20);
    vérifier(état);
  }
};

QTEST_MAIN(MnemonicsTest)
#include "mnemonics_test.moc"
