#pragma once
// A text box that takes only what its key filter takes, typed or pasted alike.

#include <QValidator>
#include <functional>
#include <optional>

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

} // namespace abaquix
