#pragma once
// The states of the registration screen `inscription`, for its four functions: the group
// choice, the entry state of each function, what every button does, and the form's keys. The
// screen builds the controls and lays them out per function, shows the view after every event,
// writes into the form what the core asks and gives it the focus it asks for.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "admin/registration.h"
#include "pupil/identification.h"
#include "pupil/report.h"
#include "session/session.h"

// moc cannot read accented names, and Qt files see this header: none of it is moc's.
#ifndef Q_MOC_RUN
namespace abaquix {

// The controls the rules name, as focus targets and default buttons.
enum class ContrôleGestion {
  aucun,
  groupe, // élève(0)
  prénom,
  nom,
  séquence,
  part,           // the tables-share option that is selected
  reprise,        // the retake option that is selected ("Non" when it is, else "Oui")
  ok,             // Commande1
  quitter,        // Commande2
  premièreaction, // Commande3(0)
  choisir,        // Commande4(0)
  liste,          // the names list of the function
};

// What a button of the screen does.
enum class Action {
  ouvrirgroupe,            // "Ok": the group's registrations
  quitter,                 // leave the screen, nothing saved
  enregistrerpuissuivante, // save the form, then the entry state again
  corriger,                // the focus on the first name, nothing saved
  enregistrerpuisgroupe,   // save the form (a begun one), then the group choice
  enregistrerpuisquitter,  // save the form (a begun one), then leave
  choisirnom,              // modify: the name chosen in the list into the form
  annulerchoix,            // modify: back to the group choice before a name is chosen
  supprimerchoisies,
  supprimergroupe,
  supprimertout, // every group, from the group choice
  changergroupe, // the group choice, nothing saved
  visualiserchoisies,
  visualisertout,
};

// The actions of Commande3(0) to (4) and Commande4(0) and (1), for a function.
struct ActionsBoutons {
  std::array<Action, 5> commande3;
  std::array<Action, 2> commande4;
};
const ActionsBoutons& actionsboutons(int16 fonction);

// What the screen holds when an event comes: the fields as typed, the options selected and the
// name selected in Liste2.
struct Formulaire {
  std::string groupe, prénom, nom, séquence;
  int part = 2;        // the tables-share option: 0 "0 %", 1 "50 %", 2 "100 %"
  bool reprise = true; // "Oui" selected
  int nomchoisi = -1;  // Liste2's selected entry
};

// What the core writes into the form: only the parts given.
struct Remplissage {
  std::optional<std::string> groupe, prénom, nom, séquence;
  std::optional<int> part;
  std::optional<bool> reprise;
};

// What the screen shows. Its first values are those of the controls as they are built.
struct VueGestion {
  std::vector<int> groupes; // drawn in the group panel
  bool okactif = true;      // Commande1
  bool quitteractif = true; // Commande2

  std::string titreliste;        // Etiquette3
  std::vector<std::string> noms; // the names list of the function
  int remplissages = 0;          // counts the fillings of the names list: refill on a change
  bool listevisible = false;     // Liste2 or Liste3, once a group has filled it
  std::vector<bool> choisies;    // Liste3's chosen entries
  int édité = -1;                // the entry being modified

  int fiche = 0;            // "Fiche d'inscription #" and this number above the form; 0 hidden
  bool champsactifs = true; // élève(1) to élève(3)
  bool indice = false;      // the hint box
  bool séquences = false;   // the sequences panel
  std::array<bool, 5> commande3{};
  std::array<bool, 2> commande4{true, true};
  bool importer = false, exporter = false, pagegroupe = false;

  bool minuterie1 = false; // one tick, then the group choice
  bool minuterie2 = false; // one tick, then the entry state
};

class GestionInscriptions {
public:
  explicit GestionInscriptions(Session& s);
  ~GestionInscriptions(); // a group folder the visit made and left empty goes
  GestionInscriptions(const GestionInscriptions&) = delete;
  GestionInscriptions& operator=(const GestionInscriptions&) = delete;

  // Runs before a message box or the report opens over the screen: the screen shows the view
  // as it is at that moment.
  std::function<void()> avantmessage;

  const VueGestion& vue() const { return v; }
  int16 fonction() const { return fonctionouverte; }
  // Asked once each: the focus, the default button, what to write into the form.
  ContrôleGestion focusdemandé();
  std::optional<ContrôleGestion> défautdemandé();
  Remplissage remplissagedemandé();
  // The screen has been left.
  bool quitté() const { return parti; }

  // The open group: its folder, its registrations as listed, the entries chosen.
  const std::string& dossierouvert() const { return dossier; }
  const std::vector<Inscription>& inscriptions() const { return liste; }
  const std::vector<bool>& choisies() const { return v.choisies; }
  // The chosen registrations, or the whole group when none is chosen.
  std::vector<InscriptionListe> choisiesoutoutes() const;

  void ouvrir();
  void choixgroupe(); // Minuterie1
  void saisie();      // Minuterie2
  void agir(Action action, const Formulaire& f);

  // Enter and the arrows in the fields élève(1) to élève(3).
  void toucheenfoncée(ChampFiche champ, Touche touche, const std::string& texte);
  void entréecontrôle(ContrôleGestion contrôle);
  void toucheoption(bool part); // a key typed on an option of the share (or of the retake)
  void cliquernoms();           // a click on Liste2
  void choisir(const std::vector<bool>& choisies); // Liste3's selection changed
  void listeimportée(bool importée);               // the class list dialog closed
  void retourliste();                              // a document of the group was made
  void cliquerfond();
  // The report's two ways back.
  void autregroupe();
  void autresinscriptions();

private:
  Session& s;
  const int16 fonctionouverte;
  VueGestion v;
  ContrôleGestion focus = ContrôleGestion::aucun;
  std::optional<ContrôleGestion> défaut;
  Remplissage remplissage;
  std::vector<Inscription> liste; // the group's registrations, as the names list shows them
  std::string dossier;            // the open group's folder, without the final separator
  std::string dossiercréé;        // the group folder this visit created, removed if left empty
  bool parti = false;

  void montrer();
  void exiger(ChampFiche champ, const std::string& texte);
  void ouvrirgroupe(const std::string& texte);
  void remplirlistes();
  // The group's registrations as the disk holds them now, in the lists.
  void relireliste();
  void viderformulaire();
  bool groupecomplet() const;
  void retirerdossiercréé();
  void quitterinscription();

  std::optional<Fiche> lirefiche(const Formulaire& f);
  void enregistrerpuis(Action suite, const Formulaire& f);
  bool enregistrer(const Formulaire& f);
  bool enregistrermodification(const Formulaire& f);
  void choisirnom(int rangée);
  void supprimerchoisies();
  void supprimergroupeentier();
  void supprimertout();
  void visualiser(bool toutlegroupe);
  void aidechoixinscriptions();
};

} // namespace abaquix
#endif
