#include "session/program_folder.h"

#include <filesystem>

#include "files/file_io.h"
#include "files/lessons.h"
#include "files/sequences.h"

namespace abaquix {

namespace fs = std::filesystem;

namespace {

std::string avecséparateur(std::string dossier) {
  if (!dossier.empty() && dossier.back() != '/')
    dossier += '/';
  return dossier;
}

// Files nobody edits: the program folder always holds the package's own.
constexpr const char* suivislepaquet[] = {nomfichierleçons, "abaquix.txt", "annexes.txt"};

// Brings one shipped file into the program folder, found there whatever its letter case.
ÉchecDossier misàjour(const DossiersInstallés& d, const std::string& nom, bool remplacer) {
  using Quoi = ÉchecDossier::Quoi;
  const auto livré = lirefichier(d.livrés + nom);
  if (!livré)
    return {Quoi::livréabsent, d.livrés + nom};
  const std::string cible = trouverfichier(d.programme, nom);
  if (fichierexiste(cible)) {
    if (!remplacer)
      return {};
    if (const auto présent = lirefichier(cible); présent && *présent == *livré)
      return {};
  }
  if (!écrireatomique(cible, *livré))
    return {Quoi::écriture, d.programme};
  return {};
}

} // namespace

std::optional<DossiersInstallés> dossiersinstallés(const std::string& dossierexécutable,
                                                   const char* variable,
                                                   const std::string& dossiermachine) {
  const fs::path livrés = fs::path(dossierexécutable).parent_path() / "share" / "abaquix";
  std::error_code erreur;
  if (!fs::is_regular_file(livrés / nomfichierleçons, erreur))
    return std::nullopt;
  const std::string programme = variable && *variable ? variable : dossiermachine;
  return DossiersInstallés{avecséparateur(livrés.string()), avecséparateur(programme)};
}

ÉchecDossier préparerdossierprogramme(const DossiersInstallés& d) {
  std::error_code erreur;
  fs::create_directories(d.programme, erreur);
  if (!fs::is_directory(d.programme, erreur))
    return {ÉchecDossier::Quoi::création, d.programme};
  for (const char* nom : suivislepaquet)
    if (ÉchecDossier échec = misàjour(d, nom, true))
      return échec;
  return misàjour(d, nomfichierséquences, false);
}

std::string messagedossierprogramme(ÉchecDossier::Quoi quoi, const std::string& chemin) {
  const std::string cité = "«\u00A0" + chemin + "\u00A0»";
  switch (quoi) {
  case ÉchecDossier::Quoi::livréabsent:
    return "Le fichier " + cité + " est absent ou défectueux.";
  case ÉchecDossier::Quoi::création:
    return "Impossible de créer le dossier " + cité + ".";
  case ÉchecDossier::Quoi::écriture:
    return "Impossible d'écrire dans le dossier " + cité +
           "\u00A0: l'administrateur de l'ordinateur doit en donner le droit.";
  case ÉchecDossier::Quoi::aucun:
    break;
  }
  return {};
}

} // namespace abaquix
