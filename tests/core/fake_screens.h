/*
 * Stands in for the screens so that core code can run without a window. Requests to open, close,
 * tile or end are added to appels in order, while captions, totals and menu states keep only their
 * last value. Message boxes are stored in messages and answered from the réponses queue, which a
 * test fills before the call.
 */
#pragma once
// Records what the core asked of the screens, and answers message boxes from a script.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "session/screens.h"

namespace abaquix::test {

class FauxÉcrans : public Écrans {
public:
  struct Message {
    std::string texte, légende;
    Icône icône;
    Boutons boutons;
    std::u16string unicode = {}; // the whole text of a messageunicode
  };

  std::vector<std::string> appels; // "ouvrir 2", "fermer 0", "mosaïque" ...
  std::vector<Message> messages;
  std::deque<Réponse> réponses; // answers to the next message boxes; OK or Cancel when empty
  std::string légende, total;
  bool totalvisible = false;
  bool bilanactif = false;
  std::map<Menu, bool> menus; // last state asked for each menu

  void ouvrir(Écran écran) override { appels.push_back("ouvrir " + nomde(écran)); }
  void fermer(Écran écran) override { appels.push_back("fermer " + nomde(écran)); }
  void mosaïque() override { appels.push_back("mosaïque"); }
  void légendefenêtre(const std::string& texte) override { légende = texte; }
  void montrertotal(const std::string& texte, bool visible) override {
    total = texte;
    totalvisible = visible;
  }
  void activermenubilan(bool actif) override { bilanactif = actif; }
  void activermenu(Menu menu, bool actif) override { menus[menu] = actif; }
  // Only records the request, so control returns to the caller and a test can check what happened
  // around it.
  void terminerprogramme() override { appels.push_back("terminer"); }
  bool modifications = false; // a management screen holds unsaved changes
  bool modificationsnonenregistrées() const override { return modifications; }
  std::function<void()> pendantmessage; // runs while a message box is up

  Réponse messageunicode(const std::u16string& texte, const std::string& titre, Icône icône,
                         Boutons boutons) override {
    // The position is noted before message adds its entry. If the hook raises another box
    // meanwhile, the last entry is no longer this one, and a reference could be lost when the
    // vector grows.
    const std::size_t rang = messages.size();
    const Réponse r = message(depuisutf16(texte), titre, icône, boutons);
    messages[rang].unicode = texte;
    return r;
  }
  Réponse message(const std::string& texte, const std::string& titre, Icône icône,
                  Boutons boutons) override {
    messages.push_back({texte, titre, icône, boutons});
    // The box is already recorded and its answer not yet taken, so the hook can inspect it or add
    // the answer. A box raised from the hook takes the first answer in the queue.
    if (pendantmessage)
      pendantmessage();
    if (!réponses.empty()) {
      const Réponse r = réponses.front();
      réponses.pop_front();
      return r;
    }
    // Without a script a retry box is cancelled, which keeps a caller that retries on failure from
    // looping.
    return boutons == Boutons::réessayerAnnuler ? Réponse::annuler : Réponse::ok;
  }

  static std::string nomde(Écran écran) {
    switch (écran) {
    case Écran::identification:
      return "identification";
    case Écran::choixleçons:
      return "choixleçons";
    case Écran::exercice:
      return "exercice";
    case Écran::tables:
      return "tables";
    case Écran::bilan:
      return "bilan";
    case Écran::motpasrep:
      return "motpasrep";
    case Écran::inscription:
      return "inscription";
    case Écran::paramètres:
      return "paramètres";
    case Écran::techniques:
      return "techniques";
    case Écran::séquences:
      return "séquences";
    case Écran::motsdepasse:
      return "motsdepasse";
    case Écran::guide:
      return "guide";
    }
    // Reached only by a value outside the cases above.
    return "?";
  }
};

} // namespace abaquix::test
