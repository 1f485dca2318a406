#include "session/end_of_session.h"

#include <string>

#include "session/display.h"
#include "session/saving.h"
#include "session/sequencer.h"

namespace abaquix {

namespace {

// Every way out writes the pending file and forgets it, so that a window closing behind the end
// of the program does not write it, or ask about it, a second time.
bool enregistrerendépart(Session& s) {
  if (!écrireélèveaudépart(s))
    return false;
  s.sauvegarde = faux;
  return true;
}

void terminer(Session& s) {
  if (s.modechangé != faux)
    changerrésolution(s, s.largeurinitiale, s.hauteurinitiale);
  s.écrans->terminerprogramme();
}

std::string textebilan(const Session& s) {
  const int moyenne = arrondipair(s.sommenotes, s.leçonsfaites);
  std::string texte = "Aujourd'hui, tu as terminé" + avecespace(s.leçonsfaites) + " leçon" +
                      (s.leçonsfaites > 1 ? "s" : "") + "." + s.saut + s.saut + "Tu as obtenu" +
                      avecespace(moyenne) + " sur 100.";
  const int différentes = leçonsdifférentes(s.progrès);
  if (différentes > 1 && s.leçonsfaites < différentes)
    texte += s.saut + s.saut + "Depuis le début, tu as fait" + avecespace(différentes) +
             " leçons différentes.";
  return texte;
}

} // namespace

void bilansession(Session& s) {
  if (s.leçonsfaites == 0)
    return;
  s.écrans->message(textebilan(s), "BILAN", Icône::exclamation, Boutons::ok);
  s.leçonsfaites = 0;
  s.sommenotes = 0;
}

bool quitter(Session& s) {
  if (s.finenregistrement != faux)
    return false;
  enregistrerendépart(s);
  bilansession(s);
  terminer(s);
  return true;
}

bool abandonnerlesmodifications(Session& s) {
  return !s.écrans->modificationsnonenregistrées() ||
         s.écrans->message("Les modifications de cet écran ne sont pas enregistrées." + s.saut +
                               s.saut + "Quitter sans les enregistrer\xA0?",
                           s.titre, Icône::question, Boutons::ouiNonDéfautNon) == Réponse::oui;
}

void quitterlogiciel(Session& s) {
  if (!abandonnerlesmodifications(s))
    return;
  enregistrerendépart(s);
  bilansession(s);
  // Even while a lesson's end is recorded the program ends, and the display mode comes back.
  if (!quitter(s))
    terminer(s);
}

bool redémarrer(Session& s) {
  if (!abandonnerlesmodifications(s))
    return false;
  enregistrerendépart(s);
  bilansession(s);
  s.niveauaccès = 0;
  réinitialiser(s);
  initialiser(s);
  return true;
}

void fermeturefenêtre(Session& s, bool parlutilisateur) {
  if (parlutilisateur && !abandonnerlesmodifications(s))
    return;
  const bool enregistré = enregistrerendépart(s);
  if (enregistré)
    bilansession(s);
  // Refused while a lesson's end is recorded: the window stays open, the pupil goes on, and his
  // file is due again when he leaves.
  if (parlutilisateur && !quitter(s) && enregistré)
    s.sauvegarde = vrai;
}

} // namespace abaquix
