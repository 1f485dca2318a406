/*
 * Checks the conversion between Windows-1252 bytes and QString in both directions: none of the 256
 * byte values is lost, and French accents become the right characters.
 */
#include <QtTest>

#include "files/cp1252_qt.h"

using namespace abaquix;

class Cp1252QtTest : public QObject {
  Q_OBJECT
private slots:
  void everyByteSurvivesQString() {
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
      all.push_back(static_cast<char>(byte));
    QCOMPARE(depuisQString(versQString(all)), all);
  }
  void accentsAreReadAsFrench() {
    QCOMPARE(versQString("Le\xE7on \xE9l\xE8ve"), QStringLiteral("Leçon élève"));
    // The literal is split because "d" would otherwise be read as part of the hexadecimal escape.
    QCOMPARE(depuisQString(QStringLiteral("Éditeur")), std::string("\xC9"
                                                                   "diteur"));
  }
};

QTEST_MAIN(Cp1252QtTest)
#include "cp1252_qt_test.moc"
