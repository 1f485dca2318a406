/*
 * Turns the bytes of a spreadsheet's file into pupils to register, and a group's pupils into the
 * bytes of a spreadsheet's file. On the way in, lirefichierliste bounds what is read,
 * lirelisteclasse makes lines of it, aperçuimport gives each line a state without writing, and
 * importer acts on those states after checking the disk again. A line's error text travels the
 * whole way, from the parse to the preview's message and the final report. On the way out,
 * csvrésultats builds a header and then rows whose cells must follow it in the same order.
 */
#include "admin/class_list.h"

#include <algorithm>
#include <cerrno>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "admin/csv.h"
#include "files/cp1252.h"
#include "files/fields.h"
#include "files/file_io.h"
#include "files/student.h"
#include "pupil/identification.h"

namespace abaquix {

namespace {

constexpr const char* fine = "\xA0"; // the no-break space before ":" and "?"

// ---- Reading -----------------------------------------------------------------------------------

// A field as the card would have taken it typed: what it refuses left out and kept in `refusés`.
std::string filtrer(const std::u16string& champ, std::string& refusés) {
  std::string gardé;
  for (char16_t c : champ) {
    // A no-break space, common in text copied from a spreadsheet, counts as an ordinary space
    // instead of being reported as refused.
    const std::optional<unsigned char> octet = octetde(c == u'\u00A0' ? u' ' : c);
    const std::optional<char> pris =
        octet ? filtrenom(false, static_cast<char>(*octet)) : std::nullopt;
    if (pris) {
      gardé += *pris;
      continue;
    }
    // A character without a byte of its own is shown as "?", so several different ones leave a
    // single "?" in `refusés`.
    const char montré = octet ? static_cast<char>(*octet) : '?';
    // Compared unsigned: where char is signed, an accented letter would be negative and pass for a
    // control character. Control characters are dropped without being named.
    if (static_cast<unsigned char>(montré) >= ' ' && refusés.find(montré) == std::string::npos)
      refusés += montré;
  }
  return rogner(gardé);
}

// The columns used when no header names them: first name, then last name.
struct Colonnes {
  std::size_t prénom = 0, nom = 1;
};

// The header line names both columns; the words compared as a file name keeps them.
std::optional<Colonnes> colonnesnommées(const Enregistrement& e) {
  std::optional<std::size_t> prénom, nom;
  for (std::size_t i = 0; i < e.champs.size(); ++i) {
    const std::string mot = caractèresgardés(depuisutf16(e.champs[i]));
    // With two columns of the same title, value_or keeps the first one met.
    if (mot == "PRENOM" || mot == "PRENOMS" || mot == "FIRSTNAME")
      prénom = prénom.value_or(i);
    else if (mot == "NOM" || mot == "NOMS" || mot == "NOMDEFAMILLE" || mot == "LASTNAME" ||
             mot == "SURNAME")
      nom = nom.value_or(i);
  }
  // One title alone does not make a header: the record is then read as a pupil's line, with the
  // default columns.
  if (!prénom || !nom)
    return std::nullopt;
  return Colonnes{*prénom, *nom};
}

// Returns "" when the field is accepted. The length is tested first, so that a field refused
// afterwards can only be described as absent or too short.
std::string vérifier(const std::string& texte, const char* quoi, Champ champ) {
  if (texte.size() > static_cast<std::size_t>(longueurnoms))
    return std::string(quoi) + " trop long (plus de " + std::to_string(longueurnoms) +
           " caractères)";
  if (!vérifierchamp(champ, texte))
    return std::string(quoi) + (texte.empty() ? " absent" : " trop court");
  return {};
}

LigneListe lireligne(const Enregistrement& e, const Colonnes& c) {
  LigneListe l;
  l.ligne = e.ligne;
  // The larger index decides: with the names in columns 0 and 3, a record needs at least 4 fields.
  // A record refused here keeps both names empty, which importer allows for when it describes the
  // line.
  if (std::max(c.prénom, c.nom) >= e.champs.size()) {
    l.erreur = "le prénom et le nom sont attendus, séparés par un point-virgule, une virgule ou "
               "une tabulation";
    return l;
  }
  l.prénom = filtrer(e.champs[c.prénom], l.refusés);
  l.nom = filtrer(e.champs[c.nom], l.refusés);
  // One reason per line is enough: the last name is checked only if the first name passed.
  l.erreur = vérifier(l.prénom, "prénom", Champ::prénom);
  if (l.erreur.empty())
    l.erreur = vérifier(l.nom, "nom", Champ::nom);
  return l;
}

std::string nomcomplet(const std::string& prénom, const std::string& nom) {
  return prénom + " " + nom;
}

std::string messageaperçu(const LigneAperçu& a) {
  switch (a.état) {
  case ÉtatImport::àinscrire:
    return "à inscrire";
  case ÉtatImport::déjàinscrit:
    return "déjà inscrit, gardé tel quel";
  case ÉtatImport::doublon:
    return a.raison;
  // Covers the collision, the damaged file, the refused line and the full group. The duplicate
  // above is worded without "refusé", as its pupil is dealt with on the earlier line.
  default:
    return "refusé" + std::string(fine) + ": " + a.raison;
  }
}

} // namespace

// The state starts as illisible, so the returns after a failed open or read have only to fill
// `cause`. `octets` is empty in every result other than lu.
FichierListe lirefichierliste(const std::filesystem::path& chemin) {
  FichierListe fichier;
  // Not blocking: a pipe opened to read would wait for a writer before it could be refused.
  const int descripteur = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descripteur < 0) {
    fichier.cause = causesystème(errno);
    return fichier;
  }
  struct stat état {};
  // Asked of the open descriptor and not of the path, so the file tested is the one read below
  // even if the path changes meanwhile.
  if (::fstat(descripteur, &état) != 0 || !S_ISREG(état.st_mode)) {
    ::close(descripteur);
    fichier.état = FichierListe::État::pasunfichier;
    return fichier;
  }
  // One byte more than is kept tells a file that goes on.
  std::string& octets = fichier.octets;
  octets.resize(taillelisteclasse + 1);
  std::size_t lus = 0;
  // read() may give less than asked, so the loop goes on until the buffer is full or the file
  // ends; a call interrupted by a signal is made again.
  while (lus < octets.size()) {
    const ssize_t n = ::read(descripteur, octets.data() + lus, octets.size() - lus);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0) {
      // Taken before close(), which may change errno.
      fichier.cause = causesystème(errno);
      ::close(descripteur);
      octets.clear();
      return fichier;
    }
    if (n == 0)
      break;
    lus += static_cast<std::size_t>(n);
  }
  ::close(descripteur);
  // Drops the zero bytes that the first resize put after the data.
  octets.resize(lus);
  if (lus > taillelisteclasse) {
    // Cut after the last whole line, so that no name and no character is cut in two.
    fichier.coupé = true;
    // The search starts at the last byte that may be kept, so fin + 1 is at most
    // taillelisteclasse. With no newline at all, the cut falls exactly at the limit.
    const std::size_t fin = octets.rfind('\n', taillelisteclasse - 1);
    octets.resize(fin == std::string::npos ? taillelisteclasse : fin + 1);
  }
  fichier.état = FichierListe::État::lu;
  return fichier;
}

ListeClasse lirelisteclasse(const std::string& octets, bool coupée) {
  ListeClasse liste;
  liste.coupée = coupée;
  const std::optional<std::u16string> texte = décodertexte(octets);
  // `texte` is still false here, which is how the caller learns that the bytes could not be
  // decoded.
  if (!texte)
    return liste;
  liste.texte = true;
  // One record more than is shown: it may be the header line.
  const BornesCsv bornes{lignesgardées + 1, champsgardés, longueurchampgardée};
  // lirecsv counts in `laissées` the records beyond the bounds; the adjustment below adds to that
  // count.
  std::vector<Enregistrement> enregistrements =
      lirecsv(*texte, séparateurprobable(*texte), bornes, &liste.laissées);
  Colonnes colonnes;
  std::size_t premier = 0;
  if (!enregistrements.empty())
    if (const auto nommées = colonnesnommées(enregistrements.front())) {
      colonnes = *nommées;
      liste.entête = true;
      premier = 1;
    }
  // The spare record is needed only with a header. With 1001 records kept, a header leaves 1000
  // pupils and nothing is dropped; without one, 1001 - 0 - 1000 = 1 more record is counted as left
  // out and the vector goes back to 1000.
  if (enregistrements.size() > premier + lignesgardées) {
    liste.laissées += enregistrements.size() - premier - lignesgardées;
    enregistrements.resize(premier + lignesgardées);
  }
  for (std::size_t i = premier; i < enregistrements.size(); ++i)
    liste.lignes.push_back(lireligne(enregistrements[i], colonnes));
  return liste;
}

// ---- The preview -------------------------------------------------------------------------------

int AperçuImport::àinscrire() const {
  return static_cast<int>(std::count_if(lignes.begin(), lignes.end(), [](const LigneAperçu& l) {
    return l.état == ÉtatImport::àinscrire;
  }));
}

namespace {

// What the teacher does for two pupils whose names give one file.
const std::string conseilcollision = std::string(fine) +
                                     "; ajouter une initiale ou un chiffre au prénom ou au nom "
                                     "dans la liste";

} // namespace

std::string partielaissée(const AperçuImport& aperçu) {
  std::string texte;
  if (aperçu.coupée)
    texte = "Ce fichier dépasse 1 Mo, bien plus qu'une liste de classe" + std::string(fine) +
            ": la suite n'a pas été lue.";
  // Both limits can be met by one file: the two sentences are then joined by a space.
  if (aperçu.laissées > 0)
    texte += (texte.empty() ? "" : " ") + std::to_string(aperçu.laissées) +
             (aperçu.laissées > 1 ? " lignes de la liste ne sont pas montrées ni inscrites"
                                  : " ligne de la liste n'est pas montrée ni inscrite") +
             fine + ": seules les " + std::to_string(lignesgardées) + " premières le sont.";
  return texte;
}

// Gives each line the first state that applies: its own error, then what the disk holds, then an
// earlier line of the list, then the room left. Only a line that passes them all uses up a place,
// so pupils already registered and refused lines take none.
AperçuImport aperçuimport(const ListeClasse& liste, const std::string& dossier) {
  AperçuImport aperçu;
  aperçu.dossier = dossier;
  aperçu.laissées = liste.laissées;
  aperçu.coupée = liste.coupée;
  aperçu.déjàinscrits = compterinscriptions(dossier);
  // With 39 pupils registered and a maximum of 40, the first new line takes the last place and the
  // next new one is groupeplein. A group already over the maximum gives a negative number, which
  // the test below treats as full.
  int places = élèvesmaximum - aperçu.déjàinscrits;
  std::map<std::string, std::size_t> fichiers; // file name: the list's line that takes it
  for (const LigneListe& l : liste.lignes) {
    LigneAperçu a{l, ÉtatImport::refusée, {}, {}};
    // A line in error gets an empty name, which is not put in the map, and its disk check is
    // skipped: its names can't be relied on to form a path.
    const std::string fichier = l.erreur.empty() ? nomdefichier(l.prénom, l.nom) : std::string();
    const auto avant = fichiers.find(fichier);
    const OccupantFichier occupant =
        l.erreur.empty() ? occupantdufichier(dossier + séparateur + fichier, l.prénom, l.nom)
                         : OccupantFichier{};
    if (!l.erreur.empty()) {
      a.raison = l.erreur;
    } else if (occupant.qui == OccupantFichier::Qui::lemême) {
      a.état = ÉtatImport::déjàinscrit;
    } else if (occupant.qui == OccupantFichier::Qui::unautre) {
      a.état = ÉtatImport::collision;
      a.raison = nomcomplet(rogner(occupant.prénom), rogner(occupant.nom)) +
                 ", déjà inscrit, a le même fichier" + conseilcollision;
    } else if (occupant.qui == OccupantFichier::Qui::abîmé) {
      a.état = ÉtatImport::abîmé;
      a.raison = "le fichier " + fichier + " de ce groupe est abîmé";
    } else if (avant != fichiers.end()) {
      // The map's index is valid because each list line adds exactly one entry to aperçu.lignes,
      // in order.
      const LigneListe& autre = aperçu.lignes[avant->second].ligne;
      // Different names can give the same file name. The same pupil twice is a duplicate; two
      // pupils sharing a file name are a collision, which the teacher can solve by changing a
      // name.
      const bool même = mêmesnoms(l.prénom, l.nom, autre.prénom, autre.nom);
      a.état = même ? ÉtatImport::doublon : ÉtatImport::collision;
      a.raison = même ? "en double avec la ligne " + std::to_string(autre.ligne)
                      : nomcomplet(autre.prénom, autre.nom) + " (ligne " +
                            std::to_string(autre.ligne) + ") aurait le même fichier" +
                            conseilcollision;
    } else if (places <= 0) {
      a.état = ÉtatImport::groupeplein;
      a.raison = "le groupe aurait plus de " + std::to_string(élèvesmaximum) + " élèves";
    } else {
      a.état = ÉtatImport::àinscrire;
      --places;
    }
    a.message = messageaperçu(a);
    // Recorded whatever the state, so a repeat of a line refused for lack of room is called a
    // duplicate. emplace keeps the first owner: a third copy also cites the first line. The index
    // is taken before the push_back below.
    if (l.erreur.empty())
      fichiers.emplace(fichier, aperçu.lignes.size());
    // Added to `message` alone: `raison`, which importer reuses in its report, stays without it.
    if (!l.refusés.empty())
      a.message += " (caractères laissés de côté" + std::string(fine) + ": " + l.refusés + ")";
    aperçu.lignes.push_back(a);
  }
  return aperçu;
}

// ---- Registering -------------------------------------------------------------------------------

RésultatImport importer(Session& s, const AperçuImport& aperçu, const Fiche& réglages) {
  RésultatImport fait;
  // The session's folder ends with the separator, the preview's does not. It stays set after the
  // import.
  s.dossiergroupe = aperçu.dossier + séparateur;
  for (const LigneAperçu& a : aperçu.lignes) {
    const LigneListe& l = a.ligne;
    const bool sansnom = l.prénom.empty() && l.nom.empty();
    // Gives "ligne 3 : JEAN DUPONT : " before the reason, or just "ligne 3 : " when the line has
    // no names.
    const std::string qui = "ligne " + std::to_string(l.ligne) + fine + ": " +
                            (sansnom ? "" : nomcomplet(l.prénom, l.nom) + fine + ": ");
    // Tested before the other states, so that a pupil kept as he was appears in neither list of
    // the result.
    if (a.état == ÉtatImport::déjàinscrit)
      continue;
    if (a.état != ÉtatImport::àinscrire) {
      fait.noninscrits.push_back(qui + a.raison);
      continue;
    }
    // After an interruption the loop still runs, writing nothing more, so that every remaining
    // accepted line is reported. Lines the preview refused keep their own reason.
    if (fait.interrompu) {
      fait.noninscrits.push_back(qui + "importation interrompue");
      continue;
    }
    const std::string chemin = s.dossiergroupe + nomdefichier(l.prénom, l.nom);
    if (occupantdufichier(chemin, l.prénom, l.nom).qui != OccupantFichier::Qui::personne) {
      fait.noninscrits.push_back(qui + "un fichier de ce nom est apparu entre-temps");
      continue;
    }
    // Counted again for each pupil, which takes in those just registered as well as those added
    // from elsewhere.
    if (compterinscriptions(aperçu.dossier) >= élèvesmaximum) {
      fait.noninscrits.push_back(qui + "le groupe est plein");
      continue;
    }
    Fiche f = réglages;
    f.prénom = l.prénom;
    f.nom = l.nom;
    if (inscrire(s, f)) {
      // A failure has two meanings, told apart by looking at the disk again. If a file now holds
      // the name, only this line is lost and the import goes on; if not, the whole import stops
      // here.
      fait.inscrits.push_back(nomcomplet(l.prénom, l.nom));
    } else if (occupantdufichier(chemin, l.prénom, l.nom).qui != OccupantFichier::Qui::personne) {
      fait.noninscrits.push_back(qui + "un fichier de ce nom est apparu entre-temps");
    } else {
      fait.interrompu = true;
      fait.noninscrits.push_back(qui + "importation interrompue");
    }
  }
  return fait;
}

namespace {

std::string élèves(std::size_t n) {
  return std::to_string(n) + (n > 1 ? " élèves ont été inscrits." : " élève a été inscrit.");
}

} // namespace

void direimport(Session& s, const RésultatImport& fait) {
  std::string texte = fait.inscrits.empty() ? std::string("Aucun élève n'a été inscrit.")
                                            : élèves(fait.inscrits.size());
  // Registered names are listed only after an interruption, when the teacher needs to know how far
  // it went; otherwise the count is enough.
  if (fait.interrompu) {
    texte = "L'importation a été interrompue." + s.saut + texte;
    if (!fait.inscrits.empty()) {
      texte += s.saut + "Élèves inscrits" + fine + ":";
      for (const std::string& nom : fait.inscrits)
        texte += s.saut + nom;
    }
  }
  if (const std::size_t n = fait.noninscrits.size(); n > 0) {
    texte += s.saut + s.saut + std::to_string(n) +
             (n > 1 ? " lignes n'ont pas été inscrites" : " ligne n'a pas été inscrite") + fine +
             ":";
    for (const std::string& ligne : fait.noninscrits)
      texte += s.saut + ligne;
  }
  // An interruption always leaves at least one line not registered, so it shows the exclamation
  // icon too.
  s.écrans->message(texte, s.titre,
                    fait.noninscrits.empty() ? Icône::information : Icône::exclamation,
                    Boutons::ok);
}

void pasdetexte(Session& s, const std::string& fichier) {
  s.écrans->message("Ce fichier n'est pas un fichier texte" + std::string(fine) + ":" + s.saut +
                        fichier + s.saut + s.saut +
                        "Enregistrer la liste au format CSV ou texte depuis le tableur.",
                    s.titre, Icône::exclamation, Boutons::ok);
}

// ---- Exporting results -------------------------------------------------------------------------

namespace {

// 58,3 for 175 points over 3 lessons: truncated to the tenth, as the report truncates to units.
std::string moyenne(int points, int leçons) {
  // `leçons` must not be zero; the callers test it. 175 * 10 / 3 gives 583, then 583 / 10 is 58
  // and 583 % 10 is 3.
  const int dixièmes = points * 10 / leçons;
  return std::to_string(dixièmes / 10) + "," + std::to_string(dixièmes % 10);
}

} // namespace

std::string csvrésultats(const Session& s, const std::vector<InscriptionLue>& élèves,
                         const Période& période) {
  std::vector<int> leçons; // finished by one of them at least
  // With no pupils, no lesson qualifies and the file is the header line alone, without lesson
  // columns.
  for (int leçon = 1; leçon <= nombreleçons; ++leçon)
    if (std::any_of(élèves.begin(), élèves.end(), [leçon](const InscriptionLue& e) {
          return leçonterminée(codeleçon(e.progrès, leçon));
        }))
      leçons.push_back(leçon);

  const std::string deuxpoints = std::string(fine) + ": ";
  std::vector<std::string> entête = {"Nom", "Prénom"};
  // Three columns per activity, matched by the three cells added for each entry of
  // bilan.activités. A column added or moved in the header must be changed in the rows too.
  for (int r = 0; r < activitésbilan; ++r) {
    const std::string& activité = s.activités[static_cast<std::size_t>(r)];
    for (const char* colonne : {"leçons réussies", "leçons terminées", "moyenne (%)"})
      entête.push_back(activité + deuxpoints + colonne);
  }
  entête.push_back("Total" + deuxpoints + "leçons réussies");
  entête.push_back("Total" + deuxpoints + "leçons terminées");
  entête.push_back("Leçons non réussies");
  const std::string travail = "Travail " + textepériode(période) + deuxpoints;
  for (const char* colonne :
       {"jours", "leçons terminées", "moyenne (%)", "temps (min)", "leçons non réussies"})
    entête.push_back(travail + colonne);
  entête.push_back("Dernière leçon");
  for (int leçon : leçons)
    entête.push_back("Leçon " + std::to_string(leçon) + " (%)");
  // Converted once complete, so that the single-byte no-break space in the titles is converted
  // with the rest.
  for (std::string& champ : entête)
    champ = versutf8(champ);

  std::string texte = std::string(marqueutf8) + lignecsv(entête);
  for (const InscriptionLue& e : élèves) {
    const BilanGestion bilan = bilangestion(e.progrès, s.critère, s.catalogues);
    std::vector<std::string> ligne = {versutf8(rogner(e.nom)), versutf8(rogner(e.prénom))};
    for (const LigneBilan& activité : bilan.activités) {
      ligne.push_back(std::to_string(activité.réussies));
      ligne.push_back(std::to_string(activité.terminées));
      // An empty cell, not 0, when nothing is finished: it avoids a division by zero and does not
      // read as a mark of nought.
      ligne.push_back(activité.terminées > 0 ? moyenne(activité.points, activité.terminées)
                                             : std::string());
    }
    ligne.push_back(std::to_string(bilan.réussies));
    ligne.push_back(std::to_string(bilan.terminées));
    std::string nonréussies;
    // Walked from the end, so the cell has the reverse of the report's order: 9 then 4 becomes "4
    // 9".
    for (auto it = bilan.nonréussies.rbegin(); it != bilan.nonréussies.rend(); ++it)
      nonréussies += (nonréussies.empty() ? "" : " ") + std::to_string(*it);
    ligne.push_back(nonréussies);
    const LigneSemaine semaine =
        lignesemaine(e.nom, lirejournal(cheminjournal(e.fichier)), période, s.critère);
    ligne.push_back(std::to_string(semaine.jours));
    ligne.push_back(std::to_string(semaine.leçons));
    // The average is over `notées`, not over the number of lessons in the column before.
    ligne.push_back(semaine.notées > 0
                        ? moyenne(static_cast<int>(semaine.sommenotes), semaine.notées)
                        : std::string());
    // Rounded to the nearest minute: 89 seconds give 119 / 60 = 1, and 90 give 120 / 60 = 2.
    ligne.push_back(std::to_string((semaine.secondes + 30) / 60));
    ligne.push_back(std::to_string(semaine.nonréussies));
    ligne.push_back(semaine.dernièrefois ? textedernièrefois(semaine.dernièrefois) : std::string());
    // The same lessons in the same order as in the header; a pupil who has not finished one gets
    // an empty cell, which keeps the columns aligned.
    for (int leçon : leçons) {
      const char code = codeleçon(e.progrès, leçon);
      // The mark is stored as a character shifted by codeminimum. The cast keeps codes above 127
      // from turning negative where char is signed.
      ligne.push_back(leçonterminée(code)
                          ? std::to_string(static_cast<unsigned char>(code) - codeminimum)
                          : std::string());
    }
    texte += lignecsv(ligne);
  }
  return texte;
}

} // namespace abaquix
