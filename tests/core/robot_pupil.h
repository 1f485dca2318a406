#pragma once
// The robot pupil: reads the question from what the page shows, works the answer out itself and
// types it digit by digit in the boxes on show, lets the aircraft fly, and plays a lesson to its
// "Continuer". It reports a fault when the boxes are not where the answer belongs, when the focus
// is not on the next box, when the screen refuses the right answer or takes a wrong one.
//
// How to extend it: a question reader (`Lecteur`) takes the page as read (page_reader.h: glyphs
// and pictures at their places, labels, boxes on show) and returns the Question it recognises,
// with the answer and where its boxes must stand, or nothing when the page is not its kind. The
// robot asks each reader of `lecteurs` in turn; add a reader to `lecteursconnus()` below (or to
// one robot's `lecteurs`) for a new kind of question.

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "exercise/driver.h"
#include "exercise/generator.h"
#include "exercise/page.h"
#include "fake_screens.h"
#include "files/lessons.h"
#include "lessons_fixture.h"
#include "page_reader.h"
#include "robot_columns.h"
#include "robot_division.h"
#include "session/sequencer.h"

namespace abaquix::test {

using Lecteur = std::function<std::optional<Question>(const PageLue&)>;

// A written line of glyphs on the boxes' row: `7 + 5 = ?`, `5 + ? = 13`, `oo + ooo = ?` (object
// pictures counted), `12 + 7 - 3 = ?`.
inline std::optional<Question> lirecalculécrit(const PageLue& lue) {
  if (lue.cases.empty())
    return std::nullopt;
  const double y = lue.cases.front().y;
  const std::vector<Terme> termes = termesdelarangée(lue, y);
  if (std::none_of(termes.begin(), termes.end(),
                   [](const Terme& t) { return t.sorte == Terme::Sorte::égal; }))
    return std::nullopt;
  Question q = résoudre(termes);
  q.y = y;
  return q;
}

// A sentence label ending with "=" left of the boxes, on their row: the repeated addition.
inline std::optional<Question> lireétiquetteégal(const PageLue& lue) {
  if (lue.cases.empty())
    return std::nullopt;
  const Case& première = lue.cases.front();
  for (const Élément* étiquette : lue.étiquettes) {
    const std::string& t = étiquette->texte;
    const auto fin = t.find_last_not_of(' ');
    if (fin == std::string::npos || t[fin] != '=' || étiquette->droite() > première.x ||
        std::abs(étiquette->y - première.y) > 6.5)
      continue;
    Question q = résoudre(termesdutexte(t, étiquette->droite()));
    q.y = première.y;
    return q;
  }
  return std::nullopt;
}

// A written operation asked as one answer: two rows of digits, right-aligned, the sign left of
// them, a box under each column of the result, the last under the units (a quotient leaves its
// remainder aside).
inline std::optional<Question> lireopérationposée(const PageLue& lue) {
  if (lue.cases.empty() || !surlarangée(lue.problème, lue.cases.front().y).empty())
    return std::nullopt;
  const double y = lue.cases.front().y;
  std::vector<std::vector<Glyphe>> rangées;
  const Glyphe* signe = nullptr;
  for (const Glyphe& g : lue.problème) {
    if (g.y >= y)
      continue;
    if (g.sorte == Sorte::signe) {
      signe = &g;
      continue;
    }
    if (g.sorte != Sorte::chiffre)
      return std::nullopt;
    auto rangée = std::find_if(rangées.begin(), rangées.end(),
                               [&](const auto& r) { return mêmerangée(r.front().y, g.y); });
    if (rangée == rangées.end())
      rangées.push_back({g});
    else
      rangée->push_back(g);
  }
  if (signe == nullptr || rangées.size() != 2)
    return std::nullopt;
  std::sort(rangées.begin(), rangées.end(),
            [](const auto& a, const auto& b) { return a.front().y < b.front().y; });
  std::vector<Terme> termes;
  for (const auto& rangée : rangées) {
    std::int64_t n = 0;
    for (const Glyphe& g : rangée)
      n = n * 10 + g.code;
    termes.push_back({Terme::Sorte::nombre, n, rangée.front().x, rangée.back().droite()});
  }
  const char opération = caractèredusigne(signe->code);
  termes.insert(termes.begin() + 1, {Terme::Sorte::signe, opération, signe->x, signe->droite()});
  Question q;
  q.énoncé = écrire(termes) + " (written)";
  q.nombres = {termes[0].valeur, termes[2].valeur};
  if (!calcul::calculer(termes[0].valeur, opération, termes[2].valeur, q.réponse))
    q.réponse =
        opération == '/' && termes[2].valeur != 0 ? termes[0].valeur / termes[2].valeur : -1;
  const std::vector<Glyphe>& haut = rangées.front();
  const Glyphe& unités = haut.back();
  const double pas = haut.size() > 1 ? unités.x - haut[haut.size() - 2].x : unités.largeur;
  const auto chiffres =
      static_cast<double>(std::to_string(std::max<std::int64_t>(0, q.réponse)).size());
  q.gauche = unités.x - pas * (chiffres - 1) - 1;
  q.droite = unités.x + lue.cases.back().largeur + 1;
  q.y = y;
  if (q.réponse < 0)
    q.faute = "no answer to " + q.énoncé;
  return q;
}

inline std::vector<Lecteur> lecteursconnus() {
  return {lirecalculécrit, lireétiquetteégal, lireopérationposée};
}

class ÉlèveRobot {
public:
  // Whether to give the right answer at attempt `essai` (from 0) of exercise `exercice` (from 1).
  using Plan = std::function<bool(int exercice, int essai)>;

  struct ExerciceFait {
    int16 typeleçon, valeur, erreurs;
  };

  explicit ÉlèveRobot(ÉcranExercice& écran) : division(écran), é(écran) {}

  // A long division is worked out by its own robot, question by question, with its own plan.
  RobotDivision division;
  RobotDivision::Plan plandivision = RobotDivision::toujoursjuste;
  std::vector<Lecteur> lecteurs = lecteursconnus();
  // The intermediate questions (the inverse fact, a partial sum, the repeated addition); by
  // default always answered right.
  Plan planintermédiaire;
  std::vector<ExerciceFait> exercices; // every exercise finished, in order
  int réponses = 0;
  int tics = 0;
  std::string faute; // the first fault found on the page

  // The written operations, their terms read from the page and each digit worked out; what it
  // remembers of the columns asked is no answer of the pupil's.
  mutable SolveurColonnes colonnes;

  // The question on show: a written operation's digit, carry or letter, or what the first
  // reader that knows the page reads.
  std::optional<Question> question() const {
    if (std::optional<Question> q = colonnes.question(é))
      return q;
    const PageLue lue = lirepage(é.page);
    for (const Lecteur& lecteur : lecteurs)
      if (std::optional<Question> q = lecteur(lue))
        return q;
    return std::nullopt;
  }

  // The digits of the answer worked out from the page, or the same with its last digit changed;
  // empty when no reader knows the page.
  std::string chiffresàtaper(bool juste) const {
    const std::optional<Question> q = question();
    if (!q || !q->faute.empty())
      return {};
    if (!q->touches.empty())
      return juste ? q->touches : "7";
    std::string texte = std::to_string(q->réponse);
    if (!juste)
      texte.back() = static_cast<char>('0' + (texte.back() - '0' + 1) % 10);
    return texte;
  }

  // Types the answer; what went wrong, or nothing (the first fault is also kept in `faute`).
  std::string répondre(bool juste) {
    ++réponses;
    std::string problème =
        division.question() != QuestionDivision::aucune ? répondredivision() : taper(juste);
    if (faute.empty())
      faute = problème;
    return problème;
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
    int essai = 0, essaiintermédiaire = 0;
    std::ostringstream problème;
    problème << "lesson " << é.s.leçon << ", type " << é.s.typeleçon << ": ";
    for (int pas = 0; pas < limite; ++pas) {
      if (é.page.Command1.visible)
        return {};
      if (animer())
        continue;
      if (é.page.focus < 0 && division.question() == QuestionDivision::aucune) {
        problème << "nothing to answer at step " << numéro(é.v.étape);
        return problème.str();
      }
      const int exercice = static_cast<int>(exercices.size()) + 1;
      // The yes/no buttons of a division wait while no box is open.
      const bool résultat =
          é.v.étape == Étape::résultat && division.question() == QuestionDivision::aucune;
      const bool juste =
          résultat ? plan(exercice, essai)
                   : !planintermédiaire || planintermédiaire(exercice, essaiintermédiaire);
      const ExerciceFait fait{é.s.typeleçon, é.v.valeur, é.v.erreurs};
      const int16 possibles = é.s.pointspossibles, faites = é.s.leçonsfaites;
      const std::string faute = répondre(juste);
      if (!faute.empty()) {
        problème << faute;
        return problème.str();
      }
      // A written operation ends with its last column, which moves the counters.
      const bool fini =
          résultat ? juste : é.s.pointspossibles != possibles || é.s.leçonsfaites != faites;
      if (fini) {
        exercices.push_back(fait);
        essai = essaiintermédiaire = 0;
      } else if (résultat) {
        ++essai;
      } else if (!juste) {
        ++essaiintermédiaire;
      }
    }
    problème << "no end after " << limite << " answers";
    return problème.str();
  }

  static bool toujoursjuste(int, int) { return true; }

private:
  ÉcranExercice& é;

  std::string répondredivision() {
    if (!division.répondre(plandivision) && division.faute.empty())
      return "no division question the robot can answer";
    return division.faute;
  }

  // The boxes fill the blank of the question, one per digit, left to right, close to the term
  // or sign beside them.
  static std::string vérifiercases(const Question& q, const std::vector<Case>& cases) {
    constexpr double écartmax = 48;
    const std::string chiffres = q.touches.empty() ? std::to_string(q.réponse) : q.touches;
    std::ostringstream faute;
    faute << q.énoncé << " (answer " << q.réponse << "): ";
    if (cases.size() != chiffres.size()) {
      faute << cases.size() << " boxes on show for " << chiffres.size() << " digits";
      return faute.str();
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const Case& c = cases[i];
      if (!mêmerangée(c.y, q.y) || c.x < q.gauche - 0.5 || c.droite() > q.droite + 0.5 ||
          (i > 0 && (c.x < cases[i - 1].droite() || c.x > cases[i - 1].droite() + 20))) {
        faute << "box " << i << " at " << c.x << "," << c.y << " is not in the blank";
        return faute.str();
      }
    }
    const bool loingauche = std::isfinite(q.gauche) && cases.front().x - q.gauche > écartmax;
    const bool loindroite = std::isfinite(q.droite) && q.droite - cases.back().droite() > écartmax;
    if (loingauche || loindroite) {
      faute << "the boxes stand away from the blank";
      return faute.str();
    }
    return {};
  }

  std::string taper(bool juste) {
    const std::optional<Question> q = question();
    if (!q)
      return "no question the robot can read on the page";
    if (!q->faute.empty())
      return q->faute;
    const std::vector<Case> cases = lirepage(é.page).cases;
    if (std::string mal = vérifiercases(*q, cases); !mal.empty())
      return mal;
    const std::string chiffres = chiffresàtaper(juste);
    const int16 erreurs = é.v.erreurs;
    for (std::size_t i = 0; i < cases.size(); ++i) {
      if (é.page.focus != cases[i].index)
        return q->énoncé + ": the focus is not on the box of digit " + std::to_string(i);
      Text1_KeyPress(é, cases[i].index, chiffres[i]);
    }
    const bool refusée = é.v.erreurs == erreurs + 1;
    if (juste && refusée)
      return q->énoncé + ": the screen refused " + chiffres;
    if (!juste && q->coûte && !refusée)
      return q->énoncé + ": the screen took the wrong answer " + chiffres;
    if (!juste && !q->coûte && é.v.erreurs != erreurs)
      return q->énoncé + ": a free mistake was counted";
    return {};
  }
};

// The session on the shipped program folder; false when it holds no lessons file to play.
inline bool surleçonslivrées(Session& s) {
  s.dossierprogramme = std::string(ABAQUIX_PROGRAM_DIR) + "/";
  int16 index = 0;
  return lireleçon(s, 1, enregistrementleçon, index) == 0;
}

// Lesson `n` of the lessons file opened by the sequencer for a pupil new to it; true when the
// exercise screen gives it and the robot plays it to its end: types 1 to `derniertype` and the
// composite lessons made of them.
inline bool ouvrirpourlerobot(Session& s, FauxÉcrans& écrans, int16 n, int16 derniertype = 18) {
  s.listeleçons = àdroite(n, 3);
  s.rangliste = 0;
  s.nom = "Robot";
  s.progrès.assign(tailleprogrès, '#');
  écrans.appels.clear();
  leçonsuivante(s);
  const bool exercice = std::find(écrans.appels.begin(), écrans.appels.end(), "ouvrir exercice") !=
                        écrans.appels.end();
  const auto mental = [derniertype](const FicheLeçon& f) {
    return f.typeleçon >= 1 && f.typeleçon <= derniertype;
  };
  const auto& fiches = s.fiches;
  return exercice &&
         (fiches[0].typeleçon == 0 ? std::all_of(fiches.begin() + 1, fiches.end(), mental)
                                   : mental(fiches[0]));
}

} // namespace abaquix::test
