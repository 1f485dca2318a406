#pragma once
// The end of a pupil's day: his file written, his summary shown, the program ended or restarted.

#include "session/session.h"

namespace abaquix {

// Shows the summary when a lesson was finished since the last one, then clears the day's totals.
void bilansession(Session& s);

// Writes the pending student file, shows the summary, puts the display mode back and ends the
// program. Does nothing, and answers false, while the end of a lesson is being recorded.
bool quitter(Session& s);

// Changes a management screen holds unsaved are given up only when the user says so (a question,
// No by default); true when nothing is pending or he agreed.
bool abandonnerlesmodifications(Session& s);

// Menu "Quitter", "Quitter le logiciel": the program ends even while a lesson's end is recorded;
// unsaved changes on the screen in front are asked about first.
void quitterlogiciel(Session& s);
// Menu "Quitter", "Redémarrer le logiciel": file, summary, then a fresh session with no access
// unlocked. The main window then closes and opens again and shows the identification screen.
// False, and nothing done, when the user kept the unsaved changes of the screen in front.
bool redémarrer(Session& s);
// The main window is closing: by the user (its close box) it also ends the program, unless a
// lesson's end is being recorded or the user keeps the unsaved changes of the screen in front;
// closed by the program, as during a restart, it only saves what is pending.
void fermeturefenêtre(Session& s, bool parlutilisateur);

} // namespace abaquix
