#pragma once
// A text box that takes only what its key filter takes, typed or pasted alike.

#include <QValidator>
#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

namespace abaquix {

// The filter gets each character as a cp1252 byte and returns what it becomes, or nothing when
// the character is refused. A text holding a refused character is refused whole. A character
// outside cp1252 reaches the filter as "?", unless the box keeps such characters for its screen
// to refuse with a message that names them (`gardehorscp1252`).
class FiltreTouches final : public QValidator {
public:
  using Filtre = std::function<std::optional<char>(char)>;
  FiltreTouches(Filtre filtre, QObject* parent, bool gardehorscp1252 = false);

  State validate(QString& texte, int& position) const override;

private:
  Filtre filtre;
  bool gardehorscp1252;
};

// The digit a key stands for in a box that takes only digits, whatever the layout and the Shift
// or Num Lock state: a digit typed, a key of the top row taken by its place (the AZERTY row gives
// « & é " ' ( » ... without Shift), a key of the keypad (arrows with Num Lock off).
std::optional<char> chiffredelatouche(const QKeyEvent& touche);

// A box that takes only digits gets the digit of such keys in place of their character. Call it
// after the screen installs its own key filter on the box: the last filter installed sees the key
// first, and the screen's would take a top-row key for a letter or a keypad arrow for a move.
void chiffresparlatouche(QWidget* boîte);

} // namespace abaquix
