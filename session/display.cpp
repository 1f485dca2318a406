/*
 * Changes the display mode only when the marker file can be opened, and records in modechangé
 * whether that succeeded.
 */
#include "session/display.h"

#include <fstream>

#include "files/disk_names.h"

namespace abaquix {

void changerrésolution(Session& s, int16 largeur, int16 hauteur) {
  s.modechangé = faux;
  if (!std::ifstream(disque(s.dossierprogramme + "Tail640.oui")))
    return;
  if (s.modes->changermode(largeur, hauteur))
    s.modechangé = vrai;
}

} // namespace abaquix
