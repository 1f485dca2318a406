#pragma once
// The passwords file `motpasse`. Line 1 holds the 15 access digits (the level each management
// function requires, read by session/management.h), lines 2 and 3 the teacher's and the manager's
// passwords as salted slow hashes (Argon2id), so that nothing in the file or in memory gives a
// password back. An empty line still means "no password".

#include <optional>
#include <string>

#include "session/session.h"

namespace abaquix {

inline constexpr int longueuraccès = 15;
inline constexpr int longueurmotdepasse = 12;

// Reads fichiermotpasse into accès, motdepasse1 and motdepasse2. travail1 = 0 when the three
// lines were read, 1 otherwise (no file on the first run, a short file); what was read so far
// stays, so with no file every function is open to all. Returns travail1.
// A file that is there but damaged (unreadable, lines missing, digits or hashes this program
// never writes) fails closed: motsdepasseabîmés, every function at the manager's level, and the
// manager's hash kept only when it still reads. Returns travail1.
int16 liremotsdepasse(Session& s);
// What the start-up says of a damaged passwords file: its path and what to do.
std::string messagemotsdepasseabîmés(const Session& s);

// The hash to store for a password typed in clear, spaces at both ends removed; "" for an empty
// password. Nothing when hashing failed (out of memory).
std::optional<std::string> hacher(const std::string& clair);
// True when `clair` is the password whose hash is `haché`; never for an empty hash.
bool vérifier(const std::string& haché, const std::string& clair);

// Writes the access string and the two hashes (from `hacher`, or the ones already kept) to
// fichiermotpasse, replacing the file atomically. On success accès, motdepasse1 and motdepasse2
// take the new values; on failure the file and the session keep the old ones. travail1 = 0
// written, 1 not; returned too.
int16 écriremotsdepasse(Session& s, const std::string& accès, const std::string& haché1,
                        const std::string& haché2);

// Key filter of the password boxes: backspace passes, any printable character is kept, a letter
// as its capital (a password is the same whatever the case it is typed in); control characters
// are refused.
std::optional<char> filtremotdepasse(char touche);

} // namespace abaquix
