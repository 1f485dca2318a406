/*
 * Works out what the lesson-choice screens show and what their input means, without drawing
 * anything. Progress codes and the session's catalogues become numbers with a state and a
 * position, and the chosen numbers become one string of lesson numbers kept in the session.
 * ouvrirchoix prepares the session and should run before grillechoix reads the catalogues. A
 * choice then ends in continuerchoix, which starts the lessons, or in annulerchoix, which goes
 * back to identification.
 */
#include "pupil/lesson_choice.h"

#include <algorithm>

#include "files/fields.h"
#include "files/lessons.h"
#include "pupil/report.h"
#include "session/sequencer.h"

namespace abaquix {

namespace {

struct ParamètresGrille {
  int haut; // B: the first row's top
  int pas;  // A: from one row to the next
};
// Indexed by the session's activity, so there must be a row for each activity below
// activitésuites.
constexpr ParamètresGrille grilles[4] = {{55, 36}, {48, 30}, {120, 40}, {55, 33}};

std::string espaces(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// The separator goes in only once the text holds something: "a" and "b" with "--" give "a--b",
// with none at either end.
std::string joindre(const std::vector<std::string>& parties, const std::string& entre) {
  std::string texte;
  for (const std::string& partie : parties)
    texte += (texte.empty() ? "" : entre) + partie;
  return texte;
}

// The empty text needs its own test because all_of accepts an empty range. Signs, spaces and
// numbers outside 1 to nombreleçons give no value.
std::optional<int> numéroboîte(const std::string& texte) {
  if (texte.empty() ||
      !std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const auto numéro = static_cast<int>(valeurchiffres(texte));
  if (numéro < 1 || numéro > nombreleçons)
    return std::nullopt;
  return numéro;
}

} // namespace

// The criterion counts only for a finished lesson; an unfinished one is still to do whatever the
// criterion is.
ÉtatChoix étatleçon(const std::string& progrès, int critère, int leçon) {
  const char code = codeleçon(progrès, leçon);
  if (!leçonterminée(code))
    return ÉtatChoix::àfaire;
  return leçonréussie(code, critère) ? ÉtatChoix::réussie : ÉtatChoix::pasréussie;
}

// A catalogue is a run of four-character entries, a sign followed by a three-digit lesson number:
// "+012" is lesson 12 with the sign '+'. Activities outside the range give an empty grid.
std::vector<CaseChoix> grillechoix(const Session& s) {
  std::vector<CaseChoix> cases;
  if (s.activité < 0 || s.activité >= activitésuites)
    return cases;
  const std::string& catalogue = s.catalogues[static_cast<std::size_t>(s.activité)];
  const ParamètresGrille grille = grilles[s.activité];
  // An incomplete entry at the end is ignored, and the grid stops at étiquetteschoix cells even if
  // the catalogue goes on.
  for (std::size_t entrée = 0; entrée + 4 <= catalogue.size() && cases.size() < étiquetteschoix;
       entrée += 4) {
    const int k = static_cast<int>(cases.size());
    const auto leçon = static_cast<int>(valeurchiffres(catalogue.substr(entrée + 1, 3)));
    // Cells fill row by row. For activity 0 the second cell is at 76 + 46 = 122, 55, and the first
    // cell of the second row at 76, 55 + 36 = 91.
    cases.push_back({catalogue[entrée], leçon, étatleçon(s.progrès, s.critère, leçon),
                     76 + (k % colonneschoix) * 46,
                     grille.haut + (k / colonneschoix) * grille.pas});
  }
  return cases;
}

// \xA0 is the no-break space of CP1252 and keeps each sign beside its colon. The runs of spaces
// separate the entries of a single line.
std::string légendechoix(int activité) {
  switch (activité) {
  case 0:
    return "+\xA0: addition" + espaces(20) + "-\xA0: soustraction" + espaces(20) +
           "±\xA0: addition ou soustraction";
  case 1:
    return "x\xA0: multiplication" + espaces(20) + "÷\xA0: division" + espaces(19) +
           "*\xA0: révision des opérations";
  case 2:
    return "+\xA0: addition" + espaces(13) + "±\xA0: addition ou soustraction" + espaces(13) +
           "*\xA0: les quatre opérations";
  case 3:
    return "+\xA0: addition" + espaces(13) + "-\xA0: soustraction" + espaces(13) +
           "x\xA0: multiplication" + espaces(13) + "÷\xA0: division";
  default:
    return "";
  }
}

// Activity 2 has the lowest grid, starting at 120, so its instruction can sit lower too.
int hautconsigne(int activité) {
  return activité == 2 ? 50 : 8;
}

// Two passes: the first counts the finished lessons, since the margins depend on how many there
// are, and the second places them in ascending order.
VueSuites vuesuites(const std::string& progrès, int critère) {
  int terminées = 0;
  int début = 1;
  // Counting down from the last lesson keeps the highest-numbered ones when there are too many.
  // début stays at 1 if the limit is not reached.
  for (int leçon = nombreleçons; leçon >= 1 && terminées < étiquetteschoix; --leçon)
    if (leçonterminée(codeleçon(progrès, leçon)) && ++terminées == étiquetteschoix)
      début = leçon;
  const int gauche = terminées <= 15 ? 120 : 74;
  // The division rounds up to whole rows, and each row raises the block by 13. One row starts at
  // 133, three at 107 and four at 94, which is below 100 and so takes the smaller gap.
  const int haut = 146 - (terminées + colonnessuites - 1) / colonnessuites * 13;
  const int écart = haut >= 100 ? 60 : 36;

  VueSuites vue{};
  for (int leçon = début; leçon <= nombreleçons; ++leçon) {
    const char code = codeleçon(progrès, leçon);
    if (!leçonterminée(code))
      continue;
    const int j = static_cast<int>(vue.numéros.size());
    vue.numéros.push_back({leçon, leçonréussie(code, critère), gauche + (j % colonnessuites) * 31,
                           haut + (j / colonnessuites) * 22});
  }
  const int dernier = vue.numéros.empty() ? 0 : vue.numéros.back().haut;
  // The floor of 110 keeps the instruction in place when few or no lessons are finished. With none
  // it is at 110 + 60 = 170, the labels at 230 and 278 and the boxes at 228 and 276.
  vue.hautconsigne = std::max(dernier, 110) + écart;
  for (int i = 0; i < 2; ++i) {
    vue.hautétiquette[i] = vue.hautconsigne + 60 + 48 * i;
    vue.hautboîte[i] = vue.hautétiquette[i] - 2;
  }
  return vue;
}

void ouvrirchoix(Session& s) {
  // Another screen is running: this one is only referred to.
  if (s.écranactif >= CodeÉcran::exercice)
    return;
  s.effacertravail();
  s.écranactif = CodeÉcran::choixleçons;
  activerbilan(s);
  for (const Menu menu : {Menu::leçons, Menu::gestionnaire, Menu::guide, Menu::couleur})
    s.écrans->activermenu(menu, false);
  s.écrans->activermenu(Menu::aide, true);
  s.listereprises.clear();
  s.rangreprises = 0;
  s.repriseencours = faux;
  s.rangliste = 0;
  s.remettrecompteurs();
  // activitésuites itself is allowed here, unlike in grillechoix: it has a name but no grid.
  const std::string activité = s.activité >= 0 && s.activité <= activitésuites
                                   ? s.activités[static_cast<std::size_t>(s.activité)]
                                   : std::string();
  // A first name of a single character or none is replaced by the program's name.
  s.écrans->légendefenêtre((s.prénom.size() > 1 ? s.prénom : "ABAQUIX") + " -- " + activité);
  remplircatalogues(s);
}

EffetTouche touchesuite(ToucheSuite touche, int longueur, int choisis) {
  switch (touche) {
  case ToucheSuite::chiffre: {
    // The typed digit replaces the selection: 3 characters with 2 selected become 3 - 2 + 1 = 2.
    // Only a digit that exactly fills the box completes it.
    const int après = longueur - choisis + 1;
    if (après > chiffressuite)
      return EffetTouche::refuser;
    return après == chiffressuite ? EffetTouche::compléter : EffetTouche::éditer;
  }
  case ToucheSuite::entrée:
  case ToucheSuite::tabulation:
    return EffetTouche::autreboîte;
  case ToucheSuite::autrecaractère:
    return EffetTouche::refuser;
  case ToucheSuite::retourarrière:
  case ToucheSuite::commande:
    return EffetTouche::éditer;
  }
  return EffetTouche::refuser;
}

// The bounds may come in either order and both are included: 12 and 10 give lessons 10, 11 and 12,
// and two equal numbers give one lesson. A single bad box refuses the whole range.
std::optional<std::string> listesuite(const std::string& première, const std::string& dernière) {
  auto premier = numéroboîte(première);
  auto dernier = numéroboîte(dernière);
  if (!premier || !dernier)
    return std::nullopt;
  if (*dernier < *premier)
    std::swap(premier, dernier);
  std::string liste;
  for (int leçon = *premier; leçon <= *dernier; ++leçon)
    liste += troischiffres(leçon);
  return liste;
}

// The list must be in the session before leçonsuivante, which receives nothing else. An empty
// choice shows the help and returns false, with the stored list already emptied.
bool continuerchoix(Session& s, const std::string& liste) {
  s.listeleçons = liste;
  s.rangliste = 0;
  if (liste.empty()) {
    aidechoixleçons(s);
    return false;
  }
  leçonsuivante(s);
  return true;
}

// Drops any earlier list so that it cannot be taken for the refused choice. The message states 400
// in words while numéroboîte checks nombreleçons, so the two must change together.
void numérosrefusés(Session& s) {
  s.listeleçons.clear();
  s.rangliste = 0;
  s.écrans->message("Les deux numéros doivent se situer entre 1 et 400.", s.titre,
                    Icône::exclamation, Boutons::ok);
}

void annulerchoix(Session& s) {
  s.écrans->ouvrir(Écran::identification);
  s.écrans->fermer(Écran::choixleçons);
}

// Doubling the line break leaves an empty line between the paragraphs.
std::string texteaidechoixleçons(const std::string& saut) {
  return joindre({"Pour choisir une leçon, il faut cliquer sur son numéro avec la souris.",
                  "Pour annuler une leçon déjà choisie, il suffit de la sélectionner une seconde "
                  "fois.",
                  "On peut effectuer plusieurs choix.",
                  "Pour faire les exercices choisis, cliquer sur le bouton CONTINUE avec la "
                  "souris."},
                 saut + saut);
}

void aidechoixleçons(Session& s) {
  s.écrans->message(texteaidechoixleçons(s.saut), s.titre, Icône::information, Boutons::ok);
}

} // namespace abaquix
