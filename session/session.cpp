/*
 * Sets and clears the shared session state, and holds the small number and text helpers that go
 * with it. Starting values are set once by initialiservaleurs; between pupils or activities,
 * oublierleçon runs before oublierélève, and each clears only its own share. The settings survive
 * all of these resets.
 */
#include "session/session.h"

#include <algorithm>
#include <cmath>

#include "files/disk_names.h"
#include "session/display.h"

namespace abaquix {

namespace {
// One object serves every Session, which points to it without owning it.
SansChangementDeMode sanschangement;
}

Session::Session() : modes(&sanschangement) {}

void Session::initialiservaleurs() {
  // A folder whose name cp1252 cannot hold is refused at start-up; "./" still names it here.
  dossierprogramme = répertoirecourant().value_or(".") + séparateur;
  fichiermotpasse = dossierprogramme + "motpasse";

  saut = "\r\n";
  couleurfond = couleurfondinitiale;
  titre = "Message";
  activités = {"Additions et soustractions", "Multiplications et divisions", "Calcul mental",
               "Jeux de tables", "Suites de leçons"};

  // Taken from the setting, which is itself left as it is.
  reprisepermise = reprise;
  nom.clear();
  prénom.clear();
  séquence = -1;
  fichierélève.clear();
  sauvegarde = faux;
  rangliste = 0;
  listeleçons.clear();

  pointsobtenus = 0;
  partdestables = 0;
  avancement = 0;
  série = 0;
  pointspossibles = 0;

  // All '#' means no lesson done, so leçonsdifférentes gives 0.
  progrès.assign(tailleprogrès, '#');
  maîtrisetables.assign(taillemaîtrise, '0');

  bilanouvert = 0;
  leçonsfaites = 0;
  sommenotes = 0;
  listereprises.clear();
  rangreprises = 0;
  repriseencours = faux;
  finenregistrement = faux;
}

void Session::oublierleçon() {
  reprisepermise = reprise;
  rangliste = 0;
  avancement = 0;
  série = 0;
  pointspossibles = 0;

  listeleçons.clear();
  chaîne1.clear();
  chaîne2.clear();
  pointsobtenus = 0;
  leçon = 0;
  tamponséquence.clear();
  finenregistrement = faux;
  listereprises.clear();
  rangreprises = 0;
  repriseencours = faux;
}

// Leaves progrès and fichierélève as they were, whoever the pupil is.
void Session::oublierélève() {
  // A pupil who chooses his own lessons keeps his names.
  if (séquence != 0) {
    sauvegarde = faux;
    nom.clear();
    prénom.clear();
    séquence = -1;
  }

  effacertravail();
  bilanélève = 1;
  activité = 0;
}

// partie must be 0 to 4, as the index is unchecked. décor is not copied: the sequencer sets
// décorleçon itself.
void Session::copierpartie() {
  const FicheLeçon& fiche = fiches[static_cast<std::size_t>(partie)];
  champA = fiche.champA;
  champB = fiche.champB;
  champC = fiche.champC;
  maximum1 = fiche.maximum1;
  minimum1 = fiche.minimum1;
  maximum2 = fiche.maximum2;
  minimum2 = fiche.minimum2;
  typeleçon = fiche.typeleçon;
}

void Session::remettrecompteurs() {
  avancement = 0;
  série = 0;
  pointsobtenus = 0;
  pointspossibles = 0;
}

void Session::effacertravail() {
  travail1 = travail2 = travail3 = travail4 = travail5 = travail6 = 0;
}

int leçonsdifférentes(const std::string& progrès) {
  return static_cast<int>(
      std::count_if(progrès.begin(), progrès.end(), [](char octet) { return octet != '#'; }));
}

// 7 gives "007". The cap at 3 keeps the unsigned subtraction from wrapping, so 1234 stays "1234";
// lists are read in steps of three characters, so such a number would shift every later entry.
std::string troischiffres(long numéro) {
  const std::string chiffres = std::to_string(numéro);
  return std::string(3 - std::min<std::size_t>(chiffres.size(), 3), '0') + chiffres;
}

std::string avecespace(long valeur) {
  return (valeur < 0 ? "" : " ") + std::to_string(valeur);
}

// Relies on the default floating-point rounding mode: 2.5 gives 2, 3.5 gives 4.
int arrondipair(double valeur) {
  return static_cast<int>(std::nearbyint(valeur));
}

// The denominator must not be zero.
int arrondipair(long numérateur, long dénominateur) {
  // Integer arithmetic, so that 62.5 is exactly a half; the sign is put back at the end.
  const bool négatif = (numérateur < 0) != (dénominateur < 0);
  const long n = numérateur < 0 ? -numérateur : numérateur;
  const long d = dénominateur < 0 ? -dénominateur : dénominateur;
  long quotient = n / d;
  // Doubling the remainder compares it with a half without fractions: 125 / 2 leaves quotient 62
  // and an exact half, and stays at the even 62; 127 / 2 goes from 63 to 64.
  const long reste2 = 2 * (n % d);
  if (reste2 > d || (reste2 == d && quotient % 2 != 0))
    ++quotient;
  return static_cast<int>(négatif ? -quotient : quotient);
}

} // namespace abaquix
