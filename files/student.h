#pragma once
// The student file: one per pupil, 23 lines of text in the group folder of the students' folder.

#include <functional>
#include <string>

#include "session/session.h"

namespace abaquix {

inline constexpr int lignesélève = 23;

// fichierélève = dossiergroupe & the 8.3 name made from prénom and nom (MARIE DUPONT gives
// MARCYDUP.EGL); chaîne1 and chaîne2 = the three letters and the check of the last name.
void nomfichier(Session& s);

// Reads lines 1 and 2 only when `nomsseulement` is not 0, the whole file otherwise, straight into
// the pupil's record. travail1 = 0 read, 1 no such file, 2 damaged (the fields read before the
// damage keep their new values); returned too.
int16 lireélève(Session& s, const std::string& chemin, flag nomsseulement);

// One attempt at writing the pupil's record to `chemin`, through a temporary file, so that a
// failed write leaves the previous file whole. Writes nothing, and reports no failure, for an
// empty path or a pupil without both names; a self-chosen list is emptied first unless the
// choice is kept, the counters of an interrupted retake are cleared. False, with travail1 = 1,
// when the file could not be written; travail1 = 0 after a write.
bool écrireélève(Session& s, const std::string& chemin);

// A pupil is identified and his file must be written when he leaves (fichierélève, sauvegarde).
bool élèveàenregistrer(const Session& s);

// The student file written to fichierélève as every caller wants it: a failed write asks
// Retry/Cancel through the screens and tries again until written or cancelled. False, with
// travail1 = 1, when the user gave up.
bool écrireélèveouredemander(Session& s);

// Runs `écrire` until it succeeds, asking Retry/Cancel about the disk or the diskette of `chemin`
// after each failure. False when the user gave up.
bool écrireouredemander(Session& s, const std::string& chemin, const std::function<bool()>& écrire);

// The path lies on drive A: or B: (either case).
bool surdisquette(const std::string& chemin);

// Creates the missing folders of dossierélèves; failures are left to the writes that follow.
void créerdossier(const Session& s);

// Deletes the file `chemin`; a last component "*.*" (or with * and ?) deletes every matching
// file of its folder. travail1 = 0 deleted, 1 not (nothing matched, or a deletion failed).
int16 effacerfichier(Session& s, const std::string& chemin);

} // namespace abaquix
