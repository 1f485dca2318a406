#pragma once
// The lesson driver of the exercise screen, re-entered by the screen's events below. It sets up
// each exercise, presents the problem by lesson type, takes each answer to the question awaited,
// gives the help that fits, keeps the score, starts the rewards and records the mark. It calls
// down into answer entry, the drawing, the rewards and the walkthroughs; they hand back by
// returning, and a walkthrough ends its exercise through finexercice (walkthroughs.h).

#include "exercise/generator.h"
#include "exercise/page.h"

namespace abaquix {

// The screen's Load: the page made ready, then the lesson starts.
void Form_Load(ÉcranExercice& é);
// The same, the first exercise posing the problem given instead of drawing one (generator.h);
// the next ones are drawn. For the tests and benches that need a given problem.
void Form_Load(ÉcranExercice& é, const ProblèmePosé& posé);
// A key in an answer box, a yes/no button clicked or its letter typed: what they hand in is
// answered by the question awaited (`étape`).
void Text1_KeyPress(ÉcranExercice& é, int index, char touche);
void Command2_Click(ÉcranExercice& é, int index);
void Command2_KeyPress(ÉcranExercice& é, int index, char touche);
// The page's timers: each tick moves the aircraft on; the one that ends a movement takes the lesson
// on (the next exercise, or "Continuer" once the eighth aircraft is in).
void Timer1_Timer(ÉcranExercice& é); // an aircraft arriving
void Timer2_Timer(ÉcranExercice& é); // parachutists or balloons coming down
void Timer3_Timer(ÉcranExercice& é); // an aircraft leaving
// Click, DblClick and Activate of the screen: an open learning report gives way.
void Form_Click(ÉcranExercice& é);
// "Continuer": the screen closes and the sequencer gives the next lesson.
void Command1_Click(ÉcranExercice& é);
// The page's `passage` step: a lesson passed over for want of problems gives way to the next,
// as after "Continuer".
void passage_Timer(ÉcranExercice& é);

} // namespace abaquix
