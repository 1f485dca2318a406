#pragma once
// The identification card: what a pupil may type, the checks of its fields, and what "OK" and
// the two frames decide. The screen shows the view after every event and asks for the focus.

#include <optional>
#include <string>

#include "session/session.h"

// moc cannot read accented names, and Qt files see this header: none of it is moc's.
#ifndef Q_MOC_RUN
namespace abaquix {

// The card's fields élève(0) to élève(2).
enum class Champ { groupe, prénom, nom };
enum class Touche { entrée, flèchebas, flèchehaut, autre };

// The controls the rules name, as focus targets and default buttons.
enum class Contrôle {
  aucun,
  groupe,
  prénom,
  nom,
  ok,
  corriger,
  oui,
  non,
  séquence,
  okséquence,
  annulerséquence,
};

inline constexpr int longueurgroupe = 2;
inline constexpr int longueurnoms = 24;
inline constexpr int longueurséquence = 2;

// Key filters: what a typed or pasted character becomes in a field, nothing when it is refused.
// `vide`: the field holds nothing before it. Control keys (backspace) act on the field before
// any filter, so a control character never enters a text.
std::optional<char> filtrenom(bool vide, char c);
std::optional<char> filtrechiffres(bool vide, char c);
std::optional<char> filtrechamp(Champ champ, bool vide, char c);

// The field is long enough: a group of one digit, names of two characters at least, two of them
// letters or digits the file name keeps.
bool vérifierchamp(Champ champ, const std::string& texte);
// "Écris " and the words of the field.
std::string messagechamp(Champ champ);

// "Le groupe" `groupe` " contient 40 utilisateurs." "Choisir un autre groupe."
void groupeplein(Session& s);

// What the screen shows.
struct VueIdentification {
  bool fiche = false;          // Forme1, the three fields and their labels, "OK", "Corriger"
  bool activités = false;      // the five activity pictures
  bool titreactivités = false; // etiquette2(0) turned into "Choisir une des activités ci-dessus."
  bool okactif = false;
  bool corrigeractif = true;
  Contrôle défaut = Contrôle::ok;

  std::string message; // the red label, its empty lines included
  bool messagevisible = false;
  bool messagecorrection = false; // the correction message, at its own place and width

  bool cadreinscription = false; // "Nouvelle inscription ?"
  bool boutonsinscriptionactifs = false;
  bool inscriptionrefusée = false; // "Utilisateur inconnu" with the single button "Continuer"
  std::string question;

  bool cadreséquence = false; // "Choix de la leçon de départ"
  bool boutonsséquenceactifs = false;
  bool minuterie = false; // one tick, then the sequence frame
};

class Identification {
public:
  explicit Identification(Session& s) : s(s) {}

  const VueIdentification& vue() const { return v; }
  // The control that must take the focus now; asked once.
  Contrôle focusdemandé();
  // The screen has been left for another (lesson choice, lessons, end of program).
  bool quitté() const { return parti; }

  void ouvrir();
  void toucheenfoncée(Champ champ, Touche touche, const std::string& texte);
  void entréechamp(Champ champ);
  void corriger();
  void valider(const std::string& groupe, const std::string& prénom, const std::string& nom);

  void entréeinscription(); // "Oui" or "Non" gets the focus
  void oui();
  void non(); // also "Continuer"
  void toucheinscription(char c);
  void tic();

  void entréeséquence();
  void annulerséquence();
  void validerséquence(const std::string& texte);

  void séquencezéro();
  void choisiractivité(int activité); // 0 to 4
  void sortir();                      // the exit picture
  void cliquerfond();

private:
  Session& s;
  VueIdentification v;
  Contrôle focus = Contrôle::aucun;
  bool parti = false;
  std::string groupetapé; // the group as typed, trimmed, for the question

  void affichermessage(const std::string& texte);
  void messagecorrection();
  void affichertitre();
  void menusleçon();
  void fichierlu();
  void fichierabîmé();
  void nomprochedunautre();
  void élèveinconnu();
  void commencerleçons();
};

} // namespace abaquix
#endif
