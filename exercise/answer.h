#pragma once
// Answer entry on the exercise page: one-character boxes placed where the digits belong, the
// key rules, the yes/no buttons, the cloud that keeps the exercise's points, and the helpers
// that keep typed digits on the page. What the pupil hands in is returned as a RéponseÉlève, which
// the driver takes to the question awaited (driver.h): answer entry never calls the driver.

#include <optional>
#include <string>

#include "exercise/page.h"

namespace abaquix {

// Yes/no buttons, by index.
inline constexpr int16 boutonoui = 0, boutonnon = 1;

// What the pupil hands in: the digits typed in the boxes, or the yes/no button pressed.
struct RéponseÉlève {
  std::string chiffres;        // the boxes' digits in order; empty when none was typed
  std::optional<int16> bouton; // boutonoui or boutonnon
};

// Shows `nbcases` empty boxes in that mode, enabled one by one as they are filled, and gives the
// first the focus. Reads `colréponse`, `rangréponse` (`yaide` in mode aide), `largeurcase`, `pas`
// and `décalagecases`; sets `modesaisie`.
void texte(ÉcranExercice& é, ModeSaisie mode);

// A key typed in box `index` (the box never takes it by itself): a digit is shown in the page's
// style and the next box opens. The answer is handed in once the last box is filled, or at once
// when a subtraction's letter, or a digit in its place, is typed; then no box has the focus.
std::optional<RéponseÉlève> toucheboîte(ÉcranExercice& é, int index, char touche);
// The other box events.
void Text1_KeyDown(ÉcranExercice& é, int index, int code);
void Text1_GotFocus(ÉcranExercice& é, int index);

// A yes/no button pressed, by index or by its letter (o, O, n, N); it answers only while on show.
std::optional<RéponseÉlève> boutonpressé(ÉcranExercice& é, int index);
std::optional<RéponseÉlève> toucheboutons(ÉcranExercice& é, char touche);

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
// The digits typed for the last answer go from the page: a wrong digit whose step is worked
// again does not stay in its cell meanwhile.
void effacersaisie(ÉcranExercice& é);
// Hides the help digits and the side bar; `nbaides` = 0.
void effaide(ÉcranExercice& é);

} // namespace abaquix
