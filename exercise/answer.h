#pragma once
// Answer entry on the exercise page: one-character boxes placed where the digits belong, the
// key rules, the yes/no buttons, the cloud that keeps the exercise's points, and the helpers
// that keep typed digits on the page.

#include "exercise/page.h"

namespace abaquix {

// Key codes of the box's KeyDown event.
inline constexpr int toucheeffacement = 8;
inline constexpr int toucheorigine = 36;
inline constexpr int touchegauche = 37;
inline constexpr int touchedroite = 39;
inline constexpr int touchesuppression = 46;

// Shows `nbcases` empty boxes in that mode and gives the first the focus.
void texte(ÉcranExercice& é, int16 mode);

// The box events. KeyPress gets the character typed; the box never takes it by itself.
void Text1_KeyPress(ÉcranExercice& é, int index, char touche);
void Text1_KeyDown(ÉcranExercice& é, int index, int code);
void Text1_GotFocus(ÉcranExercice& é, int index);

// Yes/no buttons: 0 "Oui", 1 "Non".
void Command2_Click(ÉcranExercice& é, int index);
void Command2_KeyPress(ÉcranExercice& é, int index, char touche);

// n = 0 shows the exercise's points on the cloud; otherwise one error is counted first.
void afferreur(ÉcranExercice& é, int16 n);
void message2(ÉcranExercice& é);
void écrireréponse(ÉcranExercice& é);
// A typed digit kept on the page: `gardé` takes its picture, place and size, and is shown.
void garderchiffre(Élément& gardé, const Élément& tapé);
void réponseaide(ÉcranExercice& é);
void effaide(ÉcranExercice& é);

} // namespace abaquix
