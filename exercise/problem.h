#pragma once
// The problem of the exercise in progress: what the generator draws and the walkthroughs read.
// The driver embeds one; the names are those of the exercise screen.

#include <array>
#include <cstdint>
#include <string>

#include "page/glyphs.h"
#include "session/session.h"

namespace abaquix {

// An empty cell of `derniersproblèmes`: no code is negative, so 0 + 0 = 0 is a problem like any.
inline constexpr std::int64_t aucunproblème = -1;
// An empty cell of `historique`: fact numbers start at 1.
inline constexpr std::int32_t aucunfait = 0;

struct Problème {
  int16 opération = 0; // 1 +, 2 -, 3 x, 4 division, 5 and 6 three-term sums; set by the driver

  int32 nombre1 = 0, nombre2 = 0, nombre3 = 0;
  int16 signe3 = 0; // glyph code of the third term's sign
  int32 résultat = 0;

  std::string texte1, texte2, texte3;
  std::string texterésultat;
  std::string texteopération;
  int16 long1 = 0, long2 = 0;
  int16 nbcases = 0;
  std::string énoncé;

  int16 compteur = 0;
  int16 colaux = 0;
  int16 nbaux = 0;
  std::string retenues;
  int16 nbemprunts = 0;

  // Missing-term facts: which operand is blank (1 or 2) and the spaced fact with that blank.
  int16 termemanquant = 0;
  std::string lignefait;

  // Codes of the last ten problems, oldest first; the codes of large products pass 32 bits.
  std::array<std::int64_t, 10> derniersproblèmes = vide<10>(aucunproblème);
  // Last eight fact numbers, oldest first (cells 6 and 7 also keep a multiplication's partial
  // products).
  std::array<int32, 8> historique = vide<8>(aucunfait);

  // At the start of every lesson: every problem may come again.
  void oublierproblèmes() { derniersproblèmes = vide<10>(aucunproblème); }

private:
  template <std::size_t n, typename T> static constexpr std::array<T, n> vide(T valeur) {
    std::array<T, n> cellules{};
    cellules.fill(valeur);
    return cellules;
  }
};

// What a request for a new problem gave.
enum class Issue {
  accepté,   // the problem meets every rule of the lesson part
  forcé,     // no problem met them within the bound: the last complete draw is kept
  impossible // the fields allow no problem at all: the problem is unchanged
};

} // namespace abaquix
