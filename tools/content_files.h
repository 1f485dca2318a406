#pragma once
// The shipped files made from the sources: the lessons file, the sequences file, the guide and
// the annexes. Each is returned as the bytes to write; a source that breaks a rule of its file
// raises Erreursource.

#include <string>
#include <vector>

#include "tools/content_source.h"

namespace abaquix::contenu {

struct Sources {
  std::vector<Ligneleçon> leçons;
  std::vector<Groupefaits> faits;
  std::vector<Séquencesource> séquences;
  std::string guide; // cp1252, one "\n" per line
};

// lecons.abq: the 9 fact blocks, then every record at its place (a missing number stays blank).
std::string fichierleçons(const Sources& sources);
// SEQUENCE.ABQ: 32 titles, 200 unused bytes, 32 lists in the normalised notation.
std::string fichierséquences(const Sources& sources);
// abaquix.txt: the guide with CR LF line ends.
std::string fichierguide(const Sources& sources);
// annexes.txt: annexe 1, every lesson with its description; annexe 2, the sequences and facts.
std::string fichierannexes(const Sources& sources);

} // namespace abaquix::contenu
