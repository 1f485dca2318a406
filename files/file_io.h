#pragma once
// Whole-file reads and atomic writes: a crash or a full disk never leaves half a file.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace abaquix {

// The most any file the program reads whole may hold: the guide and its annexes, far larger
// than every other file, are well under it.
inline constexpr std::uintmax_t taillelecturemaximale = 4 * 1024 * 1024;

// The whole of a regular file of at most `taillemaximale` bytes; nothing for a missing, larger
// or unreadable one. `cause`, when given, then says why, in words for the user.
std::optional<std::string> lirefichier(const std::string& chemin,
                                       std::uintmax_t taillemaximale = taillelecturemaximale,
                                       std::string* cause = nullptr);
// Something is at `chemin`, or its folder cannot be looked into: a file there may be unreadable,
// it is not known to be absent.
bool présent(const std::string& chemin);
// The user's words for the last failure of a system call (errno), or an empty text.
std::string causesystème(int numéro);
// All of `texte` written into the open file `descripteur` from byte `où`, however many calls the
// system needs; false on a failure (a full disk).
bool écriretout(int descripteur, std::string_view texte, off_t où);
// Writes a temporary file beside `chemin`, flushes it, then renames it over `chemin`.
// On failure the previous file is untouched and false is returned. With `remplacer` false a file
// that exists at `chemin` (made meanwhile by another machine, say) is never replaced: false.
bool écrireatomique(const std::string& chemin, const std::string& contenu, bool remplacer = true);
// The same with a temporary file made by the caller (the system's name `temporaire`, open for
// writing as `descripteur`, closed here): filled, flushed and put at `chemin`, or removed.
bool placeratomique(int descripteur, const std::string& temporaire, const std::string& chemin,
                    const std::string& contenu, bool remplacer);
bool fichierexiste(const std::string& chemin);
// Runs the system call `essai` (true when done) again for a moment while it is refused for a file
// another program holds open: an SMB server refuses to replace, rename or remove what another
// program, on this machine or another, holds open, for as long as it holds it. It says so with
// EBUSY, or with `refus`: EEXIST for a file replaced through libsmbclient, EACCES for a folder
// renamed. True when done.
bool malgréouverture(const std::function<bool()>& essai, int refus);

// This machine's name as the network knows it; empty when the system gives none.
std::string nomdelamachine();
// Who writes: this machine as it runs now (its name, its boot, its process namespace) and this
// process, as the names of a write's leftovers carry it ("5f3a9c01d2e4b7a8-1234").
std::string auteur();
// The writer `auteur` names is known to be gone: it ran on this machine and its process runs no
// more. A writer on another machine is never known to be gone.
bool auteurdisparu(const std::string& auteur);

// The temporary file of a write is hidden beside the file it replaces (".NAME.AUTEUR.XXXXXX",
// ".NAME.XXXXXX" before the writer was named), so that a crash between the two steps never
// leaves anything a reader takes for a file of its own.
bool esttemporaire(const std::string& nom);
// The writer a temporary name carries; empty when it carries none.
std::string auteurdutemporaire(const std::string& nom);
// Removes what writes killed part-way left in `dossier` (temporary files, and the folders of a
// lock being taken or let go): at once when their writer is known to be gone, otherwise once
// older than `âge`, as a write in progress on another machine is far younger.
void nettoyertemporaires(const std::string& dossier,
                         std::chrono::seconds âge = std::chrono::minutes(10));

// The path of `nom` in `dossier` whatever its letter case on disk (LECONS.abq, lecons.abq);
// `dossier` + `nom` when no such file exists.
std::string trouverfichier(const std::string& dossier, const std::string& nom);

} // namespace abaquix
