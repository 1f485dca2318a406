#pragma once
// The road to the management screens: the "Gestionnaire" items and the guide ask for the level
// the passwords file gives them, through the password prompt when the level is not yet
// unlocked, then open their screen with the pupil's menus disabled.

#include <string>

#include "session/session.h"

namespace abaquix {

inline constexpr int16 codeguide = 99;           // the guide, as a management function
inline constexpr int16 articlesgestionnaire = 9; // items of "Gestionnaire", the separator 4
inline constexpr int16 articleparamètres = 5;
inline constexpr int16 articletechniques = 6;

// The caption of "Gestionnaire" item k, its shortcut letter after "&"; "" for the separator. The
// menu and the passwords screen name each function by it.
std::string légendearticle(int16 article);

// The level `requis` is open to all, or unlocked by `débloqué`: the same level, or the manager's.
bool niveauaccordé(int16 requis, int16 débloqué);

// Level a "Gestionnaire" item (0 to 8) requires: a digit of accès, or for item 8 the level of
// the highest password defined.
int16 niveauexigé(const Session& s, int16 article);
// Level the guide and the passwords item require: 2 with a manager's password, 1 with only the
// teacher's, 0 without any.
int16 niveaumotsdepasse(const Session& s);

// "Gestionnaire" item k: the pending student file written, the session reset, then the password
// prompt opened or the management screen. The separator (item 4) stops after the reset.
void menugestionnaire(Session& s, int16 article);
// "Informations", item "Guide et annexes": the same road to the guide.
void menuguide(Session& s);

// The prompt's buttons: the level unlocked by `texte` ("OK") or none ("Annuler", or Escape), the
// prompt closed, then for "OK" ouvrirgestion of fonctiongestion; a cancel opens nothing and says
// nothing.
void réponsemotdepasse(Session& s, bool ok, const std::string& texte);

// A management screen left (saved or not): the identification screen opened in its place.
void retourcarte(Session& s, Écran écran);

// Opens management function `code` (a "Gestionnaire" item, or 99 for the guide) when the level
// in travail1 is granted, or says "Mot de passe inexact" (or, to the teacher on a manager's menu,
// that this menu needs the manager's password). `aprèsinvite` tells that the password
// prompt led here.
void ouvrirgestion(Session& s, int16 code, bool aprèsinvite = false);

} // namespace abaquix
