/*
 * Reads whole files, replaces files in one step and arbitrates between programs that share a
 * folder. A write goes to a hidden temporary file in the target's own folder, is flushed and
 * closed, and then takes the final name. When a write fails, errno is kept for the caller, and
 * causesystème turns such a number into words. écrireatomique takes no lock itself: code that
 * needs exclusive use holds a Verrou around its work and checks pris() first.
 */
#include "files/file_io.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/disk_names.h"

namespace abaquix {

namespace fs = std::filesystem;

std::string causesystème(int numéro) {
  switch (numéro) {
  case 0:
    return {};
  case EACCES:
  case EPERM:
    return "accès refusé";
  case EISDIR:
    return "un dossier porte ce nom";
  case EEXIST:
    return "un fichier porte déjà ce nom";
  case ENOENT:
    return "fichier ou dossier absent";
  case EIO:
    return "erreur de lecture ou d'écriture du disque";
  case ENOSPC:
    return "disque plein";
  case EDQUOT:
    return "quota dépassé";
  case EROFS:
    return "disque protégé en écriture";
  case EFBIG:
    return "fichier trop grand";
  default:
    return "erreur " + std::to_string(numéro);
  }
}

std::optional<std::string> lirefichier(const std::string& chemin, std::uintmax_t taillemaximale,
                                       std::string* cause) {
  // Every refusal goes through here, so `cause` is filled only on failure and keeps its old text
  // after a successful read.
  const auto échec = [cause](int numéro) -> std::optional<std::string> {
    if (cause)
      *cause = causesystème(numéro);
    return std::nullopt;
  };
  const fs::path nom = disque(chemin);
  std::error_code erreur;
  const fs::file_status état = fs::status(nom, erreur);
  if (erreur)
    return échec(erreur.value());
  if (fs::is_directory(état))
    return échec(EISDIR);
  std::ifstream fichier(nom, std::ios::binary);
  if (!fichier)
    return échec(errno);
  // istream::read turns a read error (a folder, a bad diskette) into badbit; a streambuf
  // iterator would let the exception through. Nothing beyond the size allowed is read, however
  // large the file.
  std::string contenu;
  std::array<char, 65536> tampon;
  // A short last read sets failbit yet still delivers bytes, hence the gcount test. A file of
  // 70000 bytes gives 65536, then 4464 with the stream failed, then 0, which ends the loop.
  while (fichier.read(tampon.data(), tampon.size()) || fichier.gcount() > 0) {
    contenu.append(tampon.data(), static_cast<std::size_t>(fichier.gcount()));
    // Tested after each chunk, so a file of exactly `taillemaximale` bytes passes and at most one
    // buffer beyond the limit is held in memory.
    if (contenu.size() > taillemaximale)
      return échec(EFBIG);
  }
  // The end of the file also stops the loop, but with failbit and eofbit; badbit alone tells a
  // read error from a complete read.
  if (fichier.bad())
    return échec(EIO);
  return contenu;
}

bool présent(const std::string& chemin) {
  std::error_code erreur;
  // symlink_status does not follow links, so a link whose target is gone still counts as present.
  const fs::file_status état = fs::symlink_status(disque(chemin), erreur);
  if (erreur)
    return erreur != std::errc::no_such_file_or_directory && erreur != std::errc::not_a_directory;
  return fs::exists(état);
}

namespace {

// write() may accept fewer bytes than asked, so the loop resumes from the first byte not yet
// written. Empty content succeeds without a call.
bool écriretout(int descripteur, const std::string& contenu) {
  std::size_t écrit = 0;
  while (écrit < contenu.size()) {
    const ssize_t n = ::write(descripteur, contenu.data() + écrit, contenu.size() - écrit);
    if (n <= 0)
      return false;
    écrit += static_cast<std::size_t>(n);
  }
  return true;
}

// A replaced file keeps its permissions; a new one gets those the user's umask gives, so that a
// folder shared by a group of users stays writable by all of them.
mode_t droitsdufichier(const fs::path& cible) {
  struct stat état {};
  if (::stat(cible.c_str(), &état) == 0)
    return état.st_mode & 07777;
  // The umask can only be read by setting it, so it is put back at once. A mask of 022 gives 0666
  // & ~022 = 0644.
  const mode_t masque = ::umask(0);
  ::umask(masque);
  return 0666 & ~masque;
}

// ".NAME.XXXXXX" beside `cible`.
std::string modèletemporaire(const fs::path& cible) {
  // The temporary file must be in the target's folder because neither link() nor rename() crosses
  // file systems.
  return (cible.parent_path() / ("." + cible.filename().string() + ".XXXXXX")).string();
}

// link() refuses an existing name where rename() would replace it. Folders without hard links
// (a FAT stick, some network shares) get the best they allow: a look just before the rename.
bool placer(const std::string& temporaire, const fs::path& cible, bool remplacer) {
  if (!remplacer) {
    // The link gives the finished file its second, final name; removing the temporary name then
    // leaves just that one.
    if (::link(temporaire.c_str(), cible.c_str()) == 0) {
      std::remove(temporaire.c_str());
      return true;
    }
    std::error_code erreur;
    // errno is tested first, before is_regular_file makes system calls of its own that could
    // change it.
    if (errno == EEXIST || fs::is_regular_file(cible, erreur))
      return false;
  }
  return std::rename(temporaire.c_str(), cible.c_str()) == 0;
}

} // namespace

bool écrireatomique(const std::string& chemin, const std::string& contenu, bool remplacer) {
  const fs::path cible = disque(chemin);
  std::string temporaire = modèletemporaire(cible);
  // mkstemp replaces the X's in the string itself, so `temporaire` then holds the real name. It
  // creates the file for its owner alone, which is why the permissions are set afterwards.
  const int descripteur = ::mkstemp(temporaire.data());
  if (descripteur < 0)
    return false;
  ::fchmod(descripteur, droitsdufichier(cible));
  // The data must reach the disk before the rename; otherwise a crash could leave the final name
  // on an incomplete file.
  const bool écrit = écriretout(descripteur, contenu) && ::fsync(descripteur) == 0;
  // Closed whether or not the write succeeded, so the descriptor is never leaked; placer runs only
  // if both went well.
  const bool fermé = ::close(descripteur) == 0;
  if (!écrit || !fermé || !placer(temporaire, cible, remplacer)) {
    const int cause = errno; // what the caller reports, not the clean-up's
    std::remove(temporaire.c_str());
    errno = cause;
    return false;
  }
  return true;
}

// Follows links, and answers false for a folder or when the status cannot be read.
bool fichierexiste(const std::string& chemin) {
  std::error_code erreur;
  return fs::is_regular_file(disque(chemin), erreur);
}

bool esttemporaire(const std::string& nom) {
  constexpr std::size_t suffixe = 7; // ".XXXXXX"
  // The shortest match has nine characters: a dot, one character of the name and the suffix. In
  // ".defaut.a1B2c3" the second dot is at 14 - 7 = 7; the lock name ".defaut-verrou" has a hyphen
  // there and is refused.
  if (nom.size() < suffixe + 2 || nom.front() != '.' || nom[nom.size() - suffixe] != '.')
    return false;
  return std::all_of(nom.end() - suffixe + 1, nom.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; });
}

void nettoyertemporaires(const std::string& dossier, std::chrono::seconds âge) {
  const auto avant = fs::file_time_type::clock::now() - âge;
  parcourirdossier(dossier, [avant](const std::string& nom, const fs::directory_entry& entrée) {
    std::error_code ignorée;
    if (esttemporaire(nom) && entrée.is_regular_file(ignorée) &&
        entrée.last_write_time(ignorée) < avant)
      fs::remove(entrée.path(), ignorée);
    return true;
  });
}

namespace {

// Serves both as the longest wait for a lock and as the age at which one counts as abandoned, so a
// holder must finish its work well within it.
constexpr auto attentemaximale = std::chrono::seconds(5);

// The lock folder's name on disk.
std::string dossierverrou(const std::string& chemin) {
  const fs::path p = disque(chemin);
  return (p.parent_path() / ("." + p.filename().string() + "-verrou")).string();
}

// A folder that vanished meanwhile gives an error and counts as not abandoned; the constructor
// then simply tries again.
bool abandonné(const std::string& dossier) {
  std::error_code erreur;
  const auto date = fs::last_write_time(dossier, erreur);
  return !erreur && date < fs::file_time_type::clock::now() - attentemaximale;
}

} // namespace

Verrou::Verrou(const std::string& chemin) : dossier(dossierverrou(chemin)) {
  const auto limite = std::chrono::steady_clock::now() + attentemaximale;
  // mkdir tests and takes the lock in one operation, so two programs cannot both succeed in
  // creating the same folder.
  while (!(tenu = ::mkdir(dossier.c_str(), 0777) == 0)) {
    // Waiting helps only when the folder already exists. Any other error gives up at once, and
    // `tenu` stays false as it does after the time limit.
    if (errno != EEXIST || std::chrono::steady_clock::now() > limite)
      return;
    // Removing an old lock does not acquire it: the loop goes back to mkdir and competes like the
    // others.
    if (abandonné(dossier))
      ::rmdir(dossier.c_str());
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

Verrou::~Verrou() {
  if (tenu)
    ::rmdir(dossier.c_str());
}

namespace {

std::string minuscules(std::string texte) {
  // The lambda takes an unsigned char because tolower is undefined for negative values other than
  // EOF.
  std::transform(texte.begin(), texte.end(), texte.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return texte;
}

} // namespace

std::string trouverfichier(const std::string& dossier, const std::string& nom) {
  // Plain concatenation, so `dossier` must already end with its separator. The exact name is tried
  // first, which avoids walking the folder and settles the choice when several names differ only
  // by case.
  std::string trouvé = dossier + nom;
  if (fichierexiste(trouvé))
    return trouvé;
  const std::string cherché = minuscules(nom);
  parcourirdossier(dossier, [&](const std::string& autre, const fs::directory_entry& entrée) {
    std::error_code erreur;
    if (minuscules(autre) != cherché || !entrée.is_regular_file(erreur))
      return true;
    trouvé = dossier + autre;
    return false;
  });
  return trouvé;
}

} // namespace abaquix
