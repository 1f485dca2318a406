/*
 * Converts the session's settings to and from a text of three records, and saves them in two
 * files. The table `réglages` drives both directions: lirechamps checks and stores the fields in
 * its order, and contenuréglages writes them in the same order. Reading stores each value as soon
 * as it is accepted, so a failure midway leaves the session partly updated.
 */
#include "files/settings.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "files/fields.h"
#include "files/file_io.h"

namespace abaquix {

namespace {

// Separates the fields inside a record; the pair below ends the record.
constexpr char cr = '\r';
constexpr std::string_view finderecord = "\r\n";

// Fields 2 to 10 in file order, each with the values it may take.
struct Réglage {
  int16 Session::*variable;
  int16 minimum, maximum;
};

// The order here is the file's order, so moving or inserting an entry changes the format. The
// bounds are inclusive and checked only on reading.
constexpr std::array<Réglage, 9> réglages = {{
    {&Session::menuleçons, -1, 0},
    {&Session::inscriptionrefusée, -1, 0},
    {&Session::conserverchoix, -1, 0},
    {&Session::critère, 0, 3},
    {&Session::reprise, -1, 0},
    {&Session::délai, 0, 2},
    {&Session::techniquesoustraction, -1, 0},
    {&Session::techniquemultiplication, -1, 0},
    {&Session::techniquedivision, -1, 0},
}};
// An index into `réglages`, to be kept in step when entries before `délai` change.
constexpr std::size_t premierdurecord2 = 5; // `délai` opens record 2
constexpr int champsréservés = 6;

bool lireréglage(Session& s, const Réglage& réglage, std::optional<std::string_view> champ) {
  // The range is tested on the 32-bit value, before narrowing: 65536 would otherwise become 0 as
  // an int16 and pass. On refusal the setting keeps its value.
  const std::optional<std::int32_t> valeur = champ ? lirenombre(*champ) : std::nullopt;
  if (!valeur || *valeur < réglage.minimum || *valeur > réglage.maximum)
    return false;
  s.*réglage.variable = static_cast<int16>(*valeur);
  return true;
}

bool lirechamps(Session& s, std::string_view texte) {
  LecteurChamps champs(texte);
  const std::optional<std::string_view> dossier = champs.suivant();
  // A folder as the settings screen saves it: printable, of a path's length.
  if (!dossier || dossier->size() > 260 ||
      std::any_of(dossier->begin(), dossier->end(),
                  [](char c) { return static_cast<unsigned char>(c) < 32; }))
    return false;
  s.dossierélèves = *dossier;
  for (const Réglage& réglage : réglages)
    if (!lireréglage(s, réglage, champs.suivant()))
      return false;
  // The reserved fields must be there, but their values are not looked at. They complete the
  // count: 1 folder, 9 settings and 6 reserved make 16.
  for (int n = 0; n < champsréservés; ++n)
    if (!champs.suivant())
      return false;
  return true;
}

std::string contenuréglages(const Session& s) {
  std::string texte = s.dossierélèves;
  for (std::size_t n = 0; n < réglages.size(); ++n) {
    // The separator goes before each value: the folder and five settings form record 1, and index
    // 5 opens record 2 with its four settings.
    texte += n == premierdurecord2 ? std::string(finderecord) : std::string(1, cr);
    texte += nombrefichier(s.*réglages[n].variable);
  }
  texte += finderecord;
  // Record 3 is reserved: three empty strings and three zeros.
  texte += std::string(3, cr);
  for (int n = 0; n < 3; ++n)
    texte += nombrefichier(0) + (n < 2 ? std::string(1, cr) : std::string(finderecord));
  return texte;
}

} // namespace

int16 lireréglages(Session& s, const std::string& chemin) {
  const std::optional<std::string> texte = lirefichier(chemin);
  return s.travail1 = texte && lirechamps(s, *texte) ? 0 : 1;
}

int16 écrireréglages(Session& s, const std::string& chemin) {
  return s.travail1 = écrireatomique(chemin, contenuréglages(s)) ? 0 : 1;
}

int16 enregistrerréglages(Session& s) {
  const bool principal = écrireréglages(s, s.dossierprogramme + nomfichierréglages) == 0;
  // A separate statement, so the second copy is written even when the first write failed. Each
  // call overwrites travail1, which is why the combined result is stored last.
  const bool secours = écrireréglages(s, s.dossierprogramme + nomfichierréglagessecours) == 0;
  return s.travail1 = principal && secours ? 0 : 1;
}

} // namespace abaquix
