#pragma once
// The readable sources of the shipped content (data/): the lessons table, the table facts, the
// sequences and the guide. They are UTF-8 for editing; everything read from them is cp1252.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "session/lesson_record.h"

namespace abaquix::contenu {

// A source that cannot be turned into shipped content; the build stops on it.
struct Erreursource : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// UTF-8 text as cp1252 bytes; a character cp1252 lacks is an error, never a silent "?".
std::string versoctets(std::string_view utf8, std::string_view où);

// One row of the lessons table: the record's number and the eleven fields, each checked to fit
// its width in the record.
struct Ligneleçon {
  long numéro = 0;
  std::string symbole; // the catalogue symbol, or "partie" for a part record
  FicheLeçon fiche;
  std::string description;
};

struct Groupefaits {
  std::string titre;
  std::vector<std::string> faits; // "9+8=17"
};

struct Séquencesource {
  std::string titre;
  std::string liste; // as the teacher would type it: "23, 45 à 48, 55"
};

// Rows by rising number; every lesson of the catalogue, then the part records.
std::vector<Ligneleçon> lireleçons(std::string_view texte);
std::vector<Groupefaits> lirefaits(std::string_view texte);
std::vector<Séquencesource> lireséquencessource(std::string_view texte);

// Reads a whole source file; an error when it is missing.
std::string lire(const std::string& chemin);

} // namespace abaquix::contenu
