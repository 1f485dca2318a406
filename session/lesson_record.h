#pragma once
// The eleven fields of a lesson record, as the lessons file holds them; files/lessons.h gives
// their places in the record's 30 bytes. The session keeps one per part of the lesson in
// progress, the content builder writes them, the tests build lessons with them.

#include <cstdint>

namespace abaquix {

struct FicheLeçon {
  std::int16_t décor = 0; // the scenery: 1 parachutists, 2 balloons, above 2 a tables game
  std::int16_t champA = 0, champB = 0, champC = 0; // per-type parameters of the generator
  // The terms' ranges; a composite lesson's four part records; the facts of a table lesson.
  std::int32_t maximum1 = 0, minimum1 = 0, maximum2 = 0, minimum2 = 0;
  std::int16_t typeleçon = 0; // 0 a composite lesson, 16 the tables game, else the exercise kind
  std::int16_t opération = 0; // 1 addition, 2 subtraction, 3 multiplication, 4 division, 5+ sums
  std::int16_t valeur = 0;    // points one exercise is worth

  bool operator==(const FicheLeçon&) const = default;
};

} // namespace abaquix
