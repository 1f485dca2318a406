#pragma once
// The lesson types of the exercise screen by range. Types 19 to 30 are the written operations,
// worked in columns: three types to each operation, one per level of guidance, the first the
// most guided.

#include "session/session.h"

namespace abaquix {

// The lesson types of one written operation, from `premier` to `dernier`.
struct TypesLeçon {
  int16 premier, dernier;
  constexpr bool contient(int16 type) const { return type >= premier && type <= dernier; }
};
inline constexpr TypesLeçon additionsécrites{19, 21};
inline constexpr TypesLeçon soustractionsécrites{22, 24};
inline constexpr TypesLeçon multiplicationsécrites{25, 27};
inline constexpr TypesLeçon divisionsécrites{28, 30};

// A written operation: columns on the finer grid, three grid columns to a digit.
constexpr bool opérationécrite(int16 type) {
  return type >= additionsécrites.premier;
}
// The written multiplications, whose partial products end with a column addition of their own.
constexpr bool multiplicationécrite(int16 type) {
  return multiplicationsécrites.contient(type);
}

// The level of guidance a written operation's lesson type gives: 0 (the most guided) to 2.
constexpr int niveaudutype(int16 type) {
  return (type - additionsécrites.premier) % 3;
}

} // namespace abaquix
