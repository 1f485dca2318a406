/*
 * Tests a folder by making a file in it, and words the advice for a user whose folder refuses one.
 * The advice follows the folder's permission bits: a group that may write is named as the one to
 * join, and without one the user is told to ask for the right itself. The message does not repeat
 * the test, so the caller decides when to show it.
 */
#include "files/write_access.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/disk_names.h"

namespace abaquix {

namespace {

// The group whose members may write `dossier`, when there is one.
std::optional<std::string> groupequiécrit(const std::string& dossier) {
  struct stat état {};
  // A failed stat, a missing group write bit and a group id without a name all end alike: no group
  // to suggest.
  if (::stat(disque(dossier).c_str(), &état) != 0 || (état.st_mode & S_IWGRP) == 0)
    return std::nullopt;
  const group* groupe = ::getgrgid(état.st_gid);
  if (!groupe)
    return std::nullopt;
  return depuisdisque(groupe->gr_name);
}

std::string utilisateur() {
  if (const passwd* compte = ::getpwuid(::geteuid()))
    return depuisdisque(compte->pw_name).value_or("");
  const char* nom = std::getenv("USER");
  return nom ? depuisdisque(nom).value_or("") : "";
}

} // namespace

bool dossierinscriptible(const std::string& dossier) {
  // mkstemp overwrites the six X in place, so essai then holds the real name that the removal
  // needs.
  std::string essai = (disque(dossier) / ".abaquix-essai.XXXXXX").string();
  const int descripteur = ::mkstemp(essai.data());
  if (descripteur < 0)
    return false;
  ::close(descripteur);
  std::remove(essai.c_str());
  return true;
}

std::string messagedossierfermé(const std::string& dossier, const std::string& saut) {
  std::string texte = "Le logiciel ne peut pas écrire dans le dossier «\xA0" + dossier +
                      "\xA0»\xA0: le travail des élèves n'y serait pas enregistré." + saut + saut;
  const std::optional<std::string> groupe = groupequiécrit(dossier);
  if (!groupe)
    return texte + "Demandez à l'administrateur de l'ordinateur de vous donner le droit d'écrire "
                   "dans ce dossier.";
  const std::string compte = utilisateur();
  // An empty account name drops both the quoted name and the adduser command, which would
  // otherwise lack its first argument.
  return texte + "Demandez à l'administrateur de l'ordinateur d'ajouter votre compte" +
         (compte.empty() ? "" : " «\xA0" + compte + "\xA0»") + " au groupe «\xA0" + *groupe +
         "\xA0»" + (compte.empty() ? "" : " (adduser " + compte + " " + *groupe + ")") +
         "\xA0; fermez ensuite votre session et ouvrez-la de nouveau.";
}

} // namespace abaquix
