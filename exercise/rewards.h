#pragma once
// The aircraft of the exercise screen: one or two come for each exercise done without error,
// each group of four drops its parachutists or lets its balloons down, one leaves when the
// cloud has gone. Three page timers drive the movements and hand back to the driver.

#include "exercise/page.h"

namespace abaquix {

// The hand-over between the driver and the rewards, kept in the session's shared work
// variables so that a timer tick resumes it: the driver sets the flight going and turns a timer
// on; the timers move the aircraft and send the driver its event when they are done.
struct Vol {
  explicit Vol(Session& s)
      : x(s.travail1), y(s.travail2), série(s.travail3), ouverts(s.travail4), posés(s.travail1),
        avion(s.travail6) {}

  int16& x;       // the moving aircraft's place, design pixels
  int16& y;       //   (Timer1: arriving, Timer3: the one at `avancement` leaving)
  int16& série;   // the run of successes as the aircraft set off: from 3 a second one follows
  int16& ouverts; // the parachutists of the group under an open canopy
  int16& posés;   // during a descent, those of the group on the ground (4: the group is down)
  int16& avion;   // the aircraft arriving now, 0 to 7; the lesson ends when it reaches 8
};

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
