#pragma once
// The journal of a pupil's work: one line per lesson or tables game he finished, in a file beside
// his student file (its name and ".csv"), which the student file's 23 lines never mention. It is
// read by a spreadsheet as the results export is (UTF-8 with a byte-order mark, fields cut by
// ";", lines ending with CR LF).
//
// Each entry is appended under the lock of the journal, after a last line left torn by a crash
// or a full disk has been cut off, so that machines sharing the students' folder all keep their
// entries; an entry that cannot be written (a full disk, said by the write or, on a network
// share, by the close) waits in the session for the next write, which never writes it twice.
// The append is left to the system to flush, as a lesson's end must not wait for the disk.
// Beyond `entréesmaximum` lines the oldest months are each summed up in one line, never dropped.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/calendar.h"
#include "session/session.h"

namespace abaquix {

inline constexpr std::string_view extensionjournal = ".csv";
// About thirteen school years of lessons.
inline constexpr std::size_t entréesmaximum = 2000;
// Entries kept for a journal that cannot be written, the oldest given up first.
inline constexpr std::size_t attentemaximale = 1000;

struct EntréeJournal {
  Moment moment;   // when the lesson ended; a month's summary: its first day
  int leçon = 0;   // 0 for a summary
  int note = 0;    // percent; a summary's average
  int obtenus = 0; // points
  int possibles = 0;
  int secondes = 0; // time spent in the lesson
  std::string machine;
  int leçons = 1; // the lessons the line stands for: a summary's count
  bool résumé = false;
  bool operator==(const EntréeJournal&) const = default;
};

// The journal of the student file `fichierélève`: never a registration's name
// (genrefichier).
std::string cheminjournal(const std::string& fichierélève);

// One line of the file (with its CR LF), and back; nothing for a line that is not an entry.
std::string lignejournal(const EntréeJournal& entrée);
std::optional<EntréeJournal> lireentrée(std::string_view ligne);
// The byte-order mark and the line naming the columns that open the file.
std::string entêtejournal();

// The entries of the journal at `chemin`, oldest first; none when there is no such file. Lines
// that are not entries are passed over, and so is a last line without its end (a write that a
// crash tore, or another machine's in progress).
std::vector<EntréeJournal> lirejournal(const std::string& chemin);

// The entries oldest first, with the oldest months each folded into one summary line until at
// most three quarters of `maximum` lines are left, when there are more than `maximum`. The
// lessons, points and time are all kept; the month under way is never folded.
std::vector<EntréeJournal> résumer(std::vector<EntréeJournal> entrées, std::size_t maximum);

// Appends `lignes` to the journal at `chemin` under its lock, made with its header when it is
// new: all of them or none (a failed write is cut off again). False when they are not written.
bool ajouterjournal(const std::string& chemin, const std::vector<std::string>& lignes,
                    std::size_t maximum = entréesmaximum);

// The lesson of the session ended with `note`: its entry joins the journal of the pupil's file
// (none for a pupil without one, nor for a lesson number out of the catalogue), with the entries
// still waiting.
void consignerleçon(Session& s, int note);
// Writes the entries waiting in the session; those that still cannot be written keep waiting.
void écrirejournalenattente(Session& s);

// The journal follows a student file renamed from `ancien` to `nouveau`, joined to one already
// there (each entry once). True when nothing is left behind.
bool déplacerjournal(const std::string& ancien, const std::string& nouveau);
// Removes the journal of the student file `fichierélève`; true when none is left.
bool effacerjournal(const std::string& fichierélève);

// The machine's name, as the journal writes it.
std::string nommachine();

} // namespace abaquix
