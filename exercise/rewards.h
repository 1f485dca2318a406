#pragma once
// The aircraft of the exercise screen: one or two come for each exercise done without error,
// each group of four drops its parachutists or lets its balloons down, one leaves when the
// cloud has gone. Three page timers drive the movements.
//
// The hand-over with the driver, one call each way: the driver sets a movement going
// (faireveniravion, fairepartiravion); each tick of its timer moves the aircraft on, and the tick
// that ends the movement says so, for the driver to take the lesson on. The flight's state is
// the screen's `vol`, which only these functions change.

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

// An exercise without error: aircraft `avion` comes in from above, and the next one after it
// when the run `série` is 3 or more (Timer1).
void faireveniravion(ÉcranExercice& é, int16 avion, int16 série);
// The cloud has gone: the aircraft at `avancement` leaves (Timer3).
void fairepartiravion(ÉcranExercice& é);
// The aircraft in place once the last arrival is over.
int16 avionsenplace(const ÉcranExercice& é);

// The ticks, each true when it ends its movement: the reward is over (an arrival without a
// group to drop, or a group down), or the aircraft has left.
bool avancerarrivée(ÉcranExercice& é);  // Timer1: an aircraft arriving
bool avancerdescente(ÉcranExercice& é); // Timer2: parachutists or balloons coming down
bool avancerdépart(ÉcranExercice& é);   // Timer3: an aircraft leaving

} // namespace abaquix
