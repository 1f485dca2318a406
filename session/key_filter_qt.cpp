#include "session/key_filter_qt.h"

#include "files/cp1252_qt.h"

namespace abaquix {

FiltreTouches::FiltreTouches(Filtre filtre, QObject* parent)
    : QValidator(parent), filtre(std::move(filtre)) {}

QValidator::State FiltreTouches::validate(QString& texte, int&) const {
  // A character outside cp1252 arrives as "?", which no filter of a name or a password takes.
  std::string filtré;
  for (const char octet : depuisQString(texte)) {
    const auto gardé = filtre(octet);
    if (!gardé)
      return Invalid;
    filtré.push_back(*gardé);
  }
  texte = versQString(filtré);
  return Acceptable;
}

} // namespace abaquix
