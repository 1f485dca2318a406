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
// system's encoding). A folder whose name cp1252 cannot hold (nomintenable) could be neither
// found again in the settings nor shown in a message: the program does not work there.
struct ÉchecDossier {
  enum class Quoi { aucun, livréabsent, création, écriture, nomintenable } quoi = Quoi::aucun;
  std::string chemin;
  explicit operator bool() const { return quoi != Quoi::aucun; }
};

// Brings the shipped files into the program folder without ever touching what the school wrote
// (defaut, defaut1, motpasse, the students' folder): the lessons file and the guide texts, which
// nobody edits, follow the package; the sequences follow it one by one, as long as nobody edited
// them (séquencesmisesàjour). The folder is created when missing.
ÉchecDossier préparerdossierprogramme(const DossiersInstallés& dossiers);

// The copy of the sequences file as the package last brought it, kept in the program folder: what
// tells a sequence the school never changed from one a teacher edited.
inline constexpr char nomséquenceslivrées[] = "SEQUENCE.ORIG";

// The school's sequences file `école` with each of the 32 sequences (title and list) that is still
// as the previous package shipped it (`précédentes`) replaced by the new package's (`livrées`):
// a sequence a teacher edited, created or emptied differs from the previous package's and stays
// as it is, and a sequence the new package no longer ships is never taken away from the pupils
// who follow it. Everything else in the file is kept, byte for byte when no sequence is new.
std::string séquencesmisesàjour(std::string école, const std::string& précédentes,
                                const std::string& livrées);

// The working directory, the program folder of a program run from its build tree, when cp1252
// cannot hold its name.
ÉchecDossier dossiercourantintenable();

// The message for the user, naming the path as the file system does, whatever it holds.
std::u16string messagedossierprogramme(const ÉchecDossier& échec);

} // namespace abaquix
