#pragma once
// The lesson-list notation of the sequences: "23, 45 à 48, 55" is lessons 23, 45 to 48 and 55.

#include <string_view>

#include "session/session.h"

namespace abaquix {

// listeleçons = the lessons of sequence `séquence` from the sequences file, three digits each.
// The lesson counters, rangliste and activité are set to 0 first; séquence 0 keeps the list.
void chargerséquence(Session& s);

// travail4 = the number of lessons `listetexte` stands for; chaîne1 = the text normalised
// (" 23, 45 à 48, 55," for "23,45à48,55").
void nombreleçon(Session& s, std::string_view listetexte);

} // namespace abaquix
