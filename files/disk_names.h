#pragma once
// The file system's names. Paths of the core are cp1252 bytes like every string of it (and the
// students' folder is stored so in the settings), while the file system names its files in its
// own encoding: UTF-8 on Linux. Every path the core hands to the system goes through `disque`,
// and every name the system gives back through `depuisdisque`; nowhere else is a path converted.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace abaquix {

// The file system's name of the cp1252 path `chemin`. Every cp1252 byte has one.
std::filesystem::path disque(const std::string& chemin);
// The cp1252 path of a name the file system gave; nothing when cp1252 cannot hold one of its
// characters (or the name is not text in the system's encoding).
std::optional<std::string> depuisdisque(const std::filesystem::path& nom);
// A name of the file system as text to show, whatever it holds.
std::u16string textedudisque(const std::filesystem::path& nom);

// The first character of `texte` that cp1252 cannot hold (one or two UTF-16 units), if any.
std::optional<std::u16string> caractèreintenable(const std::u16string& texte);
// « texte » for a message, with the no-break spaces of French typography.
std::u16string entreguillemets(const std::u16string& texte);

// The working directory as a cp1252 path; nothing when cp1252 cannot hold its name.
std::optional<std::string> répertoirecourant();

// Calls `visiter` with the cp1252 name and the entry of each thing in the folder `dossier`, in
// folder order, until it returns false. A name cp1252 cannot hold is no file of the program's:
// it is passed over.
void parcourirdossier(const std::string& dossier,
                      const std::function<bool(const std::string& nom,
                                               const std::filesystem::directory_entry&)>& visiter);

} // namespace abaquix
