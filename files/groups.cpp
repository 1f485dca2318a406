/*
 * Finds, counts, lists and deletes the registrations kept in numbered group folders. Paths are
 * built from the session's students' folder. One scan decides which files are registrations, and
 * listing, counting and group deletion all start from it. Both kinds of deletion pass through one
 * routine that takes a single file with its marker and journal. Emptying every group and merely
 * counting what that would remove share the same walk, told apart by a flag, so both look at the
 * same files.
 */
#include "files/groups.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "files/disk_names.h"
#include "files/fields.h"
#include "files/file_io.h"
#include "files/journal.h"
#include "files/student.h"

namespace abaquix {

namespace fs = std::filesystem;

namespace {

bool estlien(const std::string& chemin) {
  std::error_code erreur;
  return fs::is_symlink(disque(chemin), erreur);
}

// Any entry counts, not just a registration. With the error code given, a folder that cannot be
// opened yields the end iterator, so it passes for empty instead of throwing.
bool contientquelquechose(const std::string& dossier) {
  std::error_code erreur;
  const fs::path nom = disque(dossier);
  return fs::is_directory(nom, erreur) &&
         fs::directory_iterator(nom, erreur) != fs::directory_iterator();
}

std::string nomaffiché(const std::string& prénom, const std::string& nom) {
  return rogner(nom) + " " + rogner(prénom);
}

// A registration as the lists show it: a damaged one by the names it still shows for its own,
// else by its file name.
Inscription inscriptionde(Session& lecteur, const std::string& fichier) {
  // The order runs from best to poorest source: the full record, then the names still found in a
  // damaged file, then the bare file name. Only the first leaves the entry unmarked as damaged.
  viderélève(lecteur);
  if (lireinscriptionentière(lecteur, fichier))
    return {fichier, nomaffiché(lecteur.prénom, lecteur.nom), false};
  if (const auto noms = nomsinscrits(fichier))
    return {fichier, nomaffiché(noms->first, noms->second), true};
  return {fichier, fichier.substr(fichier.find_last_of(séparateur) + 1), true};
}

} // namespace

// ---- Folders ------------------------------------------------------------------------------------

std::string dossiernuméro(const Session& s, int groupe) {
  // Group 7 gives "abq#07" and 42 gives "abq#42". Nothing is put between the two parts, so
  // dossierélèves must already end with its separator.
  return s.dossierélèves + "abq#" + (groupe < 10 ? "0" : "") + std::to_string(groupe);
}

std::optional<bool> créerdossiergroupe(Session& s, const std::string& dossier) {
  std::error_code erreur;
  // Makes one level only, so the students' folder must exist. A folder already there gives false
  // without an error, which is why the error code and not the result decides failure.
  const bool créé = fs::create_directory(disque(dossier), erreur);
  s.causeerreur = causesystème(erreur.value());
  if (erreur)
    return std::nullopt;
  return créé;
}

void retirersivide(const std::string& dossier) {
  std::error_code erreur;
  const fs::path nom = disque(dossier);
  // The link test comes first because is_directory and is_empty follow links. Should a file arrive
  // after the emptiness test, remove still refuses a folder that holds something.
  if (!estlien(dossier) && fs::is_directory(nom, erreur) && fs::is_empty(nom, erreur))
    fs::remove(nom, erreur);
}

std::vector<int> groupescréés(const Session& s) {
  std::vector<int> groupes;
  for (int g = 0; g < groupesmaximum; ++g)
    if (contientquelquechose(dossiernuméro(s, g)))
      groupes.push_back(g);
  return groupes;
}

// ---- The files of a group -----------------------------------------------------------------------

std::vector<std::string> fichiersélèves(const std::string& dossier, std::size_t limite) {
  std::vector<std::string> fichiers;
  const std::string préfixe = dossier.ends_with(séparateur) ? dossier : dossier + séparateur;
  parcourirdossier(dossier, [&](const std::string& nom, const fs::directory_entry&) {
    const std::string chemin = préfixe + nom;
    if (estinscription(chemin))
      fichiers.push_back(chemin);
    // The test follows the push, so the scan goes on until one file beyond the limit is held: with
    // 40, it stops at the 41st.
    return fichiers.size() <= limite;
  });
  return fichiers;
}

int compterinscriptions(const std::string& dossier) {
  nettoyertemporaires(dossier);
  return static_cast<int>(fichiersélèves(dossier, élèvesmaximum).size());
}

ListeGroupe lireinscriptions(const std::string& dossier) {
  ListeGroupe liste;
  std::error_code erreur;
  liste.existe = fs::is_directory(disque(dossier), erreur);
  if (!liste.existe)
    return liste;
  std::vector<std::string> fichiers = fichiersélèves(dossier, inscriptionslistées);
  // With 51 files found the list is marked truncated and cut to 50. The cut comes before the sort,
  // so those kept are the first in folder order, not the first by name.
  liste.tronquée = fichiers.size() > static_cast<std::size_t>(inscriptionslistées);
  fichiers.resize(std::min(fichiers.size(), static_cast<std::size_t>(inscriptionslistées)));
  // One record read after another, cleared before each: nothing of a pupil reaches the next.
  Session lecteur;
  for (const std::string& fichier : fichiers)
    liste.inscriptions.push_back(inscriptionde(lecteur, fichier));
  trierinscriptions(liste.inscriptions);
  return liste;
}

// Entries of equal name may change places: B1, B2, A becomes A, B2, B1.
void trierinscriptions(std::vector<Inscription>& inscriptions) {
  for (std::size_t i = 0; i < inscriptions.size(); ++i)
    for (std::size_t j = i + 1; j < inscriptions.size(); ++j)
      if (inscriptions[j].nom < inscriptions[i].nom)
        std::swap(inscriptions[i], inscriptions[j]);
}

// ---- Deleting -----------------------------------------------------------------------------------

bool effacerélève(const std::string& chemin, bool avecjournal) {
  std::error_code erreur;
  // symlink_status looks at the link itself, so a link whose target is gone still counts as
  // present and must pass the registration test. When nothing is there, the marker and journal are
  // still cleared.
  if (fs::exists(fs::symlink_status(disque(chemin), erreur)) &&
      (!estinscription(chemin) || !fs::remove(disque(chemin), erreur)))
    return false;
  effacertravail(chemin);
  // His journal goes with him.
  if (avecjournal)
    effacerjournal(chemin);
  return true;
}

Suppression supprimerinscriptions(const std::vector<Inscription>& liste,
                                  const std::vector<bool>& choisies) {
  Suppression faite;
  // The two lists are matched by position; entries beyond the shorter one are left alone.
  for (std::size_t i = 0; i < liste.size() && i < choisies.size(); ++i) {
    if (!choisies[i])
      continue;
    if (effacerélève(liste[i].fichier))
      ++faite.inscriptions;
    else
      faite.échecs.push_back(liste[i].nom);
  }
  return faite;
}

namespace {

Suppression parcourirgroupe(const std::string& dossier, bool effacer) {
  Suppression faite;
  if (estlien(dossier))
    return faite;
  // The whole list is gathered before the first deletion, so the folder is not changed while it is
  // being read. The limit is one below the largest value so that limit plus one still fits.
  const std::vector<std::string> fichiers =
      fichiersélèves(dossier, std::numeric_limits<std::size_t>::max() - 1);
  Session lecteur;
  for (const std::string& fichier : fichiers) {
    // Read only when a name is needed, which spares opening every record; a failed deletion is
    // named from the file left behind.
    const auto nom = [&] { return inscriptionde(lecteur, fichier).nom; };
    // Only a count looks for recent work; such a pupil is also included in the number of
    // registrations.
    if (!effacer && atravaillérécemment(fichier, minutesautravail))
      faite.autravail.push_back(nom());
    if (!effacer || effacerélève(fichier))
      ++faite.inscriptions;
    else
      faite.échecs.push_back(nom());
  }
  if (!fichiers.empty())
    faite.groupes = 1;
  // Left to the end, once the markers and journals are gone too, since these would keep the folder
  // from being empty.
  if (effacer)
    retirersivide(dossier);
  return faite;
}

Suppression parcourirtout(const Session& s, bool effacer) {
  Suppression toutes;
  // Tries every number without asking which folders exist: one without registrations adds nothing
  // to the totals.
  for (int g = 0; g < groupesmaximum; ++g) {
    const Suppression une = parcourirgroupe(dossiernuméro(s, g), effacer);
    toutes.groupes += une.groupes;
    toutes.inscriptions += une.inscriptions;
    toutes.échecs.insert(toutes.échecs.end(), une.échecs.begin(), une.échecs.end());
    toutes.autravail.insert(toutes.autravail.end(), une.autravail.begin(), une.autravail.end());
  }
  return toutes;
}

} // namespace

Suppression supprimergroupe(const std::string& dossier) {
  return parcourirgroupe(dossier, true);
}

Suppression supprimertouslesgroupes(const Session& s) {
  return parcourirtout(s, true);
}

Suppression décomptetouslesgroupes(const Session& s) {
  return parcourirtout(s, false);
}

std::vector<std::string> autravail(const std::vector<Inscription>& liste,
                                   const std::vector<bool>& choisies) {
  std::vector<std::string> noms;
  for (std::size_t i = 0; i < liste.size() && i < choisies.size(); ++i)
    if (choisies[i] && atravaillérécemment(liste[i].fichier, minutesautravail))
      noms.push_back(liste[i].nom);
  return noms;
}

} // namespace abaquix
