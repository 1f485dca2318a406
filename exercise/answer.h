#pragma once
// Answer entry on the exercise page: one-character boxes placed where the digits belong, the
// key rules, the yes/no buttons, the cloud that keeps the exercise's points, and the helpers
// that keep typed digits on the page.

#include "exercise/page.h"

namespace abaquix {

// Shows `nbcases` empty boxes in that mode, enabled one by one as they are filled, and gives the
// first the focus. Reads `colréponse`, `rangréponse` (`yaide` in mode aide), `largeurcase`, `pas`
// and `décalagecases`; sets `modesaisie`. The last digit typed sends the answer to the driver.
void texte(ÉcranExercice& é, ModeSaisie mode);

// The box events. KeyPress gets the character typed; the box never takes it by itself.
void Text1_KeyPress(ÉcranExercice& é, int index, char touche);
void Text1_KeyDown(ÉcranExercice& é, int index, int code);
void Text1_GotFocus(ÉcranExercice& é, int index);

// Yes/no buttons, by index: the answer reaches the driver in travail1, as the button's index.
inline constexpr int boutonoui = 0, boutonnon = 1;
inline int16& réponseboutons(Session& s) {
  return s.travail1;
}
void Command2_Click(ÉcranExercice& é, int index);
void Command2_KeyPress(ÉcranExercice& é, int index, char touche);

#ifndef Q_MOC_RUN
enum class Erreur : int16 {
  aucune = 0,   // the exercise's points shown as they stand
  comptée = -1, // one error counted first
};
#endif

// The cloud: "Points", `valeur` − `erreurs` " sur" `valeur` in Label1; once the errors exceed
// the value the cloud flies away and further errors change nothing on show. Raises `valeur` to 1.
void afferreur(ÉcranExercice& é, Erreur erreur);
// Blinks "Écris « `attendu` » ." in Label5 and leaves it on show.
void message2(ÉcranExercice& é);
// The digit typed in box 0 (Image_text1[0]) kept on the page as an Image_réponse element: the
// one already at that place, or the next (`nbréponses` + 1); sets `dernièreréponse`.
void écrireréponse(ÉcranExercice& é);
// A typed digit kept on the page: `gardé` takes its picture, place and size, and is shown.
void garderchiffre(Élément& gardé, const Élément& tapé);
// The `nbcases` typed digits kept as help digits (Image_aide), reusing one already at a place;
// advances `nbaides`.
void réponseaide(ÉcranExercice& é);
// Hides the help digits and the side bar; `nbaides` = 0.
void effaide(ÉcranExercice& é);

} // namespace abaquix
