#pragma once
// Lesson fields for every type of the exercise screen, and table facts to draw from, for tests
// and benchmarks that play whole lessons.

#include <string>

#include "session/session.h"

namespace abaquix::test {

// A lesson record with fields that give problems: sums of type 4 worth 3 points unless a test
// says otherwise.
struct Champs : FicheLeçon {
  Champs()
      : FicheLeçon{.champA = 2,
                   .champB = 2,
                   .champC = 1,
                   .maximum1 = 5,
                   .minimum1 = 1,
                   .maximum2 = 10,
                   .minimum2 = 2,
                   .typeleçon = 4,
                   .opération = 1,
                   .valeur = 3} {}
};

inline void mettrepartie(Session& s, int index, const FicheLeçon& c) {
  s.fiches[static_cast<std::size_t>(index)] = c;
}

// A simple lesson in entry 0, as the sequencer opens it (work variables cleared).
inline void mettreleçon(Session& s, const FicheLeçon& c, int16 décor, int16 numéro) {
  s.effacertravail();
  mettrepartie(s, 0, c);
  s.fiches[0].décor = décor;
  s.leçon = numéro;
  s.partie = 0;
  s.copierpartie();
  s.décorleçon = décor;
}

// 270 table facts of six characters: additions, subtractions, products, divisions.
inline std::string faitsdestables() {
  std::string faits;
  const auto ajouter = [&faits](std::string fait) {
    fait.resize(6, ' ');
    faits += fait;
  };
  for (int a = 1; a <= 9; ++a)
    for (int b = 1; b <= 9; ++b)
      ajouter(std::to_string(a) + "+" + std::to_string(b) + "=" + std::to_string(a + b));
  for (int a = 1; a <= 9; ++a)
    for (int b = 1; b <= 9; ++b)
      ajouter(std::to_string(a + b) + "-" + std::to_string(b) + "=" + std::to_string(a));
  for (int a = 1; a <= 9; ++a)
    for (int b = 1; b <= 9; ++b)
      ajouter(std::to_string(a) + "x" + std::to_string(b) + "=" + std::to_string(a * b));
  for (int a = 1; a <= 3; ++a)
    for (int b = 1; b <= 9; ++b)
      ajouter(std::to_string(a * b) + "/" + std::to_string(b) + "=" + std::to_string(a));
  return faits;
}

// The first four blocks of those facts, as the sequencer loads them.
inline void chargerfaits(Session& s) {
  const std::string faits = faitsdestables();
  for (std::size_t b = 0; b < s.blocstables.size(); ++b)
    s.blocstables[b] = faits.substr(180 * b, 180);
  s.premierfait = 1;
}

// Fields that give problems for each lesson type of the exercise screen.
inline Champs champsdutype(int16 type) {
  Champs c;
  c.typeleçon = type;
  c.champA = 1;
  c.champB = 2;
  c.champC = 1;
  c.valeur = 3;
  if (type <= 4) {
    c.opération = 1, c.maximum1 = 5, c.minimum1 = 1, c.maximum2 = 9, c.minimum2 = 2;
    c.champB = type == 3 ? 3 : 2;
  } else if (type <= 7) {
    c.opération = 4, c.maximum1 = 4, c.minimum1 = 2, c.maximum2 = 4, c.minimum2 = 2;
  } else if (type <= 11) {
    c.opération = 2, c.maximum1 = 12, c.minimum1 = 4, c.maximum2 = 9, c.minimum2 = 1;
  } else if (type <= 13) {
    c.opération = type == 12 ? 5 : 6, c.maximum1 = 9, c.minimum1 = 1, c.maximum2 = 20,
    c.minimum2 = 3;
  } else if (type == 15 || type == 16) {
    c.champC = 0, c.opération = 0, c.maximum1 = 81, c.minimum1 = 1, c.maximum2 = 6;
  } else if (type <= 18) {
    c.opération = 3, c.maximum1 = 4, c.minimum1 = 2, c.maximum2 = 5, c.minimum2 = 2;
  } else if (type <= 21) { // the widest written operations of the shipped lessons
    c.opération = 1, c.champA = 2, c.champB = 4, c.maximum1 = 99999, c.minimum1 = 10000,
    c.maximum2 = 9999, c.minimum2 = 1000;
  } else if (type <= 24) {
    c.opération = 2, c.champA = 1, c.champB = 3, c.maximum1 = 99990, c.minimum1 = 10000,
    c.maximum2 = 9999, c.minimum2 = 1000;
  } else if (type <= 27) {
    c.opération = 3, c.champA = 1, c.champB = 4, c.maximum1 = 9999, c.minimum1 = 1001,
    c.maximum2 = 99, c.minimum2 = 13;
  } else {
    c.opération = 4, c.champA = 2, c.champB = 0, c.champC = 2, c.maximum1 = 9999, c.minimum1 = 1000,
    c.maximum2 = 9, c.minimum2 = 2;
  }
  return c;
}

} // namespace abaquix::test
