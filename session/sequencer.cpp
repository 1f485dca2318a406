#include "session/sequencer.h"

namespace abaquix {

void fermerexercices(Session& s) {
  for (const Écran écran : {Écran::bilan, Écran::choixleçons, Écran::exercice, Écran::tables})
    s.écrans->fermer(écran);
}

std::string légendetitre(const std::string& prénom, int leçon) {
  std::string légende = prénom.size() > 1 ? prénom + " -- " : std::string();
  return légende + "ABAQUIX -- Leçon " + std::to_string(leçon);
}

void titrefenêtre(Session& s) { s.écrans->légendefenêtre(légendetitre(s.prénom, s.leçon)); }

std::string légendetotal(const std::string& progrès) {
  const int n = leçonsdifférentes(progrès);
  if (n == 0)
    return {};
  return std::string(75, ' ') + "Total : " + std::to_string(n) + " leçon" + (n > 1 ? "s" : "");
}

void affichertotal(Session& s) {
  const std::string légende = légendetotal(s.progrès);
  s.écrans->montrertotal(légende, !légende.empty());
}

void activerbilan(Session& s) {
  s.écrans->activermenubilan(s.progrès != std::string(tailleprogrès, '#'));
}

void leçonsuivante(Session&) {}

} // namespace abaquix
