#pragma once
// Whole-file reads and atomic writes: a crash or a full disk never leaves half a file.

#include <optional>
#include <string>

namespace abaquix {

std::optional<std::string> lirefichier(const std::string& chemin);
// Writes a temporary file beside `chemin`, flushes it, then renames it over `chemin`.
// On failure the previous file is untouched and false is returned. With `remplacer` false a file
// that exists at `chemin` (made meanwhile by another machine, say) is never replaced: false.
bool écrireatomique(const std::string& chemin, const std::string& contenu, bool remplacer = true);
bool fichierexiste(const std::string& chemin);
// The path of `nom` in `dossier` whatever its letter case on disk (LECONS.abq, lecons.abq);
// `dossier` + `nom` when no such file exists.
std::string trouverfichier(const std::string& dossier, const std::string& nom);

} // namespace abaquix
