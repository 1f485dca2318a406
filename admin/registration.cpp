/*
 * Registers, rereads and changes pupils through the Session, which serves as the record being
 * worked on, and supplies the form checks and the messages around them. inscrire fills a cleared
 * record, works out its file name and writes only if that name is free. modifierinscription starts
 * from a fresh read, applies the differences, writes the file, then moves what belongs to the old
 * name. When a change is refused or its write fails, the record is read again so that memory
 * follows the disk. A non-zero travail1 after a read marks a file that could not be used.
 */
#include "admin/registration.h"

#include <algorithm>

#include "files/fields.h"
#include "files/journal.h"
#include "files/sequences.h"
#include "pupil/identification.h"
#include "session/lesson_list.h"
#include "session/saving.h"

namespace abaquix {

namespace {

// A no-break space, before the French "?", ":", ";" and "!".
constexpr const char* fine = "\xA0";

// Keeps the trailing separator so that a file name can be appended directly: for "ab", a separator
// and "c", the first three characters come back. Without a separator, npos + 1 wraps to 0 and the
// result is empty.
std::string dossierde(const std::string& chemin) {
  return chemin.substr(0, chemin.find_last_of(séparateur) + 1);
}

// travail1 carries the outcome to choisirinscription, so a failed read that left it at 0 gets 2;
// otherwise the failure would pass for success. The path is set in both cases.
void relire(Session& s, const std::string& chemin) {
  viderélève(s);
  if (!lireinscriptionentière(s, chemin) && s.travail1 == 0)
    s.travail1 = 2; // another pupil's file copied there
  s.fichierélève = chemin;
}

} // namespace

// ---- Lists --------------------------------------------------------------------------------------

void publierinscriptions(Session& s, const std::vector<Inscription>& inscriptions) {
  // Walks the session's slots rather than the list. With three registrations, slots 0 to 2 are
  // filled and the later ones emptied, so nothing of a longer earlier list remains; entries beyond
  // the last slot are left out.
  for (std::size_t i = 0; i < s.fichiers.size(); ++i) {
    s.fichiers[i] = i < inscriptions.size() ? inscriptions[i].fichier : std::string();
    s.noms[i] = i < inscriptions.size() ? inscriptions[i].nom : std::string();
  }
}

int comptechoisies(const std::vector<bool>& choisies) {
  return static_cast<int>(std::count(choisies.begin(), choisies.end(), true));
}

ChoixBilan choixbilan(const std::vector<Inscription>& inscriptions,
                      const std::vector<bool>& choisies, const std::string& groupetexte) {
  ChoixBilan choix;
  choix.groupetexte = groupetexte;
  // choisies may be shorter than the list: entries past its end count as unchosen.
  for (std::size_t i = 0; i < inscriptions.size(); ++i)
    choix.liste.push_back(
        {inscriptions[i].nom, inscriptions[i].fichier, i < choisies.size() && choisies[i]});
  return choix;
}

// ---- The form -----------------------------------------------------------------------------------

namespace {

// The sequence gives lessons: its list, read as a pupil's would be, holds one at least.
bool donnedesleçons(const Session& s, int numéro) {
  // Uses a throwaway Session because chargerséquence works on the session it is given; testing a
  // sequence must not touch the record in progress. The program folder and the number are all that
  // is handed over.
  Session lecteur;
  lecteur.dossierprogramme = s.dossierprogramme;
  lecteur.séquence = static_cast<int16>(numéro);
  chargerséquence(lecteur);
  return !lecteur.listeleçons.empty();
}

// The titles of the 32 sequences, as the sequences file holds them side by side.
std::string lestitres(const Session& s) {
  Session lecteur;
  lecteur.dossierprogramme = s.dossierprogramme;
  lireséquences(lecteur, emplacementtitres, longueurtitres);
  return lecteur.tamponséquence;
}

// Each title has a slot of fixed width starting at placetitre(numéro). The buffer must reach that
// start, because substr throws std::out_of_range past the end.
std::string titre(const std::string& titres, int numéro) {
  return rogner(std::string_view(titres).substr(placetitre(numéro), longueurtitre));
}

} // namespace

std::vector<TitreSéquence> titresséquences(const Session& s) {
  const std::string titres = lestitres(s);
  std::vector<TitreSéquence> liste;
  for (int k = 1; k <= nombreséquences; ++k) {
    // The title is tested first, so a sequence without one is skipped without loading its list.
    // The number is stored beside the title because unusable sequences leave gaps: if 2 is
    // unusable, 3 can directly follow 1.
    std::string t = titre(titres, k);
    if (!t.empty() && donnedesleçons(s, k))
      liste.push_back({k, std::move(t)});
  }
  return liste;
}

bool séquencevalide(const Session& s, int numéro) {
  if (numéro == 0)
    return true;
  // The range test comes first so that titre is asked only for numbers that have a slot; the
  // lesson list is loaded last, once a title is found.
  return numéro >= 1 && numéro <= nombreséquences && !titre(lestitres(s), numéro).empty() &&
         donnedesleçons(s, numéro);
}

bool vérifierfiche(const Session& s, ChampFiche champ, const std::string& texte) {
  const std::string t = rogner(texte);
  switch (champ) {
  case ChampFiche::groupe:
    return !t.empty();
  case ChampFiche::prénom:
  case ChampFiche::nom:
    return t.size() > 1 && nomvalable(t);
  case ChampFiche::séquence:
    // A blank field is refused separately because 0 is a valid answer: typing 0 means the pupil
    // chooses his lessons, while an empty field answers nothing.
    return !t.empty() && séquencevalide(s, static_cast<int>(valeurchiffres(t, 999)));
  }
  return false;
}

std::string messagefiche(ChampFiche champ, const std::string& texte) {
  switch (champ) {
  case ChampFiche::groupe:
    return "Écrire le numéro du groupe.";
  case ChampFiche::prénom:
    return "Écrire le prénom de l'élève.";
  case ChampFiche::nom:
    return "Écrire le nom de l'élève.";
  case ChampFiche::séquence:
    break;
  }
  if (rogner(texte).empty())
    return "Écrire le numéro d'une séquence de leçons.";
  return "Écrire un des numéros ci-dessus.\r\nLa séquence" +
         avecespace(valeurchiffres(texte, 999)) + " n'existe pas.";
}

// ---- Messages -----------------------------------------------------------------------------------

std::string légendegestion(int16 fonction) {
  switch (fonction) {
  case fonctionmodifier:
    return "ABAQUIX   Modifier des inscriptions";
  case fonctionsupprimer:
    return "ABAQUIX   Supprimer des inscriptions";
  case fonctionrésultats:
    return "ABAQUIX   Afficher les résultats";
  default:
    return "ABAQUIX   Inscrire des utilisateurs";
  }
}

void groupeinconnu(Session& s) {
  s.écrans->message("Écrire le numéro d'un des groupes déjà créés.", s.titre, Icône::exclamation,
                    Boutons::ok);
}

void groupevide(Session& s, int groupe) {
  s.écrans->message("Le groupe" + avecespace(groupe) + " est vide." + s.saut + s.saut +
                        "Choisir un autre groupe.",
                    s.titre, Icône::exclamation, Boutons::ok);
}

void groupetronqué(Session& s) {
  s.écrans->message("Ce groupe contient plus de" + avecespace(inscriptionslistées) +
                        " inscriptions." + s.saut + "Seules les" + avecespace(inscriptionslistées) +
                        " premières sont affichées.",
                    s.titre, Icône::exclamation, Boutons::ok);
}

void échecssuppression(Session& s, const Suppression& faite) {
  if (faite.échecs.empty())
    return;
  std::string noms;
  for (const std::string& nom : faite.échecs)
    noms += s.saut + nom;
  // The conditional yields a plain pointer, and two pointers cannot be added; std::string(fine) is
  // what turns the sum into a string.
  s.écrans->message((faite.échecs.size() > 1 ? "Impossible de supprimer ces inscriptions"
                                             : "Impossible de supprimer cette inscription") +
                        std::string(fine) + ":" + noms,
                    s.titre, Icône::exclamation, Boutons::ok);
}

void nomdouble(Session& s) {
  s.écrans->message("Dans ce groupe, un autre élève" + s.saut + "a le même prénom et le même nom." +
                        s.saut + s.saut + "Ajouter un nombre au prénom ou au nom" + s.saut +
                        "pour distinguer ces deux élèves.",
                    s.titre, Icône::information, Boutons::ok);
}

void nomsencollision(Session& s, const OccupantFichier& autre) {
  const std::string qui = rogner(autre.prénom) + " " + rogner(autre.nom);
  s.écrans->message("Dans ce groupe, " + qui + " a un nom qui donne" + s.saut +
                        "le même fichier que celui de cet élève." + s.saut + s.saut +
                        "Ajouter un nombre ou une initiale au prénom ou au nom" + s.saut +
                        "pour distinguer ces deux élèves.",
                    s.titre, Icône::information, Boutons::ok);
}

void aidechoixliste(Session& s, const std::string& article, const std::string& pronom,
                    const std::string& accord, const std::string& complément) {
  // article is glued to "un", so it must bring its own ending or space: " groupe" gives "un
  // groupe", "e inscription" gives "une inscription". accord follows "choisi" in the same way.
  std::string texte = "Pour choisir un" + article + ", " + pronom + " pointer avec la souris ou " +
                      pronom + " placer dans la fenêtre et appuyer sur la barre d'espacement." +
                      s.saut + s.saut + "Pour annuler un" + article + " déjà choisi" + accord +
                      ", " + pronom + " sélectionner une seconde fois.";
  if (!complément.empty())
    texte += s.saut + s.saut + complément;
  s.écrans->message(texte, s.titre, Icône::information, Boutons::ok);
}

void fichierabîmé(Session& s, const std::string& chemin) {
  s.écrans->message(messagefichierabîmé(s, chemin), s.titre, Icône::exclamation, Boutons::ok);
}

// ---- Registering and modifying ------------------------------------------------------------------

namespace {

// Another file at the name these names give: refused with the message that fits.
bool fichierpris(Session& s, const std::string& chemin, const std::string& prénom,
                 const std::string& nom) {
  // personne is the one answer that lets the caller write; the others show their message here, so
  // the caller only has to stop.
  const OccupantFichier occupant = occupantdufichier(chemin, prénom, nom);
  switch (occupant.qui) {
  case OccupantFichier::Qui::personne:
    return false;
  case OccupantFichier::Qui::lemême:
    nomdouble(s);
    return true;
  case OccupantFichier::Qui::unautre:
    nomsencollision(s, occupant);
    return true;
  case OccupantFichier::Qui::abîmé:
    // Set before the message, whose text is built from the session.
    s.causeerreur = occupant.cause;
    fichierabîmé(s, chemin);
    return true;
  }
  // A value outside the four cases counts as a taken name: refusing is preferred to writing over a
  // file.
  return true;
}

// A list the pupil chose himself is written only when the school keeps it, as when he leaves.
bool écrirefichier(Session& s, const std::string& chemin, bool remplacer) {
  oublierlistechoisie(s);
  return écrireélèveouredemander(s, chemin, remplacer);
}

// A renamed pupil's journal and work marker follow him to his new file, then the old file goes.
// A journal that cannot follow stays under the old name rather than go, and is said.
void déménager(const Session& s, const std::string& ancien, const std::string& nouveau) {
  // The journal moves first because its outcome tells effacerélève whether the old journal may go
  // too.
  const bool journalsuivi = déplacerjournal(ancien, nouveau);
  if (!journalsuivi)
    s.écrans->message("Le journal de cet élève n'a pas pu suivre son nouveau nom" +
                          std::string(fine) + ":" + s.saut + cheminjournal(ancien),
                      s.titre, Icône::exclamation, Boutons::ok);
  déplacertravail(ancien, nouveau);
  // A failed removal is reported but not undone: the new file already holds the record, so the
  // modification still counts as written.
  if (!effacerélève(ancien, journalsuivi))
    s.écrans->message("L'ancien fichier de cet élève n'a pas pu être supprimé" + std::string(fine) +
                          ":" + s.saut + ancien,
                      s.titre, Icône::exclamation, Boutons::ok);
}

} // namespace

bool inscrire(Session& s, const Fiche& f) {
  viderélève(s);
  s.prénom = f.prénom;
  s.nom = f.nom;
  s.partdestables = f.partdestables;
  s.reprisepermise = f.reprisepermise;
  s.séquence = f.séquence;
  // The order matters from here: the sequence number must be set before its lessons are loaded,
  // and the names before nomfichier, whose path in fichierélève is what fichierpris then tests.
  chargerséquence(s);
  s.couleurfond = couleurfondinitiale;
  nomfichier(s);
  if (fichierpris(s, s.fichierélève, f.prénom, f.nom))
    return false;
  // A copy, because the session is also passed by modifiable reference: the path being written
  // must not change if the member does.
  const std::string chemin = s.fichierélève;
  return écrirefichier(s, chemin, false);
}

bool choisirinscription(Session& s, const std::string& chemin) {
  relire(s, chemin);
  if (s.travail1 == 0)
    return true;
  fichierabîmé(s, chemin);
  return false;
}

Modification modifierinscription(Session& s, const std::string& chemin, const Fiche& f) {
  // What the pupil did since the form was filled is on disk: start from there.
  if (!choisirinscription(s, chemin))
    return Modification::refusée;
  bool changé = false;
  if (f.partdestables != s.partdestables) {
    s.partdestables = f.partdestables;
    changé = true;
  }
  // Compared as yes or no rather than as numbers: two different non-zero values both mean yes and
  // must not cause a write. What is stored is then reduced to vrai or faux.
  if ((f.reprisepermise != 0) != (s.reprisepermise != 0)) {
    s.reprisepermise = f.reprisepermise != 0 ? vrai : faux;
    changé = true;
  }
  if (f.séquence != s.séquence) {
    s.séquence = f.séquence;
    // Loading follows the assignment because it works from the session's number. The clearing for
    // 0 comes after it, so that whatever list is left by then goes too.
    chargerséquence(s);
    // Sequence 0: the pupil chooses his lessons, the teacher's choice is not his old list.
    if (s.séquence == 0)
      s.listeleçons.clear();
    changé = true;
  }
  std::string nouveau = chemin;
  if (f.prénom != s.prénom || f.nom != s.nom) {
    // Different names can give the same file name. nouveau then equals chemin, the occupancy test
    // is skipped because it would meet the pupil's own file, and the record is rewritten in place.
    nouveau = dossierde(chemin) + nomdefichier(f.prénom, f.nom);
    if (nouveau != chemin && fichierpris(s, nouveau, f.prénom, f.nom)) {
      // The share, retake and sequence may already be changed in the session; rereading drops them
      // along with the refused names.
      relire(s, chemin);
      return Modification::refusée;
    }
    s.prénom = f.prénom;
    s.nom = f.nom;
    changé = true;
  }
  if (!changé)
    return Modification::rien;
  // The new file is whole on disk before the old one goes: the work is always in one of them.
  if (!écrirefichier(s, nouveau, nouveau == chemin)) {
    // The changes exist only in memory here, so the version on disk is loaded back.
    relire(s, chemin);
    return Modification::refusée;
  }
  s.fichierélève = nouveau;
  if (nouveau != chemin)
    déménager(s, chemin, nouveau);
  return Modification::écrite;
}

// ---- Deleting -----------------------------------------------------------------------------------

std::string avertissementautravail(const Session& s, const std::vector<std::string>& noms) {
  // Returns nothing rather than blank lines, since the questions append the result without testing
  // it. A real warning opens with two line breaks to stand apart from the question.
  if (noms.empty())
    return {};
  const std::string quand =
      " travaillé il y a moins de " + std::to_string(minutesautravail) + " minutes" + s.saut;
  const std::string où = " peut-être en ce moment sur un autre ordinateur";
  if (noms.size() == 1)
    return s.saut + s.saut + "Attention" + fine + ": " + noms[0] + " a" + quand + "et travaille" +
           où + ".";
  // Every one of them is named: the teacher must know whom to ask.
  std::string texte = s.saut + s.saut + "Attention" + fine + ": ces " +
                      std::to_string(noms.size()) + " élèves ont" + quand + "et travaillent" + où +
                      fine + ":";
  for (const std::string& nom : noms)
    texte += s.saut + nom;
  return texte;
}

namespace {

Réponse demander(Session& s, const std::string& texte) {
  return s.écrans->message(texte, s.titre, Icône::question, Boutons::ouiNonDéfautNon);
}

} // namespace

Réponse questionchoisies(Session& s, const std::vector<std::string>& autravail) {
  return demander(s, "Désirez-vous supprimer les inscriptions sélectionnées" + std::string(fine) +
                         "?" + avertissementautravail(s, autravail));
}

Réponse questiongroupe(Session& s, const std::vector<std::string>& autravail) {
  return demander(s, "Désirez-vous supprimer toutes les inscriptions de ce groupe" +
                         std::string(fine) + "?" + avertissementautravail(s, autravail));
}

// Gives no warning about pupils at work, as it receives no list of them; questiontoutconfirmée
// gets one with the counts and adds it.
Réponse questiontout(Session& s) {
  return demander(s, "Cette option permet de détruire tous les groupes." + s.saut +
                         "Désirez-vous supprimer toutes les inscriptions de tous les groupes" +
                         fine + "?");
}

Réponse questiontoutconfirmée(Session& s, const Suppression& prévue) {
  // The French plural starts at 2, so 0 and 1 stay singular: 1 group and 12 registrations read "1
  // groupe et 12 inscriptions".
  const auto nombre = [](int n, const std::string& nom) {
    return avecespace(n) + " " + nom + (n > 1 ? "s" : "");
  };
  return demander(s, "La suppression touchera" + nombre(prévue.groupes, "groupe") + " et" +
                         nombre(prévue.inscriptions, "inscription") + "." +
                         avertissementautravail(s, prévue.autravail) + s.saut + s.saut +
                         "Confirmez-vous la suppression de toutes ces inscriptions" + fine + "?");
}

} // namespace abaquix
