#pragma once
// The lesson driver of the exercise screen: one procedure re-entered by events. It sets up
// each exercise, presents the problem by lesson type, checks the answers, gives the help that
// fits, keeps the score, starts the rewards and records the mark.

#include "exercise/page.h"

namespace abaquix {

inline constexpr int16 événementdébut = 0;       // the screen has loaded
inline constexpr int16 événementréponse = 1;     // an answer has been submitted
inline constexpr int16 événementdépart = 20;     // an aircraft has left
inline constexpr int16 événementrécompense = 21; // a reward animation has ended

// The event variable is also scratch: an answer replaces it by the typed value.
void exercice(ÉcranExercice& é, int16& événement);

// The exercise is over: its points counted, then the reward, an aircraft leaving, or the next
// exercise. The written operations end here after their last column.
void finexercice(ÉcranExercice& é);

// The screen's Load: the page made ready, then the lesson starts.
void Form_Load(ÉcranExercice& é);
// Click, DblClick and Activate of the screen: an open learning report gives way.
void Form_Click(ÉcranExercice& é);
// "Continuer": the screen closes and the sequencer gives the next lesson.
void Command1_Click(ÉcranExercice& é);
// The page's `passage` step: a lesson passed over for want of problems gives way to the next,
// as after "Continuer".
void passage_Timer(ÉcranExercice& é);

} // namespace abaquix
