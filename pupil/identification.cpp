/*
 * Takes a pupil from the blank card to his lessons, each handler updating the view state v, the
 * session s and the focus request. valider checks the card, finds the group folder and the student
 * file, then branches on s.travail1 for a file read, a damaged file or an unknown pupil. An
 * unknown pupil goes through élèveinconnu, oui, tic and validerséquence, which writes his file.
 * Sequence 0 leads to the activities and choisiractivité, unless a kept choice of lessons is
 * unfinished; the other sequences go to commencerleçons.
 */
#include "pupil/identification.h"

#include <cctype>
#include <string_view>

#include "files/fields.h"
#include "files/groups.h"
#include "files/student.h"
#include "session/end_of_session.h"
#include "session/lesson_list.h"
#include "session/saving.h"
#include "session/sequencer.h"

namespace abaquix {

namespace {

// The message in validerséquence spells out the same 32: change both together.
constexpr int séquencemaximum = 32;

bool chiffre(char c) {
  return c >= '0' && c <= '9';
}

// A digits-only text as a number; nothing when it is empty.
std::optional<int> nombretapé(const std::string& texte) {
  const std::string t = rogner(texte);
  if (t.empty())
    return std::nullopt;
  int n = 0;
  for (const char c : t) {
    if (!chiffre(c))
      return std::nullopt;
    n = n * 10 + (c - '0');
    // n is at most 999 before a digit is added, so it ends at 9999 at most and cannot overflow:
    // 12345 gives 1234.
    if (n > 999)
      return n; // too big for any field: no need to read further
  }
  return n;
}

} // namespace

// Gives the character to enter in a name, or nothing to refuse it. Small letters become capitals,
// so j gives J; digits, apostrophe, hyphen and any space but a leading one pass, and
// lettreaccentuée settles the accented letters first.
std::optional<char> filtrenom(bool vide, char c) {
  // Where char is signed, a byte of 0x80 or above is negative and would count as a control
  // character without the cast.
  if (static_cast<unsigned char>(c) < ' ' || (c == ' ' && vide))
    return std::nullopt;
  if (const std::optional<char> accentuée = lettreaccentuée(c))
    return accentuée;
  const char r = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  const auto u = static_cast<unsigned char>(r);
  if (u < '0' && r != ' ' && r != '\'' && r != '-')
    return std::nullopt;
  // Codes 58 to 64 are the signs between 9 and A. Small letters were raised above, so whatever is
  // still past Z is refused.
  if ((u >= 58 && u <= 64) || u > 'Z')
    return std::nullopt;
  return r;
}

std::optional<char> filtrechiffres(bool, char c) {
  if (!chiffre(c))
    return std::nullopt;
  return c;
}

std::optional<char> filtrechamp(Champ champ, bool vide, char c) {
  return champ == Champ::groupe ? filtrechiffres(vide, c) : filtrenom(vide, c);
}

// A group only has to be non-empty here, filtrechamp admitting digits alone for it; a name needs
// two characters and must pass nomvalable.
bool vérifierchamp(Champ champ, const std::string& texte) {
  const std::string t = rogner(texte);
  if (champ == Champ::groupe)
    return !t.empty();
  // "--" is two characters, but no file name can be made of it.
  return t.size() > 1 && nomvalable(t);
}

std::string messagechamp(Champ champ) {
  switch (champ) {
  case Champ::groupe:
    return "Écris le numéro de ton groupe.";
  case Champ::prénom:
    return "Écris ton prénom.";
  case Champ::nom:
    return "Écris ton nom.";
  }
  return {};
}

// The 40 is written in the text, while élèveinconnu tests the count against élèvesmaximum: change
// both together.
void groupeplein(Session& s) {
  s.écrans->message("Le groupe" + avecespace(s.groupe) + " contient 40 utilisateurs." + s.saut +
                        "Choisir un autre groupe.",
                    s.titre, Icône::information, Boutons::ok);
}

// Reading the request clears it: a second call gives aucun, so an old request does not pull the
// focus back.
Contrôle Identification::focusdemandé() {
  const Contrôle demandé = focus;
  focus = Contrôle::aucun;
  return demandé;
}

void Identification::ouvrir() {
  s.écranactif = CodeÉcran::identification;
  // The card opens empty: the caption names nobody until a pupil is identified on it. A pupil
  // choosing his own lessons is not asked again: the activities on show are his.
  s.écrans->légendefenêtre(légendeélève(s.séquence == 0 ? s.prénom : ""));
  for (const Menu menu : {Menu::gestionnaire, Menu::quitter, Menu::guide, Menu::aide})
    s.écrans->activermenu(menu, true);
  s.écrans->activermenu(Menu::leçons, s.menuleçons != 0 || s.séquence == 0);
  s.écrans->activermenu(Menu::couleur, false);
  activerbilan(s);
  v.activités = s.menuleçons != 0 || s.séquence == 0;
  s.bilanélève = 1;
  if (s.séquence != 0) {
    v.fiche = true;
    focus = Contrôle::groupe;
  } else {
    séquencezéro();
  }
}

// Moves between the three fields. Enter and Down check the field before going on, from the last
// name to the OK button; Up goes back without a check and stops at the group. The old message is
// hidden first, so one shown afterwards belongs to this key.
void Identification::toucheenfoncée(Champ champ, Touche touche, const std::string& texte) {
  v.messagevisible = false;
  v.okactif = champ == Champ::nom;
  switch (touche) {
  case Touche::entrée:
  case Touche::flèchebas:
    if (!vérifierchamp(champ, texte))
      affichermessage(messagechamp(champ));
    else if (champ == Champ::nom) {
      v.défaut = Contrôle::ok;
      focus = Contrôle::ok;
    } else {
      focus = champ == Champ::groupe ? Contrôle::prénom : Contrôle::nom;
    }
    break;
  case Touche::flèchehaut:
    if (champ != Champ::groupe)
      focus = champ == Champ::nom ? Contrôle::prénom : Contrôle::groupe;
    break;
  case Touche::autre:
    break;
  }
}

// Coming back to the card withdraws the registration and sequence frames, whose questions concern
// the card as it was.
void Identification::entréechamp(Champ champ) {
  v.cadreinscription = false;
  v.cadreséquence = false;
  // The group turns OK off, the last name turns it on, and the first name leaves it as it was.
  if (champ == Champ::groupe)
    v.okactif = false;
  v.corrigeractif = true;
  if (champ == Champ::nom)
    v.okactif = true;
  v.défaut = Contrôle::ok;
}

void Identification::corriger() {
  v.okactif = false;
  focus = Contrôle::groupe;
}

void Identification::valider(const std::string& groupe, const std::string& prénom,
                             const std::string& nom) {
  // The order decides which error is told: with several bad fields, the first one gets the message
  // and the focus, and the session is left untouched.
  const std::pair<Champ, const std::string&> champs[] = {
      {Champ::groupe, groupe}, {Champ::prénom, prénom}, {Champ::nom, nom}};
  for (const auto& [champ, texte] : champs)
    if (!vérifierchamp(champ, texte)) {
      affichermessage(messagechamp(champ));
      focus = champ == Champ::groupe   ? Contrôle::groupe
              : champ == Champ::prénom ? Contrôle::prénom
                                       : Contrôle::nom;
      return;
    }

  réinitialiser(s);
  initialiser(s);
  s.écrans->activermenubilan(false);
  s.prénom = rogner(prénom);
  s.nom = rogner(nom);
  groupetapé = rogner(groupe);
  // The folder number wraps at groupesmaximum, so a typed number equal to it gives folder number
  // 0; groupetapé keeps the text as typed for the registration question.
  const std::string dossier = dossiernuméro(s, nombretapé(groupetapé).value_or(0) % groupesmaximum);
  // His work could not be kept: said before he starts it.
  if (!dossiersouverts(s, {s.dossierprogramme, s.dossierélèves, dossier})) {
    focus = Contrôle::groupe;
    return;
  }
  // A pupil who may not register creates nothing, not even his group's folder.
  if (!s.inscriptionrefusée &&
      !écrireouredemander(s, dossier, [&] { return créerdossiergroupe(s, dossier).has_value(); })) {
    focus = Contrôle::groupe;
    return;
  }

  s.dossiergroupe = dossier + séparateur;
  nomfichier(s);
  // The 8-character name is lossy: another pupil's file is never read as this one's. A file
  // that is not a student file is damaged, whatever its first lines hold.
  const OccupantFichier occupant = occupantdufichier(s.fichierélève, s.prénom, s.nom);
  if (occupant.qui == OccupantFichier::Qui::unautre) {
    nomprochedunautre();
    return;
  }
  // Put aside before lireélève, and put back below if the file proves damaged.
  const std::string prénomtapé = s.prénom, nomtapé = s.nom;
  if (occupant.qui == OccupantFichier::Qui::abîmé) {
    // The same mark is tested after the reading, so damage found beforehand and damage found by
    // lireélève end alike.
    s.travail1 = 2;
    s.causeerreur = occupant.cause;
  } else {
    lireélève(s, s.fichierélève, faux);
  }
  // What a damaged file held is kept nowhere, its names shown nowhere, not even in the caption.
  if (s.travail1 == 2) {
    viderélève(s);
    s.prénom = prénomtapé;
    s.nom = nomtapé;
  }
  affichertitre();
  // 0 is a file read and 2 a damaged one; any other value is treated as an unknown pupil.
  switch (s.travail1) {
  case 0:
    fichierlu();
    break;
  case 2:
    fichierabîmé();
    break;
  default:
    élèveinconnu();
    break;
  }
}

void Identification::fichierlu() {
  s.sauvegarde = vrai;
  s.écrans->activermenu(Menu::gestionnaire, false);
  s.écrans->activermenu(Menu::guide, false);
  if (s.séquence == 0) {
    // A pupil who chooses his lessons finds his unfinished choice again only when it is kept.
    const bool resteleçons = s.conserverchoix != 0 && s.rangliste >= 0 &&
                             s.listeleçons.size() > 3 * static_cast<std::size_t>(s.rangliste);
    // A rank covers three elements of listeleçons: at rank 2, more than 6 are needed for something
    // to remain. The rank is tested for a negative value before the cast, which would turn it into
    // a huge number.
    if (!resteleçons) {
      séquencezéro();
      return;
    }
  }
  commencerleçons();
}

void Identification::fichierabîmé() {
  v.corrigeractif = false;
  s.écrans->message(messagefichierabîmé(s, s.fichierélève), s.titre, Icône::exclamation,
                    Boutons::ok);
  // The mark is cleared once the pupil has been told; no lesson starts, and the card takes the
  // focus again.
  s.travail1 = 0;
  focus = Contrôle::groupe;
}

void Identification::nomprochedunautre() {
  v.corrigeractif = false;
  s.écrans->message("Un autre élève de ce groupe a un nom qui donne le même fichier que le tien." +
                        s.saut + s.saut + "Demande à ton enseignant d'ajouter un chiffre ou une" +
                        s.saut + "initiale à ton prénom ou à ton nom.",
                    s.titre, Icône::exclamation, Boutons::ok);
  // This path names another pupil's file; left in the session, it could serve a later save.
  s.fichierélève.clear();
  focus = Contrôle::groupe;
}

void Identification::élèveinconnu() {
  v.corrigeractif = false;
  // Changes the question into advice to check the card, and makes oui act as non.
  if (s.inscriptionrefusée)
    v.inscriptionrefusée = true;
  // A full group is refused before the question is asked, so that the pupil does not answer for
  // nothing.
  if (!surdisquette(s.dossierélèves) && compterinscriptions(s.dossiergroupe) >= élèvesmaximum) {
    // groupeplein shows s.groupe, so it is set first; nombretapé gives at most 9999, which fits in
    // 16 bits.
    s.groupe = static_cast<int16>(nombretapé(groupetapé).value_or(0));
    groupeplein(s);
    focus = Contrôle::groupe;
    return;
  }
  v.cadreinscription = true;
  v.boutonsinscriptionactifs = true;
  v.boutonsséquenceactifs = false;
  focus = Contrôle::oui;
}

void Identification::entréeinscription() {
  v.défaut = Contrôle::oui;
  // 0xA0 is the no-break space of Latin-1: it keeps the question mark on the line of its word.
  v.question = "Dans le groupe " + groupetapé + ", personne ne s'appelle " + s.prénom + " " +
               s.nom + "." + s.saut + s.saut +
               (v.inscriptionrefusée ? "Vérifie la fiche d'identification."
                                     : "Est-ce une NOUVELLE inscription\xA0?");
}

void Identification::oui() {
  if (v.inscriptionrefusée) {
    non();
    return;
  }
  v.cadreinscription = false;
  v.boutonsinscriptionactifs = false;
  // Only asks for the timer: tic turns it off again and shows the sequence frame, so one yes gives
  // one tick.
  v.minuterie = true;
}

void Identification::non() {
  v.cadreinscription = false;
  v.boutonsinscriptionactifs = false;
  messagecorrection();
  focus = Contrôle::groupe;
}

// O and N answer in either case. The cast is required because toupper is undefined for a negative
// char.
void Identification::toucheinscription(char c) {
  switch (std::toupper(static_cast<unsigned char>(c))) {
  case 'O':
    oui();
    break;
  case 'N':
    non();
    break;
  default:
    break;
  }
}

void Identification::tic() {
  v.minuterie = false;
  v.cadreséquence = true;
  focus = Contrôle::séquence;
}

void Identification::entréeséquence() {
  v.boutonsséquenceactifs = true;
  v.défaut = Contrôle::okséquence;
}

// The pupil's file is written only once validerséquence accepts a number, so giving up here leaves
// him unregistered.
void Identification::annulerséquence() {
  v.messagevisible = false;
  v.cadreséquence = false;
  focus = Contrôle::groupe;
}

void Identification::validerséquence(const std::string& texte) {
  v.messagevisible = false;
  const std::optional<int> n = nombretapé(texte);
  // Empty text, anything but digits and numbers from 33 up are refused; 0 and 32 pass.
  if (!n || *n > séquencemaximum) {
    affichermessage("Écris un numéro entre 0 et 32.");
    focus = Contrôle::séquence;
    return;
  }

  // A new pupil's records are filled before his file is written; a refused sequence does no harm
  // to them, as the next try fills them again.
  s.progrès.assign(tailleprogrès, '#');
  s.maîtrisetables.assign(taillemaîtrise, '0');
  s.séquence = static_cast<int16>(*n);
  chargerséquence(s);
  // A list of one element or none means that the sequence does not exist; 0 is exempt because the
  // pupil picks those lessons himself.
  if (s.listeleçons.size() <= 1 && *n != 0) {
    s.écrans->message("La séquence" + avecespace(*n) + " n'existe pas.", s.titre,
                      Icône::exclamation, Boutons::ok);
    focus = Contrôle::séquence;
    return;
  }

  v.cadreséquence = false;
  // Comes after the check of the sequence, so that no file is written for one that does not exist.
  écrireélèveouredemander(s);
  s.sauvegarde = vrai;
  if (*n > 0)
    commencerleçons();
  else
    séquencezéro();
}

// Replaces the card with the activities, for a pupil already known on opening as for one just read
// or registered.
void Identification::séquencezéro() {
  v.fiche = false;
  v.activités = true;
  v.titreactivités = true;
  s.écrans->activermenu(Menu::gestionnaire, false);
  s.écrans->activermenu(Menu::guide, false);
  activerbilan(s);
}

void Identification::choisiractivité(int activité) {
  v.activités = false;
  réinitialiser(s);
  s.activité = static_cast<int16>(activité);
  s.écrans->activermenu(Menu::leçons, s.menuleçons != 0 || s.séquence == 0);
  s.écrans->activermenu(Menu::gestionnaire, false);
  s.écrans->activermenu(Menu::guide, false);
  // Set before the screens change, as in commencerleçons, so that it already holds while they do.
  parti = true;
  s.écrans->ouvrir(Écran::choixleçons);
  s.écrans->fermer(Écran::identification);
}

void Identification::sortir() {
  quitter(s);
}

void Identification::cliquerfond() {
  fermerbilan(s);
}

// messagecorrection tells the two kinds of message apart: false for a field error, true for the
// advice to correct the card.
void Identification::affichermessage(const std::string& texte) {
  v.message = s.saut + texte + s.saut;
  v.messagevisible = true;
  v.messagecorrection = false;
}

void Identification::messagecorrection() {
  v.message =
      s.saut + "Corrige le numéro du groupe" + s.saut + "ou l'orthographe de ton nom." + s.saut;
  v.messagevisible = true;
  v.messagecorrection = true;
}

void Identification::affichertitre() {
  s.écrans->légendefenêtre(légendeélève(s.prénom));
}

// Closes the lessons menu too, which séquencezéro leaves as it is.
void Identification::menusleçon() {
  s.sauvegarde = vrai;
  for (const Menu menu : {Menu::gestionnaire, Menu::guide, Menu::leçons})
    s.écrans->activermenu(menu, false);
}

void Identification::commencerleçons() {
  menusleçon();
  parti = true;
  // Comes last: the menus, sauvegarde and parti are settled before the lesson takes over.
  leçonsuivante(s);
}

} // namespace abaquix
