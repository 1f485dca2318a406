#pragma once
// The commands of the main window's menus that the core decides: "Leçons", "Couleur", "Bilan",
// "Éditeur" and "Aide". "Quitter" is the end of session, "Gestionnaire" and the guide go
// through the access rule.

#include <array>
#include <optional>
#include <string>

#include "session/session.h"

namespace abaquix {

inline constexpr int nombrecouleurs = 7;
// Windows RGB values (&H00BBGGRR) of the "Couleur" items, by index.
inline constexpr std::array<int32, nombrecouleurs> couleurs = {
    0x00FFFFC0, 0x00C0C000, 0x00C0C0C0, 0x00808080, 0x00C0FFC0, 0x0080FF80, 0x00808000};

// "Leçons", item k: activity k on the lesson-choice screen.
void menuleçons(Session& s, int16 article);
// "Couleur", item k: couleurfond. True when the screen in front (exercise or tables game) must
// take the colour at once.
bool menucouleur(Session& s, int16 article);
// "Bilan": the learning report opened afresh.
void menubilan(Session& s);
// "Informations", item "Éditeur": the program's version and licence, and where its guide is.
void menuéditeur(Session& s);
// "Aide": the help of the screen in front, when it has one in a message box.
void menuaide(Session& s);
std::optional<std::string> texteaide(const Session& s);

} // namespace abaquix
