#pragma once
// A class in and out in one go: a class list read from a spreadsheet's file, shown as it will be
// registered, then registered with the same settings for every pupil; and a group's results
// written as a spreadsheet's file. The registration rules are those of admin/registration.h.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "admin/registration.h"
#include "admin/week.h"
#include "pupil/report.h"
#include "session/session.h"

// moc cannot read accented names, and Qt files see this header: none of it is moc's.
#ifndef Q_MOC_RUN
namespace abaquix {

// ---- Reading a class list ----------------------------------------------------------------------

// One pupil of the list, his names as the identification card would have taken them typed:
// accented letters upper-cased, the characters it refuses left out and named.
struct LigneListe {
  int ligne = 0; // in the file, from 1
  std::string prénom, nom;
  std::string refusés; // the characters left out, each once, in the order met
  std::string erreur;  // why this line cannot be registered; "" when it can
};

// What the import takes of a class list, far more than a class needs (a group holds 40 pupils),
// so that whatever the file the import costs memory and time in proportion to a class: the
// bytes read, the records kept for the preview, the fields of a record and the characters of a
// field.
inline constexpr std::size_t taillelisteclasse = 1024 * 1024;
inline constexpr std::size_t lignesgardées = 1000;
inline constexpr std::size_t champsgardés = 16;
inline constexpr std::size_t longueurchampgardée = 100;

// A class list's file as the import reads it.
struct FichierListe {
  enum class État { lu, pasunfichier, illisible } état = État::illisible;
  std::string octets; // its first taillelisteclasse bytes at most, up to the last whole line
  bool coupé = false; // the file goes on past them
  std::string cause;  // illisible: why, in words for the user
};
// Reads only a regular file (never a device, a pipe or a folder: /dev/zero has no end), and no
// more of it than taillelisteclasse. `chemin` is the system's name of the file, as the file
// chooser gives it.
FichierListe lirefichierliste(const std::filesystem::path& chemin);

struct ListeClasse {
  bool texte = false;  // false: the file is not text, nothing was read
  bool entête = false; // the first record named the columns
  std::vector<LigneListe> lignes;
  std::size_t laissées = 0; // records past the lignesgardées kept: not shown, not registered
  bool coupée = false;      // the file went on past what was read
};

// The bytes of a class list: one pupil a record, first name then last name unless a header line
// names the columns ("Prénom", "Nom" ...); a comma, semicolon or tab between fields. At most
// lignesgardées records are kept, each of champsgardés fields of longueurchampgardée characters.
// `coupée`: the bytes are the beginning of a longer file.
ListeClasse lirelisteclasse(const std::string& octets, bool coupée = false);

// ---- The preview -------------------------------------------------------------------------------

enum class ÉtatImport { àinscrire, déjàinscrit, collision, abîmé, doublon, refusée, groupeplein };

struct LigneAperçu {
  LigneListe ligne;
  ÉtatImport état = ÉtatImport::refusée;
  std::string message; // what the preview says of the line
  std::string raison;  // why the line is not registered; "" for a line registered or kept
};

struct AperçuImport {
  std::string dossier; // the group folder, without the final separator
  std::vector<LigneAperçu> lignes;
  int déjàinscrits = 0;     // registrations of the group before the import
  std::size_t laissées = 0; // the list's records past those shown
  bool coupée = false;      // the list's file went on past what was read
  int àinscrire() const;
};

// What the preview says of the part of the list it leaves out; "" when it shows all of it.
std::string partielaissée(const AperçuImport& aperçu);

// What registering `liste` in the group folder `dossier` would do, writing nothing: the pupils
// already registered are kept, the names whose file another pupil holds (in the group or earlier
// in the list) refused, and the lines beyond the group's 40 pupils refused.
AperçuImport aperçuimport(const ListeClasse& liste, const std::string& dossier);

// ---- Registering -------------------------------------------------------------------------------

struct RésultatImport {
  std::vector<std::string> inscrits; // display names, in the list's order
  // "line N: names: why", for every line neither registered nor kept as already registered, in
  // the list's order: those the preview refused as those that failed.
  std::vector<std::string> noninscrits;
  bool interrompu = false; // the teacher gave up after a failed write
};

// Registers the lines the preview accepted in dossiergroupe, each with the sequence, tables share
// and retake of `réglages`, each file written whole before the next. Every line is checked again
// against the disk, which another machine may have changed since the preview.
RésultatImport importer(Session& s, const AperçuImport& aperçu, const Fiche& réglages);

// What the import made and did not make, said in one message: the pupils registered counted, the
// lines not registered counted and named.
void direimport(Session& s, const RésultatImport& fait);
// "Ce fichier n'est pas un fichier texte." and its name.
void pasdetexte(Session& s, const std::string& fichier);

// ---- Exporting results -------------------------------------------------------------------------

// The results of `élèves` for a French spreadsheet: UTF-8 with a byte-order mark, a header line,
// then one line per pupil: his names, the report's figures per activity (passed, finished,
// average with a decimal comma), the totals, the lessons not passed, his work over `période`
// from his journal (days, lessons, average, minutes, lessons not passed) and when he last
// worked, and the last mark in percent of every lesson one of them finished.
std::string csvrésultats(const Session& s, const std::vector<InscriptionLue>& élèves,
                         const Période& période);

} // namespace abaquix
#endif
