#pragma once
// The shipped content as the program reads it: the files of the program folder the build
// prepares, read through the program's own routines.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fake_screens.h"
#include "files/file_io.h"
#include "files/lessons.h"
#include "session/sequencer.h"
#include "session/session.h"

namespace abaquix::test {

inline const std::string dossierprogramme = std::string(ABAQUIX_PROGRAM_DIR) + "/";
// The sequences file as built, before the program folder keeps a teacher's edited copy.
inline const std::string dossiercontenu = std::string(ABAQUIX_PROGRAM_DIR) + "/../data/content/";

inline std::string fichierlivré(const std::string& nom) {
  return lirefichier(dossierprogramme + nom).value_or(std::string());
}

// The eleven fields of one record, as lireleçon gives them, and the record's number.
struct Fiche : FicheLeçon {
  int numéro = 0;

  // The record numbers of a composite lesson's four parts, in the order they are worked.
  std::vector<int> parties() const { return {maximum1, minimum1, maximum2, minimum2}; }
};

// The record, or nothing when it is blank or beyond the file.
inline std::optional<Fiche> lirefiche(Session& s, int numéro) {
  int16 index = 0;
  if (lireleçon(s, static_cast<int16>(numéro), enregistrementleçon, index) != 0 ||
      s.tamponleçon.find_first_not_of(' ') == std::string::npos)
    return std::nullopt;
  return Fiche{s.fiches[0], numéro};
}

inline Session sessionprogramme() {
  Session s;
  s.dossierprogramme = dossierprogramme;
  remplircatalogues(s);
  return s;
}

// Every record of the shipped file: the 400 lessons, then the parts.
inline std::vector<Fiche> toutesfiches() {
  Session s = sessionprogramme();
  const auto taille = fichierlivré("lecons.abq").size();
  const int dernier = taille > 1620 ? static_cast<int>((taille - 1620) / 30) : 0;
  std::vector<Fiche> fiches;
  for (int n = 1; n <= dernier; ++n)
    if (const std::optional<Fiche> fiche = lirefiche(s, n))
      fiches.push_back(*fiche);
  return fiches;
}

using Place = PlaceCatalogue;

// Shipped lesson `leçon` as the sequencer opens it for an anonymous user: true when it opens
// the screen `écran` ("exercice", "tables").
inline bool ouvrirlivrée(Session& s, FauxÉcrans& écrans, int leçon, const std::string& écran) {
  s.listeleçons = troischiffres(leçon);
  s.rangliste = 0;
  écrans.appels.clear();
  leçonsuivante(s);
  return std::find(écrans.appels.begin(), écrans.appels.end(), "ouvrir " + écran) !=
         écrans.appels.end();
}

// The 270 facts of the shipped file, fact f at index f - 1, blanks kept.
inline std::vector<std::string> faitslivrés() {
  const std::string fichier = fichierlivré("lecons.abq");
  std::vector<std::string> faits;
  for (std::size_t f = 0; f < 270 && 6 * f + 6 <= fichier.size(); ++f)
    faits.push_back(fichier.substr(6 * f, 6));
  return faits;
}

} // namespace abaquix::test
