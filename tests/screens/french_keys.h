#pragma once
// The keys a French child presses for a digit, as X11 delivers them to Qt on an AZERTY layout:
// the top row without Shift and the keypad with Num Lock off, each with its X11 key code.

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTest>
#include <QWidget>
#include <string>

namespace abaquix::test {

struct Touche {
  Qt::Key clé;
  Qt::KeyboardModifiers modificateurs;
  quint32 scan;
  QString texte;
};

// AZERTY, top row without Shift: « & é " ' ( - è _ ç à » for 1 to 9 and 0.
inline Touche azerty(char chiffre) {
  static const Qt::Key clés[] = {
      Qt::Key_Agrave,    Qt::Key_Ampersand, Qt::Key_Eacute, Qt::Key_QuoteDbl,   Qt::Key_Apostrophe,
      Qt::Key_ParenLeft, Qt::Key_Minus,     Qt::Key_Egrave, Qt::Key_Underscore, Qt::Key_Ccedilla};
  static const QString textes = QStringLiteral("à&é\"'(-è_ç");
  const int d = chiffre - '0';
  return {clés[d], Qt::NoModifier, static_cast<quint32>(d == 0 ? 19 : 9 + d), QString(textes[d])};
}

// The keypad with Num Lock off: arrows, Home, End, Page Up and Down, Insert, Clear.
inline Touche pavé(char chiffre) {
  static const Qt::Key clés[] = {Qt::Key_Insert, Qt::Key_End,   Qt::Key_Down,  Qt::Key_PageDown,
                                 Qt::Key_Left,   Qt::Key_Clear, Qt::Key_Right, Qt::Key_Home,
                                 Qt::Key_Up,     Qt::Key_PageUp};
  static const quint32 scans[] = {90, 87, 88, 89, 83, 84, 85, 79, 80, 81};
  const int d = chiffre - '0';
  return {clés[d], Qt::KeypadModifier, scans[d], QString()};
}

inline void appuyer(QWidget* cible, const Touche& t) {
  QKeyEvent appui(QEvent::KeyPress, t.clé, t.modificateurs, t.scan, 0, 0, t.texte);
  QCoreApplication::sendEvent(cible, &appui);
  QKeyEvent relâche(QEvent::KeyRelease, t.clé, t.modificateurs, t.scan, 0, 0, t.texte);
  QCoreApplication::sendEvent(cible, &relâche);
}

// The digits of `chiffres`, each by its key of the top row or of the keypad, to the widget that
// has the focus when it is pressed.
inline void taperchiffres(const std::string& chiffres, bool avecpavé) {
  for (const char chiffre : chiffres)
    appuyer(QApplication::focusWidget(), avecpavé ? pavé(chiffre) : azerty(chiffre));
}

// The rows of a data-driven test run once per keyboard: its column "avecpavé" is false for the
// top row, true for the keypad.
inline void uneligneparclavier() {
  QTest::addColumn<bool>("avecpavé");
  QTest::newRow("AZERTY top row without Shift") << false;
  QTest::newRow("keypad with Num Lock off") << true;
}

} // namespace abaquix::test
