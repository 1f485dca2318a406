/*
 * Holds the steps that the column walkthroughs share: finding the handler for an answer, replaying
 * after an error, reading digits from written terms and moving one column left. The question
 * awaited, the expected answer, the level and the position all live in the screen's variables,
 * which the handlers change for the next answer.
 */
#include "exercise/walkthroughs/columns.h"

#include <cmath>

#include "exercise/answer.h"

namespace abaquix {

bool répondreparcours(ÉcranExercice& é, std::span<const LigneQuestion> table, int32 réponse) {
  for (const LigneQuestion& question : table) {
    if (question.étape != é.v.étape)
      continue;
    const bool juste =
        question.étape == Étape::lettre ? !é.v.attentelettre : réponse == é.v.attendu;
    (juste ? question.juste : question.faux)(é);
    // Leaves at once: the handler may have set a new étape, which a later row would match with
    // this same answer.
    return true;
  }
  return false;
}

void fautesuivantniveau(ÉcranExercice& é, Pas libre, Pas rejouer) {
  (niveau(é) == 0 ? libre : rejouer)(é);
}

void reprendreauniveau0(ÉcranExercice& é) {
  afferreur(é, Erreur::comptée);
  fixerniveau(é, 0);
}

void fauteaidecomptée(ÉcranExercice& é, Pas redemander) {
  afferreur(é, Erreur::comptée);
  montreretredemander(é, redemander);
}

void montreretredemander(ÉcranExercice& é, Pas redemander) {
  message2(é);
  // After an interruption during the blink, no question is opened again.
  if (é.horloge.interrompue())
    return;
  redemander(é);
}

int chiffreen(const std::string& terme, int position) {
  if (position < 1 || position > static_cast<int>(terme.size()))
    return 0;
  const char c = terme[static_cast<std::size_t>(position - 1)];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

long valeurgauche(const std::string& terme, int n) {
  long valeur = 0;
  // Blanks are skipped, not read as 0: "4 2" with n = 3 gives 42.
  for (int i = 1; i <= n && i <= static_cast<int>(terme.size()); ++i)
    if (terme[static_cast<std::size_t>(i - 1)] != ' ')
      valeur = valeur * 10 + chiffreen(terme, i);
  return valeur;
}

std::string alignéàdroite(const std::string& terme, int largeur) {
  const int blancs = largeur - static_cast<int>(terme.size());
  return blancs > 0 ? std::string(static_cast<std::size_t>(blancs), ' ') + terme : terme;
}

int16 colonnechiffre(const VariablesÉcran& v, int position) {
  // Digits stand three columns apart: with coldépart 20 and no décalagemult, position 1 is at 20
  // and position 3 at 26.
  return static_cast<int16>(v.coldépart + 3 * position - v.décalagemult - 3);
}

int16 rangsouslabarre(const Élément& barre) {
  return static_cast<int16>(std::lround(barre.y / hauteurcase + 2));
}

void colonnesuivante(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  effaide(é);
  --v.position;
  // Position 1 is the leftmost column, so 0 means none is left.
  if (v.position <= 0 || v.positiondépart < 0) {
    finexercice(é);
    return;
  }
  // An addition, or the final addition of a multiplication.
  if (additionsécrites.contient(é.s.typeleçon) || é.p.opération != 2) {
    // Must come first, since reprendreaddition chooses its path by the level.
    reprendreniveaudelaleçon(é);
    reprendreaddition(é);
  } else {
    colonnesoustraction(é);
  }
}

} // namespace abaquix
