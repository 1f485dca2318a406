#include "files/student.h"

#include <array>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include <fnmatch.h>

#include "files/cp1252.h"
#include "files/disk_names.h"
#include "files/fields.h"
#include "files/file_io.h"
#include "files/lock.h"

namespace abaquix {

namespace fs = std::filesystem;

// ---- File name -------------------------------------------------------------------------------

namespace {

constexpr std::size_t longueurnom = 24;

// The accented capitals of French names, and what the file name keeps of each: JOSÉ is JOSE,
// ANAÏS is ANAIS, LÆTITIA is LAETITIA. Every other accented letter is dropped.
constexpr std::string_view majusculesaccentuées = "ÂÀÉÈÊÎÔÛÙÇÄËÏÖÜŸŒÆ";
constexpr std::array<std::string_view, majusculesaccentuées.size()> sansaccents = {
    "A", "A", "E", "E", "E", "I", "O", "U", "U", "C", "A", "E", "I", "O", "U", "Y", "OE", "AE"};

// The characters of a name that count: upper-cased, accents taken off, digits and letters only.
std::string gardés(const std::string& nom) {
  std::string résultat;
  for (const char lettre : std::string_view(nom).substr(0, longueurnom)) {
    const char c = majuscule(lettre);
    if (const auto place = majusculesaccentuées.find(c); place != std::string_view::npos)
      résultat += sansaccents[place];
    else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))
      résultat += c;
  }
  return résultat;
}

} // namespace

std::optional<char> lettreaccentuée(char c) {
  const char capitale = majuscule(c);
  if (majusculesaccentuées.find(capitale) == std::string_view::npos)
    return std::nullopt;
  return capitale;
}

namespace {

int valeurcaractère(char c) {
  return c <= '9' ? c - '0' + 1 : c - 'A' + 11;
}

char caractère36(int valeur) {
  return static_cast<char>(valeur < 26 ? 'A' + valeur : '0' + (valeur - 26));
}

std::string contrôle(const std::string& gardé) {
  int somme = 0;
  for (const char c : gardé)
    somme += valeurcaractère(c);
  return {caractère36(somme / 36), caractère36(somme % 36)};
}

} // namespace

std::string caractèresgardés(const std::string& nom) {
  return gardés(nom);
}

bool nomvalable(const std::string& nom) {
  return gardés(nom).size() >= 2;
}

bool mêmesnoms(const std::string& prénom1, const std::string& nom1, const std::string& prénom2,
               const std::string& nom2) {
  return gardés(prénom1) == gardés(prénom2) && gardés(nom1) == gardés(nom2);
}

std::string nomdefichier(const std::string& prénom, const std::string& nom) {
  const std::string p = gardés(prénom);
  const std::string n = gardés(nom);
  const char compte = static_cast<char>('A' + (p.size() + n.size()) % 26);
  return p.substr(0, 3) + contrôle(p) + n.substr(0, 3) + "." + contrôle(n) + compte;
}

void nomfichier(Session& s) {
  s.fichierélève = s.dossiergroupe + nomdefichier(s.prénom, s.nom);
}

// ---- The 23 lines ----------------------------------------------------------------------------

namespace {

struct ChaîneRéservée {};
struct NombreRéservé {};
using Champ = std::variant<std::string Session::*, int16 Session::*, int32 Session::*,
                           ChaîneRéservée, NombreRéservé>;

struct Ligne {
  Champ champ;
  std::size_t longueur = 0; // the exact length of a fixed-size string; 0 = any
  std::size_t longueurmaximum = std::string::npos;
};

// The list position is a 16-bit count of lessons: a longer list would wrap it. No sequence and
// no choice of lessons comes anywhere near it.
constexpr std::size_t longueurlistemaximum = 3 * std::numeric_limits<int16>::max();

const std::array<Ligne, lignesélève> lignes{{
    {&Session::prénom},
    {&Session::nom},
    {&Session::rangliste},
    {&Session::activité},
    {&Session::listeleçons, 0, longueurlistemaximum},
    {&Session::séquence},
    {&Session::progrès, tailleprogrès},
    {&Session::pointsobtenus},
    {&Session::pointspossibles},
    {&Session::série},
    {&Session::reprisepermise},
    {&Session::avancement},
    {&Session::partdestables},
    {&Session::couleurfond},
    {&Session::maîtrisetables, taillemaîtrise},
    {ChaîneRéservée{}},
    {ChaîneRéservée{}},
    {ChaîneRéservée{}},
    {ChaîneRéservée{}},
    {NombreRéservé{}},
    {NombreRéservé{}},
    {NombreRéservé{}},
    {NombreRéservé{}},
}};

constexpr std::size_t lignesdesnoms = 2;

// The most a student file holds: a lesson list as long as the position can count, and room.
constexpr std::uintmax_t taillemaximum = 256 * 1024;

template <class... F> struct Visiteur : F... { using F::operator()...; };
// Clang before 17 deduces no aggregate's arguments by itself.
template <class... F> Visiteur(F...) -> Visiteur<F...>;

// The pupil's place as his file keeps it: back at a lesson of his list that could not be read
// today, with the counters of a lesson not begun, so that he is given it next time instead of
// having it skipped for good.
struct Place {
  int16 rang;
  bool compteursàzéro;
};

Place placeàenregistrer(const Session& s) {
  const Session::LeçonIllisible& illisible = s.leçonillisible;
  if (illisible.de(s.fichierélève, s.listeleçons) && illisible.rang < s.rangliste)
    return {illisible.rang, true};
  return {s.rangliste, false};
}

bool compteur(int16 Session::*m) {
  return m == &Session::pointsobtenus || m == &Session::pointspossibles || m == &Session::série ||
         m == &Session::avancement;
}

std::string contenuélève(const Session& s) {
  const Place place = placeàenregistrer(s);
  const auto entier = [&](int16 Session::*m) {
    if (m == &Session::rangliste)
      return nombrefichier(place.rang);
    return nombrefichier(place.compteursàzéro && compteur(m) ? int16{0} : s.*m);
  };
  std::string contenu;
  for (const Ligne& ligne : lignes) {
    contenu += std::visit(Visiteur{[&](std::string Session::*m) { return s.*m; }, entier,
                                   [&](int32 Session::*m) { return nombrefichier(s.*m); },
                                   [](ChaîneRéservée) { return std::string(); },
                                   [](NombreRéservé) { return nombrefichier(0); }},
                          ligne.champ);
    contenu += "\r\n";
  }
  return contenu;
}

template <class Entier> bool lireentier(std::string_view champ, Entier& cible) {
  const auto valeur = lirenombre(champ);
  if (!valeur || *valeur < std::numeric_limits<Entier>::min() ||
      *valeur > std::numeric_limits<Entier>::max())
    return false;
  cible = static_cast<Entier>(*valeur);
  return true;
}

bool lireligne(Session& s, const Ligne& ligne, std::string_view champ) {
  return std::visit(Visiteur{[&](std::string Session::*m) {
                               if ((ligne.longueur != 0 && champ.size() != ligne.longueur) ||
                                   champ.size() > ligne.longueurmaximum)
                                 return false;
                               s.*m = std::string(champ);
                               return true;
                             },
                             [&](int16 Session::*m) { return lireentier(champ, s.*m); },
                             [&](int32 Session::*m) { return lireentier(champ, s.*m); },
                             [](ChaîneRéservée) { return true; },
                             [&](NombreRéservé) {
                               int32 ignoré = 0;
                               return lireentier(champ, ignoré);
                             }},
                    ligne.champ);
}

} // namespace

namespace {

bool lirecontenu(Session& s, const std::string& contenu, std::size_t àlire) {
  LecteurChamps champs(contenu);
  for (std::size_t i = 0; i < àlire; ++i) {
    // A comma would end a field too: what follows it on the line is not read.
    const auto ligne = champs.suivant();
    if (!ligne || !lireligne(s, lignes[i], ligne->substr(0, ligne->find(','))))
      return false;
  }
  return true;
}

} // namespace

namespace {

int16 lireunefois(Session& s, const std::string& chemin, flag nomsseulement) {
  s.travail1 = 1;
  s.causeerreur.clear();
  if (!présent(chemin))
    return s.travail1;
  // A file that is there but cannot be read is damaged, never absent: what follows an absent
  // file (a new registration) would replace it.
  s.travail1 = 2;
  std::optional<std::string> contenu = lirefichier(chemin, taillemaximum, &s.causeerreur);
  if (!contenu)
    return s.travail1;
  // An editor's UTF-8 byte-order mark is no part of the first name.
  if (contenu->starts_with(marqueutf8))
    contenu->erase(0, marqueutf8.size());
  if (!lirecontenu(s, *contenu, nomsseulement != 0 ? lignesdesnoms : lignes.size()))
    return s.travail1;
  if (nomsseulement == 0)
    s.élèvelu = {chemin, *contenu};
  s.travail1 = 0;
  return s.travail1;
}

} // namespace

int16 lireélève(Session& s, const std::string& chemin, flag nomsseulement) {
  // A share whose client replaces a file by deleting it first (libsmbclient) shows it missing
  // for a moment while another machine writes it: read again once that write is over (it may
  // be over already).
  if (lireunefois(s, chemin, nomsseulement) != 0) {
    attendreverrou(chemin);
    lireunefois(s, chemin, nomsseulement);
  }
  return s.travail1;
}

void viderélève(Session& s) {
  static const Session vierge;
  for (const Ligne& ligne : lignes)
    std::visit(Visiteur{[&](std::string Session::*m) { s.*m = vierge.*m; },
                        [&](int16 Session::*m) { s.*m = vierge.*m; },
                        [&](int32 Session::*m) { s.*m = vierge.*m; }, [](ChaîneRéservée) {},
                        [](NombreRéservé) {}},
               ligne.champ);
}

// ---- Whose file ------------------------------------------------------------------------------

namespace {

std::string nomdansledossier(const std::string& chemin) {
  return chemin.substr(chemin.find_last_of(séparateur) + 1);
}

// The file holds the names that give its own name.
bool àsaplace(const std::string& chemin, const std::string& prénom, const std::string& nom) {
  return !rogner(prénom).empty() && !rogner(nom).empty() &&
         nomdefichier(prénom, nom) == nomdansledossier(chemin);
}

// The record of the file at `chemin`, read whole into a record of its own: nothing when it is not
// the student file of the names it holds. `cause` says why when the system gave a reason.
std::optional<Session> élèvedufichier(const std::string& chemin, std::string* cause = nullptr) {
  Session lu;
  const bool lue = lireinscriptionentière(lu, chemin);
  if (cause)
    *cause = lu.causeerreur;
  if (!lue)
    return std::nullopt;
  return lu;
}

} // namespace

bool lireinscriptionentière(Session& s, const std::string& chemin) {
  return lireélève(s, chemin, faux) == 0 && àsaplace(chemin, s.prénom, s.nom);
}

std::optional<std::pair<std::string, std::string>> nomsinscrits(const std::string& chemin) {
  // Two names of 24 characters and their line ends, with room to spare.
  constexpr std::size_t début = 256;
  std::optional<std::string> octets = lireplage(chemin, 1, début);
  if (!octets)
    return std::nullopt;
  if (octets->starts_with(marqueutf8))
    octets->erase(0, marqueutf8.size());
  LecteurChamps champs(*octets);
  const auto prénom = champs.suivant();
  const auto nom = champs.suivant();
  if (!prénom || !nom)
    return std::nullopt;
  std::pair noms{rogner(prénom->substr(0, prénom->find(','))),
                 rogner(nom->substr(0, nom->find(',')))};
  if (!àsaplace(chemin, noms.first, noms.second))
    return std::nullopt;
  return noms;
}

bool estinscription(const std::string& chemin) {
  std::error_code erreur;
  return !nomdansledossier(chemin).starts_with('.') &&
         fs::is_regular_file(fs::symlink_status(disque(chemin), erreur)) &&
         nomsinscrits(chemin).has_value();
}

GenreFichier genrefichier(const std::string& chemin) {
  if (!estinscription(chemin))
    return GenreFichier::autre;
  return élèvedufichier(chemin) ? GenreFichier::élève : GenreFichier::abîmé;
}

OccupantFichier occupantdufichier(const std::string& chemin, const std::string& prénom,
                                  const std::string& nom) {
  std::error_code erreur;
  if (!fs::exists(fs::symlink_status(disque(chemin), erreur)))
    return {};
  OccupantFichier occupant;
  const std::optional<Session> lu = élèvedufichier(chemin, &occupant.cause);
  if (!lu) {
    occupant.qui = OccupantFichier::Qui::abîmé;
    return occupant;
  }
  occupant.qui = mêmesnoms(lu->prénom, lu->nom, prénom, nom) ? OccupantFichier::Qui::lemême
                                                             : OccupantFichier::Qui::unautre;
  occupant.prénom = lu->prénom;
  occupant.nom = lu->nom;
  return occupant;
}

// ---- The pupil's work ------------------------------------------------------------------------

namespace {

fs::path marquetravail(const std::string& chemin) {
  const fs::path fichier = disque(chemin);
  return fichier.parent_path() / ("." + fichier.filename().string() + "-travail");
}

} // namespace

void notertravail(const std::string& chemin) {
  if (!chemin.empty())
    std::ofstream(marquetravail(chemin), std::ios::binary | std::ios::trunc); // its time is all
}

bool atravaillérécemment(const std::string& chemin, int minutes) {
  std::error_code erreur;
  const auto noté = fs::last_write_time(marquetravail(chemin), erreur);
  return !erreur && fs::file_time_type::clock::now() - noté < std::chrono::minutes(minutes);
}

void déplacertravail(const std::string& ancien, const std::string& nouveau) {
  std::error_code erreur;
  fs::rename(marquetravail(ancien), marquetravail(nouveau), erreur);
}

void effacertravail(const std::string& chemin) {
  std::error_code erreur;
  fs::remove(marquetravail(chemin), erreur);
}

// ---- Writing ---------------------------------------------------------------------------------

namespace {

// The group folder on a diskette: the path up to the first separator after the drive's own.
bool créerdossierdisquette(const std::string& chemin) {
  const std::size_t fin = chemin.find(séparateur, 3);
  if (fin == std::string::npos)
    return true;
  const fs::path dossier = disque(chemin.substr(0, fin));
  std::error_code erreur;
  fs::create_directory(dossier, erreur);
  return !erreur || fs::is_directory(dossier, erreur);
}

// Marks and mastery are kept per lesson and per fact: what this machine changed since it read
// the file is its own, the rest comes from the file as the other machine left it.
void réunir(std::string& ici, const std::string& lu, const std::string& ailleurs) {
  if (lu.size() != ici.size() || ailleurs.size() != ici.size())
    return;
  for (std::size_t i = 0; i < ici.size(); ++i)
    if (ici[i] == lu[i])
      ici[i] = ailleurs[i];
}

// Another machine sharing the students' folder wrote this pupil's file since this one read it
// (the same child identified on both): its marks and mastery join this machine's instead of
// being overwritten. True when the file had changed.
bool réunirtravailailleurs(Session& s, const std::string& chemin) {
  if (s.élèvelu.chemin != chemin)
    return false;
  const std::optional<std::string> actuel = lirefichier(chemin);
  if (!actuel || *actuel == s.élèvelu.contenu)
    return false;
  Session lu, ailleurs;
  if (!lirecontenu(lu, s.élèvelu.contenu, lignes.size()) ||
      !lirecontenu(ailleurs, *actuel, lignes.size()) || ailleurs.prénom != s.prénom ||
      ailleurs.nom != s.nom)
    return false;
  réunir(s.progrès, lu.progrès, ailleurs.progrès);
  réunir(s.maîtrisetables, lu.maîtrisetables, ailleurs.maîtrisetables);
  // The session now holds the other machine's work: a write that fails and is tried again
  // joins only what changed since.
  s.élèvelu.contenu = *actuel;
  return true;
}

// The file and, when the system gave one, the cause: what the teacher needs to act.
std::string fichieretcause(const Session& s, const std::string& chemin) {
  std::string texte = s.saut + "«\u00A0" + chemin + "\u00A0»";
  if (!s.causeerreur.empty())
    texte += "\u00A0: " + s.causeerreur;
  return texte + ".";
}

} // namespace

namespace {

// A writer that stalled past the stale limit while it held the lock (a machine put to sleep, a
// network that hung) has its lock broken and its write refused: it writes again, joining the
// work written meanwhile, a few times before the pupil is told.
constexpr int essaismaximum = 3;

enum class Issue { écrite, échec, verrouperdu };

Issue écriresousverrou(Session& s, const std::string& chemin, bool remplacer,
                       const DélaisVerrou& délais, bool& réunie) {
  Verrou verrou(chemin, délais);
  if (!verrou.pris()) {
    s.causeerreur = causesystème(verrou.erreur());
    return Issue::échec;
  }
  réunie = réunirtravailailleurs(s, chemin) || réunie;
  const std::string contenu = contenuélève(s);
  if (!verrou.battre() || !verrou.écrire(contenu, remplacer)) {
    s.causeerreur = causesystème(verrou.perdu() ? verrou.erreur() : errno);
    return verrou.perdu() ? Issue::verrouperdu : Issue::échec;
  }
  s.élèvelu = {chemin, contenu};
  return Issue::écrite;
}

} // namespace

ÉcritureÉlève écrireélève(Session& s, const std::string& chemin, bool remplacer,
                          const DélaisVerrou& délais) {
  if (chemin.empty())
    return {};
  if (surdisquette(chemin) && !créerdossierdisquette(chemin)) {
    s.travail1 = 1;
    return {false};
  }
  if (s.prénom.empty() || s.nom.empty())
    return {};
  ÉcritureÉlève écriture{false};
  Issue issue = Issue::verrouperdu;
  for (int essai = 0; essai < essaismaximum && issue == Issue::verrouperdu; ++essai)
    issue = écriresousverrou(s, chemin, remplacer, délais, écriture.réunie);
  écriture.écrite = issue == Issue::écrite;
  s.travail1 = écriture.écrite ? 0 : 1;
  return écriture;
}

std::string messagefichierabîmé(const Session& s, const std::string& chemin) {
  return "Le fichier de cet utilisateur est abîmé." + fichieretcause(s, chemin);
}

std::string messageéchecécriture(const Session& s, const std::string& chemin) {
  return (surdisquette(chemin) ? "Impossible d'écrire sur la disquette."
                               : "Impossible d'écrire sur le disque.") +
         fichieretcause(s, chemin);
}

std::string messagetravailréuni() {
  return "Ton fichier a été modifié sur un autre ordinateur depuis que tu t'es identifié. Ton "
         "travail d'ici et celui de l'autre ordinateur ont été réunis.";
}

bool élèveàenregistrer(const Session& s) {
  return !s.fichierélève.empty() && s.sauvegarde != faux;
}

bool surdisquette(const std::string& chemin) {
  if (chemin.size() < 2 || chemin[1] != ':')
    return false;
  const char lecteur = static_cast<char>(std::toupper(static_cast<unsigned char>(chemin[0])));
  return lecteur == 'A' || lecteur == 'B';
}

// ---- Folders and deletion --------------------------------------------------------------------

void créerdossier(const Session& s) {
  if (s.dossierélèves.empty())
    return;
  std::error_code ignorée;
  fs::create_directories(disque(s.dossierélèves), ignorée);
}

namespace {

bool motif(const std::string& nom) {
  return nom.find_first_of("*?") != std::string::npos;
}

// "*.*" takes every file, with or without a dot in its name, as it always has.
bool correspond(const std::string& motif, const std::string& nom) {
  return motif == "*.*" || ::fnmatch(motif.c_str(), nom.c_str(), 0) == 0;
}

bool effacerselonmotif(const std::string& dossier, const std::string& cherché) {
  std::error_code erreur;
  std::vector<fs::path> àeffacer;
  parcourirdossier(dossier, [&](const std::string& nom, const fs::directory_entry& entrée) {
    if (entrée.is_regular_file(erreur) && correspond(cherché, nom))
      àeffacer.push_back(entrée.path());
    return !erreur;
  });
  if (erreur || àeffacer.empty())
    return false;
  for (const fs::path& fichier : àeffacer)
    if (!fs::remove(fichier, erreur))
      return false;
  return true;
}

bool effacerunfichier(const std::string& chemin) {
  std::error_code erreur;
  return fs::is_regular_file(disque(chemin), erreur) && fs::remove(disque(chemin), erreur);
}

} // namespace

int16 effacerfichier(Session& s, const std::string& chemin) {
  const std::size_t fin = chemin.find_last_of(séparateur) + 1; // 0 without a folder
  const std::string nom = chemin.substr(fin);
  const bool effacé =
      motif(nom) ? effacerselonmotif(chemin.substr(0, fin), nom) : effacerunfichier(chemin);
  s.travail1 = effacé ? 0 : 1;
  return s.travail1;
}

} // namespace abaquix
