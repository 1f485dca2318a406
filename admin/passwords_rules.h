#pragma once
// The passwords and access screen: who may use each of the seven management functions, and the
// teacher's and the manager's passwords. The passwords are kept as hashes, so the screen never
// shows one: a box left empty keeps the stored password, a typed one is asked twice, and a
// removal is asked for explicitly.

#include <array>
#include <optional>
#include <string>

#include "session/session.h"

// moc cannot read accented names, and Qt files see this header: none of it is moc's.
#ifndef Q_MOC_RUN
namespace abaquix {

inline constexpr int nombrefonctions = 7; // digits 1 to 7 of accès
inline constexpr int nombreniveaux = 3;   // "Tous", "Enseignant", "Gestionnaire"

// The level chosen on each row, if any.
using Niveaux = std::array<std::optional<int>, nombrefonctions>;

// What the manager asks of one password.
struct DemandeMotDePasse {
  std::string nouveau;      // typed in clear; empty keeps the stored password
  std::string confirmation; // typed again
  bool supprimer = false;   // the stored password removed
};

// The box that gets the focus when a save is refused.
enum class BoîteMotDePasse {
  enseignant,
  confirmationenseignant,
  gestionnaire,
  confirmationgestionnaire
};

// The level each row shows (0 to 2): its digit of accès; a digit out of range shows
// "Gestionnaire", the strictest, and is kept as it is unless the manager changes the row.
std::array<int, nombrefonctions> niveauxaffichés(const Session& s);

// Opening of the screen: the main window's caption.
void ouvrirmotsdepasse(Session& s);

// The access string the rows give: accès with digits 1 to 7 replaced by the levels chosen (a
// row without choice gives "0", a row left at the level it showed keeps its stored digit);
// digits 8 to 15 carried over.
std::string nouvelaccès(const Session& s, const Niveaux& niveaux);

// Why "Enregistrer ces données" kept the screen open: the box to put the focus in, or none
// after a failed write (the session and the file keep the old values).
struct Refus {
  std::optional<BoîteMotDePasse> champ;
};

// "Enregistrer ces données". Refused with a message when a password and its confirmation
// differ, when a row needs a password that would not be defined, or when the two passwords
// would be equal; a failed write says so. Otherwise the passwords file is written (an untouched
// password keeps its stored line byte for byte), the identification screen opened and the
// passwords screen closed, and nothing is returned.
std::optional<Refus> enregistrermotsdepasse(Session& s, const Niveaux& niveaux,
                                            const DemandeMotDePasse& enseignant,
                                            const DemandeMotDePasse& gestionnaire);

} // namespace abaquix
#endif
