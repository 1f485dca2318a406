#pragma once
// Chooses the pupil's next lesson and opens the screen that gives it.

#include <string>

#include "session/session.h"

namespace abaquix {

// The session's start: its values (Session::initialiservaleurs), and the menu bar's lesson total
// hidden with the progress it counted.
void initialiser(Session& s);
// Before a new pupil, a new activity or a management function: the lesson forgotten, the lesson
// screens closed, then the pupil forgotten unless he chooses his own lessons.
void réinitialiser(Session& s);

void leçonsuivante(Session& s);
void fermerexercices(Session& s);
// The learning report closed, when it is open.
void fermerbilan(Session& s);
void titrefenêtre(Session& s);
void affichertotal(Session& s);
void activerbilan(Session& s);
// The lesson leaves the list: the next entry of the retakes or of the pupil's own list, with the
// counters of a lesson not started.
void avancerliste(Session& s);

// "MARIE -- ABAQUIX", or "ABAQUIX" for a first name of one letter or none.
std::string légendeélève(const std::string& prénom);
// The same, then " -- Leçon " and the lesson number.
std::string légendetitre(const std::string& prénom, int leçon);
std::string légendetotal(const std::string& progrès);

} // namespace abaquix
