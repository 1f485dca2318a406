#pragma once
// What the drills on a students' folder share: a fresh folder, a pupil's file in it, and the
// count of what writes left behind.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "files/file_io.h"
#include "files/student.h"

namespace abaquix::drill {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder.
inline std::string dossierneuf(const std::string& préfixe) {
  std::string modèle = (fs::temp_directory_path() / (préfixe + "-XXXXXX")).string();
  if (::mkdtemp(modèle.data()) == nullptr)
    std::abort();
  return modèle + séparateur;
}

// MARIE DUPONT's file, written new in `dossiergroupe` (made if needed); its path.
inline std::string élèveneuf(const std::string& dossiergroupe) {
  fs::create_directories(dossiergroupe);
  Session s;
  s.prénom = "MARIE";
  s.nom = "DUPONT";
  s.séquence = 1;
  s.listeleçons = "001002003";
  std::string chemin = dossiergroupe + nomdefichier(s.prénom, s.nom);
  fs::remove(chemin);
  if (!écrireélève(s, chemin, false))
    std::abort();
  return chemin;
}

struct Restes {
  int temporaires = 0; // hidden temporary files of the atomic writer
  int verrous = 0;     // lock folders
};

inline Restes restes(const std::string& dossier) {
  Restes r;
  for (const auto& entrée : fs::directory_iterator(dossier)) {
    const std::string nom = entrée.path().filename().string();
    if (esttemporaire(nom))
      ++r.temporaires;
    else if (nom.ends_with("-verrou"))
      ++r.verrous;
  }
  return r;
}

} // namespace abaquix::drill
