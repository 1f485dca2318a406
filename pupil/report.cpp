/*
 * Turns a progress string, one byte per lesson, into the figures of the pupil's and the manager's
 * reports. Both go through the same tests for finished and passed, so they agree on what counts.
 * The rest handles what surrounds a report: leaving it or starting the retakes, reading a
 * registration into a separate record, and stepping through the chosen registrations.
 */
#include "pupil/report.h"

#include <cstdio>

#include "files/fields.h"
#include "files/student.h"
#include "session/sequencer.h"

namespace abaquix {

namespace {

// Codes go up to 148, which a signed char would hold as a negative number, so comparisons and sums
// go through unsigned char.
int code(char octet) {
  return static_cast<unsigned char>(octet);
}

void compter(LigneBilan& ligne, int& somme, char octet, int critère) {
  if (!leçonterminée(octet))
    return;
  ++ligne.terminées;
  somme += code(octet) - codeminimum;
  if (leçonréussie(octet, critère))
    ++ligne.réussies;
}

} // namespace

bool leçonterminée(char octet) {
  return code(octet) >= codeminimum && code(octet) <= codemaximum;
}

// With criterion 0 the threshold is 138: a score of 90 passes, 89 does not. Codes above 148 are
// rejected first, or they would pass.
bool leçonréussie(char octet, int critère) {
  return leçonterminée(octet) && code(octet) >= seuilréussite(critère);
}

// For lesson 0 the index wraps to a huge value; the test on the lesson number comes first and
// yields "#".
char codeleçon(const std::string& progrès, int leçon) {
  const auto rang = static_cast<std::size_t>(leçon - 1);
  return leçon >= 1 && rang < progrès.size() ? progrès[rang] : '#';
}

std::string textecritère(int critère) {
  return std::to_string(seuilréussite(critère) - codeminimum) + "\xA0% et +";
}

BilanÉlève bilanélève(const std::string& progrès, int critère) {
  BilanÉlève bilan;
  int début = 1;
  // Going down from the last lesson, the 133rd finished one becomes the start of the grid. The
  // loop runs on past it because the totals cover all lessons; with fewer finished, the start
  // stays at 1.
  for (int leçon = nombreleçons; leçon >= 1; --leçon) {
    const char octet = codeleçon(progrès, leçon);
    if (!leçonterminée(octet))
      continue;
    ++bilan.terminées;
    if (leçonréussie(octet, critère))
      ++bilan.réussies;
    if (bilan.terminées == casesbilan)
      début = leçon;
  }
  for (int leçon = début; leçon <= nombreleçons; ++leçon) {
    const char octet = codeleçon(progrès, leçon);
    if (!leçonterminée(octet))
      continue;
    const int j = static_cast<int>(bilan.cases.size());
    const bool réussie = leçonréussie(octet, critère);
    // Cells fill row by row: the 21st (j = 20) falls in column 1 of row 1, at 240 + 440 = 680 and
    // 1080 + 300 = 1380.
    bilan.cases.push_back(
        {leçon, réussie, 240 + (j % colonnesbilan) * 440, 1080 + (j / colonnesbilan) * 300});
    if (!réussie)
      bilan.reprises += troischiffres(leçon);
  }
  return bilan;
}

// A lesson listed in two catalogues counts in both rows and twice in the totals. The list of
// lessons not passed comes from the progress string alone, so it can include lessons found in no
// catalogue.
BilanGestion bilangestion(const std::string& progrès, int critère,
                          const std::array<std::string, activitésbilan>& catalogues) {
  BilanGestion bilan;
  for (std::size_t r = 0; r < catalogues.size(); ++r) {
    LigneBilan& ligne = bilan.activités[r];
    int somme = 0;
    // Four characters per entry: the symbol, then the lesson number on three digits.
    for (std::size_t entrée = 0; entrée + 4 <= catalogues[r].size(); entrée += 4) {
      const auto leçon = static_cast<int>(valeurchiffres(catalogues[r].substr(entrée + 1, 3)));
      compter(ligne, somme, codeleçon(progrès, leçon), critère);
    }
    ligne.points = somme;
    // The system's average: the sum over the count, truncated.
    if (ligne.terminées > 0)
      ligne.moyenne = somme / ligne.terminées;
    bilan.réussies += ligne.réussies;
    bilan.terminées += ligne.terminées;
  }
  for (int leçon = nombreleçons; leçon >= 1; --leçon) {
    const char octet = codeleçon(progrès, leçon);
    if (leçonterminée(octet) && !leçonréussie(octet, critère) &&
        bilan.nonréussies.size() < nonréussiesmaximum)
      bilan.nonréussies.push_back(leçon);
  }
  return bilan;
}

bool repriseimpossible(const Session& s) {
  return écrandeleçon(s.écranactif) || s.finenregistrement != 0;
}

// With nothing to retake, or while a retake is impossible, this acts as "Continuer". Otherwise the
// list and its position are set before the next lesson is requested.
void reprendre(Session& s, const std::string& reprises) {
  if (reprises.empty() || repriseimpossible(s)) {
    continuerbilan(s);
    return;
  }
  s.remettrecompteurs();
  s.rangreprises = 0;
  s.listereprises = reprises;
  fermerbilan(s);
  leçonsuivante(s);
}

void continuerbilan(Session& s) {
  s.écrans->fermer(Écran::bilan);
  // The lesson-choice screen redraws its button captions on the next mouse move.
  s.bilanouvert = s.activité >= 4 && s.activité <= 7 ? 99 : 0;
}

// On failure the progress and mastery strings keep their defaults, so the report shows no finished
// lesson.
InscriptionLue lireinscription(const std::string& fichier) {
  Session lu;
  InscriptionLue inscription;
  inscription.fichier = fichier;
  // Another pupil's file copied there is no result of this registration.
  inscription.lue = lireinscriptionentière(lu, fichier);
  if (inscription.lue) {
    inscription.prénom = lu.prénom;
    inscription.nom = lu.nom;
    inscription.progrès = lu.progrès;
    inscription.maîtrisetables = lu.maîtrisetables;
    return inscription;
  }
  // A damaged file's names are shown only when they are still its own.
  const auto noms = nomsinscrits(fichier);
  inscription.prénom = noms ? noms->first : "?";
  inscription.nom = noms ? noms->second : "?";
  inscription.messageabîmé = messagefichierabîmé(lu, fichier);
  return inscription;
}

// The search reads the entries, so they must stay declared before the current index in the class:
// members are initialised in declaration order. Starting from -1 makes entry 0 the first
// candidate.
ParcoursBilan::ParcoursBilan(std::vector<InscriptionListe> liste)
    : entrées(std::move(liste)), actuelle(chercher(-1, 1)) {}

// The starting entry itself is not examined. The step must be 1 or -1 here; 0 would loop forever
// on an entry not chosen.
std::optional<int> ParcoursBilan::chercher(int depuis, int pas) const {
  for (int i = depuis + pas; i >= 0 && i < static_cast<int>(entrées.size()); i += pas)
    if (entrées[static_cast<std::size_t>(i)].choisie)
      return i;
  return std::nullopt;
}

// The test is on the presence of a result, not its value, so a match at index 0 still counts.
bool ParcoursBilan::suivante() const {
  return actuelle && chercher(*actuelle, 1);
}
bool ParcoursBilan::précédente() const {
  return actuelle && chercher(*actuelle, -1);
}

// At the last chosen entry the current one stays, rather than becoming empty.
void ParcoursBilan::avancer() {
  if (actuelle)
    if (const auto i = chercher(*actuelle, 1))
      actuelle = i;
}

void ParcoursBilan::reculer() {
  if (actuelle)
    if (const auto i = chercher(*actuelle, -1))
      actuelle = i;
}

int ParcoursBilan::choisies() const {
  int n = 0;
  for (const InscriptionListe& entrée : entrées)
    n += entrée.choisie ? 1 : 0;
  return n;
}

std::string datecourte(int jour, int mois, int année) {
  char texte[16];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%04d", jour, mois, année);
  return texte;
}

} // namespace abaquix
