#pragma once
// Builds lessons files in the shipped layout: 9 fact blocks, then 400 records of 30 bytes.

#include <string>

namespace abaquix::test {

struct Enregistrement {
  long décor = 0, champA = 0, champB = 0, champC = 0;
  long maximum1 = 0, minimum1 = 0, maximum2 = 0, minimum2 = 0;
  long typeleçon = 0, opération = 0, valeur = 0;
  bool operator==(const Enregistrement&) const = default;
};

inline std::string àdroite(long valeur, std::size_t largeur) {
  const std::string chiffres = std::to_string(valeur);
  return std::string(largeur - chiffres.size(), ' ') + chiffres;
}

// The 30 bytes of a record, each field right-aligned in its width, byte 30 a space.
inline std::string enregistrement(const Enregistrement& e) {
  return àdroite(e.décor, 1) + àdroite(e.champA, 2) + àdroite(e.champB, 1) + àdroite(e.champC, 1) +
         àdroite(e.maximum1, 5) + àdroite(e.minimum1, 5) + àdroite(e.maximum2, 5) +
         àdroite(e.minimum2, 5) + àdroite(e.typeleçon, 2) + àdroite(e.opération, 1) +
         àdroite(e.valeur, 1) + " ";
}

// A record whose every field says which lesson it is.
inline Enregistrement enregistrementdelaleçon(long n) {
  return {n % 3,     n % 100, n % 10, (n / 10) % 10, n * 100 + 99, n,
          99999 - n, n % 7,   n % 17, n % 5,         n % 9 + 1};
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
