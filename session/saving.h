#pragma once
// The pupil's student file written as the flows that let him go want it: what his leaving does
// to his record, a failed write asked about through the screens until written or given up, and
// the child told when his work on another machine was joined to this one's.

#include <functional>
#include <initializer_list>
#include <string>

#include "session/session.h"

namespace abaquix {

// An interrupted retake is never resumed: with a retake list in use and a lesson in progress,
// the lesson's counters go back to 0.
void abandonnerreprise(Session& s);
// A list the pupil chose himself (séquence 0) does not survive the session unless the school
// keeps it (conserverchoix): it is emptied.
void oublierlistechoisie(Session& s);

// The pupil leaves (the end of his list, of the session, a management function): when his file
// is due (élèveàenregistrer), his retake is given up, his own choice forgotten, and the file
// written to fichierélève, asked again on failure. True when the file was due.
bool écrireélèveaudépart(Session& s);

// Each folder of `dossiers` that exists takes writes (dossierinscriptible); otherwise the user is
// told which cannot and what to do, before any work is done that could not be kept. True when
// all can.
bool dossiersouverts(Session& s, std::initializer_list<std::string> dossiers);

// Runs `écrire` until it succeeds, asking Retry/Cancel about the disk or the diskette of `chemin`
// after each failure. False when the user gave up.
bool écrireouredemander(Session& s, const std::string& chemin, const std::function<bool()>& écrire);

// The record as the session holds it written to `chemin` through écrireouredemander; the child
// is told when his work on another machine was joined. False, with travail1 = 1, when the user
// gave up. With `remplacer` false an existing file is never replaced.
bool écrireélèveouredemander(Session& s, const std::string& chemin, bool remplacer = true);
// The same to fichierélève.
bool écrireélèveouredemander(Session& s);

} // namespace abaquix
