#pragma once
// The lesson driver of the exercise screen: one procedure re-entered by events. It sets up
// each exercise, presents the problem by lesson type, checks the answers, gives the help that
// fits, keeps the score, starts the rewards and records the mark.

#include "exercise/page.h"

namespace abaquix {

// What re-enters the driver, with the codes the screen's events have always sent.
// moc cannot read accented enumerators, and the exercise screen sees this header.
#ifndef Q_MOC_RUN
enum class Événement : int16 {
  début = 0,       // the screen has loaded
  réponse = 1,     // an answer has been submitted (the boxes, the yes/no buttons, a walkthrough)
  départ = 20,     // an aircraft has left (Timer3)
  récompense = 21, // a reward animation has ended (Timer1, Timer2)
};

void exercice(ÉcranExercice& é, Événement événement);
#endif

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
