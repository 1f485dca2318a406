/*
 * Shows real message boxes and checks their wording, default button, answer and scaling. Each
 * check arms a 20 ms timer, then calls afficherMessage, which does not return until its box is
 * closed. The timer fires inside that call, reads the box into locals captured by reference and
 * presses Return to let the call finish. The comparisons come after the call, once those locals
 * are filled.
 */
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

#include "files/cp1252_qt.h"
#include "widgets/scaling_qt.h"

using namespace abaquix;

class MessageBoxTest : public QObject {
  Q_OBJECT
private slots:
  void buttonsSpeakFrenchAndDefaultAsAsked() {
    struct Cas {
      Boutons boutons;
      QStringList textes;
      QString défaut;
      Réponse réponseparenter;
    };
    const QList<Cas> cas{
        {Boutons::ok, {"OK"}, "OK", Réponse::ok},
        {Boutons::ouiNon, {"&Oui", "&Non"}, "&Oui", Réponse::oui},
        {Boutons::ouiNonDéfautNon, {"&Oui", "&Non"}, "&Non", Réponse::non},
        {Boutons::réessayerAnnuler, {"&Réessayer", "&Annuler"}, "&Réessayer", Réponse::réessayer},
    };
    for (const Cas& c : cas) {
      QStringList vus;
      QString défaut;
      // Armed before afficherMessage: placed after it, nothing would close the box and the call
      // would keep waiting.
      QTimer::singleShot(20, [&] {
        auto* boîte = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(boîte);
        for (QAbstractButton* bouton : boîte->buttons())
          vus << bouton->text();
        défaut = boîte->defaultButton()->text();
        // Return presses the default button, so ouiNonDéfautNon must answer non although its two
        // buttons are those of ouiNon.
        QTest::keyClick(boîte, Qt::Key_Return);
      });
      const Réponse r =
          afficherMessage(nullptr, "Le r\xE9pertoire", "Message", Icône::question, c.boutons);
      // The order of the buttons is not under test: both lists are sorted so that only their texts
      // count.
      vus.sort();
      QStringList attendus = c.textes;
      attendus.sort();
      QCOMPARE(vus, attendus);
      QCOMPARE(défaut, c.défaut);
      QCOMPARE(r, c.réponseparenter);
    }
  }

  // At scale 2 the text and the icon are twice their size, and the icon is still the box's own.
  void textAndIconTakeTheScreensScale() {
    double pointsà1 = 0;
    int icôneà1 = 0;
    // Scale 1.0 has to come first, as that round stores the sizes the next one is measured
    // against.
    for (const double échelle : {1.0, 2.0}) {
      double points = 0;
      int icône = 0;
      QMessageBox::Icon genre = QMessageBox::NoIcon;
      QTimer::singleShot(20, [&] {
        auto* boîte = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(boîte);
        points = boîte->font().pointSizeF();
        genre = boîte->icon();
        const auto* image = boîte->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
        QVERIFY(image);
        // The device-independent size leaves out the screen's own pixel ratio, so only the
        // requested scale can change the width.
        icône = image->pixmap().deviceIndependentSize().toSize().width();
        QTest::keyClick(boîte, Qt::Key_Return);
      });
      afficherMessage(nullptr, "Bravo", "BILAN", Icône::exclamation, Boutons::ok, échelle);
      if (échelle == 1.0) {
        pointsà1 = points;
        icôneà1 = icône;
      }
      QCOMPARE(points, pointsà1 * échelle);
      QCOMPARE(genre, QMessageBox::Warning);
      // A width of 0 would satisfy the next comparison at any scale. An icon 32 wide at scale 1
      // must be 64 wide at scale 2.
      QVERIFY(icôneà1 > 0);
      QCOMPARE(icône, qRound(icôneà1 * échelle));
    }
  }

  // The day's summary keeps each of its lines on one line at every scale, as at scale 1.
  void aLineOfTheSummaryIsNeverBrokenByTheScale() {
    const std::string ligne = "Aujourd'hui, tu as termin\xE9 1 le\xE7on.";
    for (const double échelle : {1.0, 2.0, 3.0}) {
      int largeur = 0, nécessaire = 0;
      QTimer::singleShot(20, [&] {
        auto* boîte = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(boîte);
        const auto* texte = boîte->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(texte);
        largeur = texte->contentsRect().width();
        // Measured in the label's own font, so the width needed follows the text size of this
        // round.
        nécessaire = texte->fontMetrics().horizontalAdvance(versQString(ligne));
        QTest::keyClick(boîte, Qt::Key_Return);
      });
      afficherMessage(nullptr, ligne + "\r\n\r\nTu as obtenu 100 sur 100.", "BILAN",
                      Icône::exclamation, Boutons::ok, échelle);
      QVERIFY2(largeur >= nécessaire,
               qPrintable(
                   QStringLiteral("scale %1: %2 < %3").arg(échelle).arg(largeur).arg(nécessaire)));
    }
  }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
