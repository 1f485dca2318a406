#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "session/scaling_qt.h"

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
      QTimer::singleShot(20, [&] {
        auto* boîte = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(boîte);
        for (QAbstractButton* bouton : boîte->buttons())
          vus << bouton->text();
        défaut = boîte->defaultButton()->text();
        QTest::keyClick(boîte, Qt::Key_Return);
      });
      const Réponse r = afficherMessage(nullptr, "Le r\xE9pertoire", "Message", Icône::question,
                                        c.boutons);
      vus.sort();
      QStringList attendus = c.textes;
      attendus.sort();
      QCOMPARE(vus, attendus);
      QCOMPARE(défaut, c.défaut);
      QCOMPARE(r, c.réponseparenter);
    }
  }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
