#include "files/passwords.h"

#include <sodium.h>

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

int16 liremotsdepasse(Session& s) {
  s.travail1 = 0;
  s.accès = std::string(longueuraccès, '0');
  s.motdepasse1.clear();
  s.motdepasse2.clear();
  const std::string contenu = lirefichier(s.fichiermotpasse).value_or(std::string());
  LecteurChamps lignes(contenu);
  const auto accès = lignes.suivant();
  const auto motdepasse1 = lignes.suivant();
  const auto motdepasse2 = lignes.suivant();
  if (accès)
    s.accès = accèscomplet(std::string(*accès));
  if (motdepasse1)
    s.motdepasse1 = *motdepasse1;
  if (motdepasse2)
    s.motdepasse2 = *motdepasse2;
  else
    s.travail1 = 1;
  return s.travail1;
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
  if (touche >= 'a' && touche <= 'z')
    touche = static_cast<char>(touche - 'a' + 'A');
  const bool admis = (touche >= '0' && touche <= '9') || (touche >= 'A' && touche <= 'Z') ||
                     touche == ':' || touche == '\\';
  return admis ? std::optional<char>(touche) : std::nullopt;
}

} // namespace abaquix
