/*
 * Filters what a text box receives, at two levels. The validator passes a whole text through a
 * character filter and rewrites or refuses it; the event filter works earlier, on key presses, and
 * replaces a key that stands for a digit by a press carrying that digit.
 */
#include "widgets/key_filter_qt.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

#include "files/cp1252.h"

namespace abaquix {

FiltreTouches::FiltreTouches(Filtre filtre, QObject* parent, bool gardehorscp1252)
    : QValidator(parent), filtre(std::move(filtre)), gardehorscp1252(gardehorscp1252) {}

// `texte` is written only once every character has passed, so a refusal leaves it as it came. One
// character gives one character, which is why the cursor position needs no change.
QValidator::State FiltreTouches::validate(QString& texte, int&) const {
  // A "?" in place of a character outside cp1252 is taken by no filter of a name or a password.
  QString filtré;
  for (const QChar c : texte) {
    const std::optional<unsigned char> octet = octetde(c.unicode());
    if (!octet && gardehorscp1252) {
      filtré += c;
      continue;
    }
    const auto gardé = filtre(static_cast<char>(octet.value_or('?')));
    if (!gardé)
      return Invalid;
    filtré += QChar(unicodede(static_cast<unsigned char>(*gardé)));
  }
  texte = filtré;
  return Acceptable;
}

namespace {

// Scan code of the top row's "1" key; the row runs to "0". X11 and Wayland number keys from 8
// above the PC scan codes.
int scanun() {
  return QGuiApplication::platformName() == QLatin1String("windows") ? 2 : 10;
}

// The keypad with Num Lock off; with it on, the key's text is already a digit and this is not
// reached.
std::optional<char> chiffreclavier(int clé) {
  switch (clé) {
  case Qt::Key_Insert:
    return '0';
  case Qt::Key_End:
    return '1';
  case Qt::Key_Down:
    return '2';
  case Qt::Key_PageDown:
    return '3';
  case Qt::Key_Left:
    return '4';
  case Qt::Key_Clear:
    return '5';
  case Qt::Key_Right:
    return '6';
  case Qt::Key_Home:
    return '7';
  case Qt::Key_Up:
    return '8';
  case Qt::Key_PageUp:
    return '9';
  default:
    return std::nullopt;
  }
}

class ChiffresParLaTouche final : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* objet, QEvent* événement) override {
    if (événement->type() != QEvent::KeyPress)
      return false;
    const auto* touche = static_cast<QKeyEvent*>(événement);
    const std::optional<char> chiffre = chiffredelatouche(*touche);
    const QString texte(QLatin1Char(chiffre.value_or(' ')));
    // The replacement press comes back through this filter; its text then equals its digit, so it
    // goes on to the box instead of being replaced without end.
    if (!chiffre || touche->text() == texte)
      return false;
    QKeyEvent àsaplace(QEvent::KeyPress, Qt::Key_0 + (*chiffre - '0'), Qt::NoModifier, texte);
    QCoreApplication::sendEvent(objet, &àsaplace);
    return true;
  }
};

} // namespace

// Keys held with Ctrl, Alt or Meta are left alone, so shortcuts keep working. The typed text is
// tried first, then the keypad, then the place in the top row.
std::optional<char> chiffredelatouche(const QKeyEvent& touche) {
  if (touche.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return std::nullopt;
  const QString texte = touche.text();
  if (texte.size() == 1 && texte[0] >= QLatin1Char('0') && texte[0] <= QLatin1Char('9'))
    return static_cast<char>(texte[0].unicode());
  if (touche.modifiers() & Qt::KeypadModifier)
    return chiffreclavier(touche.key());
  const int rang = static_cast<int>(touche.nativeScanCode()) - scanun();
  // With "1" at code 10, code 11 has rank 1 and gives "2"; code 19 has rank 9 and gives (9 + 1) %
  // 10, "0".
  if (rang >= 0 && rang <= 9)
    return static_cast<char>('0' + (rang + 1) % 10);
  return std::nullopt;
}

void chiffresparlatouche(QWidget* boîte) {
  boîte->installEventFilter(new ChiffresParLaTouche(boîte));
}

} // namespace abaquix
