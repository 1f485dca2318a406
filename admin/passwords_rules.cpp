/*
 * Translates the access digits into levels and back, and checks and stores the requests made for
 * the two passwords. A save runs in a fixed order: the checks, the new access string, the two
 * lines to store, the writing of the file, then the return to the identification screen. A refusal
 * at any check comes before anything is written.
 */
#include "admin/passwords_rules.h"

#include <algorithm>

#include "files/passwords.h"
#include "session/management.h"

namespace abaquix {

namespace {

// '1' gives 1; '7' or a character that is not a digit gives 2, the strictest level.
int niveaudechiffre(char chiffre) {
  return chiffre >= '0' && chiffre < '0' + nombreniveaux ? chiffre - '0' : nombreniveaux - 1;
}

// An access string too short for this rank reads as '0', open to everyone, in line with the
// padding done by nouvelaccès.
char chiffrestocké(const Session& s, int rang) {
  return rang < static_cast<int>(s.accès.size()) ? s.accès[static_cast<std::size_t>(rang)] : '0';
}

// Tells whether a password will exist after the save. A typed one counts even if removal is also
// asked, as in ligne.
bool défini(const DemandeMotDePasse& demande, const std::string& haché) {
  return !demande.nouveau.empty() || (!demande.supprimer && !haché.empty());
}

// A row is set to `niveau` (a kept digit out of range shows, and counts as, "Gestionnaire").
bool exige(const Niveaux& niveaux, int niveau) {
  return std::find(niveaux.begin(), niveaux.end(), std::optional<int>(niveau)) != niveaux.end();
}

// The clear password `clair` would also be the other one's, typed or kept.
bool égaux(const std::string& clair, const DemandeMotDePasse& autre,
           const std::string& hachéautre) {
  // An empty box means no new password, so there is nothing in clear to compare.
  if (clair.empty())
    return false;
  if (!autre.nouveau.empty())
    return clair == autre.nouveau;
  // The kept password exists only as a hash, so the typed one is checked against it.
  return !autre.supprimer && vérifier(hachéautre, clair);
}

// The line to store: the stored one untouched, nothing when removed, else the new hash.
std::optional<std::string> ligne(const DemandeMotDePasse& demande, const std::string& haché) {
  if (!demande.nouveau.empty())
    return hacher(demande.nouveau);
  // Removal gives an empty line, which is a value to store and differs from an absent result,
  // treated by the caller as a failure.
  return demande.supprimer ? std::string() : haché;
}

Refus refuser(Session& s, const std::string& texte, BoîteMotDePasse champ) {
  s.écrans->message(texte, s.titre, Icône::exclamation, Boutons::ok);
  return {champ};
}

// Stops at the first refusal, so one message appears at a time. Equality is tested in both
// directions because only a typed password is in clear: a new teacher's password is compared with
// the manager's typed or kept one, then the reverse. The focus goes to the teacher's box when that
// one was typed, otherwise to the manager's.
std::optional<Refus> vérifierdemandes(Session& s, const Niveaux& niveaux,
                                      const DemandeMotDePasse& enseignant,
                                      const DemandeMotDePasse& gestionnaire) {
  if (enseignant.nouveau != enseignant.confirmation)
    return refuser(s, "Le mot de passe de l'enseignant et sa confirmation ne sont pas identiques.",
                   BoîteMotDePasse::confirmationenseignant);
  if (gestionnaire.nouveau != gestionnaire.confirmation)
    return refuser(s, "Le mot de passe du gestionnaire et sa confirmation ne sont pas identiques.",
                   BoîteMotDePasse::confirmationgestionnaire);
  if (exige(niveaux, 1) && !défini(enseignant, s.motdepasse1))
    return refuser(s,
                   "Comme certains menus sont réservés à l'enseignant, il faut écrire un mot de "
                   "passe pour l'enseignant.",
                   BoîteMotDePasse::enseignant);
  if (exige(niveaux, 2) && !défini(gestionnaire, s.motdepasse2))
    return refuser(s,
                   "Comme certains menus sont réservés au gestionnaire, il faut écrire un mot de "
                   "passe pour le gestionnaire.",
                   BoîteMotDePasse::gestionnaire);
  // Equal passwords would give the teacher the manager's rights.
  if (égaux(enseignant.nouveau, gestionnaire, s.motdepasse2) ||
      égaux(gestionnaire.nouveau, enseignant, s.motdepasse1))
    return refuser(
        s, "Le mot de passe de l'enseignant doit être différent de celui du gestionnaire.",
        enseignant.nouveau.empty() ? BoîteMotDePasse::gestionnaire : BoîteMotDePasse::enseignant);
  return std::nullopt;
}

} // namespace

std::array<int, nombrefonctions> niveauxaffichés(const Session& s) {
  std::array<int, nombrefonctions> niveaux{};
  for (int rang = 0; rang < nombrefonctions; ++rang)
    niveaux[static_cast<std::size_t>(rang)] = niveaudechiffre(chiffrestocké(s, rang));
  return niveaux;
}

void ouvrirmotsdepasse(Session& s) {
  s.écrans->légendefenêtre("ABAQUIX  -- Modifier le mot de passe");
}

std::string nouvelaccès(const Session& s, const Niveaux& niveaux) {
  std::string accès = s.accès;
  // Gives the string its full length before the digits are indexed: a short one is completed with
  // zeros, a longer one is cut.
  accès.resize(longueuraccès, '0');
  const auto affichés = niveauxaffichés(s);
  for (int rang = 0; rang < nombrefonctions; ++rang) {
    const auto i = static_cast<std::size_t>(rang);
    if (!niveaux[i])
      accès[i] = '0';
    else if (*niveaux[i] != affichés[i])
      accès[i] = static_cast<char>('0' + *niveaux[i]);
  }
  return accès;
}

std::optional<Refus> enregistrermotsdepasse(Session& s, const Niveaux& niveaux,
                                            const DemandeMotDePasse& enseignant,
                                            const DemandeMotDePasse& gestionnaire) {
  if (const auto refus = vérifierdemandes(s, niveaux, enseignant, gestionnaire))
    return refus;
  const std::string accès = nouvelaccès(s, niveaux);
  const auto haché1 = ligne(enseignant, s.motdepasse1);
  const auto haché2 = ligne(gestionnaire, s.motdepasse2);
  // The order matters: the lines are dereferenced only once both exist, and a missing one prevents
  // the write. A result other than 0 means the write failed.
  if (!haché1 || !haché2 || écriremotsdepasse(s, accès, *haché1, *haché2) != 0) {
    s.écrans->message("Impossible d'enregistrer" + s.saut + s.fichiermotpasse, s.titre,
                      Icône::exclamation, Boutons::ok);
    // A Refus without a box is still a refusal; only nullopt tells the caller that the save
    // succeeded.
    return Refus{};
  }
  retourcarte(s, Écran::motsdepasse);
  return std::nullopt;
}

} // namespace abaquix
