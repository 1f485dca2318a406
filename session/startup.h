#pragma once
// What the start-up screen decides: the scale and display mode, the data files, the passwords,
// then the settings or the first run.

#include <string>

#include "session/scale.h"
#include "session/session.h"

namespace abaquix {

inline constexpr int16 premièreutilisation = -99; // fonctiongestion during the first run

// Opening of the start-up screen: the session initialised, the scale computed, the display
// switched to 640 x 480 where allowed, the data files checked, the passwords read. False when a
// data file is missing: its message was shown and the program must end.
bool ouvrirdépart(Session& s, const Affichage& affichage);

// The second tick: the settings at their start-up defaults, then read from defaut, or from
// defaut1, which is then written back as defaut. True when a students' folder came with them
// (made ready for use); false for the first run, which gets fonctiongestion -99 and the current
// folder as students' folder.
bool réglagesdépart(Session& s);

// Ending with a separator; a floppy path ("A:" or "B:") reduced to the root of the diskette.
std::string dossierélèvesprêt(std::string dossier);

std::string messagepremièreutilisation(const Session& s);

// The first run goes through the settings screen and the techniques screen: the level unlocked
// opens both, as their items of the "Gestionnaire" menu would.
bool premièreutilisationaccordée(const Session& s);
// "Continuer" of the first run: the management settings, after the password the access digits
// require for them and the techniques (deleting the settings files must not open them to all).
void continuerpremièreutilisation(Session& s);

} // namespace abaquix
