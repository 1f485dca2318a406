#pragma once
// Whole-file reads and atomic writes: a crash or a full disk never leaves half a file.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace abaquix {

// The most any file the program reads whole may hold: the guide and its annexes, far larger
// than every other file, are well under it.
inline constexpr std::uintmax_t taillelecturemaximale = 4 * 1024 * 1024;

// The whole of a regular file of at most `taillemaximale` bytes; nothing for a missing, larger
// or unreadable one. `cause`, when given, then says why, in words for the user.
std::optional<std::string> lirefichier(const std::string& chemin,
                                       std::uintmax_t taillemaximale = taillelecturemaximale,
                                       std::string* cause = nullptr);
// Something is at `chemin`, or its folder cannot be looked into: a file there may be unreadable,
// it is not known to be absent.
bool présent(const std::string& chemin);
// The user's words for the last failure of a system call (errno), or an empty text.
std::string causesystème(int numéro);
// Writes a temporary file beside `chemin`, flushes it, then renames it over `chemin`.
// On failure the previous file is untouched and false is returned. With `remplacer` false a file
// that exists at `chemin` (made meanwhile by another machine, say) is never replaced: false.
bool écrireatomique(const std::string& chemin, const std::string& contenu, bool remplacer = true);
bool fichierexiste(const std::string& chemin);

// The temporary file of a write is hidden beside the file it replaces (".NAME.XXXXXX"), so that
// a crash between the two steps never leaves anything a reader takes for a file of its own.
bool esttemporaire(const std::string& nom);
// Removes the temporary files that crashes left in `dossier` longer than `âge` ago; a write in
// progress on another machine is far younger.
void nettoyertemporaires(const std::string& dossier,
                         std::chrono::seconds âge = std::chrono::minutes(10));

// The exclusive use of a file among the programs that share its folder, on one machine or on
// several through a network file system: a lock folder beside the file (making a folder is
// atomic on every file system). Waits a few seconds at most; a lock older than that was left by
// a crash and is broken.
class Verrou {
public:
  explicit Verrou(const std::string& chemin);
  ~Verrou();
  Verrou(const Verrou&) = delete;
  Verrou& operator=(const Verrou&) = delete;
  bool pris() const { return tenu; }

private:
  std::string dossier; // as the file system names it
  bool tenu = false;
};
// The path of `nom` in `dossier` whatever its letter case on disk (LECONS.abq, lecons.abq);
// `dossier` + `nom` when no such file exists.
std::string trouverfichier(const std::string& dossier, const std::string& nom);

} // namespace abaquix
