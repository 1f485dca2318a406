#pragma once
// Switching the display mode. Only Windows can; elsewhere the switch reports failure and the
// scaling keeps every screen usable.

#include "session/session.h"

namespace abaquix {

class ModesAffichage {
public:
  virtual ~ModesAffichage() = default;
  // True when the display now runs at largeur x hauteur pixels.
  virtual bool changermode(int largeur, int hauteur) = 0;
};

class SansChangementDeMode final : public ModesAffichage {
public:
  bool changermode(int, int) override { return false; }
};

// Switches only when the marker file Tail640.oui stands in the program folder; sets modechangé.
void changerrésolution(Session& s, int16 largeur, int16 hauteur);

} // namespace abaquix
