#pragma once
// The group folders of the students' folder ("abq#" and two digits), which the identification
// card and registration management share: where a group's folder is, which of its files are
// registrations, creating, listing, counting, emptying and removing them. Nothing here opens a
// screen: a folder that cannot be made is asked about by the caller (écrireouredemander).

#include <optional>
#include <string>
#include <vector>

#include "session/session.h"

namespace abaquix {

inline constexpr int groupesmaximum = 100;     // groups 0 to 99
inline constexpr int élèvesmaximum = 40;       // a group holds at most 40 pupils
inline constexpr int inscriptionslistées = 50; // the arrays fichiers and noms hold 51
inline constexpr int minutesautravail = 20;    // a pupil who worked this recently: maybe at work

// dossierélèves & "abq#" & the group on two digits, without the final separator.
std::string dossiernuméro(const Session& s, int groupe);

// One attempt at making the group folder: whether this call made it (false: it was there).
// Nothing, with the cause in causeerreur, when it cannot be made.
std::optional<bool> créerdossiergroupe(Session& s, const std::string& dossier);
// A group folder, removed when it is empty (never its content, never through a link).
void retirersivide(const std::string& dossier);

// The groups whose folder exists and holds something, in increasing order. Nothing is deleted:
// the students' folder may be shared with machines registering pupils at this moment.
std::vector<int> groupescréés(const Session& s);

// The registrations of a group folder (genrefichier: the student files and the damaged ones), in
// folder order; `limite` + 1 at most, so that a caller can tell a folder holding more than it
// lists. Nothing else in the folder is a registration.
std::vector<std::string> fichiersélèves(const std::string& dossier, std::size_t limite);
// What counts towards a group's 40 pupils, on the card, in registration and in an import: the
// registrations, as the lists show them, once the temporary files crashes left are cleaned; the
// count stops at 41. A folder that cannot be listed counts 0.
int compterinscriptions(const std::string& dossier);

// One registration of a group: its student file and its display name (last name, a space,
// first name).
struct Inscription {
  std::string fichier;
  std::string nom;
  bool abîmée = false; // no student file: shown by the names it still gives, or its file name
};

struct ListeGroupe {
  bool existe = false;   // the group folder exists
  bool tronquée = false; // more student files than the list holds
  std::vector<Inscription> inscriptions;
};

// The registrations of the group folder `dossier`: only real student files, sorted by display
// name, at most inscriptionslistées of them.
ListeGroupe lireinscriptions(const std::string& dossier);
// Sorts by display name in increasing byte order, as an exchange sort does.
void trierinscriptions(std::vector<Inscription>& inscriptions);

// Removes a registration, a damaged one too, and its work marker, never a file that is no
// registration (or no longer one), and its journal unless told otherwise. A file already gone is
// no failure.
bool effacerélève(const std::string& chemin, bool avecjournal = true);

struct Suppression {
  int groupes = 0;                    // group folders emptied of their registrations
  int inscriptions = 0;               // registrations deleted
  std::vector<std::string> échecs;    // display names of the registrations left on disk
  std::vector<std::string> autravail; // when counting: those who worked in the last minutes
};

// Deletes the chosen registrations that are still registrations.
Suppression supprimerinscriptions(const std::vector<Inscription>& liste,
                                  const std::vector<bool>& choisies);
// Deletes the registrations of the group folder, then the folder when that leaves it empty.
// Other files stay; a folder that is a link is left alone.
Suppression supprimergroupe(const std::string& dossier);
// The same for groups 0 to 99.
Suppression supprimertouslesgroupes(const Session& s);
// What deleting every group would remove, without removing anything, and who may be at work.
Suppression décomptetouslesgroupes(const Session& s);

// The chosen registrations whose pupil worked in the last minutesautravail minutes
// (atravaillérécemment): he may be at work on another machine of the shared folder.
std::vector<std::string> autravail(const std::vector<Inscription>& liste,
                                   const std::vector<bool>& choisies);

} // namespace abaquix
