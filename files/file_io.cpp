/*
 * Reads files whole, and replaces them through a temporary file that is filled, flushed, closed
 * and only then moved into place. The temporary's name carries its writer, a hash of the running
 * machine and a process number, so that a later clean-up can tell an abandoned file from one still
 * being written. Searches and clean-ups go through parcourirdossier. Failed system calls leave
 * their reason in errno, which causesystème puts into words.
 */
#include "files/file_io.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>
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
  case EBUSY:
    return "fichier occupé par un autre ordinateur ou un autre programme";
  default:
    return "erreur " + std::to_string(numéro);
  }
}

std::optional<std::string> lirefichier(const std::string& chemin, std::uintmax_t taillemaximale,
                                       std::string* cause) {
  // Fills in the cause when one is wanted and returns nothing, so each failure below is a single
  // return.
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
  // On Linux a folder can be opened for reading and fail only at the first read; testing
  // beforehand gives the true cause.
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
  // The last, shorter block makes read fail but still counts: 100000 bytes come as 65536, then
  // 34464, then nothing.
  while (fichier.read(tampon.data(), tampon.size()) || fichier.gcount() > 0) {
    contenu.append(tampon.data(), static_cast<std::size_t>(fichier.gcount()));
    // Tested after each block, so memory exceeds the limit by one block at most.
    if (contenu.size() > taillemaximale)
      return échec(EFBIG);
  }
  if (fichier.bad())
    return échec(EIO);
  return contenu;
}

bool présent(const std::string& chemin) {
  std::error_code erreur;
  // The link itself is examined, not its target, so a dangling link counts as present.
  const fs::file_status état = fs::symlink_status(disque(chemin), erreur);
  if (erreur)
    return erreur != std::errc::no_such_file_or_directory && erreur != std::errc::not_a_directory;
  return fs::exists(état);
}

// The system may take only part of the text: of 10 bytes at 0, if 4 are written, 6 remain to go at
// 4. A call that writes nothing counts as a failure, or the loop might never end.
bool écriretout(int descripteur, std::string_view texte, off_t où) {
  while (!texte.empty()) {
    const ssize_t n = ::pwrite(descripteur, texte.data(), texte.size(), où);
    if (n <= 0)
      return false;
    texte.remove_prefix(static_cast<std::size_t>(n));
    où += n;
  }
  return true;
}

namespace {

// A replaced file keeps its permissions; a new one gets those the user's umask gives, so that a
// folder shared by a group of users stays writable by all of them.
mode_t droitsdufichier(const fs::path& cible) {
  struct stat état {};
  if (::stat(cible.c_str(), &état) == 0)
    return état.st_mode & 07777;
  // The umask can only be read by setting it, hence the 0 put in for an instant and the old value
  // restored. A mask of 022 gives 0644.
  const mode_t masque = ::umask(0);
  ::umask(masque);
  return 0666 & ~masque;
}

// ".NAME.AUTEUR.XXXXXX" beside `cible`.
std::string modèletemporaire(const fs::path& cible) {
  // In the same folder because a rename cannot cross file systems; mkstemp replaces the six X.
  return (cible.parent_path() / ("." + cible.filename().string() + "." + auteur() + ".XXXXXX"))
      .string();
}

// link() refuses an existing name where rename() would replace it. Folders without hard links
// (a FAT stick, some network shares) get the best they allow: a look just before the rename.
bool placer(const std::string& temporaire, const fs::path& cible, bool remplacer) {
  if (remplacer) // a reader, here or on another machine, may hold the old file open
    return malgréouverture([&] { return std::rename(temporaire.c_str(), cible.c_str()) == 0; },
                           EEXIST);
  // After link the file has both names; dropping the temporary one completes the move.
  if (::link(temporaire.c_str(), cible.c_str()) == 0) {
    std::remove(temporaire.c_str());
    return true;
  }
  std::error_code erreur;
  // errno is read first, since the look at the file could change it.
  if (errno == EEXIST || fs::is_regular_file(cible, erreur))
    return false;
  return std::rename(temporaire.c_str(), cible.c_str()) == 0;
}

} // namespace

bool placeratomique(int descripteur, const std::string& temporaire, const std::string& chemin,
                    const std::string& contenu, bool remplacer) {
  // mkstemp opens the file to its owner alone, so the rights are set before it appears under its
  // final name.
  const fs::path cible = disque(chemin);
  ::fchmod(descripteur, droitsdufichier(cible));
  // Flushed before the rename: otherwise a crash could leave the final name on a file whose
  // contents never reached the disk.
  const bool écrit = écriretout(descripteur, contenu, 0) && ::fsync(descripteur) == 0;
  // Kept out of the test below so that the descriptor is released even when writing failed.
  // Closing can itself report a late write error.
  const bool fermé = ::close(descripteur) == 0;
  if (!écrit || !fermé || !placer(temporaire, cible, remplacer)) {
    const int cause = errno; // what the caller reports, not the clean-up's
    std::remove(temporaire.c_str());
    errno = cause;
    return false;
  }
  return true;
}

bool écrireatomique(const std::string& chemin, const std::string& contenu, bool remplacer) {
  // Not const: mkstemp writes the name it chose into this string.
  std::string temporaire = modèletemporaire(disque(chemin));
  const int descripteur = ::mkstemp(temporaire.data());
  if (descripteur < 0)
    return false;
  return placeratomique(descripteur, temporaire, chemin, contenu, remplacer);
}

bool fichierexiste(const std::string& chemin) {
  std::error_code erreur;
  return fs::is_regular_file(disque(chemin), erreur);
}

bool malgréouverture(const std::function<bool()>& essai, int refus) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!essai()) {
    // Relies on errno as the attempt left it, so the attempt must end on the system call that
    // failed. The time is checked after a try, so there is at least one.
    if ((errno != EBUSY && errno != refus) || std::chrono::steady_clock::now() > limite)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// ---- Who writes ------------------------------------------------------------------------------

std::string nomdelamachine() {
  // One byte is held back and the array starts zeroed, so even a truncated name is terminated.
  std::array<char, 256> nom{};
  if (::gethostname(nom.data(), nom.size() - 1) != 0)
    return {};
  return nom.data();
}

namespace {

// A file that cannot be opened gives an empty line.
std::string premièreligne(const char* chemin) {
  std::ifstream fichier(chemin);
  std::string ligne;
  std::getline(fichier, ligne);
  return ligne;
}

// A machine is its name in this boot (a machine started again, or a copy of its disk on another
// one, is another) and, in a container, its process namespace: the processes it can see.
std::string empreintemachine() {
  std::array<char, 64> espace{};
  // readlink adds no terminator and gives -1 on failure, so the length is used below, with a floor
  // of 0.
  const ssize_t longueur = ::readlink("/proc/self/ns/pid", espace.data(), espace.size() - 1);
  const std::string texte =
      nomdelamachine() + "\n" + premièreligne("/proc/sys/kernel/random/boot_id") + "\n" +
      std::string(espace.data(), static_cast<std::size_t>(std::max<ssize_t>(longueur, 0)));
  std::uint64_t empreinte = 14695981039346656037U; // FNV-1a
  for (const char c : texte)
    empreinte = (empreinte ^ static_cast<unsigned char>(c)) * 1099511628211U;
  std::array<char, 17> hexa{};
  // Padded to 16 digits, the fixed width by which estauteur and auteurdisparu split the name.
  std::snprintf(hexa.data(), hexa.size(), "%016llx", static_cast<unsigned long long>(empreinte));
  return hexa.data();
}

const std::string& machine() {
  // Computed once, so the name stays the same for the life of the process even if the host is
  // renamed.
  static const std::string empreinte = empreintemachine();
  return empreinte;
}

constexpr std::size_t longueurmachine = 16;
// Nine digits also keep the number within pid_t and the conversion from overflowing.
constexpr std::size_t longueurprocessus = 9; // far above any process number

// "MACHINE-PROCESS": 16 hexadecimal digits, a dash, the process number.
bool estauteur(std::string_view texte) {
  const auto hexa = [](unsigned char c) { return std::isdigit(c) != 0 || (c >= 'a' && c <= 'f'); };
  const auto chiffre = [](unsigned char c) { return std::isdigit(c) != 0; };
  return texte.size() > longueurmachine + 1 &&
         texte.size() <= longueurmachine + 1 + longueurprocessus && texte[longueurmachine] == '-' &&
         std::all_of(texte.begin(), texte.begin() + longueurmachine, hexa) &&
         std::all_of(texte.begin() + longueurmachine + 1, texte.end(), chiffre);
}

} // namespace

std::string auteur() {
  return machine() + "-" + std::to_string(::getpid());
}

bool auteurdisparu(const std::string& qui) {
  // A process number means something only on its own machine, so any other writer is taken as
  // still there.
  if (!estauteur(qui) || !qui.starts_with(machine()))
    return false;
  const auto processus = static_cast<pid_t>(std::stol(qui.substr(longueurmachine + 1)));
  // Signal 0 sends nothing and only tests that the process exists. A refusal for lack of rights
  // proves it does, so ESRCH alone counts. Zero would address the whole process group.
  return processus > 0 && ::kill(processus, 0) != 0 && errno == ESRCH;
}

// ---- Leftovers -------------------------------------------------------------------------------

namespace {

constexpr std::size_t suffixetemporaire = 7; // ".XXXXXX"

} // namespace

bool esttemporaire(const std::string& nom) {
  // The shortest name is nine characters: a dot, one character and the suffix.
  if (nom.size() < suffixetemporaire + 2 || nom.front() != '.' ||
      nom[nom.size() - suffixetemporaire] != '.')
    return false;
  return std::all_of(nom.end() - suffixetemporaire + 1, nom.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; });
}

std::string auteurdutemporaire(const std::string& nom) {
  if (!esttemporaire(nom))
    return {};
  const std::string_view avant = std::string_view(nom).substr(0, nom.size() - suffixetemporaire);
  // The part after the last dot is a candidate only: in ".NOTES.TXT.a1B2c3" it is TXT, which
  // estauteur refuses.
  const std::string_view dernier = avant.substr(avant.find_last_of('.') + 1);
  return estauteur(dernier) ? std::string(dernier) : std::string();
}

void nettoyertemporaires(const std::string& dossier, std::chrono::seconds âge) {
  const auto avant = fs::file_time_type::clock::now() - âge;
  parcourirdossier(dossier, [avant](const std::string& nom, const fs::directory_entry& entrée) {
    std::error_code ignorée;
    const fs::file_type genre = entrée.symlink_status(ignorée).type();
    // Symbolic links are left alone, whatever their name.
    if (!esttemporaire(nom) ||
        (genre != fs::file_type::regular && genre != fs::file_type::directory))
      return true;
    // A name without a writer gives an empty text, which auteurdisparu answers with false, so its
    // age alone decides.
    if (auteurdisparu(auteurdutemporaire(nom)) || entrée.last_write_time(ignorée) < avant)
      fs::remove_all(entrée.path(), ignorée);
    return true;
  });
}

namespace {

std::string minuscules(std::string texte) {
  // tolower is undefined for negative values, hence the unsigned char.
  std::transform(texte.begin(), texte.end(), texte.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return texte;
}

} // namespace

std::string trouverfichier(const std::string& dossier, const std::string& nom) {
  // The two are simply joined, so the folder must come with its final separator, or empty for the
  // current one.
  std::string trouvé = dossier + nom;
  // The exact spelling wins, and spares listing the folder.
  if (fichierexiste(trouvé))
    return trouvé;
  const std::string cherché = minuscules(nom);
  parcourirdossier(dossier, [&](const std::string& autre, const fs::directory_entry& entrée) {
    std::error_code erreur;
    if (minuscules(autre) != cherché || !entrée.is_regular_file(erreur))
      return true;
    trouvé = dossier + autre;
    // Stops at the first match in folder order.
    return false;
  });
  return trouvé;
}

} // namespace abaquix
