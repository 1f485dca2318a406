#include "files/passwords.h"

#include <sodium.h>

#include <algorithm>
#include <string_view>

#include "files/cp1252.h"
#include "files/fields.h"
#include "files/file_io.h"

namespace abaquix {

namespace {

// A short access line reads as "0" for the digits it lacks, as an absent digit always did.
std::string accèscomplet(std::string accès) {
  accès.resize(longueuraccès, '0');
  return accès;
}

bool sodiumprêt() {
  return sodium_init() >= 0;
}

} // namespace

namespace {

bool accèsvalide(std::string_view accès) {
  return !accès.empty() && accès.size() <= longueuraccès &&
         std::all_of(accès.begin(), accès.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An empty line is no password; anything else must be a hash this program wrote.
bool motdepassevalide(std::string_view ligne) {
  if (ligne.empty())
    return true;
  const std::string haché(ligne);
  return sodiumprêt() && haché.size() < crypto_pwhash_STRBYTES &&
         crypto_pwhash_str_needs_rehash(haché.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != -1;
}

// The file this program writes is small: three short lines.
constexpr std::uintmax_t taillemotsdepasse = 4096;

} // namespace

int16 liremotsdepasse(Session& s) {
  s.travail1 = 0;
  s.motsdepasseabîmés = false;
  s.accès = std::string(longueuraccès, '0');
  s.motdepasse1.clear();
  s.motdepasse2.clear();
  // No file is a school that set no password: everything is open.
  if (!présent(s.fichiermotpasse))
    return s.travail1 = 1;
  const std::string contenu =
      lirefichier(s.fichiermotpasse, taillemotsdepasse).value_or(std::string());
  LecteurChamps lignes(contenu);
  const auto accès = lignes.suivant();
  const auto motdepasse1 = lignes.suivant();
  const auto motdepasse2 = lignes.suivant();
  if (accès && motdepasse1 && motdepasse2 && accèsvalide(*accès) &&
      motdepassevalide(*motdepasse1) && motdepassevalide(*motdepasse2)) {
    s.accès = accèscomplet(std::string(*accès));
    s.motdepasse1 = *motdepasse1;
    s.motdepasse2 = *motdepasse2;
    return s.travail1;
  }
  // A damaged file fails closed: every function needs the manager's password, whose hash is
  // kept when it still reads (a line that does not verifies nothing).
  s.motsdepasseabîmés = true;
  s.accès = std::string(longueuraccès, '2');
  if (motdepasse2)
    s.motdepasse2 = motdepasse2->empty() ? "!" : std::string(*motdepasse2);
  else
    s.motdepasse2 = "!";
  return s.travail1 = 1;
}

std::string messagemotsdepasseabîmés(const Session& s) {
  return "Le fichier des mots de passe «\u00A0" + s.fichiermotpasse + "\u00A0» est abîmé." +
         s.saut + s.saut +
         "Tous les menus de gestion demandent le mot de passe du gestionnaire. Pour "
         "revenir à un logiciel sans mot de passe, effacez ce fichier, puis redémarrez "
         "ABAQUIX.";
}

std::optional<std::string> hacher(const std::string& clair) {
  const std::string motdepasse = rogner(clair);
  if (motdepasse.empty())
    return std::string();
  if (!sodiumprêt())
    return std::nullopt;
  char haché[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(haché, motdepasse.data(), motdepasse.size(),
                        crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    return std::nullopt;
  return std::string(haché);
}

bool vérifier(const std::string& haché, const std::string& clair) {
  if (haché.empty() || haché.size() >= crypto_pwhash_STRBYTES || !sodiumprêt())
    return false;
  return crypto_pwhash_str_verify(haché.c_str(), clair.data(), clair.size()) == 0;
}

int16 écriremotsdepasse(Session& s, const std::string& accès, const std::string& haché1,
                        const std::string& haché2) {
  const std::string contenu = accès + "\r\n" + haché1 + "\r\n" + haché2 + "\r\n";
  s.travail1 = écrireatomique(s.fichiermotpasse, contenu) ? 0 : 1;
  if (s.travail1 == 0) {
    s.accès = accès;
    s.motdepasse1 = haché1;
    s.motdepasse2 = haché2;
  }
  return s.travail1;
}

std::optional<char> filtremotdepasse(char touche) {
  if (touche == '\b')
    return touche;
  if (!octetimprimable(touche))
    return std::nullopt;
  return majuscule(touche);
}

} // namespace abaquix
