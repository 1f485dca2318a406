#pragma once
// What the core asks of the screens. The program implements it over Qt; tests fake it.

#include <string>

#include "files/cp1252.h"

namespace abaquix {

// moc cannot read accented enumerators, and every Qt file sees this header.
#ifndef Q_MOC_RUN
enum class Icône { aucune, exclamation, question, information };
enum class Boutons { ok, ouiNon, ouiNonDéfautNon, réessayerAnnuler };
enum class Réponse { ok, oui, non, réessayer, annuler };

// The screens the core opens or closes by name.
enum class Écran {
  identification,
  choixleçons,
  exercice,
  tables,
  bilan,
  motpasrep,   // the password prompt
  inscription, // registration, in the mode fonctiongestion gives
  paramètres,  // management settings
  techniques,  // operation techniques
  séquences,   // sequence editor
  motsdepasse, // passwords and access
  guide,       // guide and annexes
};

// Menus and items of the main window that the core and the screens enable or disable
// ("Bilan" has its own call, activermenubilan).
enum class Menu { quitter, redémarrer, leçons, couleur, gestionnaire, guide, aide };
#endif

class Écrans {
public:
  virtual ~Écrans() = default;

  virtual void ouvrir(Écran écran) = 0;
  virtual void fermer(Écran écran) = 0;
  virtual void mosaïque() = 0; // tile the child windows horizontally
  virtual void légendefenêtre(const std::string& légende) = 0;
  virtual void montrertotal(const std::string& légende, bool visible) = 0;
  virtual void activermenubilan(bool actif) = 0;
  virtual void activermenu(Menu menu, bool actif) = 0;
  virtual Réponse message(const std::string& texte, const std::string& légende, Icône icône,
                          Boutons boutons) = 0;
  // A message naming what cp1252 cannot hold (a character typed, a name of the file system);
  // a stand-in that cannot show it gets the text with "?" in its place.
  virtual Réponse messageunicode(const std::u16string& texte, const std::string& légende,
                                 Icône icône, Boutons boutons) {
    return message(depuisutf16(texte), légende, icône, boutons);
  }
  // Every screen closes and the program ends, without further questions.
  virtual void terminerprogramme() = 0;
  // A management screen on show holds changes not yet saved (options, passwords).
  virtual bool modificationsnonenregistrées() const { return false; }
};

// Stands in until the program plugs its screens in; asks nothing and answers OK or Cancel.
class AucunÉcran final : public Écrans {
public:
  void ouvrir(Écran) override {}
  void fermer(Écran) override {}
  void mosaïque() override {}
  void légendefenêtre(const std::string&) override {}
  void montrertotal(const std::string&, bool) override {}
  void activermenubilan(bool) override {}
  void activermenu(Menu, bool) override {}
  Réponse message(const std::string&, const std::string&, Icône, Boutons boutons) override {
    return boutons == Boutons::réessayerAnnuler ? Réponse::annuler : Réponse::ok;
  }
  void terminerprogramme() override {}
};

} // namespace abaquix
