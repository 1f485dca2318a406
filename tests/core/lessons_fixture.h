#pragma once
// Builds lessons files in the shipped layout: 9 fact blocks, then 400 records of 30 bytes.

#include <string>

#include "session/lesson_record.h"

namespace abaquix::test {

inline std::string àdroite(long valeur, std::size_t largeur) {
  const std::string chiffres = std::to_string(valeur);
  return std::string(largeur - chiffres.size(), ' ') + chiffres;
}

// The 30 bytes of a record, each field right-aligned in its width, byte 30 a space: written
// here from the file's layout, apart from the program's own writer.
inline std::string enregistrement(const FicheLeçon& e) {
  return àdroite(e.décor, 1) + àdroite(e.champA, 2) + àdroite(e.champB, 1) + àdroite(e.champC, 1) +
         àdroite(e.maximum1, 5) + àdroite(e.minimum1, 5) + àdroite(e.maximum2, 5) +
         àdroite(e.minimum2, 5) + àdroite(e.typeleçon, 2) + àdroite(e.opération, 1) +
         àdroite(e.valeur, 1) + " ";
}

// A record whose every field says which lesson it is; none is a review (type 0), whose parts
// would have to be there.
inline FicheLeçon enregistrementdelaleçon(long n) {
  const auto court = [](long v) { return static_cast<std::int16_t>(v); };
  const auto entier = [](long v) { return static_cast<std::int32_t>(v); };
  return {court(n % 3),         court(n % 100), court(n % 10),     court((n / 10) % 10),
          entier(n * 100 + 99), entier(n),      entier(99999 - n), entier(n % 7),
          court(n % 17 + 1),    court(n % 5),   court(n % 9 + 1)};
}

// Fact f is a six-character text such as "7x8=56"; here it names its own number.
inline std::string zonefaits() {
  std::string faits;
  for (int f = 1; f <= 270; ++f)
    faits += "F" + àdroite(f, 4) + "=";
  return faits;
}

inline std::string fichierleçons() {
  std::string contenu = zonefaits();
  for (long n = 1; n <= 400; ++n)
    contenu += enregistrement(enregistrementdelaleçon(n));
  return contenu;
}

} // namespace abaquix::test
