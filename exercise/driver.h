#pragma once
// The lesson driver of the exercise screen: one procedure re-entered by the screen's events. It
// sets up each exercise, presents the problem by lesson type, takes each answer to the question
// awaited, gives the help that fits, keeps the score, starts the rewards and records the mark.

#include "exercise/page.h"

namespace abaquix {

// What re-enters the driver, with the codes the screen's events have always sent.
// moc cannot read accented enumerators, and the exercise screen sees this header.
#ifndef Q_MOC_RUN
enum class Événement : int16 {
  début = 0,       // the screen has loaded
  départ = 20,     // an aircraft has left (Timer3)
  récompense = 21, // a reward animation has ended (Timer1, Timer2)
};

void exercice(ÉcranExercice& é, Événement événement);
#endif

// The screen's Load: the page made ready, then the lesson starts.
void Form_Load(ÉcranExercice& é);
// A key in an answer box, a yes/no button clicked or its letter typed: what they hand in is
// answered by the question awaited (`étape`).
void Text1_KeyPress(ÉcranExercice& é, int index, char touche);
void Command2_Click(ÉcranExercice& é, int index);
void Command2_KeyPress(ÉcranExercice& é, int index, char touche);
// Click, DblClick and Activate of the screen: an open learning report gives way.
void Form_Click(ÉcranExercice& é);
// "Continuer": the screen closes and the sequencer gives the next lesson.
void Command1_Click(ÉcranExercice& é);
// The page's `passage` step: a lesson passed over for want of problems gives way to the next,
// as after "Continuer".
void passage_Timer(ÉcranExercice& é);

} // namespace abaquix
