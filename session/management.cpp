#include "session/management.h"

#include <algorithm>
#include <array>
#include <optional>

#include "files/passwords.h"
#include "session/saving.h"
#include "session/sequencer.h"
#include "session/startup.h"

namespace abaquix {

namespace {

bool accordé(int16 requis, int16 débloqué, int16 code) {
  // The guide opens with either password.
  return niveauaccordé(requis, débloqué) || (code == codeguide && débloqué != 0);
}

// Level the function in progress requires, as the menu command that led to the prompt found it.
int16 niveaudelafonction(const Session& s) {
  return s.fonctiongestion == codeguide ? niveaumotsdepasse(s) : niveauexigé(s, s.fonctiongestion);
}

void ouvririnviteouécran(Session& s, int16 code, bool invitedemandée) {
  if (invitedemandée)
    s.écrans->ouvrir(Écran::motpasrep);
  else
    ouvrirgestion(s, code);
}

// Why the password typed opens nothing: the teacher's own password on a menu only the manager's
// opens is right, and said to be.
std::string refus(const Session& s, int16 requis) {
  if (requis == 2 && s.niveauaccès == 1)
    return "Ce menu est réservé au gestionnaire des ordinateurs\xA0: il faut écrire le mot de "
           "passe du gestionnaire.";
  return "Mot de passe inexact";
}

void désactivermenus(Session& s) {
  for (const Menu menu :
       {Menu::couleur, Menu::leçons, Menu::quitter, Menu::gestionnaire, Menu::aide, Menu::guide})
    s.écrans->activermenu(menu, false);
  s.écrans->activermenubilan(false);
}

struct Destination {
  Écran écran;
  int16 fonction; // fonctiongestion the screen expects
};

std::optional<Destination> destination(int16 code, bool aprèsinvite) {
  switch (code) {
  case 0:
    return Destination{Écran::inscription, 0};
  case 1:
    return Destination{Écran::inscription, 2};
  case 2:
    return Destination{Écran::inscription, 1};
  case 3:
    return Destination{Écran::inscription, 3};
  case 5:
    return Destination{Écran::paramètres, 0};
  case 6:
    return Destination{Écran::techniques, 0};
  case 7:
    return Destination{Écran::séquences, 0};
  case 8:
    return Destination{Écran::motsdepasse, 0};
  case codeguide:
    return Destination{Écran::guide, static_cast<int16>(aprèsinvite ? 0 : codeguide)};
  default:
    return std::nullopt;
  }
}

constexpr std::array<const char*, articlesgestionnaire> légendes = {
    "&Inscrire des utilisateurs",
    "&Supprimer des inscriptions",
    "&Modifier des inscriptions",
    "&Afficher les résultats ",
    "",
    "Modifier les &paramètres de gestion",
    "Modifier les paramètres des &opérations",
    "Créer une sé&quence de leçons",
    "Modifier le mo&t de passe"};

} // namespace

std::string légendearticle(int16 article) {
  if (article < 0 || article >= articlesgestionnaire)
    return {};
  return légendes[static_cast<std::size_t>(article)];
}

bool niveauaccordé(int16 requis, int16 débloqué) {
  return requis == 0 || requis == débloqué || débloqué == 2;
}

int16 niveauexigé(const Session& s, int16 article) {
  if (article == 8)
    return niveaumotsdepasse(s);
  // Items 0 to 3 read digits 1 to 4; item 4 is the separator, so 5 to 7 read digits 5 to 7.
  const int rang = article < 4 ? article : article - 1;
  if (rang < 0 || rang >= static_cast<int>(s.accès.size()))
    return 0;
  const char chiffre = s.accès[static_cast<std::size_t>(rang)];
  return chiffre >= '0' && chiffre <= '9' ? static_cast<int16>(chiffre - '0') : 0;
}

int16 niveaumotsdepasse(const Session& s) {
  if (!s.motdepasse2.empty())
    return 2;
  return s.motdepasse1.empty() ? 0 : 1;
}

void menugestionnaire(Session& s, int16 article) {
  fermerbilan(s);
  écrireélèveaudépart(s);
  s.sauvegarde = faux;
  réinitialiser(s);
  initialiser(s);
  if (article == 4)
    return;
  s.fonctiongestion = article;
  s.travail1 = niveauexigé(s, article);
  const int16 requis = s.travail1;
  ouvririnviteouécran(s, article, !niveauaccordé(requis, s.niveauaccès));
}

void menuguide(Session& s) {
  écrireélèveaudépart(s);
  réinitialiser(s);
  s.travail1 = niveaumotsdepasse(s);
  s.fonctiongestion = codeguide;
  ouvririnviteouécran(s, codeguide, s.niveauaccès == 0 && s.travail1 != 0);
}

void réponsemotdepasse(Session& s, bool ok, const std::string& texte) {
  s.niveauaccès = 0;
  if (ok && !texte.empty()) {
    if (vérifier(s.motdepasse1, texte))
      s.niveauaccès = 1;
    if (vérifier(s.motdepasse2, texte))
      s.niveauaccès = 2;
  }
  s.écrans->fermer(Écran::motpasrep);
  if (s.fonctiongestion == premièreutilisation) {
    // The first run has no other way on than the settings: the prompt comes back until the
    // password they require is given.
    if (ok && !premièreutilisationaccordée(s))
      s.écrans->message(
          refus(s, std::max(niveauexigé(s, articleparamètres), niveauexigé(s, articletechniques))),
          s.titre, Icône::exclamation, Boutons::ok);
    continuerpremièreutilisation(s);
    return;
  }
  // Cancelled: nothing was asked, nothing is refused; the screen behind stays as it was.
  if (!ok)
    return;
  // Screens use travail1 freely while the prompt is open: take the level again.
  s.travail1 = niveaudelafonction(s);
  ouvrirgestion(s, s.fonctiongestion, true);
}

void retourcarte(Session& s, Écran écran) {
  s.écrans->ouvrir(Écran::identification);
  s.écrans->mosaïque();
  s.écrans->fermer(écran);
}

void ouvrirgestion(Session& s, int16 code, bool aprèsinvite) {
  if (!accordé(s.travail1, s.niveauaccès, code)) {
    s.écrans->message(refus(s, s.travail1), s.titre, Icône::exclamation, Boutons::ok);
    return;
  }
  s.rangliste = 0;
  désactivermenus(s);
  // A pupil who identified himself while the prompt was open is written before he is forgotten.
  écrireélèveaudépart(s);
  s.sauvegarde = faux;
  s.fichierélève.clear();
  const auto cible = destination(code, aprèsinvite);
  s.fonctiongestion = cible ? cible->fonction : 0;
  if (cible)
    s.écrans->ouvrir(cible->écran);
  s.écrans->mosaïque();
  s.écrans->fermer(Écran::identification);
}

} // namespace abaquix
