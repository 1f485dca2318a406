#pragma once
// The settings file `defaut` and its fallback copy `defaut1`.

#include <string>

#include "session/session.h"

namespace abaquix {

inline constexpr char nomfichierréglages[] = "defaut";
inline constexpr char nomfichierréglagessecours[] = "defaut1";

// Reads the 16 fields of `chemin` into the settings of the session. travail1 = 0 when all were
// read, 1 otherwise (missing, too short, a field that is not a number or out of its range);
// the fields read before a failure keep their new values. Returns travail1.
int16 lireréglages(Session& s, const std::string& chemin);

// Writes the three records to `chemin`, replacing the file atomically. travail1 = 0 when
// written, 1 otherwise; returned too.
int16 écrireréglages(Session& s, const std::string& chemin);

// A save of the settings screens: `defaut`, then `defaut1` with the same content, in the program
// folder. travail1 = 1 when either write failed.
int16 enregistrerréglages(Session& s);

} // namespace abaquix
