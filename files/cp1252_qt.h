#pragma once
// The screen boundary: core strings are cp1252 bytes, Qt wants QString.

#include <QString>
#include <string>

namespace abaquix {

QString versQString(const std::string& octets);
std::string depuisQString(const QString& texte);

} // namespace abaquix
