/*
 * Drives the registration screen as a set of states, without touching a widget. An event enters
 * through a public method, which changes the view and may leave one-shot requests for the focus,
 * the default button and the form's contents; the screen collects them afterwards. The usual path
 * is ouvrir, choixgroupe, ouvrirgroupe, saisie, then a button's action, which returns to one of
 * these states or leaves, and two timer flags separate the steps. The registrations, the names
 * shown and the chosen flags share one index: remplirlistes rebuilds the last two from the first.
 */
#include "admin/registration_view.h"

#include <algorithm>
#include <utility>

#include "files/fields.h"
#include "session/saving.h"
#include "session/sequencer.h"

namespace abaquix {

namespace {

ContrôleGestion contrôledu(ChampFiche champ) {
  switch (champ) {
  case ChampFiche::groupe:
    return ContrôleGestion::groupe;
  case ChampFiche::prénom:
    return ContrôleGestion::prénom;
  case ChampFiche::nom:
    return ContrôleGestion::nom;
  case ChampFiche::séquence:
    return ContrôleGestion::séquence;
  }
  return ContrôleGestion::aucun;
}

} // namespace

// The tables are static, so the reference returned stays valid for the whole run. Registering and
// modifying share one table; which of its buttons are visible is decided by the view, not here.
const ActionsBoutons& actionsboutons(int16 fonction) {
  using enum Action;
  // Commande3(4) and Commande4(1) are hidden where the function has no use for them.
  static const ActionsBoutons inscrireoumodifier{
      {enregistrerpuissuivante, corriger, enregistrerpuisgroupe, quitter, enregistrerpuisquitter},
      {choisirnom, annulerchoix}};
  static const ActionsBoutons supprimer{
      {supprimerchoisies, supprimergroupe, changergroupe, quitter, quitter},
      {supprimertout, annulerchoix}};
  static const ActionsBoutons résultats{
      {visualiserchoisies, visualisertout, changergroupe, quitter, quitter},
      {choisirnom, annulerchoix}};
  switch (fonction) {
  case fonctionsupprimer:
    return supprimer;
  case fonctionrésultats:
    return résultats;
  default:
    return inscrireoumodifier;
  }
}

// The function is copied once: a later change of fonctiongestion in the session does not alter a
// screen already open.
GestionInscriptions::GestionInscriptions(Session& s) : s(s), fonctionouverte(s.fonctiongestion) {}

// Covers a screen destroyed without passing through quitterinscription. After a normal exit the
// path is already cleared and this does nothing.
GestionInscriptions::~GestionInscriptions() {
  retirerdossiercréé();
}

ContrôleGestion GestionInscriptions::focusdemandé() {
  return std::exchange(focus, ContrôleGestion::aucun);
}

// Two kinds of "nothing" differ here: nullopt leaves the default button as it is, while aucun asks
// that there be none.
std::optional<ContrôleGestion> GestionInscriptions::défautdemandé() {
  return std::exchange(défaut, std::nullopt);
}

// Exchanging for an empty Remplissage keeps an old value from being written again over what the
// teacher has typed since.
Remplissage GestionInscriptions::remplissagedemandé() {
  return std::exchange(remplissage, Remplissage{});
}

// With three entries and flags {false, true, false} the result is the second alone; with no flag
// set it is all three. Each copy is marked chosen, even when it is there only because nothing was
// chosen.
std::vector<InscriptionListe> GestionInscriptions::choisiesoutoutes() const {
  const bool aucune = comptechoisies(v.choisies) == 0;
  std::vector<InscriptionListe> choisies;
  for (std::size_t i = 0; i < liste.size(); ++i)
    if (aucune || (i < v.choisies.size() && v.choisies[i]))
      choisies.push_back({liste[i].nom, liste[i].fichier, true});
  return choisies;
}

void GestionInscriptions::montrer() {
  if (avantmessage)
    avantmessage();
}

// ---- States ------------------------------------------------------------------------------------

void GestionInscriptions::ouvrir() {
  s.écranactif = CodeÉcran::inscription;
  remplissage.part = 2;
  remplissage.reprise = s.reprise != 0;
  créerdossier(s);
  s.écrans->légendefenêtre(légendegestion(fonctionouverte));
  // The group choice is not entered here but on the first tick of the timer.
  v.minuterie1 = true;
}

// Resets everything a previous group left in the view, so it can be entered from any state: the
// first tick, a cancelled choice, a full or empty group, or the end of a deletion.
void GestionInscriptions::choixgroupe() {
  v.minuterie1 = false;
  // Must come before groupescréés below, so that a folder this visit made and left empty is gone
  // when the panel's groups are listed.
  retirerdossiercréé();
  v.édité = -1;
  liste.clear();
  v.choisies.clear();
  v.titreliste = fonctionouverte <= fonctionmodifier ? "Nom des élèves" : "Liste des inscriptions";
  v.noms.clear();
  // The counter is what tells the screen to refill its list, so clearing the names has to raise it
  // too.
  ++v.remplissages;
  v.fiche = 0;
  v.indice = false;
  v.séquences = false;
  v.commande3.fill(false);
  v.commande4.fill(false);
  v.importer = v.exporter = v.pagegroupe = false;
  // An empty string empties the field; leaving the optional unset would keep the old text.
  remplissage.groupe = "";
  viderformulaire();
  v.champsactifs = false;

  v.groupes = groupescréés(s);
  const bool aucun = v.groupes.empty();
  v.okactif = true;
  v.quitteractif = true;
  défaut = ContrôleGestion::ok;
  if (fonctionouverte == fonctionsupprimer)
    v.commande4[0] = !aucun && s.niveauaccès == 2;
  // With no group on disk only registering can go on, since it creates the folder. The other
  // functions lose "Ok", and the default button becomes the one that leaves.
  if (fonctionouverte != fonctioninscrire && aucun) {
    v.okactif = false;
    défaut = ContrôleGestion::quitter;
  }
  focus = ContrôleGestion::groupe;
}

// Checks the number, creates the folder when registering, reads the registrations, then either
// falls back to the group choice or arms the second timer, whose tick calls saisie.
void GestionInscriptions::ouvrirgroupe(const std::string& texte) {
  if (!vérifierfiche(s, ChampFiche::groupe, texte)) {
    exiger(ChampFiche::groupe, texte);
    return;
  }
  const int numéro = static_cast<int>(valeurchiffres(texte, 99));
  s.groupe = static_cast<int16>(numéro);
  // Padded to two digits: 7 gives "07", 12 stays "12".
  s.groupetexte = (numéro < 10 ? "0" : "") + std::to_string(numéro);
  dossier = dossiernuméro(s, numéro);
  if (fonctionouverte == fonctioninscrire) {
    montrer();
    // Unset means the folder could not be made, and the lambda reports that as a failure. Once
    // set, true means this visit created it, and only then is it remembered for removal.
    std::optional<bool> créé;
    if (!écrireouredemander(s, dossier, [&] {
          créé = créerdossiergroupe(s, dossier);
          return créé.has_value();
        })) {
      focus = ContrôleGestion::groupe;
      return;
    }
    if (*créé)
      dossiercréé = dossier;
  }
  s.dossiergroupe = dossier + séparateur;
  const ListeGroupe groupe = lireinscriptions(dossier);
  if (!groupe.existe) {
    montrer();
    groupeinconnu(s);
    remplissage.groupe = "";
    focus = ContrôleGestion::groupe;
    return;
  }
  liste = groupe.inscriptions;
  // Not fatal: after the message, the entries that were read are used.
  if (groupe.tronquée) {
    montrer();
    groupetronqué(s);
  }
  remplirlistes();
  s.prénom.clear();
  s.nom.clear();
  // The group is open from here on, so "Ok" and the exit button stay off until choixgroupe enables
  // them again.
  v.okactif = false;
  v.quitteractif = false;
  if (fonctionouverte == fonctionsupprimer)
    v.commande4[0] = false;

  // Registering needs a free place and the other functions need at least one entry; otherwise a
  // message is shown and the group choice returns.
  if (fonctionouverte == fonctioninscrire && groupecomplet()) {
    montrer();
    groupeplein(s);
    choixgroupe();
  } else if (fonctionouverte != fonctioninscrire && liste.empty()) {
    montrer();
    groupevide(s, numéro);
    choixgroupe();
  } else {
    v.minuterie2 = true;
  }
}

void GestionInscriptions::saisie() {
  v.minuterie2 = false;
  const int compte = static_cast<int>(liste.size());
  // The count appears from two pupils up; for none or one the title is simply "Noms des élèves".
  if (fonctionouverte <= fonctionmodifier)
    v.titreliste = "Noms des" + (compte > 1 ? avecespace(compte) : std::string()) + " élèves";
  switch (fonctionouverte) {
  case fonctioninscrire:
    // The number of the next registration: with 12 pupils listed the form shows 13. Since 0 hides
    // the number, the first one is 1.
    v.fiche = compte + 1;
    v.champsactifs = true;
    v.commande3.fill(true);
    v.importer = true;
    défaut = ContrôleGestion::aucun;
    focus = ContrôleGestion::prénom;
    break;
  case fonctionmodifier:
    // Modifying starts with the form locked and the Commande4 buttons shown; choisirnom reverses
    // both once a name is taken.
    v.édité = -1;
    v.indice = true;
    viderformulaire();
    v.champsactifs = false;
    v.commande3.fill(false);
    v.commande4.fill(true);
    défaut = ContrôleGestion::choisir;
    focus = ContrôleGestion::liste;
    break;
  default:
    v.indice = true;
    // Only the first four are shown; the fifth keeps the false given by choixgroupe.
    std::fill(v.commande3.begin(), v.commande3.begin() + 4, true);
    v.exporter = true;
    v.pagegroupe = true;
    défaut = ContrôleGestion::premièreaction;
    focus = ContrôleGestion::liste;
    break;
  }
}

// Indexes kept from the previous list, such as the entry being modified, must not be used after
// this call.
void GestionInscriptions::relireliste() {
  liste = lireinscriptions(dossier).inscriptions;
  remplirlistes();
}

// Damaged files keep their row, marked as such, so that row n of the names remains entry n of the
// registrations.
void GestionInscriptions::remplirlistes() {
  v.noms.clear();
  for (const Inscription& i : liste)
    v.noms.push_back(i.nom + (i.abîmée ? " (fichier abîmé)" : ""));
  ++v.remplissages;
  // The panel follows the disk: the group of a first registration is a group from now on.
  v.groupes = groupescréés(s);
  // A list filled again shows nothing chosen.
  v.choisies.assign(liste.size(), false);
  // Nothing sets this back to false: on return to the group choice the list stays visible, but
  // empty.
  if (fonctionouverte != fonctioninscrire)
    v.listevisible = true;
}

void GestionInscriptions::viderformulaire() {
  remplissage.prénom = "";
  remplissage.nom = "";
  remplissage.séquence = "";
}

// Judges the list in memory, so a caller who needs the present state of the disk must read it
// again first.
bool GestionInscriptions::groupecomplet() const {
  return liste.size() >= static_cast<std::size_t>(élèvesmaximum);
}

void GestionInscriptions::retirerdossiercréé() {
  if (dossiercréé.empty())
    return;
  // A folder that has received a registration is not empty, so it stays.
  retirersivide(dossiercréé);
  dossiercréé.clear();
}

// The flag makes a second call harmless: the session is reset and the screens are switched once.
void GestionInscriptions::quitterinscription() {
  if (parti)
    return;
  parti = true;
  retirerdossiercréé();
  initialiser(s);
  s.prénom.clear();
  s.nom.clear();
  s.reprisepermise = s.reprise;
  s.rangliste = 0;
  s.séquence = -1;
  s.sauvegarde = faux;
  fermerbilan(s);
  s.écrans->ouvrir(Écran::identification);
  s.écrans->fermer(Écran::inscription);
}

// Leaves the group choice to the next tick, because choixgroupe clears the list the report reads
// through ListeChoisie.
void GestionInscriptions::autregroupe() {
  fermerbilan(s);
  v.minuterie1 = true;
}

void GestionInscriptions::autresinscriptions() {
  fermerbilan(s);
  std::fill(v.choisies.begin(), v.choisies.end(), false);
  focus = ContrôleGestion::liste;
}

void GestionInscriptions::cliquerfond() {
  fermerbilan(s);
}

// ---- The form ----------------------------------------------------------------------------------

void GestionInscriptions::exiger(ChampFiche champ, const std::string& texte) {
  montrer();
  s.écrans->message(messagefiche(champ, texte), s.titre, Icône::information, Boutons::ok);
  focus = contrôledu(champ);
}

// Enter and the down arrow validate the field before moving on, and stay on it after a message if
// it is refused. The up arrow goes back without any check.
void GestionInscriptions::toucheenfoncée(ChampFiche champ, Touche touche,
                                         const std::string& texte) {
  switch (touche) {
  case Touche::entrée:
  case Touche::flèchebas:
    if (!vérifierfiche(s, champ, texte)) {
      exiger(champ, texte);
      return;
    }
    switch (champ) {
    case ChampFiche::prénom:
      focus = ContrôleGestion::nom;
      break;
    case ChampFiche::nom:
      focus = ContrôleGestion::séquence;
      break;
    default:
      v.séquences = false;
      focus = ContrôleGestion::part;
      break;
    }
    break;
  case Touche::flèchehaut:
    // Never back into the group box.
    if (champ == ChampFiche::nom)
      focus = ContrôleGestion::prénom;
    else if (champ == ChampFiche::séquence)
      focus = ContrôleGestion::nom;
    break;
  case Touche::autre:
    break;
  }
}

void GestionInscriptions::entréecontrôle(ContrôleGestion contrôle) {
  v.séquences = contrôle == ContrôleGestion::séquence && fonctionouverte <= fonctionmodifier;
}

// Moves from the share to the retake, then from the retake to the first action, provided that
// button is shown.
void GestionInscriptions::toucheoption(bool part) {
  if (part)
    focus = ContrôleGestion::reprise;
  else if (v.commande3[0])
    focus = ContrôleGestion::premièreaction;
}

// Checks the fields in form order and stops at the first one refused, so an attempt brings one
// message at most.
std::optional<Fiche> GestionInscriptions::lirefiche(const Formulaire& f) {
  for (const auto& [champ, texte] :
       {std::pair<ChampFiche, const std::string&>{ChampFiche::prénom, f.prénom},
        {ChampFiche::nom, f.nom},
        {ChampFiche::séquence, f.séquence}})
    if (!vérifierfiche(s, champ, texte)) {
      exiger(champ, texte);
      return std::nullopt;
    }
  Fiche fiche;
  fiche.prénom = rogner(f.prénom);
  fiche.nom = rogner(f.nom);
  // The trimmed names go back into the form, which then shows the text that is to be saved.
  remplissage.prénom = fiche.prénom;
  remplissage.nom = fiche.nom;
  fiche.séquence = static_cast<int16>(valeurchiffres(f.séquence, 99));
  // The stored share runs opposite to the options: option 0 ("0 %") is kept as 2, option 2 ("100
  // %") as 0. choisirnom applies the same subtraction the other way, so both must change together.
  fiche.partdestables = static_cast<int16>(2 - f.part);
  fiche.reprisepermise = f.reprise ? vrai : faux;
  return fiche;
}

// ---- Buttons -----------------------------------------------------------------------------------

void GestionInscriptions::agir(Action action, const Formulaire& f) {
  switch (action) {
  case Action::ouvrirgroupe:
    ouvrirgroupe(f.groupe);
    break;
  case Action::quitter:
    quitterinscription();
    break;
  case Action::enregistrerpuissuivante:
  case Action::enregistrerpuisgroupe:
  case Action::enregistrerpuisquitter:
    enregistrerpuis(action, f);
    break;
  case Action::corriger:
    focus = ContrôleGestion::prénom;
    break;
  case Action::choisirnom:
    choisirnom(f.nomchoisi);
    break;
  case Action::annulerchoix:
    choixgroupe();
    break;
  case Action::supprimerchoisies:
    supprimerchoisies();
    break;
  case Action::supprimergroupe:
    supprimergroupeentier();
    break;
  case Action::supprimertout:
    supprimertout();
    break;
  case Action::changergroupe:
    choixgroupe();
    break;
  case Action::visualiserchoisies:
  case Action::visualisertout:
    visualiser(action == Action::visualisertout);
    break;
  }
}

void GestionInscriptions::enregistrerpuis(Action suite, const Formulaire& f) {
  // "Suivante" saves whatever the form holds; leaving or changing group only a form begun.
  const bool vide = f.prénom.empty() && f.nom.empty() && f.séquence.empty();
  if (suite == Action::enregistrerpuissuivante || !vide) {
    // A failed save cancels what was to follow: the screen neither leaves nor changes group, and
    // the form stays open.
    if (!(fonctionouverte == fonctioninscrire ? enregistrer(f) : enregistrermodification(f))) {
      focus = ContrôleGestion::prénom;
      return;
    }
    if (fonctionouverte == fonctioninscrire && groupecomplet()) {
      montrer();
      groupeplein(s);
      // No place remains for a next pupil, so "Suivante" turns into a return to the group choice.
      if (suite == Action::enregistrerpuissuivante)
        suite = Action::enregistrerpuisgroupe;
    }
  }
  switch (suite) {
  case Action::enregistrerpuissuivante:
    saisie();
    break;
  case Action::enregistrerpuisgroupe:
    choixgroupe();
    break;
  default:
    quitterinscription();
    break;
  }
}

bool GestionInscriptions::enregistrer(const Formulaire& f) {
  const std::optional<Fiche> fiche = lirefiche(f);
  if (!fiche)
    return false;
  // Another machine may have filled the group meanwhile.
  liste = lireinscriptions(dossier).inscriptions;
  // Returns true although nothing was written: enregistrerpuis then finds the group full, says so
  // and carries on without a new entry.
  if (groupecomplet()) {
    remplirlistes();
    return true;
  }
  montrer();
  // On failure the form is not emptied, so the teacher can try again without retyping.
  if (!inscrire(s, *fiche))
    return false;
  relireliste();
  viderformulaire();
  return true;
}

// Returns false when no entry is being modified, which also protects the index used below. A
// refusal keeps édité, so the same pupil can be saved again.
bool GestionInscriptions::enregistrermodification(const Formulaire& f) {
  const std::optional<Fiche> fiche = lirefiche(f);
  if (!fiche || v.édité < 0)
    return false;
  montrer();
  const Modification fait =
      modifierinscription(s, liste[static_cast<std::size_t>(v.édité)].fichier, *fiche);
  if (fait == Modification::refusée)
    return false;
  if (fait == Modification::écrite) {
    relireliste();
  }
  v.édité = -1;
  return true;
}

void GestionInscriptions::cliquernoms() {
  // While a pupil is edited the list only sends the teacher back to his first name.
  if (v.édité >= 0)
    focus = ContrôleGestion::prénom;
}

void GestionInscriptions::choisirnom(int rangée) {
  v.indice = false;
  montrer();
  // -1 means no name is selected in Liste2.
  if (rangée < 0) {
    aidechoixliste(s, " nom", "le", "", "");
    focus = ContrôleGestion::liste;
    return;
  }
  if (!choisirinscription(s, liste[static_cast<std::size_t>(rangée)].fichier)) {
    focus = ContrôleGestion::liste;
    return;
  }
  v.édité = rangée;
  remplissage.prénom = s.prénom;
  remplissage.nom = s.nom;
  // Clamping keeps the option within 0 to 2 whatever the registration holds: a share of 1 selects
  // option 1, while 5 is taken as 2 and selects option 0.
  remplissage.part = 2 - std::clamp<int>(s.partdestables, 0, 2);
  remplissage.reprise = s.reprisepermise != 0;
  remplissage.séquence = std::to_string(s.séquence);
  v.champsactifs = true;
  v.commande3.fill(true);
  v.commande4.fill(false);
  défaut = ContrôleGestion::aucun;
  focus = ContrôleGestion::prénom;
}

// Bounded by both sizes, so a selection of another length can neither write past the flags nor
// change their number, which must stay that of the registrations.
void GestionInscriptions::choisir(const std::vector<bool>& choisies) {
  for (std::size_t i = 0; i < choisies.size() && i < v.choisies.size(); ++i)
    v.choisies[i] = choisies[i];
}

void GestionInscriptions::aidechoixinscriptions() {
  aidechoixliste(s, "e inscription", "la", "e", "On peut effectuer plusieurs choix.");
  focus = ContrôleGestion::liste;
}

void GestionInscriptions::supprimerchoisies() {
  v.indice = false;
  montrer();
  if (comptechoisies(v.choisies) == 0) {
    aidechoixinscriptions();
    return;
  }
  if (questionchoisies(s, autravail(liste, v.choisies)) != Réponse::oui) {
    focus = ContrôleGestion::liste;
    return;
  }
  échecssuppression(s, supprimerinscriptions(liste, v.choisies));
  // The list shows what is on disk: the deleted entries are gone, the others stay.
  relireliste();
  focus = ContrôleGestion::liste;
}

void GestionInscriptions::supprimergroupeentier() {
  v.indice = false;
  montrer();
  const std::vector<bool> tous(liste.size(), true);
  if (questiongroupe(s, autravail(liste, tous)) != Réponse::oui) {
    focus = ContrôleGestion::liste;
    return;
  }
  const Suppression faite = supprimergroupe(dossier);
  // If some files resisted, the group stays open on what is left; otherwise there is nothing more
  // to show and the group choice returns.
  if (!faite.échecs.empty()) {
    échecssuppression(s, faite);
    relireliste();
    focus = ContrôleGestion::liste;
    return;
  }
  choixgroupe();
}

void GestionInscriptions::supprimertout() {
  montrer();
  // Two confirmations are needed. The second, with its count over all the groups, is neither
  // computed nor asked when the first is declined.
  if (questiontout(s) != Réponse::oui ||
      questiontoutconfirmée(s, décomptetouslesgroupes(s)) != Réponse::oui) {
    focus = ContrôleGestion::groupe;
    return;
  }
  échecssuppression(s, supprimertouslesgroupes(s));
  choixgroupe();
}

// Showing the whole group really marks every entry as chosen, because the report reads these
// flags. The number chosen is passed in travail4, and 0 brings the help message instead of the
// report.
void GestionInscriptions::visualiser(bool toutlegroupe) {
  s.bilanélève = 0;
  if (toutlegroupe)
    v.choisies.assign(liste.size(), true);
  s.travail4 = static_cast<int16>(comptechoisies(v.choisies));
  montrer();
  if (s.travail4 == 0) {
    aidechoixinscriptions();
    return;
  }
  // The report, with bilanélève 0, takes this list's entries and ways back (ListeChoisie).
  publierinscriptions(s, liste);
  s.écrans->ouvrir(Écran::bilan);
}

// After an import the list is read again, and saisie recomputes the title and the next form number
// from it. A group the import has filled goes back to the group choice instead.
void GestionInscriptions::listeimportée(bool importée) {
  if (!importée) {
    focus = ContrôleGestion::prénom;
    return;
  }
  relireliste();
  viderformulaire();
  if (groupecomplet()) {
    montrer();
    groupeplein(s);
    choixgroupe();
    return;
  }
  saisie();
}

void GestionInscriptions::retourliste() {
  focus = ContrôleGestion::liste;
}

} // namespace abaquix
