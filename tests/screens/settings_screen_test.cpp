/*
 * Drives the real settings and techniques screens with clicks and key presses, and checks the
 * files they write, the messages they raise and the screens they lead to. Each test gets a new
 * Session whose `écrans` is the Hôte: when a screen asks for another or for its own closing, the
 * request is recorded there and the widget is built or deleted. A close is deferred, so the tests
 * wait for the widget to vanish before they go on. The last tests leave the files alone and
 * measure the example drawings, first as grabbed pixels, then as the strokes and texts they are
 * made of.
 */
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <map>
#include <memory>

#include "admin/settings_rules.h"
#include "admin/settings_screen.h"
#include "admin/techniques_screen.h"
#include "controls.h"
#include "files/cp1252_qt.h"
#include "files/file_io.h"
#include "pupil/identification_screen.h"
#include "session/sequencer.h"
#include "tests/core/fake_screens.h"
#include "widgets/scaling_qt.h"

using namespace abaquix;
namespace fs = std::filesystem;

namespace {

// Records like the fake, and opens and closes the real screens as the main window does.
class Hôte final : public test::FauxÉcrans {
public:
  // Must be set before a screen is opened, since ouvrir dereferences it; `hôte = {}` in init
  // clears it, so init sets it again for each test.
  Session* s = nullptr;
  // A QPointer turns null when its widget is destroyed, so `!hôte.ouverts[nom]` tells a test that
  // a deferred close has really happened.
  std::map<Écran, QPointer<QWidget>> ouverts;

  // Records the request first, so a screen outside the three cases still appears in `appels`
  // although no widget is made for it.
  void ouvrir(Écran écran) override {
    FauxÉcrans::ouvrir(écran);
    QWidget* w = nullptr;
    switch (écran) {
    case Écran::paramètres:
      w = new parametre(*s);
      break;
    case Écran::techniques:
      w = new parametr2(*s);
      break;
    case Écran::identification:
      w = new Feuille1(*s);
      break;
    default:
      return;
    }
    ouverts[écran] = w;
    w->show();
    // QApplication::focusWidget is null while no window of the program is active, and the tests
    // both compare it and type into it.
    QApplication::setActiveWindow(w);
  }
  void fermer(Écran écran) override {
    FauxÉcrans::fermer(écran);
    // For a screen that was never opened, operator[] adds a null entry and nothing is deleted; the
    // request is recorded all the same.
    if (QWidget* w = ouverts[écran])
      w->deleteLater(); // the code that asked is still running
  }
  // Deletes at once, which is possible here because it is called from the test itself and not from
  // a screen's own handler. Entries already null are harmless to delete.
  void toutfermer() {
    for (auto& [nom, w] : ouverts)
      delete w.data();
    ouverts.clear();
  }
};

QRadioButton* option(QWidget* écran, int i) {
  return test::contrôle<QRadioButton>(écran, "Option1", i);
}
QPushButton* commande(QWidget* écran, int i) {
  return test::contrôle<QPushButton>(écran, "Commande1", i);
}

// The whole text of a settings file, byte for byte: the folder ended by a lone CR, two records
// ended by CR LF, then a fixed tail. Inside a record the numbers are separated by CR, with a space
// or minus sign before each and a space after, so "-1 \r 0 \r 0 \r 2 \r-1 " holds -1, 0, 0, 2 and
// -1.
std::string réglages(const std::string& dossier, const char* record1, const char* record2) {
  return dossier + "\r" + record1 + "\r\n" + record2 + "\r\n\r\r\r 0 \r 0 \r 0 \r\n";
}

} // namespace

class SettingsScreenTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dossier;
  fs::path ancien;
  // Declared before the session that points to it, so that it is destroyed after that session.
  Hôte hôte;
  std::unique_ptr<Session> s;

  QWidget* focus() const { return QApplication::focusWidget(); }
  std::string lire(const char* nom) const {
    // The placeholder makes a file that could not be read show up as such in a failed comparison,
    // distinct from an empty one.
    return lirefichier(s->dossierprogramme + nom).value_or("<absent>");
  }
  // Goes through the Hôte, so this opening is itself the first entry of `appels` in the tests that
  // compare that list.
  QWidget* ouvrir(Écran nom) {
    hôte.ouvrir(nom);
    QWidget* w = hôte.ouverts[nom];
    if (!QTest::qWaitForWindowActive(w))
      qWarning("the screen did not become active");
    return w;
  }
  void entrée() { QTest::keyClick(focus(), Qt::Key_Return); }

  // The pixels of `twips` of a picture at the scale in force.
  double pixels(double twips) const { return dessinverspixels(*s, twips / (15.0 * s->échelle)); }

  // The ink of `glyphe` written after `avant` in the text of `trait`, as the picture draws it.
  QRectF encre(const Trait& trait, const QString& avant, const QString& glyphe) const {
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(trait.points);
    police.setBold(true);
    const QFontMetricsF mesures(police);
    // tightBoundingRect measures from the pen position on the baseline. The advance of `avant`
    // moves the box to where the glyph starts, and the ascent takes it from the top of the text,
    // y1, down to the baseline.
    return mesures.tightBoundingRect(glyphe).translated(
        pixels(trait.x1) + mesures.horizontalAdvance(avant), pixels(trait.y1) + mesures.ascent());
  }

private slots:
  void init() {
    dossier = std::make_unique<QTemporaryDir>();
    ancien = fs::current_path();
    // Comes before initialiser: the tests write "defaut" by relative path and read it back under
    // `dossierprogramme`, so both must name this temporary folder.
    fs::current_path(dossier->path().toStdString());
    // Drops the calls, messages and answers of the previous test. The map of open screens goes
    // too, so cleanup must have deleted the widgets before this.
    hôte = {};
    s = std::make_unique<Session>();
    s->écrans = &hôte;
    hôte.s = s.get();
    initialiser(*s);
    s->dossierélèves = s->dossierprogramme + "eleves/";
  }
  void cleanup() {
    // The screens were built on a reference to the session, so they go before the next init
    // replaces it.
    hôte.toutfermer();
    // deleteLater only queues a deletion; this carries out those still waiting instead of leaving
    // them to the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Leaves the temporary folder before it is removed.
    fs::current_path(ancien);
    dossier.reset();
  }

  void firstRunGoesThroughSettingsAndTechniquesToIdentification() {
    // These two values make the first run: the leave button is hidden, and saving leads on to the
    // techniques screen.
    s->fonctiongestion = -99;
    s->dossierélèves = s->dossierprogramme;
    QWidget* paramètres = ouvrir(Écran::paramètres);
    QTRY_VERIFY(option(paramètres, 4)->isChecked());
    QCOMPARE(focus(), option(paramètres, 4));
    QCOMPARE(paramètres->findChild<QLineEdit*>(QStringLiteral("Texte1"))->text(),
             versQString(s->dossierprogramme));
    QVERIFY(!hôte.menus[Menu::redémarrer]);
    QVERIFY2(!commande(paramètres, 2)->isVisible(), "the first run has no way out but saving");

    commande(paramètres, 0)->click();
    // Nothing has been chosen on the techniques screen yet, so the four numbers of the second
    // record are still 0.
    const std::string défauts =
        réglages(s->dossierprogramme, "-1 \r 0 \r 0 \r 2 \r-1 ", " 0 \r 0 \r 0 \r 0 ");
    QCOMPARE(lire("defaut"), défauts);
    QCOMPARE(lire("defaut1"), défauts);
    QTRY_VERIFY(!hôte.ouverts[Écran::paramètres]);

    QWidget* techniques = hôte.ouverts[Écran::techniques];
    QVERIFY(techniques);
    QVERIFY(QTest::qWaitForWindowActive(techniques));
    QTRY_VERIFY(option(techniques, 0)->isChecked());
    QCOMPARE(focus(), option(techniques, 0));
    option(techniques, 1)->click();
    option(techniques, 3)->click();
    commande(techniques, 0)->click();
    // Options 1 and 3 were clicked, counting from 0, so the second and fourth numbers of the
    // second record become -1. The first record keeps what the settings screen saved.
    const std::string choisis =
        réglages(s->dossierprogramme, "-1 \r 0 \r 0 \r 2 \r-1 ", " 0 \r-1 \r 0 \r-1 ");
    QCOMPARE(lire("defaut"), choisis);
    QCOMPARE(lire("defaut1"), choisis);
    QTRY_VERIFY(!hôte.ouverts[Écran::techniques]);
    QVERIFY(hôte.ouverts[Écran::identification]);
    QVERIFY(hôte.menus[Menu::redémarrer]);
    // The order matters: each screen opens its successor before it closes itself, so there is no
    // moment without a screen.
    QCOMPARE(hôte.appels,
             (std::vector<std::string>{"ouvrir paramètres", "ouvrir techniques", "mosaïque",
                                       "fermer paramètres", "ouvrir identification", "mosaïque",
                                       "fermer techniques"}));
  }

  void enterWalksTheFramesThenTheFolderThenSave() {
    // Moves the starting point: with 1 the first frame has its focus on option 3, where the
    // default is option 4.
    s->critère = 1;
    QWidget* paramètres = ouvrir(Écran::paramètres);
    QTRY_COMPARE(focus(), option(paramètres, 3));
    // One Return per frame, each landing on a single option and not on its neighbours.
    for (const int suivante : {11, 13, 8, 1, 6}) {
      entrée();
      QCOMPARE(focus(), option(paramètres, suivante));
    }
    entrée();
    QCOMPARE(focus(), paramètres->findChild<QLineEdit*>(QStringLiteral("Texte1")));
    entrée();
    QCOMPARE(focus(), commande(paramètres, 0));
    QVERIFY2(hôte.ouverts[Écran::paramètres], "Enter in the folder box saves nothing");
  }

  void cancelPutsTheStoredSettingsBack() {
    QWidget* paramètres = ouvrir(Écran::paramètres);
    QTRY_VERIFY(option(paramètres, 13)->isChecked());
    option(paramètres, 2)->click();
    option(paramètres, 15)->click();
    auto* texte = paramètres->findChild<QLineEdit*>(QStringLiteral("Texte1"));
    texte->setText(QStringLiteral("AILLEURS"));
    // Button 1 resets the controls and leaves the screen open, unlike button 2, which closes it;
    // the checks below read the same widgets.
    commande(paramètres, 1)->click();
    QTRY_VERIFY(option(paramètres, 13)->isChecked());
    QVERIFY(option(paramètres, 4)->isChecked());
    QCOMPARE(texte->text(), versQString(s->dossierélèves));
    QVERIFY(!fs::exists(s->dossierprogramme + "defaut"));
  }

  // "Quitter sans enregistrer" goes back to the card and writes nothing; the screen tells the
  // main window whether it holds changes.
  void bothScreensLeaveWithoutSaving() {
    const Session avant = *s;
    for (const Écran nom : {Écran::paramètres, Écran::techniques}) {
      hôte.appels.clear();
      QWidget* écran = ouvrir(nom);
      // ModificationsEnCours is an interface beside QWidget, so this is a cross-cast; it gives
      // null for a screen that does not implement it.
      const auto* modifiable = dynamic_cast<const ModificationsEnCours*>(écran);
      QVERIFY(modifiable);
      // Filling the controls from the session must not count as a change by the user.
      QTRY_VERIFY(!modifiable->modifié());
      QPushButton* quitter = commande(écran, 2);
      QVERIFY(quitter->isVisible());
      QCOMPARE(quitter->text(), QStringLiteral("Quitter &sans enregistrer"));
      option(écran, nom == Écran::paramètres ? 2 : 1)->click(); // 90 %; subtraction by carrying
      QVERIFY(modifiable->modifié());
      quitter->click();
      QTRY_VERIFY(!hôte.ouverts[nom]);
      QVERIFY(hôte.ouverts[Écran::identification]);
      QVERIFY(!fs::exists(s->dossierprogramme + "defaut"));
      QCOMPARE(s->critère, avant.critère); // 90 % was clicked, the session keeps its own
      QCOMPARE(s->techniquesoustraction, avant.techniquesoustraction);
    }
    QWidget* paramètres = ouvrir(Écran::paramètres);
    auto* texte = paramètres->findChild<QLineEdit*>(QStringLiteral("Texte1"));
    QTRY_COMPARE(texte->text(), versQString(s->dossierélèves));
    // Text in the folder box counts as a change too, even with no option clicked.
    texte->setText(QStringLiteral("AILLEURS"));
    QVERIFY(dynamic_cast<const ModificationsEnCours*>(paramètres)->modifié());
  }

  void folderThatCannotBeMadeKeepsTheScreenOpen() {
    // A plain file takes the name BLOQUE, so no directory can be made below it and BLOQUE/ELEVES
    // is bound to fail.
    abaquix::écrireatomique("BLOQUE", "x");
    abaquix::écrireatomique("defaut", "ancien");
    QWidget* paramètres = ouvrir(Écran::paramètres);
    auto* texte = paramètres->findChild<QLineEdit*>(QStringLiteral("Texte1"));
    QTRY_COMPARE(texte->text(), versQString(s->dossierélèves));
    texte->setText(QStringLiteral("BLOQUE/ELEVES"));
    // The answer to the first message; the second is the failure report checked below.
    hôte.réponses = {Réponse::oui};
    commande(paramètres, 0)->click();
    QCOMPARE(hôte.messages.size(), std::size_t(2));
    QCOMPARE(versQString(hôte.messages[1].texte),
             QStringLiteral("Impossible de créer le répertoire indiqué."));
    QCOMPARE(focus(), texte);
    // The folder is tried before anything is written, so the earlier settings survive a failure
    // and no second copy appears.
    QCOMPARE(lire("defaut"), std::string("ancien"));
    QVERIFY(!fs::exists(s->dossierprogramme + "defaut1"));
    QCOMPARE(hôte.appels, std::vector<std::string>{"ouvrir paramètres"});
  }

  void folderBoxKeepsWhatIsTypedButControlCharacters() {
    QWidget* paramètres = ouvrir(Écran::paramètres);
    auto* texte = paramètres->findChild<QLineEdit*>(QStringLiteral("Texte1"));
    QTRY_COMPARE(texte->text(), versQString(s->dossierélèves));
    texte->clear();
    // insert has its result validated as typing has, whereas setText would put the text in
    // unchecked.
    texte->insert(QStringLiteral("Écoles/ce1"));
    QCOMPARE(texte->text(), QStringLiteral("Écoles/ce1"));
    // The tab gets the whole insertion refused, so the x after it is not kept either.
    texte->insert(QStringLiteral("\tx"));
    QCOMPARE(texte->text(), QStringLiteral("Écoles/ce1"));
    // Ten characters are already there, so only 70 of these 100 fit within the limit of 80.
    texte->insert(QString(100, QLatin1Char('x')));
    QCOMPARE(texte->text().size(), 80);
  }

  // The box shows the folder the settings hold in cp1252; on disk the folder is named in UTF-8.
  void accentedFolderIsShownAndMadeUnderItsOwnName() {
    QWidget* paramètres = ouvrir(Écran::paramètres);
    auto* texte = paramètres->findChild<QLineEdit*>(QStringLiteral("Texte1"));
    QTRY_COMPARE(texte->text(), versQString(s->dossierélèves));
    const QString racine = dossier->path() + QLatin1Char('/');
    texte->setText(racine + QStringLiteral("École/Élèves"));
    hôte.réponses = {Réponse::oui};
    commande(paramètres, 0)->click();
    QVERIFY(fs::is_directory(fs::path((racine + QStringLiteral("École/Élèves")).toStdString())));
    // C9 and E8 are É and è in cp1252. The literal is cut after the first C9 because the c of
    // "cole" is a hexadecimal digit and would be read as part of the escape. The final slash was
    // not typed: saving adds it.
    const std::string attendu = racine.toStdString() + "\xC9" + "cole/\xC9l\xE8ves/";
    QCOMPARE(lire("defaut").substr(0, attendu.size()), attendu);
    QTRY_VERIFY(!hôte.ouverts[Écran::paramètres]);

    paramètres = ouvrir(Écran::paramètres);
    texte = paramètres->findChild<QLineEdit*>(QStringLiteral("Texte1"));
    QTRY_COMPARE(texte->text(), racine + QStringLiteral("École/Élèves/"));
  }

  // Ł has no place in cp1252. The box accepts it, and the refusal comes only on saving.
  void aFolderCp1252CannotHoldIsRefusedByItsCharacter() {
    abaquix::écrireatomique("defaut", "ancien");
    QWidget* paramètres = ouvrir(Écran::paramètres);
    auto* texte = paramètres->findChild<QLineEdit*>(QStringLiteral("Texte1"));
    QTRY_COMPARE(texte->text(), versQString(s->dossierélèves));
    const QString tapé = dossier->path() + QStringLiteral("/Łukasz");
    texte->clear();
    texte->insert(tapé);
    QCOMPARE(texte->text(), tapé);
    hôte.réponses = {Réponse::oui};
    commande(paramètres, 0)->click();
    QCOMPARE(hôte.messages.size(), std::size_t(2));
    // Read from `unicode`, because the message quotes the very character that cp1252 text cannot
    // carry.
    QCOMPARE(QString::fromStdU16String(hôte.messages[1].unicode),
             QStringLiteral("Le nom du dossier des fichiers des élèves ne peut pas contenir le "
                            "caractère «\u00A0Ł\u00A0».\r\n\r\nChoisissez un autre nom."));
    QCOMPARE(focus(), texte);
    QCOMPARE(lire("defaut"), std::string("ancien"));
    // The old settings file is alone in the folder, so no directory was made under a converted or
    // shortened name.
    QCOMPARE(QDir(dossier->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("defaut")});
    QCOMPARE(hôte.appels, std::vector<std::string>{"ouvrir paramètres"});
  }

  void examplesScaleAndStayInsideTheirPictures() {
    std::map<int, std::array<int, 6>> tracés; // ink pixels per picture, by scale
    for (const int échelle : {1, 2}) {
      s->échelle = static_cast<float>(échelle);
      s->échelledessin = static_cast<float>(échelle);
      QWidget* techniques = ouvrir(Écran::techniques);
      for (int i = 0; i < 6; ++i) {
        auto* image = techniques->findChild<QWidget*>(QStringLiteral("Picture1(%1)").arg(i));
        QVERIFY(image);
        // Twips to pixels at 15 to one: 1215 gives a width of 81 at scale 1 and 162 at scale 2,
        // and the heights 1095, 855 and 1455 give 73, 57 and 97 at scale 1.
        QCOMPARE(image->size(), QSize(1215 * échelle / 15, (i < 2   ? 1095
                                                            : i < 4 ? 855
                                                                    : 1455) *
                                                               échelle / 15));
        const QImage dessin = image->grab().toImage();
        int encre = 0, rouges = 0;
        for (int y = 0; y < dessin.height(); ++y)
          for (int x = 0; x < dessin.width(); ++x) {
            const QColor c = dessin.pixelColor(x, y);
            // Only the exact background grey is skipped, so the blended pixels along a stroke's
            // edge count as ink.
            if (c == QColor(0xC0, 0xC0, 0xC0))
              continue;
            ++encre;
            rouges += c.red() > 200 && c.green() < 120;
            // The outermost ring of pixels must stay background; ink there would mean the drawing
            // is probably cut off.
            const bool bord =
                x == 0 || y == 0 || x == dessin.width() - 1 || y == dessin.height() - 1;
            QVERIFY2(!bord, qPrintable(QStringLiteral("picture %1 touches its edge").arg(i)));
          }
        QCOMPARE(rouges > 0, i != 5);
        tracés[échelle][static_cast<std::size_t>(i)] = encre;
      }
      hôte.toutfermer();
    }
    for (std::size_t i = 0; i < 6; ++i) {
      // Doubling the scale doubles both directions, so about four times the ink is expected; 3 to
      // 5 leaves room for rounding and edge shading.
      const double rapport = double(tracés[2][i]) / tracés[1][i];
      QVERIFY2(rapport > 3 && rapport < 5, qPrintable(QString::number(rapport)));
    }
  }

  // In both subtraction examples the small carry "1" before the 2 stands in the gap between the
  // 7 and the 2, clear of both digits and of the line crossing out the 7, at both scales.
  void theSmallCarryStandsClearOfTheDigits() {
    for (const double échelle : {1.0, 2.0}) {
      s->échelle = s->échelledessin = static_cast<float>(échelle);
      for (const int image : {0, 1}) {
        const std::vector<Trait> traits = exempletechnique(image, échelle);
        const Trait& haut = traits.front();
        const Trait& retenue = traits.back();
        const QString sept = QString::fromStdString(haut.texte); // "7", spaces, "2"
        QVERIFY(sept.startsWith(QLatin1Char('7')) && sept.endsWith(QLatin1Char('2')));
        QCOMPARE(retenue.texte, std::string("1"));
        // Widened by one pixel on each side, so that merely not overlapping is not enough.
        const QRectF un = encre(retenue, {}, QStringLiteral("1")).adjusted(-1, -1, 1, 1);
        const QString où = QStringLiteral("example %1, scale %2").arg(image).arg(échelle);
        QVERIFY2(!un.intersects(encre(haut, {}, QStringLiteral("7"))), qPrintable(où));
        // chopped(1) leaves the 7 and the spaces, whose advance is where the 2 begins.
        QVERIFY2(!un.intersects(encre(haut, sept.chopped(1), QStringLiteral("2"))), qPrintable(où));
        for (const Trait& trait : traits)
          if (trait.genre == Trait::Genre::ligne)
            for (double k = 0; k <= 1; k += 0.05) {
              // The line is tested at points a twentieth of its length apart, from one end towards
              // the other.
              const QPointF point(pixels(trait.x1 + k * (trait.x2 - trait.x1)),
                                  pixels(trait.y1 + k * (trait.y2 - trait.y1)));
              QVERIFY2(!un.contains(point), qPrintable(où));
            }
      }
    }
  }

  // Divisor on the left, 280 / 4 = 70: the 7 of the quotient stands above the 8, which ends its
  // partial dividend 28, and the 0 above the 0, at both scales.
  void theQuotientOnTheLeftStandsOverItsPartialDividends() {
    for (const double échelle : {1.0, 2.0}) {
      s->échelle = s->échelledessin = static_cast<float>(échelle);
      const std::vector<Trait> traits = exempletechnique(3, échelle);
      const auto texte = [&traits](const char* t) {
        return *std::find_if(traits.begin(), traits.end(),
                             [t](const Trait& trait) { return trait.texte == t; });
      };
      const Trait dividende = texte("280"), quotient = texte("70");
      const auto milieu = [](const QRectF& r) { return r.center().x(); };
      const QString où = QStringLiteral("scale %1").arg(échelle);
      // Centres are compared, not left edges, because the two digits' ink differs in width; under
      // two pixels counts as aligned.
      QVERIFY2(std::abs(milieu(encre(quotient, {}, QStringLiteral("7"))) -
                        milieu(encre(dividende, QStringLiteral("2"), QStringLiteral("8")))) < 2,
               qPrintable(où));
      QVERIFY2(std::abs(milieu(encre(quotient, QStringLiteral("7"), QStringLiteral("0"))) -
                        milieu(encre(dividende, QStringLiteral("28"), QStringLiteral("0")))) < 2,
               qPrintable(où));
    }
  }
};

QTEST_MAIN(SettingsScreenTest)
#include "settings_screen_test.moc"
