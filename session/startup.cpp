#include "session/startup.h"

#include <fstream>

#include "files/lessons.h"
#include "files/passwords.h"
#include "files/sequences.h"
#include "files/settings.h"
#include "session/display.h"
#include "session/sequencer.h"

namespace abaquix {

namespace {

bool lisible(const std::string& chemin) {
  return static_cast<bool>(std::ifstream(chemin));
}

// The lessons file and the sequences file must both open; the first that does not is named.
bool fichiersdonnéesprésents(Session& s) {
  for (const std::string& chemin : {cheminleçons(s), cheminséquences(s)}) {
    if (!lisible(chemin)) {
      s.écrans->message("Le fichier «" + chemin + "» est absent ou défectueux.", s.titre,
                        Icône::exclamation, Boutons::ok);
      return false;
    }
  }
  return true;
}

void réglagesinitiaux(Session& s) {
  s.conserverchoix = faux;
  s.critère = 2;
  s.menuleçons = vrai;
  s.inscriptionrefusée = faux;
  s.reprise = vrai;
  s.techniquesoustraction = faux;
  s.techniquemultiplication = faux;
  s.techniquedivision = faux;
}

bool finitparséparateur(const std::string& dossier) {
  return !dossier.empty() && (dossier.back() == séparateur || dossier.back() == '\\');
}

} // namespace

bool ouvrirdépart(Session& s, const Affichage& affichage) {
  initialiser(s);
  calculeréchelle(s, affichage);
  s.largeurinitiale = static_cast<int16>(affichage.largeur);
  s.hauteurinitiale = static_cast<int16>(affichage.hauteur);
  if (s.largeurinitiale > 640 && s.échellepolice == 1.0f) {
    changerrésolution(s, 640, 480);
    if (s.modechangé)
      s.échelle = 1.0f;
  }
  s.échelledessin = s.échelle * s.échellepolice;
  if (!fichiersdonnéesprésents(s))
    return false;
  liremotsdepasse(s);
  return true;
}

bool réglagesdépart(Session& s) {
  réglagesinitiaux(s);
  s.chaîne1 = s.dossierprogramme + nomfichierréglages;
  if (lireréglages(s, s.chaîne1) != 0 &&
      lireréglages(s, s.dossierprogramme + nomfichierréglagessecours) == 0)
    écrireréglages(s, s.chaîne1);
  if (s.dossierélèves.empty()) {
    s.fonctiongestion = premièreutilisation;
    s.dossierélèves = répertoirecourant() + séparateur;
    return false;
  }
  s.dossierélèves = dossierélèvesprêt(s.dossierélèves);
  return true;
}

std::string dossierélèvesprêt(std::string dossier) {
  if (!finitparséparateur(dossier))
    dossier.push_back(séparateur);
  if (dossier.rfind("A:", 0) == 0 || dossier.rfind("B:", 0) == 0)
    dossier = dossier.substr(0, 2) + "\\";
  return dossier;
}

std::string messagepremièreutilisation(const Session& s) {
  return "Comme vous utilisez ABAQUIX pour la première fois, nous allons vous demander de "
         "définir certaines options du logiciel." +
         s.saut + s.saut + "Vous pourrez toujours modifier ces choix.";
}

} // namespace abaquix
