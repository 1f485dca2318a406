#include "session/startup.h"

#include <filesystem>
#include <fstream>

#include "files/disk_names.h"
#include "files/file_io.h"
#include "files/lessons.h"
#include "files/passwords.h"
#include "files/sequences.h"
#include "files/settings.h"
#include "files/student.h"
#include "session/display.h"
#include "session/sequencer.h"

namespace abaquix {

namespace {

bool lisible(const std::string& chemin) {
  return static_cast<bool>(std::ifstream(disque(chemin)));
}

std::uintmax_t taille(const std::string& chemin) {
  std::error_code erreur;
  const std::uintmax_t octets = std::filesystem::file_size(disque(chemin), erreur);
  return erreur ? 0 : octets;
}

// A lessons file the pupils' lists can rely on: the fact blocks and every lesson's record there
// and readable, of a known type. An empty or foreign file would otherwise pass every
// pupil's list by as if he had done it all.
bool leçonsutilisables(const Session& s) {
  constexpr std::uintmax_t tailleminimale =
      nombreblocs * taillebloc + nombreleçons * tailleenregistrement;
  if (!fichierexiste(cheminleçons(s)) || taille(cheminleçons(s)) < tailleminimale)
    return false;
  Session essai;
  essai.dossierprogramme = s.dossierprogramme;
  for (int16 leçon = 1; leçon <= nombreleçons; ++leçon) {
    int16 index = 0;
    if (lireleçon(essai, leçon, enregistrementleçon, index) != 0 || essai.fiches[0].typeleçon < 0 ||
        essai.fiches[0].typeleçon > 30)
      return false;
  }
  return true;
}

bool séquencesutilisables(const Session& s) {
  return fichierexiste(cheminséquences(s)) && lisible(cheminséquences(s)) &&
         taille(cheminséquences(s)) == taillefichierséquences;
}

// The lessons file and the sequences file must both be sound; the first that is not is named.
bool fichiersdonnéesprésents(Session& s) {
  for (const auto& [chemin, sain] : {std::pair{cheminleçons(s), leçonsutilisables(s)},
                                     std::pair{cheminséquences(s), séquencesutilisables(s)}}) {
    if (!sain) {
      s.écrans->message("Le fichier «\xA0" + chemin + "\xA0» est absent ou défectueux.", s.titre,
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
  if (s.motsdepasseabîmés)
    s.écrans->message(messagemotsdepasseabîmés(s), s.titre, Icône::exclamation, Boutons::ok);
  return true;
}

bool réglagesdépart(Session& s) {
  réglagesinitiaux(s);
  s.chaîne1 = s.dossierprogramme + nomfichierréglages;
  if (lireréglages(s, s.chaîne1) != 0) {
    if (lireréglages(s, s.dossierprogramme + nomfichierréglagessecours) == 0) {
      écrireréglages(s, s.chaîne1);
    } else {
      // Neither file holds settings: nothing they held half-way is taken, least of all a folder.
      réglagesinitiaux(s);
      s.dossierélèves.clear();
    }
  }
  if (s.dossierélèves.empty()) {
    s.fonctiongestion = premièreutilisation;
    s.dossierélèves = répertoirecourant().value_or(".") + séparateur;
    return false;
  }
  s.dossierélèves = dossierélèvesprêt(s.dossierélèves);
  // A school's server that is not there today: said once, instead of a failed write per pupil.
  std::error_code erreur;
  if (!surdisquette(s.dossierélèves) &&
      !std::filesystem::is_directory(disque(s.dossierélèves), erreur))
    s.écrans->message("Le dossier des fichiers des élèves «\u00A0" + s.dossierélèves +
                          "\u00A0» est introuvable." + s.saut + s.saut +
                          "Vérifiez que ce disque est accessible, ou choisissez un autre dossier "
                          "dans «\u00A0Modifier les paramètres de gestion\u00A0».",
                      s.titre, Icône::exclamation, Boutons::ok);
  return true;
}

std::string dossierélèvesprêt(std::string dossier) {
  if (!finitparséparateur(dossier))
    dossier.push_back(séparateur);
  if (dossier.rfind("A:", 0) == 0 || dossier.rfind("B:", 0) == 0)
    dossier = dossier.substr(0, 2) + "\\";
  return dossier;
}

void continuerpremièreutilisation(Session& s) {
  s.fonctiongestion = premièreutilisation;
  if (s.motdepasse2.empty() || s.niveauaccès == 2) {
    s.écrans->ouvrir(Écran::paramètres);
    return;
  }
  s.travail1 = 2;
  s.écrans->ouvrir(Écran::motpasrep);
}

std::string messagepremièreutilisation(const Session& s) {
  // Settings files that are there but unusable are no first run: the teacher must point to the
  // students' folder already in use, or every pupil loses his file.
  if (présent(s.dossierprogramme + nomfichierréglages) ||
      présent(s.dossierprogramme + nomfichierréglagessecours))
    return "Les paramètres enregistrés sont abîmés." + s.saut + s.saut +
           "Indiquez à nouveau les options, avec le dossier des fichiers des élèves déjà "
           "utilisé, pour que chaque élève retrouve son travail.";
  return "Comme vous utilisez ABAQUIX pour la première fois, nous allons vous demander de "
         "définir certaines options du logiciel." +
         s.saut + s.saut + "Vous pourrez toujours modifier ces choix.";
}

} // namespace abaquix
