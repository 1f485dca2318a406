#pragma once
// The aircraft of the exercise screen: one or two come for each exercise done without error,
// each group of four drops its parachutists or lets its balloons down, one leaves when the
// cloud has gone. Three page timers drive the movements and hand back to the driver.

#include "exercise/page.h"

namespace abaquix {

// Lesson decors that hold parachutists; the others hold balloons.
inline constexpr int16 décorparachutistes = 1;

// Landing place of aircraft i (0 to 7), design pixels.
double atterrissagex(const ÉcranExercice& é, int i);
double atterrissagey(const ÉcranExercice& é);

// At load: the aircraft above the screen, the marks on the ground, and what a resumed lesson
// had already earned.
void installerrécompenses(ÉcranExercice& é);

void Timer1_Timer(ÉcranExercice& é); // an aircraft arriving
void Timer2_Timer(ÉcranExercice& é); // parachutists or balloons coming down
void Timer3_Timer(ÉcranExercice& é); // an aircraft leaving

} // namespace abaquix
