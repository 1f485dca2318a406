#include "session/saving.h"

#include "files/student.h"

namespace abaquix {

void abandonnerreprise(Session& s) {
  if (!s.listereprises.empty() && s.leçon > 0)
    s.remettrecompteurs();
}

void oublierlistechoisie(Session& s) {
  if (s.séquence == 0 && s.conserverchoix == faux)
    s.listeleçons.clear();
}

bool écrireélèveaudépart(Session& s) {
  if (!élèveàenregistrer(s))
    return false;
  abandonnerreprise(s);
  oublierlistechoisie(s);
  if (écrireélèveouredemander(s))
    notertravail(s.fichierélève);
  return true;
}

bool écrireouredemander(Session& s, const std::string& chemin,
                        const std::function<bool()>& écrire) {
  while (s.causeerreur.clear(), !écrire())
    if (s.écrans->message(messageéchecécriture(s, chemin), s.titre, Icône::exclamation,
                          Boutons::réessayerAnnuler) != Réponse::réessayer)
      return false;
  return true;
}

bool écrireélèveouredemander(Session& s, const std::string& chemin, bool remplacer) {
  ÉcritureÉlève écriture;
  if (!écrireouredemander(s, chemin, [&] {
        écriture = écrireélève(s, chemin, remplacer);
        return écriture.écrite;
      }))
    return false;
  if (écriture.réunie)
    s.écrans->message(messagetravailréuni(), s.titre, Icône::information, Boutons::ok);
  return true;
}

bool écrireélèveouredemander(Session& s) {
  const std::string chemin = s.fichierélève;
  return écrireélèveouredemander(s, chemin);
}

} // namespace abaquix
