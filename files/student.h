#pragma once
// The student file: one per pupil, 23 lines of text in the group folder of the students' folder.

#include <optional>
#include <string>
#include <utility>

#include "files/lock.h"
#include "session/session.h"

// moc cannot read accented names, and Qt files see this header: none of it is moc's.
#ifndef Q_MOC_RUN
namespace abaquix {

inline constexpr int lignesélève = 23;

// fichierélève = dossiergroupe & the 8.3 name made from prénom and nom (MARIE DUPONT gives
// MARCYDUP.EGL); nothing else changes.
void nomfichier(Session& s);
// The 8.3 name alone.
std::string nomdefichier(const std::string& prénom, const std::string& nom);

// An accented letter of French names (é, ï, œ ..., either case) as its capital; nothing for any
// other character.
std::optional<char> lettreaccentuée(char c);

// The characters of a name its file name counts: upper-cased, accents off, digits and letters,
// from its first 24 characters; Œ and Æ count as two letters.
std::string caractèresgardés(const std::string& nom);
// A name a file name can be made from: two kept characters at least ("--" or "''" keep none).
bool nomvalable(const std::string& nom);
// Two pairs of names are one pupil when they differ only in what the file name drops (case,
// accents, spaces, apostrophes, hyphens): JEAN-PAUL and JEANPAUL, not ELIAS and ELISA.
bool mêmesnoms(const std::string& prénom1, const std::string& nom1, const std::string& prénom2,
               const std::string& nom2);

// Who holds the student file at `chemin`, against the names that made its name. The 8-character
// name is lossy (ELIAS and ELISA DUPONT give one file): a file of other names is another pupil's,
// never to be read or written as this one's. Its names are taken only from a file that reads
// whole as the student file of the names it holds; anything else there is damaged, never another
// pupil's.
struct OccupantFichier {
  enum class Qui { personne, lemême, unautre, abîmé } qui = Qui::personne;
  std::string prénom, nom; // lemême, unautre: the names the file holds
  std::string cause;       // abîmé: why it could not be read, when the system said
};
OccupantFichier occupantdufichier(const std::string& chemin, const std::string& prénom,
                                  const std::string& nom);

// What a file of a group folder is. A registration: the student file of the names it holds (a
// plain file, not a link, that reads whole as a student file and whose names give its own name),
// or a damaged one, whose first two lines still give its own name (cut, spoilt, too large).
// Anything else (temporary files, copies under other names, a teacher's lists, what other systems
// leave, a file that no longer says whose it is) is no registration.
enum class GenreFichier { autre, élève, abîmé };
GenreFichier genrefichier(const std::string& chemin);
// genrefichier is élève or abîmé, told from the name and the first two lines alone: what lists,
// counts and deletes registrations, which read the whole file once, if at all, on their own.
bool estinscription(const std::string& chemin);

// lireélève of the whole file, true only when it read as the student file of the names it holds
// (a file of other names copied there is damaged).
bool lireinscriptionentière(Session& s, const std::string& chemin);
// The names on lines 1 and 2 of the file, when they give its own name: whose registration it is,
// whatever the rest of the file holds.
std::optional<std::pair<std::string, std::string>> nomsinscrits(const std::string& chemin);

// The pupil's own work leaves a marker beside his file, "." + its name + "-travail", written as
// each of his lessons starts and as he leaves: its time is when he last worked. Registering,
// importing or modifying him never writes it, so a pupil who never worked has none.
void notertravail(const std::string& chemin);
// The pupil of `chemin` worked in the last `minutes` minutes.
bool atravaillérécemment(const std::string& chemin, int minutes);
// The marker follows its student file when it is renamed, and goes with it.
void déplacertravail(const std::string& ancien, const std::string& nouveau);
void effacertravail(const std::string& chemin);

// The pupil's record (the 15 fields of the file) back to a fresh session's values, so that
// nothing of one pupil survives into the next read.
void viderélève(Session& s);

// Reads lines 1 and 2 only when `nomsseulement` is not 0, the whole file otherwise, straight into
// the pupil's record. travail1 = 0 read, 1 no such file, 2 damaged (the fields read before the
// damage keep their new values); returned too. A file found missing or cut while another's write
// holds its lock is read again once that write is over.
int16 lireélève(Session& s, const std::string& chemin, flag nomsseulement);

// What one write of the pupil's record did.
struct ÉcritureÉlève {
  bool écrite = true; // false: the file could not be written (travail1 = 1)
  // Another machine sharing the students' folder had written the file since this one read it:
  // its marks and mastery were joined to this one's, in the session as in the file.
  bool réunie = false;
  explicit operator bool() const { return écrite; }
};

// Writes the pupil's record as the session holds it to `chemin`, asking nothing, through a
// temporary file, so that a failed write leaves the previous file whole. Writes nothing, and
// reports no failure, for an empty path or a pupil without both names. travail1 = 1 when the file
// could not be written, 0 after a write. With `remplacer` false an existing file is never
// replaced: a new pupil's file, or a renamed one's. What the pupil's leaving does to his record
// is the caller's (session/saving.h); nothing is shown.
// The write is made under the file's lock (files/lock.h) or not at all: a lock held elsewhere for
// all of the wait fails it (the cause says the file is in use) and leaves the record in the
// session, to be written again; a lock taken from this write while it stalled makes it start
// again, joining what was written meanwhile. The lock is let go before the call returns, so
// nothing the caller shows keeps another machine waiting.
ÉcritureÉlève écrireélève(Session& s, const std::string& chemin, bool remplacer = true,
                          const DélaisVerrou& délais = {});

// "Le fichier de cet utilisateur est abîmé.", then the file and the cause of the last failure.
std::string messagefichierabîmé(const Session& s, const std::string& chemin);
// "Impossible d'écrire sur le disque." (or "sur la disquette." for a path on one), then the file
// and the cause of the last failure.
std::string messageéchecécriture(const Session& s, const std::string& chemin);
// Said to the child when his work on another machine was joined to this one's.
std::string messagetravailréuni();

// A pupil is identified and his file must be written when he leaves (fichierélève, sauvegarde).
bool élèveàenregistrer(const Session& s);

// The path lies on drive A: or B: (either case).
bool surdisquette(const std::string& chemin);

// Creates the missing folders of dossierélèves; failures are left to the writes that follow.
void créerdossier(const Session& s);

// Deletes the file `chemin`; a last component "*.*" (or with * and ?) deletes every matching
// file of its folder. travail1 = 0 deleted, 1 not (nothing matched, or a deletion failed).
int16 effacerfichier(Session& s, const std::string& chemin);

} // namespace abaquix
#endif
