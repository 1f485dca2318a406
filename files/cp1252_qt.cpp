/*
 * Carries strings to and from Qt by way of UTF-16, relying on QChar and char16_t sharing one
 * layout; explicit lengths let embedded zeros through.
 */
#include "files/cp1252_qt.h"

#include "files/cp1252.h"

namespace abaquix {

QString versQString(const std::string& octets) {
  const std::u16string texte = versutf16(octets);
  return QString(reinterpret_cast<const QChar*>(texte.data()),
                 static_cast<qsizetype>(texte.size()));
}

std::string depuisQString(const QString& texte) {
  return depuisutf16(std::u16string(reinterpret_cast<const char16_t*>(texte.utf16()),
                                    static_cast<std::size_t>(texte.size())));
}

} // namespace abaquix
