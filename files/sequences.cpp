/*
 * Reads parts of the sequences file and replaces one lesson list in it together with the title
 * block. Reads take just the bytes asked for, while a write loads the whole file, changes two
 * fixed areas in memory and hands the result to écrireatomique. The other lists survive only
 * because they are carried over that way.
 */
#include "files/sequences.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "files/fields.h"
#include "files/file_io.h"

namespace abaquix {

namespace {

// The last list starts at 375 x 32 + 626 = 12626 and ends at 12626 + 375 - 1 = 13000. The
// assertion below keeps the published size in step with the layout.
constexpr std::size_t taillefichier = emplacementliste(nombreséquences) + longueurliste - 1;
static_assert(taillefichier == taillefichierséquences);

std::string ajusté(std::string texte, std::size_t longueur) {
  texte.resize(longueur, ' ');
  return texte;
}

} // namespace

std::string cheminséquences(const Session& s) {
  return trouverfichier(s.dossierprogramme, nomfichierséquences);
}

void lireséquences(Session& s, int32 emplacement, int16 longueur) {
  // A negative length is taken as 0, since its conversion to size_t would ask for a huge buffer.
  const std::size_t taille = static_cast<std::size_t>(std::max<int16>(longueur, 0));
  s.tamponséquence =
      lireplage(cheminséquences(s), emplacement, taille).value_or(std::string(taille, ' '));
}

std::string listestockée(std::string normalisée) {
  // A list of 380 characters with 10 spaces shrinks to 370 and is padded back to 375; one of
  // exactly 375 keeps its spaces.
  if (normalisée.size() > static_cast<std::size_t>(longueurliste))
    std::erase(normalisée, ' ');
  return ajusté(std::move(normalisée), longueurliste);
}

bool écrireséquence(const Session& s, int numéro, const std::string& titres,
                    const std::string& normalisée) {
  if (numéro < 1 || numéro > nombreséquences)
    return false;
  const std::string chemin = cheminséquences(s);
  std::optional<std::string> contenu = lirefichier(chemin);
  if (!contenu)
    return false;
  // A short file grows to the full layout; bytes 801 to 1000 keep whatever they held.
  if (contenu->size() < taillefichier)
    contenu->resize(taillefichier, ' ');
  // Positions count from 1, hence the - 1. Each replacement has exactly the length of the area it
  // replaces, so nothing behind it shifts.
  contenu->replace(emplacementtitres - 1, longueurtitres, ajusté(titres, longueurtitres));
  contenu->replace(emplacementliste(numéro) - 1, longueurliste, listestockée(normalisée));
  return écrireatomique(chemin, *contenu);
}

} // namespace abaquix
