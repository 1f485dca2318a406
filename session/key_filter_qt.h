#pragma once
// A text box that takes only what its key filter takes, typed or pasted alike.

#include <QValidator>
#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

namespace abaquix {

// The filter gets each character as a cp1252 byte and returns what it becomes, or nothing when
// the character is refused. A text holding a refused character is refused whole.
class FiltreTouches final : public QValidator {
public:
  using Filtre = std::function<std::optional<char>(char)>;
  FiltreTouches(Filtre filtre, QObject* parent);

  State validate(QString& texte, int& position) const override;

private:
  Filtre filtre;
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
