#pragma once
// The glyph codes of the digits and signs on both drawn screens: 0 to 9 the digits, then the
// signs; glyph c is picture dessinglyphe(c) of the store. The problem's texts keep a sign as the
// character of its code.

#include <cstdint>

namespace abaquix {

inline constexpr std::int16_t glypheplus = 10, glyphemoins = 11, glyphefois = 12, glyphedivisé = 13,
                              glypheégal = 14;

constexpr char caractèreglyphe(std::int16_t glyphe) {
  return static_cast<char>(glyphe);
}
inline constexpr char signeplus = caractèreglyphe(glypheplus);
inline constexpr char signemoins = caractèreglyphe(glyphemoins);
inline constexpr char signefois = caractèreglyphe(glyphefois);
inline constexpr char signedivisé = caractèreglyphe(glyphedivisé);

// The glyph of the sign of operation 1 (+), 2 (-), 3 (x) or 4 (division).
constexpr std::int16_t glypheopération(std::int16_t opération) {
  return static_cast<std::int16_t>(glypheplus - 1 + opération);
}

} // namespace abaquix
