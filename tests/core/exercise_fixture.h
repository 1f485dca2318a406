#pragma once
// An exercise screen in the core, with faked screens, the test clock and fixed-width text, and a
// lesson put in place as the sequencer leaves it.

#include <gtest/gtest.h>

#include "exercise/page.h"
#include "fake_screens.h"

namespace abaquix::test {

struct Champs {
  int16 typeleçon = 4;
  int16 champA = 2, champB = 2, champC = 1;
  int32 maximum1 = 5, minimum1 = 1, maximum2 = 10, minimum2 = 2;
  int16 opération = 1, valeur = 3;
};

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

  void mettrepartie(int index, const Champs& c) {
    s.tabtypeleçon[index] = c.typeleçon;
    s.tabchampA[index] = c.champA;
    s.tabchampB[index] = c.champB;
    s.tabchampC[index] = c.champC;
    s.tabmaximum1[index] = c.maximum1;
    s.tabminimum1[index] = c.minimum1;
    s.tabmaximum2[index] = c.maximum2;
    s.tabminimum2[index] = c.minimum2;
    s.tabopération[index] = c.opération;
    s.tabvaleur[index] = c.valeur;
  }

  // A simple lesson in entry 0, as the sequencer opens it (work variables cleared).
  void leçon(const Champs& c, int16 décor = 1, int16 numéro = 5) {
    s.effacertravail();
    mettrepartie(0, c);
    s.tabdécor[0] = décor;
    s.leçon = numéro;
    s.partie = 0;
    s.copierpartie();
    s.décorleçon = décor;
  }
};

} // namespace abaquix::test
