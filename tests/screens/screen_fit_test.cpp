// Every screen inside the screen. At each display size a school has (1024 x 768, 1366 x 768,
// 1920 x 1080), under a bare window manager and on a desktop with a panel and a tall title bar,
// with the main window as the window manager leaves it maximised and the scale the program takes
// for the room that leaves, every screen in every state lies inside the client area below the
// menu bar, with every control inside its parent, every text whole, no label covered or lying
// over a control, and the lists of a full group of 40 pupils without sideways scrolling.

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <filesystem>

#include "admin/registration.h"
#include "controls.h"
#include "files/cp1252_qt.h"
#include "files/student.h"
#include "program_fixture.h"
#include "screen_geometry.h"
#include "session/scale.h"
#include "session/sequencer.h"
#include "widgets/scaling_qt.h"

using namespace abaquix;
namespace fs = std::filesystem;

namespace {

// The displays, side by side on the test's screens.
const QSize écrans[] = {{1024, 768}, {1366, 768}, {1920, 1080}};

// What a desktop takes of the display: a panel along the top, and the window manager's title bar
// over the maximised main window.
struct Bureau {
  const char* nom;
  int panneau, barredetitre;
};
const Bureau openbox{"openbox", 0, 20}; // its title bar is 19 pixels
const Bureau gnome{"panel", 27, 37};    // GNOME's top bar and title bar
const struct {
  QSize écran;
  Bureau bureau;
  float échelle; // the display's own scale, kept where the screens fit
} lignes[] = {{écrans[0], openbox, 1.6f},
              {écrans[1], openbox, 1.6f},
              {écrans[2], openbox, 2.25f},
              {écrans[0], gnome, 1.6f},
              {écrans[1], gnome, 1.6f}};

// Forty pupils of one group, "NOM, PRÉNOM", some with the long names French classes hold, one
// with a surname as long as the card takes in one word.
const char* const élèves =
    "LEFEBVRE-MOREAU, GABRIEL; MARTIN, MARIE-CHARLOTTE; DA SILVA, JEAN-BAPTISTE; "
    "DE LA FONTAINE, ANNE-SOPHIE; BERNARD, ARTHUR; THOMAS, CAMILLE; PETIT, CHLOÉ; "
    "ROBERT, CLARA; RICHARD, EMMA; DURAND, ETHAN; DUBOIS, HUGO; MOREAU, INÈS; LAURENT, JADE; "
    "SIMON, JULES; MICHEL, LÉA; GARCIA, LÉO; DAVID, LINA; BERTRAND, LOUIS; ROUX, LUCAS; "
    "VINCENT, MANON; FOURNIER, MAXIME; MOREL, NATHAN; GIRARD, NOAH; ANDRÉ, NOÉ; "
    "MERCIER, PAUL; BLANC, RAPHAËL; GUÉRIN, ROSE; BOYER, SACHA; GARNIER, SARAH; "
    "CHEVALIER, TOM; FRANÇOIS, ZOÉ; LEGRAND, ANNA; GAUTHIER, ÉLENA; PERRIN, LOLA; "
    "ROBIN, MILA; CLÉMENT, NINA; MORIN, OSCAR; NICOLAS, RUBEN; HENRY, SIMON; "
    "WOLFESCHLEGELSTEINHAUSEN, ANNA";

} // namespace

class ScreenFitTest : public test::ProgrammeEnEssai {
  Q_OBJECT

  QSize taille;
  QRect disponible; // the display less the panel
  QMargins cadre;   // the title bar
  QMdiArea* zone = nullptr;

  // The main window at the place a window manager gives it on the display of this row, on the
  // test's screen of that size, at the scale the main window takes for its child area there.
  void disposer() {
    QFETCH_GLOBAL(QSize, écran);
    QFETCH_GLOBAL(int, panneau);
    QFETCH_GLOBAL(int, barredetitre);
    taille = écran;
    for (const char* nom : {"abaquix.txt", "annexes.txt"})
      QVERIFY(QFile::copy(QStringLiteral(ABAQUIX_PROGRAM_DIR "/") + QLatin1String(nom),
                          QString::fromStdString(dossier->chemin(QLatin1String(nom)))));
    QScreen* sien = nullptr;
    for (QScreen* e : QGuiApplication::screens())
      if (e->geometry().size() == taille)
        sien = e;
    QVERIFY(sien);
    fenêtre->setScreen(sien);
    fenêtre->move(sien->geometry().topLeft());
    fenêtre->ouvrirfenêtre();
    s->dossierélèves = dossier->texte();
    disponible = sien->geometry().adjusted(0, panneau, 0, 0);
    cadre = QMargins(0, barredetitre, 0, 0);
    const QSize place = fenêtre->zoneécrans(disponible, cadre);
    calculeréchelle(*s,
                    Affichage{taille.width(), taille.height(), 15, place.width(), place.height()});
    fenêtre->showNormal();
    fenêtre->setGeometry(disponible.marginsRemoved(cadre));
    zone = fenêtre->findChild<QMdiArea*>();
    QVERIFY(zone);
    QVERIFY(QTest::qWaitForWindowExposed(fenêtre.get()));
  }

  // The screen `nom` lies whole in the client area, the window has not grown past the display,
  // and the screen has no fault of its own.
  void vérifier(Écran nom, const char* état, bool étiquettes = true) {
    QCoreApplication::processEvents();
    QWidget* écran = fenêtre->écranouvert(nom);
    QVERIFY2(écran, état);
    QStringList défauts;
    if (fenêtre->size() != disponible.marginsRemoved(cadre).size())
      défauts << QStringLiteral("the main window grew to %1 x %2")
                     .arg(fenêtre->width())
                     .arg(fenêtre->height());
    const QWidget* cadre = écran->parentWidget();
    if (!zone->viewport()->rect().contains(cadre->geometry()))
      défauts << QStringLiteral("the screen (%1,%2 %3 x %4) is not inside the area of %5 x %6")
                     .arg(cadre->x())
                     .arg(cadre->y())
                     .arg(cadre->width())
                     .arg(cadre->height())
                     .arg(zone->viewport()->width())
                     .arg(zone->viewport()->height());
    défauts << test::défautsdegéométrie(écran, étiquettes);
    défauts.removeDuplicates();
    // For review, when ABAQUIX_SCREENSHOTS names a folder: the main window as it stands.
    if (const QString images = qEnvironmentVariable("ABAQUIX_SCREENSHOTS"); !images.isEmpty())
      fenêtre->grab().save(QStringLiteral("%1/fit-%2%3-%4.png")
                               .arg(images)
                               .arg(taille.width())
                               .arg(disponible.top() > 0 ? QStringLiteral("-panel") : QString())
                               .arg(QString::fromUtf8(état)
                                        .replace(QLatin1Char(' '), QLatin1Char('-'))
                                        .remove(QLatin1Char(':'))));
    QVERIFY2(défauts.isEmpty(), qPrintable(QString::fromUtf8(état) + QStringLiteral(": ") +
                                           défauts.join(QStringLiteral("; "))));
  }

  // The scale is the display's own, or lowered until the widest or the tallest screen just
  // fits the child area of `place`.
  void vérifieréchelle(const QSize& place, float échelle, const char* quand) {
    const QSize plusgrand(verspixels(*s, 9600), verspixels(*s, 6810));
    const QString état = QStringLiteral("%1: scale %2, %3 x %4 pixels in %5 x %6")
                             .arg(QLatin1String(quand))
                             .arg(s->échelle)
                             .arg(plusgrand.width())
                             .arg(plusgrand.height())
                             .arg(place.width())
                             .arg(place.height());
    QVERIFY2(plusgrand.width() <= place.width() && plusgrand.height() <= place.height() &&
                 s->échelle <= échelle,
             qPrintable(état));
    QVERIFY2(qFuzzyCompare(s->échelle, échelle) || place.width() - plusgrand.width() <= 1 ||
                 place.height() - plusgrand.height() <= 1,
             qPrintable(état));
  }

  void fermerécrans() {
    for (QMdiSubWindow* f : zone->subWindowList())
      f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void cliquer(Écran écran, const QString& nom) {
    auto* bouton = dans<QAbstractButton>(écran, nom);
    QVERIFY2(bouton->isEnabled(), qPrintable(nom));
    bouton->click();
    QTest::qWait(20);
  }
  void taper(Écran écran, const QString& champ, const QString& texte) {
    auto* boîte = dans<QLineEdit>(écran, champ);
    boîte->setFocus();
    boîte->clear();
    QTest::keyClicks(boîte, texte);
  }

  // The first `n` pupils of the list in group `g`.
  void inscrire(int g, int n) {
    const std::string dossiergroupe =
        s->dossierélèves + "abq#" + (g < 10 ? "0" : "") + std::to_string(g);
    fs::create_directories(dossiergroupe);
    const QStringList liste = QString::fromUtf8(élèves).split(QStringLiteral("; "));
    QCOMPARE(liste.size(), 40);
    for (int i = 0; i < n; ++i) {
      const QStringList noms = liste[i].split(QStringLiteral(", "));
      Session élève;
      élève.nom = depuisQString(noms[0]);
      élève.prénom = depuisQString(noms[1]);
      QVERIFY(écrireélève(élève, dossiergroupe + "/" + nomdefichier(élève.prénom, élève.nom)));
    }
  }

  // The registration screen of `fonction` from the manager's menu, at its group choice.
  void gestion(int16 fonction) {
    const int articles[] = {0, 2, 1, 3}; // the menu's items of the four functions
    s->niveauaccès = 2;
    article("&Gestionnaire", articles[fonction])->trigger();
    QTRY_VERIFY(fenêtre->écranouvert(Écran::inscription));
  }
  // Group `g` typed and opened, once the group choice has come (a timer tick after the load or
  // the button that asks for it).
  void groupe(int g) {
    QTest::qWait(20);
    QTRY_VERIFY(dans<QPushButton>(Écran::inscription, QStringLiteral("Commande1"))->isEnabled());
    taper(Écran::inscription, QStringLiteral("élève(0)"), QString::number(g));
    cliquer(Écran::inscription, QStringLiteral("Commande1"));
  }

private slots:
  void initTestCase_data() {
    QTest::addColumn<QSize>("écran");
    QTest::addColumn<int>("panneau");
    QTest::addColumn<int>("barredetitre");
    QTest::addColumn<float>("échelle");
    for (const auto& l : lignes)
      QTest::newRow(qPrintable(QStringLiteral("%1x%2 %3")
                                   .arg(l.écran.width())
                                   .arg(l.écran.height())
                                   .arg(QLatin1String(l.bureau.nom))))
          << l.écran << l.bureau.panneau << l.bureau.barredetitre << l.échelle;
  }
  void init() {
    ouvrirprogramme();
    disposer();
  }
  void cleanup() { fermerprogramme(); }

  // The main window reckons its child area as it lays it out. Under a bare window manager the
  // screens keep the display's own scale; below a panel and a tall title bar they are lowered
  // until the tallest of them just fits.
  void theScaleIsLoweredOnlyAsFarAsTheRoomNeeds() {
    QFETCH_GLOBAL(int, panneau);
    QFETCH_GLOBAL(float, échelle);
    QCoreApplication::processEvents();
    QCOMPARE(zone->viewport()->size(), fenêtre->zoneécrans(disponible, cadre));
    const int hauteur = zone->viewport()->height();
    const int plushaut = verspixels(*s, 6810);
    QVERIFY2(plushaut <= hauteur,
             qPrintable(QStringLiteral("%1 in %2").arg(plushaut).arg(hauteur)));
    if (panneau == 0) {
      QCOMPARE(s->échelle, échelle);
    } else {
      QVERIFY2(s->échelle < échelle, qPrintable(QString::number(s->échelle)));
      QVERIFY2(hauteur - plushaut <= 1,
               qPrintable(QStringLiteral("%1 in %2").arg(plushaut).arg(hauteur)));
    }
  }

  // Maximised by the window manager, the main window takes the scale its child area allows (no
  // panel takes room from the test's screens); a panel that comes later scales the next card,
  // not the card on show, whose pictures are drawn at the scale it opened with.
  void aPanelThatComesScalesTheNextCard() {
    QFETCH_GLOBAL(float, échelle);
    fenêtre->ouvrirfenêtre();
    QVERIFY(QTest::qWaitForWindowExposed(fenêtre.get()));
    fenêtre->ouvrir(Écran::identification);
    QTRY_COMPARE(zone->viewport()->size(),
                 fenêtre->zoneécrans(fenêtre->screen()->availableGeometry(),
                                     fenêtre->windowHandle()->frameMargins()));
    const QSize place = zone->viewport()->size();
    vérifieréchelle(place, échelle, "maximised");
    const float avant = s->échelle;
    emit fenêtre->screen()->availableGeometryChanged(
        fenêtre->screen()->availableGeometry().adjusted(0, 64, 0, 0));
    QCOMPARE(s->échelle, avant);
    fenêtre->ouvrir(Écran::identification);
    QVERIFY(s->échelle < avant);
    vérifieréchelle(place - QSize(0, 64), échelle, "below a 64-pixel panel");
  }

  void identificationInEveryState() {
    fenêtre->ouvrir(Écran::identification);
    vérifier(Écran::identification, "the card");
    taper(Écran::identification, QStringLiteral("élève(0)"), QStringLiteral("3"));
    taper(Écran::identification, QStringLiteral("élève(1)"), QStringLiteral("PAUL"));
    taper(Écran::identification, QStringLiteral("élève(2)"), QStringLiteral("NOUVEAU"));
    cliquer(Écran::identification, QStringLiteral("Commande1"));
    QTRY_VERIFY(dans<QWidget>(Écran::identification, QStringLiteral("Cadre2"))->isVisible());
    vérifier(Écran::identification, "the new registration's question");
    cliquer(Écran::identification, QStringLiteral("Commande5(0)"));
    QTRY_VERIFY(dans<QWidget>(Écran::identification, QStringLiteral("Cadre1"))->isVisible());
    vérifier(Écran::identification, "the sequence's question");
    taper(Écran::identification, QStringLiteral("Texte1"), QStringLiteral("0"));
    cliquer(Écran::identification, QStringLiteral("Commande4(0)"));
    QTRY_VERIFY(!dans<QWidget>(Écran::identification, QStringLiteral("Cadre1"))->isVisible());
    vérifier(Écran::identification, "the activities");
  }

  void lessonChoiceOfEveryActivity() {
    for (int16 activité = 0; activité < 5; ++activité) {
      s->activité = activité;
      fenêtre->ouvrir(Écran::choixleçons);
      vérifier(Écran::choixleçons, qPrintable(QStringLiteral("activity %1").arg(activité)));
    }
  }

  // A lesson of each kind from the shipped lessons file, as the sequencer opens it.
  void lessonsOfEveryKind() {
    const struct {
      const char* liste;
      Écran écran;
    } leçons[] = {{"001", Écran::exercice}, {"032", Écran::exercice}, {"037", Écran::exercice},
                  {"212", Écran::exercice}, {"239", Écran::exercice}, {"024", Écran::tables}};
    for (const auto& l : leçons) {
      s->prénom = "PAUL";
      s->listeleçons = l.liste;
      s->rangliste = 0;
      leçonsuivante(*s);
      QTRY_VERIFY(fenêtre->écranouvert(l.écran));
      QTest::qWait(50);
      vérifier(l.écran, qPrintable(QStringLiteral("lesson %1").arg(QLatin1String(l.liste))));
      fermerécrans();
    }
  }

  void thePupilsReport() {
    s->prénom = "GABRIEL";
    s->nom = "LEFEBVRE-MOREAU";
    for (const int leçon : {1, 2, 3, 24, 32, 37, 212, 239})
      s->progrès[static_cast<std::size_t>(leçon - 1)] = static_cast<char>(48 + 60 + leçon % 40);
    s->bilanélève = 1;
    fenêtre->ouvrir(Écran::bilan);
    vérifier(Écran::bilan, "the pupil's report");
  }

  void registrationInEveryFunction() {
    inscrire(5, 40);
    inscrire(6, 39);
    inscrire(12, 25);
    gestion(fonctioninscrire);
    QTest::qWait(20);
    vérifier(Écran::inscription, "register: the groups");
    groupe(7);
    QTRY_VERIFY(dans<QLineEdit>(Écran::inscription, QStringLiteral("élève(1)"))->isEnabled());
    vérifier(Écran::inscription, "register: an empty group");
    cliquer(Écran::inscription, QStringLiteral("Commande3(2)"));
    groupe(6);
    QTRY_COMPARE(dans<QListWidget>(Écran::inscription, QStringLiteral("Liste1"))->count(), 39);
    vérifier(Écran::inscription, "register: 39 pupils");
    // The sequences' panel shows over the form's top while the number is typed.
    taper(Écran::inscription, QStringLiteral("élève(1)"), QStringLiteral("NOUVEAU"));
    QTest::keyClick(dans<QLineEdit>(Écran::inscription, QStringLiteral("élève(1)")),
                    Qt::Key_Return);
    taper(Écran::inscription, QStringLiteral("élève(2)"), QStringLiteral("PAUL"));
    QTest::keyClick(dans<QLineEdit>(Écran::inscription, QStringLiteral("élève(2)")),
                    Qt::Key_Return);
    QTRY_VERIFY(dans<QWidget>(Écran::inscription, QStringLiteral("image1"))->isVisible());
    vérifier(Écran::inscription, "register: the sequences", false);
    fermerécrans();

    gestion(fonctionmodifier);
    QTest::qWait(20);
    vérifier(Écran::inscription, "modify: the groups");
    QCOMPARE(s->fonctiongestion, fonctionmodifier);
    groupe(5);
    QTRY_COMPARE(dans<QListWidget>(Écran::inscription, QStringLiteral("Liste2"))->count(), 40);
    vérifier(Écran::inscription, "modify: 40 pupils");
    dans<QListWidget>(Écran::inscription, QStringLiteral("Liste2"))->setCurrentRow(3);
    cliquer(Écran::inscription, QStringLiteral("Commande4(0)"));
    vérifier(Écran::inscription, "modify: a pupil");
    fermerécrans();

    for (const int16 fonction : {fonctionsupprimer, fonctionrésultats}) {
      const char* quoi = fonction == fonctionsupprimer ? "delete" : "results";
      gestion(fonction);
      QTest::qWait(20);
      vérifier(Écran::inscription, qPrintable(QStringLiteral("%1: the groups").arg(quoi)));
      for (const auto& [g, n] : {std::pair{5, 40}, {12, 25}}) {
        if (g == 12)
          cliquer(Écran::inscription, QStringLiteral("Commande3(2)"));
        groupe(g);
        QTRY_COMPARE(dans<QListWidget>(Écran::inscription, QStringLiteral("Liste3"))->count(), n);
        vérifier(Écran::inscription, qPrintable(QStringLiteral("%1: %2 pupils").arg(quoi).arg(n)));
      }
      if (fonction == fonctionrésultats) {
        cliquer(Écran::inscription, QStringLiteral("Commande3(1)"));
        QTRY_VERIFY(fenêtre->écranouvert(Écran::bilan));
        vérifier(Écran::bilan, "the manager's report");
      }
      fermerécrans();
    }
  }

  void managementScreens() {
    const struct {
      int article;
      Écran écran;
      const char* état;
    } écrans[] = {{5, Écran::paramètres, "settings"},
                  {6, Écran::techniques, "techniques"},
                  {7, Écran::séquences, "sequences"},
                  {8, Écran::motsdepasse, "passwords"}};
    for (const auto& e : écrans) {
      article("&Gestionnaire", e.article)->trigger();
      QTRY_VERIFY(fenêtre->écranouvert(e.écran));
      vérifier(e.écran, e.état);
      fermerécrans();
    }
    article("&Gestionnaire", 7)->trigger();
    QTRY_VERIFY(fenêtre->écranouvert(Écran::séquences));
    cliquer(Écran::séquences, QStringLiteral("Commande1"));
    vérifier(Écran::séquences, "a sequence");
    fermerécrans();

    // A menu for teachers asks for the password first.
    s->accès[0] = '1';
    fenêtre->ouvrir(Écran::identification);
    article("&Gestionnaire", 0)->trigger();
    QTRY_VERIFY(fenêtre->écranouvert(Écran::motpasrep));
    vérifier(Écran::motpasrep, "the password prompt");
  }

  void theGuideAndAfter() {
    fenêtre->ouvrir(Écran::identification);
    article("&Informations", 1)->trigger();
    QTRY_VERIFY(fenêtre->écranouvert(Écran::guide));
    vérifier(Écran::guide, "the guide");
    cliquer(Écran::guide, QStringLiteral("Option1(1)"));
    vérifier(Écran::guide, "the annexes");
    cliquer(Écran::guide, QStringLiteral("Commande1(1)"));
    QTRY_VERIFY(!fenêtre->écranouvert(Écran::guide));
    vérifier(Écran::identification, "the card after the guide");
  }

  // "Total : 2 leçons" keeps its "s" when the count grows.
  void theLessonTotalShowsWhole() {
    fenêtre->ouvrir(Écran::identification);
    auto* total = qobject_cast<QLabel*>(fenêtre->menuBar()->cornerWidget(Qt::TopRightCorner));
    QVERIFY(total);
    for (const int leçons : {1, 2, 12}) {
      for (int i = 0; i < leçons; ++i)
        s->progrès[static_cast<std::size_t>(i)] = static_cast<char>(48 + 90);
      affichertotal(*s);
      QTRY_VERIFY(total->isVisible());
      QCOMPARE(total->text(), QStringLiteral("Total\u00A0: %1 leçon%2")
                                  .arg(leçons)
                                  .arg(leçons > 1 ? QStringLiteral("s") : QString()));
      QTRY_VERIFY2(total->width() >= total->fontMetrics().horizontalAdvance(total->text()),
                   qPrintable(total->text()));
      QVERIFY(fenêtre->menuBar()->rect().contains(total->geometry()));
    }
  }

  // The deleting question names the pupils who may be at work: its box shows every line whole,
  // inside the display.
  void theAtWorkWarningFits() {
    fenêtre->ouvrir(Écran::identification);
    QApplication::setActiveWindow(fenêtre.get());
    QVERIFY(QTest::qWaitForWindowActive(fenêtre.get()));
    boîtes.reset(); // this test answers the box itself
    for (const std::vector<std::string>& noms :
         {std::vector<std::string>{"LEFEBVRE-MOREAU GABRIEL"},
          std::vector<std::string>{"LEFEBVRE-MOREAU GABRIEL", "MARTIN MARIE-CHARLOTTE",
                                   "DA SILVA JEAN-BAPTISTE", "DE LA FONTAINE ANNE-SOPHIE"}}) {
      QStringList défauts;
      bool vue = false;
      QTimer::singleShot(50, [&] {
        auto* boîte = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(boîte);
        vue = true;
        if (!boîte->screen()->availableGeometry().contains(boîte->frameGeometry()))
          défauts << QStringLiteral("the box is not inside the display");
        défauts << test::défautsdegéométrie(boîte);
        boîte->defaultButton()->click();
      });
      questionchoisies(*s, noms);
      QVERIFY(vue);
      QVERIFY2(défauts.isEmpty(), qPrintable(défauts.join(QStringLiteral("; "))));
    }
  }
};

// The displays of the rows side by side, each a screen of the offscreen platform.
int main(int argc, char* argv[]) {
  QTemporaryDir dossier;
  QJsonArray affichages;
  int x = 0;
  for (const QSize& e : écrans) {
    affichages.append(QJsonObject{{"name", QStringLiteral("%1x%2").arg(e.width()).arg(e.height())},
                                  {"x", x},
                                  {"y", 0},
                                  {"width", e.width()},
                                  {"height", e.height()},
                                  {"logicalDpi", 96},
                                  {"logicalBaseDpi", 96},
                                  {"dpr", 1}});
    x += e.width();
  }
  QFile configuration(dossier.filePath(QStringLiteral("screens.json")));
  if (!configuration.open(QIODevice::WriteOnly))
    return 1;
  configuration.write(QJsonDocument(QJsonObject{{"screens", affichages}}).toJson());
  configuration.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configuration.fileName().toLocal8Bit());
  QApplication application(argc, argv);
  ScreenFitTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "screen_fit_test.moc"
