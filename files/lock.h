#pragma once
// The exclusive use of a pupil's file among the programs that share its folder, on one machine or
// on several through a network file system.

#include <chrono>
#include <optional>
#include <string>

namespace abaquix {

struct DélaisVerrou {
  // How long a write waits for a lock held elsewhere before it gives up.
  std::chrono::milliseconds attente{8000};
  // A lock whose heartbeat stays still this long is a crashed or stalled writer's: it is broken.
  std::chrono::milliseconds immobilité{5000};
};

// The lock of a file is a folder beside it, ".NAME-verrou", holding its owner's card (a random
// token, the writer: machine and process, the machine's name) and the write's temporary file,
// named by the token, whose date is the owner's heartbeat. Made whole beside and renamed into
// place (a rename onto a folder that is not empty fails on every file system), it is broken only
// when its owner is gone (this machine, its process no longer running) or its heartbeat stood
// still for `immobilité`, and removed only by its owner, token checked: a writer whose lock was
// broken while it stalled never removes the next one's. Its write (`écrire`) goes through the
// temporary file inside it, so a lock taken away takes the write with it: nothing is ever
// written without the lock.
class Verrou {
public:
  explicit Verrou(const std::string& chemin, const DélaisVerrou& délais = {});
  ~Verrou();
  Verrou(const Verrou&) = delete;
  Verrou& operator=(const Verrou&) = delete;

  bool pris() const { return tenu; }
  // Why it is not held, or no longer: EBUSY for another's lock (held all the wait, or taken
  // from this one), otherwise the system's cause (errno).
  int erreur() const { return raison; }
  // It was taken from this one meanwhile: the write is not made, and another is worth a try.
  bool perdu() const { return tenu && raison != 0; }
  // A lock left by a crash or a stalled writer was broken to take this one.
  bool acassé() const { return cassé; }

  // The heartbeat, between the steps of a write. False once the lock is no longer ours.
  bool battre();
  // Writes `contenu` to the file as écrireatomique does, under the lock: false, with erreur()
  // EBUSY, when the lock was taken away meanwhile.
  bool écrire(const std::string& contenu, bool remplacer);

private:
  bool préparer();
  // Moves the lock aside and removes it if it holds `cartevoulue`; true when it did.
  bool écarter(const std::string& cartevoulue) const;

  std::string chemin;  // the file's, as the core names it
  std::string dossier; // the lock folder's, as the file system names it
  std::string jeton;   // this lock's token
  std::string carte;   // the owner's card written into it
  std::string préparé; // the folder made beside, before it is renamed into place
  bool tenu = false;
  bool cassé = false;
  int raison = 0;
};

// Whose lock is on `chemin` now, as its card says.
struct PropriétaireVerrou {
  std::string jeton, auteur, poste;
};
std::optional<PropriétaireVerrou> propriétaireduverrou(const std::string& chemin);

// Waits while another's lock is on `chemin` (at most until it would be broken): a reader that
// found the file missing or cut while a write held it reads it again once the write is over.
void attendreverrou(const std::string& chemin, const DélaisVerrou& délais = {});

} // namespace abaquix
