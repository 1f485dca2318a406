#include "session/startup.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>

#include "files/disk_names.h"
#include "files/file_io.h"
#include "files/lessons.h"
#include "files/passwords.h"
#include "files/sequences.h"
#include "files/settings.h"
#include "files/student.h"
#include "session/display.h"
#include "session/management.h"
#include "session/saving.h"
#include "session/sequencer.h"

namespace abaquix {

namespace {

std::uintmax_t taille(const std::string& chemin) {
  std::error_code erreur;
  const std::uintmax_t octets = std::filesystem::file_size(disque(chemin), erreur);
  return erreur ? 0 : octets;
}

// A record this program can rely on: decimal fields and spaces (a file of zeros or of random
// bytes is not one), of a known type; a part of a review must be there, not blank.
bool enregistrementsain(Session& essai, int32 numéro, bool partie) {
  int16 index = 0;
  if (numéro < 1 || numéro > std::numeric_limits<int16>::max() ||
      lireleçon(essai, static_cast<int16>(numéro), enregistrementleçon, index) != 0)
    return false;
  const std::string& octets = essai.tamponleçon;
  const int32 type = essai.fiches[0].typeleçon;
  return octets.find_first_not_of("0123456789 ") == std::string::npos && typeconnu(type) &&
         !(partie && octets.find_first_not_of(' ') == std::string::npos);
}

// A lessons file the pupils' lists can rely on: the fact blocks and every lesson's record there
// and sound, with the parts of the reviews. An empty, cut or foreign file would otherwise pass
// every pupil's list by as if he had done it all.
bool leçonsutilisables(const Session& s) {
  constexpr std::uintmax_t tailleminimale =
      nombreblocs * taillebloc + nombreleçons * tailleenregistrement;
  if (!fichierexiste(cheminleçons(s)) || taille(cheminleçons(s)) < tailleminimale)
    return false;
  Session essai;
  essai.dossierprogramme = s.dossierprogramme;
  for (int16 leçon = 1; leçon <= nombreleçons; ++leçon) {
    if (!enregistrementsain(essai, leçon, false))
      return false;
    if (essai.fiches[0].typeleçon != typecomposé ||
        essai.tamponleçon.find_first_not_of(' ') == std::string::npos)
      continue;
    const FicheLeçon revue = essai.fiches[0];
    for (const int32 partie : {revue.maximum1, revue.minimum1, revue.maximum2, revue.minimum2})
      if (!enregistrementsain(essai, partie, true))
        return false;
  }
  return true;
}

// Titles and lists are typed text: a control byte in them means a file this program never
// wrote (random bytes, a file of zeros). The 200 bytes between them are never read.
bool textetapé(std::string_view octets) {
  return std::none_of(octets.begin(), octets.end(), [](char c) {
    const auto octet = static_cast<unsigned char>(c);
    return octet < 0x20 || octet == 0x7F;
  });
}

bool séquencesutilisables(const Session& s) {
  if (!fichierexiste(cheminséquences(s)) || taille(cheminséquences(s)) != taillefichierséquences)
    return false;
  const std::optional<std::string> octets = lirefichier(cheminséquences(s));
  if (!octets || octets->size() != taillefichierséquences)
    return false;
  const std::string_view contenu(*octets);
  const auto débutlistes = static_cast<std::size_t>(emplacementliste(1) - 1);
  return textetapé(contenu.substr(0, longueurtitres)) && textetapé(contenu.substr(débutlistes));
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
  const std::string chemin = s.dossierprogramme + nomfichierréglages;
  if (lireréglages(s, chemin) != 0) {
    if (lireréglages(s, s.dossierprogramme + nomfichierréglagessecours) == 0) {
      écrireréglages(s, chemin);
    } else {
      // Neither file holds settings: nothing they held half-way is taken, least of all a folder.
      réglagesinitiaux(s);
      s.dossierélèves.clear();
    }
  }
  if (s.dossierélèves.empty()) {
    s.fonctiongestion = premièreutilisation;
    s.dossierélèves = répertoirecourant().value_or(".") + séparateur;
    dossiersouverts(s, {s.dossierprogramme});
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
  else if (!surdisquette(s.dossierélèves))
    dossiersouverts(s, {s.dossierprogramme, s.dossierélèves});
  return true;
}

std::string dossierélèvesprêt(std::string dossier) {
  if (!finitparséparateur(dossier))
    dossier.push_back(séparateur);
  if (dossier.rfind("A:", 0) == 0 || dossier.rfind("B:", 0) == 0)
    dossier = dossier.substr(0, 2) + "\\";
  return dossier;
}

bool premièreutilisationaccordée(const Session& s) {
  return niveauaccordé(niveauexigé(s, articleparamètres), s.niveauaccès) &&
         niveauaccordé(niveauexigé(s, articletechniques), s.niveauaccès);
}

void continuerpremièreutilisation(Session& s) {
  s.fonctiongestion = premièreutilisation;
  if (premièreutilisationaccordée(s)) {
    s.écrans->ouvrir(Écran::paramètres);
    return;
  }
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
