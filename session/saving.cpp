#include "session/saving.h"

#include <filesystem>

#include "files/disk_names.h"
#include "files/journal.h"
#include "files/student.h"
#include "files/write_access.h"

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
  écrirejournalenattente(s);
  return true;
}

bool dossiersouverts(Session& s, std::initializer_list<std::string> dossiers) {
  for (const std::string& dossier : dossiers) {
    std::error_code erreur;
    if (!std::filesystem::is_directory(disque(dossier), erreur) || dossierinscriptible(dossier))
      continue;
    s.écrans->message(messagedossierfermé(dossier, s.saut), s.titre, Icône::exclamation,
                      Boutons::ok);
    return false;
  }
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
