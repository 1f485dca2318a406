#pragma once
// The rules of registration management: registering and modifying pupils, the checks of the
// form, what the report of results is given, and the texts the screen shows. The group folders
// and their registrations are files/groups.h; the states of the screen `inscription` are
// admin/registration_view.h.

#include <string>
#include <vector>

#include "files/groups.h"
#include "files/student.h"
#include "pupil/report.h"
#include "session/session.h"

// moc cannot read accented names, and Qt files see this header: none of it is moc's.
#ifndef Q_MOC_RUN
namespace abaquix {

// The management functions of the screen, as fonctiongestion holds them.
inline constexpr int16 fonctioninscrire = 0;
inline constexpr int16 fonctionmodifier = 1;
inline constexpr int16 fonctionsupprimer = 2;
inline constexpr int16 fonctionrésultats = 3;

// What the report of results reads of the registration list in manager mode, and its two ways
// back to the list.
class ListeChoisie {
public:
  virtual ~ListeChoisie() = default;
  virtual const std::vector<Inscription>& inscriptions() const = 0;
  virtual const std::vector<bool>& choisies() const = 0;
  virtual void autregroupe() = 0;        // back to the group choice
  virtual void autresinscriptions() = 0; // every entry unchosen, the focus on the list
};

// noms and fichiers of the session take the list (the report reads them).
void publierinscriptions(Session& s, const std::vector<Inscription>& inscriptions);
// The entries chosen.
int comptechoisies(const std::vector<bool>& choisies);
// What the report of results walks in manager mode: the list in its order, each entry chosen or
// not, and the group; the two ways back are the screen's to give.
ChoixBilan choixbilan(const std::vector<Inscription>& inscriptions,
                      const std::vector<bool>& choisies, const std::string& groupetexte);

// ---- The form ----------------------------------------------------------------------------------

// What the registration form holds, trimmed.
struct Fiche {
  std::string prénom, nom;
  int16 séquence = 0;
  int16 partdestables = 2; // 0 "0 %", 1 "50 %", 2 "100 %" of the tables: 2 - the option
  flag reprisepermise = vrai;
};

// A sequence listed on the panel: its number and trimmed title.
struct TitreSéquence {
  int numéro;
  std::string titre;
};
// The sequences a pupil may be given, in order: a title, and a list that gives one lesson at
// least (an erased sequence keeps its title and loses its list).
std::vector<TitreSéquence> titresséquences(const Session& s);
// A sequence may be given to a pupil: 0 (he chooses his lessons), or one titresséquences lists.
bool séquencevalide(const Session& s, int numéro);

// The fields élève(0) to élève(3) of the screen.
enum class ChampFiche { groupe, prénom, nom, séquence };

// The checks of the form's fields. A name passes with two characters at least, two of them kept
// by the file name.
bool vérifierfiche(const Session& s, ChampFiche champ, const std::string& texte);
// "Écrire " and the words of the field that failed.
std::string messagefiche(ChampFiche champ, const std::string& texte);

// ---- Messages ----------------------------------------------------------------------------------

// "ABAQUIX   " and the title of the function.
std::string légendegestion(int16 fonction);

void nomdouble(Session& s);
// "Écrire le numéro d'un des groupes déjà créés."
void groupeinconnu(Session& s);
// The group `groupe` holds no registration.
void groupevide(Session& s, int groupe);
// The group holds more student files than the list shows.
void groupetronqué(Session& s);
// The registrations a deletion left on disk, named; nothing when there is none.
void échecssuppression(Session& s, const Suppression& faite);
// Another pupil's names give the same file name: the two must be told apart.
void nomsencollision(Session& s, const OccupantFichier& autre);
void aidechoixliste(Session& s, const std::string& article, const std::string& pronom,
                    const std::string& accord, const std::string& complément);
// "Le fichier de cet utilisateur est abîmé.", with the file and the cause of the failed read.
void fichierabîmé(Session& s, const std::string& chemin);

// ---- Registering and modifying -----------------------------------------------------------------

// Registers a new pupil in dossiergroupe: a fresh record of the form's names, sequence, share
// and retake; never over an existing file (the same pupil: nomdouble; another: the collision
// message). A failed write asks Retry/Cancel. True when written.
bool inscrire(Session& s, const Fiche& f);

// Loads the registration at `chemin` into a record cleared first; false, with the damaged-file
// message, when it cannot be read whole.
bool choisirinscription(Session& s, const std::string& chemin);

enum class Modification { rien, écrite, refusée };
// Saves the changes of the form to the registration loaded from `chemin`, read again from disk
// so that the work a pupil did meanwhile is kept: only the names, sequence, share and retake
// change. A new file name is refused when another pupil's file or any file has it; the new file
// is written before the old one is removed. On refusal or failure the record is that of the disk.
Modification modifierinscription(Session& s, const std::string& chemin, const Fiche& f);

// ---- Deleting ----------------------------------------------------------------------------------

// The warning the deleting questions add for the registrations that may be at work (autravail);
// "" for none.
std::string avertissementautravail(const Session& s, const std::vector<std::string>& noms);

// The deleting questions, answered Yes or No (No by default).
Réponse questionchoisies(Session& s, const std::vector<std::string>& autravail);
Réponse questiongroupe(Session& s, const std::vector<std::string>& autravail);
Réponse questiontout(Session& s);
// The second question: what will go, counted beforehand.
Réponse questiontoutconfirmée(Session& s, const Suppression& prévue);

} // namespace abaquix
#endif
