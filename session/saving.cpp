#include "session/saving.h"

#include "files/journal.h"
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
  écrireélèveouredemander(s);
  écrirejournalenattente(s);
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
  // Work joined by a write that failed afterwards is in the session: the child is told once his
  // file holds it.
  bool réunie = false;
  if (!écrireouredemander(s, chemin, [&] {
        const ÉcritureÉlève écriture = écrireélève(s, chemin, remplacer);
        réunie = réunie || écriture.réunie;
        return écriture.écrite;
      }))
    return false;
  // Shown once the write has let go of the lock: a child may leave it open for long.
  if (réunie)
    s.écrans->message(messagetravailréuni(), s.titre, Icône::information, Boutons::ok);
  return true;
}

bool écrireélèveouredemander(Session& s) {
  const std::string chemin = s.fichierélève;
  return écrireélèveouredemander(s, chemin);
}

} // namespace abaquix
