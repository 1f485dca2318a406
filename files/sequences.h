#pragma once
// The sequences file: 32 titles of 25 bytes, then 32 lesson lists of 375 bytes at fixed places.

#include <cstdint>
#include <string>

#include "session/session.h"

namespace abaquix {

inline constexpr char nomfichierséquences[] = "SEQUENCE.ABQ";
inline constexpr std::uintmax_t taillefichierséquences = 13000;
inline constexpr int nombreséquences = 32;
inline constexpr int longueurtitre = 25;
inline constexpr int32 emplacementtitres = 1;
inline constexpr int16 longueurtitres = 800; // the 32 titles
inline constexpr int16 longueurliste = 375;

// 0-based offset of the title of sequence `numéro` (1 to 32) in the titles' block.
constexpr std::size_t placetitre(int numéro) {
  return static_cast<std::size_t>(longueurtitre * (numéro - 1));
}

// 1-based byte position of the list of sequence `numéro` (1 to 32).
constexpr int32 emplacementliste(int numéro) {
  return longueurliste * numéro + 626;
}

// Path of the sequences file in the program folder.
std::string cheminséquences(const Session& s);

// tamponséquence = the `longueur` bytes at `emplacement` (1-based); spaces wherever the file is
// missing, unreadable or too short. travail1 is left alone.
void lireséquences(Session& s, int32 emplacement, int16 longueur);

// A normalised list as it is stored: longer than 375 characters, its spaces are removed; then it
// is padded with spaces, or cut, to 375 characters.
std::string listestockée(std::string normalisée);

// Writes the 800-byte title block and the stored form of list `normalisée` of sequence `numéro`
// (1 to 32), replacing the file atomically. A missing file is never created. False on failure.
bool écrireséquence(const Session& s, int numéro, const std::string& titres,
                    const std::string& normalisée);

} // namespace abaquix
