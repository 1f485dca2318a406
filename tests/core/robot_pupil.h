#pragma once
// The robot pupil: reads the question the page waits for, types the expected answer or a wrong
// one in the focused box, lets the aircraft fly, and plays a lesson to its "Continuer".

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "exercise/answer.h"
#include "exercise/generator.h"
#include "exercise/page.h"
#include "exercise/rewards.h"
#include "fake_screens.h"
#include "lessons_fixture.h"
#include "session/sequencer.h"

namespace abaquix::test {

class ÉlèveRobot {
public:
  // Whether to give the right result in exercise `exercice` (from 1) at attempt `essai` (from 0).
  // Intermediate questions are always answered right.
  using Plan = std::function<bool(int exercice, int essai)>;

  struct ExerciceFait {
    int16 typeleçon, valeur, erreurs;
  };

  explicit ÉlèveRobot(ÉcranExercice& écran) : é(écran) {}

  std::vector<ExerciceFait> exercices; // every exercise finished, in order
  int réponses = 0;
  int tics = 0;

  int32 réponseattendue() const { return é.v.étape == Étape::résultat ? é.p.résultat : é.v.attendu; }

  // The digits for the boxes: the expected answer, or the same with its last digit changed.
  std::string chiffresàtaper(bool juste) const {
    std::string texte = chiffres(réponseattendue());
    const std::size_t cases = static_cast<std::size_t>(std::max<int>(1, é.p.nbcases));
    if (texte.size() < cases)
      texte.insert(0, cases - texte.size(), '0');
    if (!juste)
      texte.back() = static_cast<char>('0' + (texte.back() - '0' + 1) % 10);
    return texte;
  }

  void répondre(bool juste) {
    ++réponses;
    for (const char c : chiffresàtaper(juste)) {
      if (é.page.focus < 0)
        return;
      Text1_KeyPress(é, é.page.focus, c);
    }
  }

  // Runs the animation in progress to its end; false when no timer runs.
  bool animer() {
    bool animé = false;
    for (int tic = 0; tic < 100000; ++tic) {
      Page& page = é.page;
      if (page.Timer1.actif)
        Timer1_Timer(é);
      else if (page.Timer2.actif)
        Timer2_Timer(é);
      else if (page.Timer3.actif)
        Timer3_Timer(é);
      else
        return animé;
      animé = true;
      ++tics;
    }
    return animé;
  }

  // Plays the lesson to its "Continuer"; what went wrong, or nothing.
  std::string finir(const Plan& plan, int limite = 5000) {
    int essai = 0;
    std::ostringstream problème;
    problème << "lesson " << é.s.leçon << ", type " << é.s.typeleçon << ": ";
    for (int pas = 0; pas < limite; ++pas) {
      if (é.page.Command1.visible)
        return {};
      if (animer())
        continue;
      if (é.page.focus < 0) {
        problème << "nothing to answer at step " << numéro(é.v.étape);
        return problème.str();
      }
      const bool résultat = é.v.étape == Étape::résultat;
      const bool juste = !résultat || plan(static_cast<int>(exercices.size()) + 1, essai);
      const ExerciceFait fait{é.s.typeleçon, é.v.valeur, é.v.erreurs};
      répondre(juste);
      if (résultat && juste) {
        exercices.push_back(fait);
        essai = 0;
      } else if (résultat) {
        ++essai;
      }
    }
    problème << "no end after " << limite << " answers";
    return problème.str();
  }

  static bool toujoursjuste(int, int) { return true; }

private:
  ÉcranExercice& é;
};

// Lesson `n` of the lessons file opened by the sequencer for a pupil new to it; true when the
// exercise screen gives it and the robot plays it to its end: types 1 to 18 and the composite
// lessons made of them.
inline bool ouvrirpourlerobot(Session& s, FauxÉcrans& écrans, int16 n) {
  s.listeleçons = àdroite(n, 3);
  s.rangliste = 0;
  s.nom = "Robot";
  s.progrès.assign(tailleprogrès, '#');
  écrans.appels.clear();
  leçonsuivante(s);
  const bool exercice = std::find(écrans.appels.begin(), écrans.appels.end(),
                                  "ouvrir exercice") != écrans.appels.end();
  const auto mental = [](const FicheLeçon& f) { return f.typeleçon >= 1 && f.typeleçon <= 18; };
  const auto& fiches = s.fiches;
  return exercice &&
         (fiches[0].typeleçon == 0 ? std::all_of(fiches.begin() + 1, fiches.end(), mental)
                                   : mental(fiches[0]));
}

} // namespace abaquix::test
