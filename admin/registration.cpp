#include "admin/registration.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>

#include "files/disk_names.h"
#include "files/fields.h"
#include "files/sequences.h"
#include "pupil/identification.h"
#include "session/lesson_list.h"
#include "session/saving.h"

namespace abaquix {

namespace fs = std::filesystem;

namespace {

// A no-break space, before the French "?", ":", ";" and "!".
constexpr const char* fine = "\xA0";

bool estlien(const std::string& chemin) {
  std::error_code erreur;
  return fs::is_symlink(disque(chemin), erreur);
}

bool contientquelquechose(const std::string& dossier) {
  std::error_code erreur;
  const fs::path nom = disque(dossier);
  return fs::is_directory(nom, erreur) &&
         fs::directory_iterator(nom, erreur) != fs::directory_iterator();
}

// The student files of a group folder, in folder order; `limite` + 1 at most, so that a caller
// can tell a folder holding more than it lists.
std::vector<std::string> fichiersélèves(const std::string& dossier, std::size_t limite) {
  std::vector<std::string> fichiers;
  const std::string préfixe = dossier.ends_with(séparateur) ? dossier : dossier + séparateur;
  parcourirdossier(dossier, [&](const std::string& nom, const fs::directory_entry&) {
    const std::string chemin = préfixe + nom;
    if (!nom.starts_with('.') && estfichierélève(chemin))
      fichiers.push_back(chemin);
    return fichiers.size() <= limite;
  });
  return fichiers;
}

std::string nomaffiché(const Session& s) {
  return rogner(s.nom) + " " + rogner(s.prénom);
}

// Removes a student file, never a file that is not one (or no longer one). A file already gone
// is no failure.
bool effacerélève(const std::string& chemin) {
  std::error_code erreur;
  if (!fs::exists(fs::symlink_status(disque(chemin), erreur)))
    return true;
  return estfichierélève(chemin) && fs::remove(disque(chemin), erreur);
}

std::string dossierde(const std::string& chemin) {
  return chemin.substr(0, chemin.find_last_of(séparateur) + 1);
}

bool écritrécemment(const std::string& chemin) {
  std::error_code erreur;
  const auto écrit = fs::last_write_time(disque(chemin), erreur);
  return !erreur &&
         fs::file_time_type::clock::now() - écrit < std::chrono::minutes(minutesautravail);
}

void relire(Session& s, const std::string& chemin) {
  viderélève(s);
  lireélève(s, chemin, faux);
  s.fichierélève = chemin;
}

} // namespace

// ---- Groups and lists --------------------------------------------------------------------------

std::string dossiernuméro(const Session& s, int groupe) {
  return dossierdugroupe(s, std::to_string(groupe));
}

std::vector<int> groupescréés(const Session& s) {
  std::vector<int> groupes;
  for (int g = 0; g < groupesmaximum; ++g)
    if (contientquelquechose(dossiernuméro(s, g)))
      groupes.push_back(g);
  return groupes;
}

ListeGroupe lireinscriptions(const std::string& dossier) {
  ListeGroupe liste;
  std::error_code erreur;
  liste.existe = fs::is_directory(disque(dossier), erreur);
  if (!liste.existe)
    return liste;
  std::vector<std::string> fichiers = fichiersélèves(dossier, inscriptionslistées);
  liste.tronquée = fichiers.size() > static_cast<std::size_t>(inscriptionslistées);
  fichiers.resize(std::min(fichiers.size(), static_cast<std::size_t>(inscriptionslistées)));
  // One record read after another, cleared before each: nothing of a pupil reaches the next.
  Session lecteur;
  for (const std::string& fichier : fichiers) {
    viderélève(lecteur);
    const bool abîmée = lireélève(lecteur, fichier, faux) != 0;
    if (abîmée) {
      viderélève(lecteur);
      lireélève(lecteur, fichier, vrai);
    }
    liste.inscriptions.push_back({fichier, nomaffiché(lecteur), abîmée});
  }
  trierinscriptions(liste.inscriptions);
  return liste;
}

void trierinscriptions(std::vector<Inscription>& inscriptions) {
  for (std::size_t i = 0; i < inscriptions.size(); ++i)
    for (std::size_t j = i + 1; j < inscriptions.size(); ++j)
      if (inscriptions[j].nom < inscriptions[i].nom)
        std::swap(inscriptions[i], inscriptions[j]);
}

void publierinscriptions(Session& s, const std::vector<Inscription>& inscriptions) {
  for (std::size_t i = 0; i < s.fichiers.size(); ++i) {
    s.fichiers[i] = i < inscriptions.size() ? inscriptions[i].fichier : std::string();
    s.noms[i] = i < inscriptions.size() ? inscriptions[i].nom : std::string();
  }
}

int comptechoisies(const std::vector<bool>& choisies) {
  return static_cast<int>(std::count(choisies.begin(), choisies.end(), true));
}

std::optional<bool> créerdossiergroupe(Session& s, const std::string& dossier) {
  std::error_code erreur;
  if (fs::is_directory(disque(dossier), erreur))
    return false;
  if (!écrireouredemander(s, dossier, [&dossier] {
        std::error_code e;
        fs::create_directory(disque(dossier), e);
        return !e;
      }))
    return std::nullopt;
  return true;
}

ChoixBilan choixbilan(const std::vector<Inscription>& inscriptions,
                      const std::vector<bool>& choisies, const std::string& groupetexte) {
  ChoixBilan choix;
  choix.groupetexte = groupetexte;
  for (std::size_t i = 0; i < inscriptions.size(); ++i)
    choix.liste.push_back(
        {inscriptions[i].nom, inscriptions[i].fichier, i < choisies.size() && choisies[i]});
  return choix;
}

void retirersivide(const std::string& dossier) {
  std::error_code erreur;
  const fs::path nom = disque(dossier);
  if (!estlien(dossier) && fs::is_directory(nom, erreur) && fs::is_empty(nom, erreur))
    fs::remove(nom, erreur);
}

// ---- The form ----------------------------------------------------------------------------------

std::vector<TitreSéquence> titresséquences(const Session& s) {
  Session lecteur;
  lecteur.dossierprogramme = s.dossierprogramme;
  lireséquences(lecteur, emplacementtitres, longueurtitres);
  std::vector<TitreSéquence> titres;
  for (int k = 1; k <= nombreséquences; ++k) {
    const std::string titre = rogner(
        std::string_view(lecteur.tamponséquence).substr(longueurtitre * (k - 1), longueurtitre));
    if (!titre.empty())
      titres.push_back({k, titre});
  }
  return titres;
}

bool séquencevalide(const Session& s, int numéro) {
  if (numéro == 0)
    return true;
  const auto titres = titresséquences(s);
  if (std::none_of(titres.begin(), titres.end(),
                   [numéro](const TitreSéquence& t) { return t.numéro == numéro; }))
    return false;
  Session lecteur;
  lecteur.dossierprogramme = s.dossierprogramme;
  lecteur.séquence = static_cast<int16>(numéro);
  chargerséquence(lecteur);
  return !lecteur.listeleçons.empty();
}

bool vérifierfiche(const Session& s, int champ, const std::string& texte) {
  const std::string t = rogner(texte);
  switch (champ) {
  case 0:
    return !t.empty();
  case 1:
  case 2:
    return t.size() > 1 && nomvalable(t);
  default:
    return !t.empty() && séquencevalide(s, static_cast<int>(valeurchiffres(t, 999)));
  }
}

std::string messagefiche(int champ, const std::string& texte) {
  switch (champ) {
  case 0:
    return "Écrire le numéro du groupe.";
  case 1:
    return "Écrire le prénom de l'élève.";
  case 2:
    return "Écrire le nom de l'élève.";
  default:
    if (rogner(texte).empty())
      return "Écrire le numéro d'une séquence de leçons.";
    return "Écrire un des numéros ci-dessus.\r\nLa séquence" +
           avecespace(valeurchiffres(texte, 999)) + " n'existe pas.";
  }
}

// ---- Messages ----------------------------------------------------------------------------------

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
  s.écrans->message("Impossible de supprimer le(s) inscription(s)" + std::string(fine) + ":" + noms,
                    s.titre, Icône::exclamation, Boutons::ok);
}

void nomdouble(Session& s) {
  s.écrans->message("Dans ce groupe, un autre élève" + s.saut + "a le même prénom et le même nom." +
                        s.saut + s.saut + "Ajouter un nombre au prénom ou au nom" + s.saut +
                        "pour distinguer ces deux élèves.",
                    s.titre, Icône::information, Boutons::ok);
}

void nomsencollision(Session& s, const OccupantFichier& autre) {
  const std::string qui = autre.nom.empty() ? std::string("un autre élève")
                                            : rogner(autre.prénom) + " " + rogner(autre.nom);
  s.écrans->message("Dans ce groupe, " + qui + " a un nom qui donne" + s.saut +
                        "le même fichier que celui de cet élève." + s.saut + s.saut +
                        "Ajouter un nombre ou une initiale au prénom ou au nom" + s.saut +
                        "pour distinguer ces deux élèves.",
                    s.titre, Icône::information, Boutons::ok);
}

void aidechoixliste(Session& s, const std::string& article, const std::string& pronom,
                    const std::string& accord, const std::string& complément) {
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

// ---- Registering and modifying -----------------------------------------------------------------

namespace {

// Another file at the name these names give: refused with the message that fits.
bool fichierpris(Session& s, const std::string& chemin, const std::string& prénom,
                 const std::string& nom) {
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
  }
  return true;
}

// A list the pupil chose himself is written only when the school keeps it, as when he leaves.
bool écrirefichier(Session& s, const std::string& chemin, bool remplacer) {
  oublierlistechoisie(s);
  return écrireélèveouredemander(s, chemin, remplacer);
}

} // namespace

bool inscrire(Session& s, const Fiche& f) {
  viderélève(s);
  s.prénom = f.prénom;
  s.nom = f.nom;
  s.partdestables = f.partdestables;
  s.reprisepermise = f.reprisepermise;
  s.séquence = f.séquence;
  chargerséquence(s);
  s.couleurfond = couleurfondinitiale;
  nomfichier(s);
  if (fichierpris(s, s.fichierélève, f.prénom, f.nom))
    return false;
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
  if ((f.reprisepermise != 0) != (s.reprisepermise != 0)) {
    s.reprisepermise = f.reprisepermise != 0 ? vrai : faux;
    changé = true;
  }
  if (f.séquence != s.séquence) {
    s.séquence = f.séquence;
    chargerséquence(s);
    // Sequence 0: the pupil chooses his lessons, the teacher's choice is not his old list.
    if (s.séquence == 0)
      s.listeleçons.clear();
    changé = true;
  }
  std::string nouveau = chemin;
  if (f.prénom != s.prénom || f.nom != s.nom) {
    nouveau = dossierde(chemin) + nomdefichier(f.prénom, f.nom);
    if (nouveau != chemin && fichierpris(s, nouveau, f.prénom, f.nom)) {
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
    relire(s, chemin);
    return Modification::refusée;
  }
  s.fichierélève = nouveau;
  if (nouveau != chemin && !effacerélève(chemin))
    s.écrans->message("L'ancien fichier de cet élève n'a pas pu être supprimé" + std::string(fine) +
                          ":" + s.saut + chemin,
                      s.titre, Icône::exclamation, Boutons::ok);
  return Modification::écrite;
}

// ---- Deleting ----------------------------------------------------------------------------------

Suppression supprimerinscriptions(const std::vector<Inscription>& liste,
                                  const std::vector<bool>& choisies) {
  Suppression faite;
  for (std::size_t i = 0; i < liste.size() && i < choisies.size(); ++i) {
    if (!choisies[i])
      continue;
    if (effacerélève(liste[i].fichier))
      ++faite.inscriptions;
    else
      faite.échecs.push_back(liste[i].nom);
  }
  return faite;
}

namespace {

Suppression parcourirgroupe(const std::string& dossier, bool effacer) {
  Suppression faite;
  if (estlien(dossier))
    return faite;
  const std::vector<std::string> fichiers =
      fichiersélèves(dossier, std::numeric_limits<std::size_t>::max() - 1);
  Session lecteur;
  for (const std::string& fichier : fichiers) {
    const auto nom = [&] {
      viderélève(lecteur);
      lireélève(lecteur, fichier, vrai);
      return nomaffiché(lecteur);
    };
    if (!effacer && écritrécemment(fichier))
      faite.autravail.push_back(nom());
    if (!effacer || effacerélève(fichier))
      ++faite.inscriptions;
    else
      faite.échecs.push_back(nom());
  }
  if (!fichiers.empty())
    faite.groupes = 1;
  if (effacer)
    retirersivide(dossier);
  return faite;
}

Suppression parcourirtout(const Session& s, bool effacer) {
  Suppression toutes;
  for (int g = 0; g < groupesmaximum; ++g) {
    const Suppression une = parcourirgroupe(dossiernuméro(s, g), effacer);
    toutes.groupes += une.groupes;
    toutes.inscriptions += une.inscriptions;
    toutes.échecs.insert(toutes.échecs.end(), une.échecs.begin(), une.échecs.end());
    toutes.autravail.insert(toutes.autravail.end(), une.autravail.begin(), une.autravail.end());
  }
  return toutes;
}

} // namespace

Suppression supprimergroupe(const std::string& dossier) {
  return parcourirgroupe(dossier, true);
}

Suppression supprimertouslesgroupes(const Session& s) {
  return parcourirtout(s, true);
}

Suppression décomptetouslesgroupes(const Session& s) {
  return parcourirtout(s, false);
}

std::vector<std::string> autravail(const std::vector<Inscription>& liste,
                                   const std::vector<bool>& choisies) {
  std::vector<std::string> noms;
  for (std::size_t i = 0; i < liste.size() && i < choisies.size(); ++i)
    if (choisies[i] && écritrécemment(liste[i].fichier))
      noms.push_back(liste[i].nom);
  return noms;
}

std::string avertissementautravail(const Session& s, const std::vector<std::string>& noms) {
  if (noms.empty())
    return {};
  std::string qui;
  for (std::size_t i = 0; i < noms.size() && i < 3; ++i)
    qui += (i == 0 ? "" : ", ") + noms[i];
  if (noms.size() > 3)
    qui += " et " + std::to_string(noms.size() - 3) + " autres";
  return s.saut + s.saut + "Attention" + fine + ": " + qui + (noms.size() > 1 ? " ont" : " a") +
         " travaillé il y a moins de " + std::to_string(minutesautravail) + " minutes" + s.saut +
         (noms.size() > 1 ? "et travaillent" : "et travaille") +
         " peut-être en ce moment sur un autre ordinateur.";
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

Réponse questiontout(Session& s) {
  return demander(s, "Cette option permet de détruire tous les groupes." + s.saut +
                         "Désirez-vous supprimer toutes les inscriptions de tous les groupes" +
                         fine + "?");
}

Réponse questiontoutconfirmée(Session& s, const Suppression& prévue) {
  return demander(s, "La suppression touchera" + avecespace(prévue.groupes) + " groupe(s) et" +
                         avecespace(prévue.inscriptions) + " inscription(s)." +
                         avertissementautravail(s, prévue.autravail) + s.saut + s.saut +
                         "Confirmez-vous la suppression de toutes ces inscriptions" + fine + "?");
}

} // namespace abaquix
