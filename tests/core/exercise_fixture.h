#pragma once
// An exercise screen in the core, with faked screens, the test clock and fixed-width text, and a
// lesson put in place as the sequencer leaves it.

#include <gtest/gtest.h>

#include "exercise/page.h"
#include "fake_screens.h"
#include "lesson_fields.h"

namespace abaquix::test {

class ExerciceTest : public ::testing::Test {
protected:
  Session s;
  FauxÉcrans écrans;
  HorlogeImmédiate horloge;
  MesureFixe mesure;
  ÉcranExercice é{s, horloge, mesure};

  void SetUp() override {
    s.écrans = &écrans;
    s.hasard.figer(20240611u);
  }

  void mettrepartie(int index, const Champs& c) { test::mettrepartie(s, index, c); }
  void leçon(const Champs& c, int16 décor = 1, int16 numéro = 5) {
    mettreleçon(s, c, décor, numéro);
  }
};

} // namespace abaquix::test
