// Builds the shipped content from the readable sources of data/: lecons.abq, SEQUENCE.ABQ,
// abaquix.txt and annexes.txt. Run by the build, so that no shipped file is ever edited by hand.
//   content_builder <source folder> <output folder>

#include <iostream>
#include <string>

#include "files/disk_names.h"
#include "files/file_io.h"
#include "tools/content_files.h"

using namespace abaquix;
using namespace abaquix::contenu;

namespace {

Sources lirelessources(const std::string& dossier) {
  return {lireleçons(contenu::lire(dossier + "/lessons.tsv")),
          lirefaits(contenu::lire(dossier + "/facts.txt")),
          lireséquencessource(contenu::lire(dossier + "/sequences.txt")),
          versoctets(contenu::lire(dossier + "/guide.txt"), "guide.txt")};
}

void écrire(const std::string& chemin, const std::string& octets) {
  if (!écrireatomique(chemin, octets))
    throw Erreursource(chemin + ": cannot be written");
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: content_builder <source folder> <output folder>\n";
    return 2;
  }
  // The file routines take cp1252 paths; the arguments are the file system's names.
  const std::optional<std::string> source = depuisdisque(argv[1]);
  const std::optional<std::string> cible = depuisdisque(argv[2]);
  if (!source || !cible) {
    std::cerr << "content_builder: a folder name that code page 1252 cannot hold\n";
    return 1;
  }
  try {
    const Sources sources = lirelessources(*source);
    const std::string sortie = *cible + "/";
    écrire(sortie + "lecons.abq", fichierleçons(sources));
    écrire(sortie + "SEQUENCE.ABQ", fichierséquences(sources));
    écrire(sortie + "abaquix.txt", fichierguide(sources));
    écrire(sortie + "annexes.txt", fichierannexes(sources));
  } catch (const Erreursource& erreur) {
    std::cerr << "content_builder: " << erreur.what() << '\n';
    return 1;
  }
  return 0;
}
