#pragma once
// The program folder of an installed program. Run from its build tree, the program works in the
// folder it is started from; installed, its shipped files sit in a read-only folder and it works
// in a writable folder of the machine (or the one ABAQUIX_PROGRAM_DIR names), into which the
// shipped files are brought at each start.

#include <optional>
#include <string>

namespace abaquix {

struct DossiersInstallés {
  std::string livrés;    // the shipped files, read only
  std::string programme; // where the program works and the school's files live
};

// The shipped folder is share/abaquix beside the program's bin folder; without it the program
// runs from its build tree and nothing is returned. `variable` is ABAQUIX_PROGRAM_DIR (or null);
// `dossiermachine` the per-machine folder the package creates.
std::optional<DossiersInstallés> dossiersinstallés(const std::string& dossierexécutable,
                                                   const char* variable,
                                                   const std::string& dossiermachine);

// What stopped the program folder from being made ready, and the path concerned (in the file
// system's encoding).
struct ÉchecDossier {
  enum class Quoi { aucun, livréabsent, création, écriture } quoi = Quoi::aucun;
  std::string chemin;
  explicit operator bool() const { return quoi != Quoi::aucun; }
};

// Brings the shipped files into the program folder without ever touching what the school wrote
// (defaut, defaut1, motpasse, the students' folder): the lessons file and the guide texts, which
// nobody edits, follow the package; the sequences are copied only when there are none, since
// teachers edit them. The folder is created when missing.
ÉchecDossier préparerdossierprogramme(const DossiersInstallés& dossiers);

// The message for the user; `chemin` already in code page 1252.
std::string messagedossierprogramme(ÉchecDossier::Quoi quoi, const std::string& chemin);

} // namespace abaquix
