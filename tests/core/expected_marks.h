#pragma once
// What the rules of a lesson give a pupil, worked out here from the rules themselves and not
// from the code under test: how many exercises a pupil who never errs does, and his mark.

#include <algorithm>
#include <vector>

#include "session/session.h"

namespace abaquix::test {

// Exercises a pupil who never errs does: one aircraft per success, two once the run reaches 3,
// a group of four never overrun, the end past the seventh.
inline int exercicessanserreur(int16 valeur, int16 avancement = 0) {
  int série = std::min(0, valeur - 6);
  for (int exercice = 1;; ++exercice) {
    ++série;
    const int avant = avancement;
    avancement = static_cast<int16>(avancement + (série >= 3 ? 2 : 1));
    if (avant < 4 && avancement > 4)
      avancement = 4;
    if (avancement > 7)
      return exercice;
  }
}

// The mark of exercises done, each worth its value less its errors (never below 0), in percent
// rounded half to even.
template <class ExerciceFait> int note(const std::vector<ExerciceFait>& faits) {
  long obtenus = 0, possibles = 0;
  for (const auto& fait : faits) {
    obtenus += std::max(0, fait.valeur - fait.erreurs);
    possibles += fait.valeur;
  }
  return arrondipair(obtenus * 100, possibles);
}

} // namespace abaquix::test
