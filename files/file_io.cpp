#include "files/file_io.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace abaquix {

namespace fs = std::filesystem;

std::optional<std::string> lirefichier(const std::string& chemin) {
  std::ifstream fichier(chemin, std::ios::binary);
  if (!fichier)
    return std::nullopt;
  // istream::read turns a read error (a folder, a bad diskette) into badbit; a streambuf
  // iterator would let the exception through.
  std::string contenu;
  std::array<char, 65536> tampon;
  while (fichier.read(tampon.data(), tampon.size()) || fichier.gcount() > 0)
    contenu.append(tampon.data(), static_cast<std::size_t>(fichier.gcount()));
  if (fichier.bad())
    return std::nullopt;
  return contenu;
}

namespace {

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

} // namespace

namespace {

// link() refuses an existing name where rename() would replace it. Folders without hard links
// (a FAT stick, some network shares) get the best they allow: a look just before the rename.
bool placer(const std::string& temporaire, const std::string& chemin, bool remplacer) {
  if (!remplacer) {
    if (::link(temporaire.c_str(), chemin.c_str()) == 0) {
      std::remove(temporaire.c_str());
      return true;
    }
    if (errno == EEXIST || fichierexiste(chemin))
      return false;
  }
  return std::rename(temporaire.c_str(), chemin.c_str()) == 0;
}

} // namespace

bool écrireatomique(const std::string& chemin, const std::string& contenu, bool remplacer) {
  std::string temporaire = chemin + ".XXXXXX";
  const int descripteur = ::mkstemp(temporaire.data());
  if (descripteur < 0)
    return false;
  ::fchmod(descripteur, 0644);
  const bool écrit = écriretout(descripteur, contenu) && ::fsync(descripteur) == 0;
  const bool fermé = ::close(descripteur) == 0;
  if (!écrit || !fermé || !placer(temporaire, chemin, remplacer)) {
    std::remove(temporaire.c_str());
    return false;
  }
  return true;
}

bool fichierexiste(const std::string& chemin) {
  std::error_code erreur;
  return fs::is_regular_file(chemin, erreur);
}

namespace {

std::string minuscules(std::string texte) {
  std::transform(texte.begin(), texte.end(), texte.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return texte;
}

} // namespace

std::string trouverfichier(const std::string& dossier, const std::string& nom) {
  const std::string exact = dossier + nom;
  if (fichierexiste(exact))
    return exact;
  std::error_code erreur;
  const std::string cherché = minuscules(nom);
  for (fs::directory_iterator it(dossier.empty() ? "." : dossier, erreur), fin;
       !erreur && it != fin; it.increment(erreur))
    if (minuscules(it->path().filename().string()) == cherché && it->is_regular_file(erreur))
      return dossier + it->path().filename().string();
  return exact;
}

} // namespace abaquix
