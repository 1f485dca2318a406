#include "session/program_folder.h"

#include <filesystem>

#include "files/cp1252.h"
#include "files/disk_names.h"
#include "files/file_io.h"
#include "files/lessons.h"
#include "files/sequences.h"
#include "files/write_access.h"

namespace abaquix {

namespace fs = std::filesystem;

namespace {

// File names are appended directly to these folders, so the slash must be there. An empty name
// stays empty rather than becoming the root "/".
std::string avecséparateur(std::string dossier) {
  if (!dossier.empty() && dossier.back() != '/')
    dossier += '/';
  return dossier;
}

// Files nobody edits: the program folder always holds the package's own.
constexpr const char* suivislepaquet[] = {nomfichierleçons, "abaquix.txt", "annexes.txt"};

// Brings one shipped file into the program folder, found there whatever its letter case; `d`
// holds the folders in cp1252, as the file routines take them.
ÉchecDossier misàjour(const DossiersInstallés& d, const std::string& nom) {
  using Quoi = ÉchecDossier::Quoi;
  const auto livré = lirefichier(d.livrés + nom);
  if (!livré)
    return {Quoi::livréabsent, disque(d.livrés + nom).string()};
  const std::string cible = trouverfichier(d.programme, nom);
  if (lirefichier(cible) == livré)
    return {};
  if (!écrireatomique(cible, *livré))
    return {Quoi::écriture, disque(d.programme).string()};
  return {};
}

// Sequence `k`'s title and list, spaces wherever the file is too short.
std::string séquence(const std::string& fichier, int k) {
  const auto morceau = [&fichier](std::size_t début, std::size_t longueur) {
    std::string texte = début < fichier.size() ? fichier.substr(début, longueur) : std::string();
    texte.resize(longueur, ' ');
    return texte;
  };
  return morceau(placetitre(k), longueurtitre) +
         morceau(static_cast<std::size_t>(emplacementliste(k) - 1), longueurliste);
}

// The sequences follow the package one by one, and the copy of what it brought is kept to tell
// the next package's from the school's. The school's file is written first: a start cut between
// the two writes finds sequences equal to the new package's, which the next start leaves alone.
ÉchecDossier misàjourséquences(const DossiersInstallés& d) {
  using Quoi = ÉchecDossier::Quoi;
  const auto livrées = lirefichier(d.livrés + nomfichierséquences);
  if (!livrées)
    return {Quoi::livréabsent, disque(d.livrés + nomfichierséquences).string()};
  const std::string cible = trouverfichier(d.programme, nomfichierséquences);
  const std::string relevé = trouverfichier(d.programme, nomséquenceslivrées);
  const std::optional<std::string> école = lirefichier(cible);
  if (!école && présent(cible))
    return {}; // unreadable: the start-up check says so, nothing here may replace it
  // Without the copy, the machine ran a package from before it was kept, which shipped these
  // same sequences: any other is the school's.
  const std::optional<std::string> précédentes = lirefichier(relevé);
  const std::string àjour =
      école ? séquencesmisesàjour(*école, précédentes.value_or(*livrées), *livrées) : *livrées;
  if (àjour != école && !écrireatomique(cible, àjour))
    return {Quoi::écriture, disque(d.programme).string()};
  if (précédentes != livrées && !écrireatomique(relevé, *livrées))
    return {Quoi::écriture, disque(d.programme).string()};
  return {};
}

} // namespace

std::string séquencesmisesàjour(std::string école, const std::string& précédentes,
                                const std::string& livrées) {
  for (int k = 1; k <= nombreséquences; ++k) {
    const std::string nouvelle = séquence(livrées, k);
    if (nouvelle.find_first_not_of(' ') == std::string::npos ||
        séquence(école, k) != séquence(précédentes, k))
      continue;
    if (école.size() < taillefichierséquences)
      école.resize(taillefichierséquences, ' ');
    école.replace(placetitre(k), longueurtitre, nouvelle, 0, longueurtitre);
    école.replace(static_cast<std::size_t>(emplacementliste(k) - 1), longueurliste, nouvelle,
                  longueurtitre, longueurliste);
  }
  return école;
}

std::optional<DossiersInstallés> dossiersinstallés(const std::string& dossierexécutable,
                                                   const char* variable,
                                                   const std::string& dossiermachine) {
  // From "/opt/x/bin" this makes "/opt/x/share/abaquix". The path must come without a final slash,
  // or parent_path would only remove the slash.
  const fs::path livrés = fs::path(dossierexécutable).parent_path() / "share" / "abaquix";
  std::error_code erreur;
  if (!fs::is_regular_file(livrés / nomfichierleçons, erreur))
    return std::nullopt;
  // A variable that is set but empty counts as absent.
  const std::string programme = variable && *variable ? variable : dossiermachine;
  return DossiersInstallés{avecséparateur(livrés.string()), avecséparateur(programme)};
}

ÉchecDossier préparerdossierprogramme(const DossiersInstallés& d) {
  using Quoi = ÉchecDossier::Quoi;
  const std::optional<std::string> livrés = depuisdisque(d.livrés);
  if (!livrés)
    return {Quoi::nomintenable, d.livrés};
  const std::optional<std::string> programme = depuisdisque(d.programme);
  if (!programme)
    return {Quoi::nomintenable, d.programme};
  std::error_code erreur;
  fs::create_directories(d.programme, erreur); // already the file system's name
  if (!fs::is_directory(d.programme, erreur))
    return {Quoi::création, d.programme};
  const DossiersInstallés en1252{*livrés, *programme};
  for (const char* nom : suivislepaquet)
    if (ÉchecDossier échec = misàjour(en1252, nom))
      return échec;
  return misàjourséquences(en1252);
}

ÉchecDossier dossiercourantintenable() {
  std::error_code erreur;
  if (répertoirecourant())
    return {};
  // The path is asked again from the file system, since the cp1252 form does not exist.
  return {ÉchecDossier::Quoi::nomintenable, fs::current_path(erreur).string()};
}

std::u16string messagedossierprogramme(const ÉchecDossier& échec) {
  const std::u16string nom = textedudisque(échec.chemin);
  const std::u16string cité = entreguillemets(nom);
  switch (échec.quoi) {
  case ÉchecDossier::Quoi::livréabsent:
    return versutf16("Le fichier ") + cité + versutf16(" est absent ou défectueux.");
  case ÉchecDossier::Quoi::création:
    return versutf16("Impossible de créer le dossier ") + cité + u".";
  case ÉchecDossier::Quoi::écriture:
    // The folder and the group to join, as every other write check says them.
    if (const std::optional<std::string> dossier = depuisdisque(échec.chemin))
      return versutf16(messagedossierfermé(*dossier, "\r\n"));
    return versutf16("Impossible d'écrire dans le dossier ") + cité +
           versutf16("\u00A0: l'administrateur de l'ordinateur doit en donner le droit.");
  case ÉchecDossier::Quoi::nomintenable:
    return versutf16("Le logiciel ne peut pas travailler dans le dossier ") + cité +
           versutf16("\u00A0: son nom contient le caractère ") +
           entreguillemets(caractèreintenable(nom).value_or(u"?")) +
           versutf16(".\r\n\r\nRenommez ce dossier ou choisissez-en un autre.");
  case ÉchecDossier::Quoi::aucun:
    break;
  }
  return {};
}

} // namespace abaquix
