#pragma once
// The indices of the picture store `dessins` and what each picture is for. The core names
// pictures by index only; the screens render them (pictures/picture_store_qt.h).

namespace abaquix {

inline constexpr int nombredessins = 131;

// 0..6: the rewards of the exercise screen.
inline constexpr int avionplein = 0;
inline constexpr int avionvide = 1;
inline constexpr int parachutisteavantsaut = 2;
inline constexpr int parachutisteouvert = 3;
inline constexpr int parachutistetouchant = 4;
inline constexpr int parachutisteausol = 5;
inline constexpr int montgolfière = 6;

// 7..106: 25 families of four object pictures; a lesson with champA = 4k + 1 counts family k.
inline constexpr int premierobjet = 7;
inline constexpr int nombrefamilles = 25;
// Glyph code c (0..9 digits, 10 +, 11 -, 12 x, 13 ÷, 14 =) is picture 107 + c.
inline constexpr int premierglyphe = 107;
inline constexpr int nombreglyphes = 15;
// The second set of a picture subtraction: the objects taken away.
inline constexpr int dessinenlevé = 122;
// Brick digit d (0..3 tower, 4..7 fortress; left end, middle, right end, single) is 123 + d.
inline constexpr int premièrebrique = 123;

constexpr int dessinobjet(int famille, int thème) {
  return premierobjet + 4 * famille + thème - 1;
}
constexpr int dessinglyphe(int code) {
  return premierglyphe + code;
}
constexpr int dessinbrique(int chiffre) {
  return premièrebrique + chiffre;
}

static_assert(dessinobjet(nombrefamilles - 1, 4) + 1 == premierglyphe);
static_assert(dessinglyphe(nombreglyphes) == dessinenlevé);
static_assert(dessinbrique(8) == nombredessins);

struct FicheDessin {
  const char* fichier; // SVG file, relative to pictures/
  const char* rôle;
};

// One entry per index 0..130.
const FicheDessin& fichedessin(int index);

} // namespace abaquix
