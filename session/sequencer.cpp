#include "session/sequencer.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "files/fields.h"
#include "files/lessons.h"
#include "files/student.h"
#include "session/saving.h"

namespace abaquix {

void initialiser(Session& s) {
  s.initialiservaleurs();
  affichertotal(s);
}

void réinitialiser(Session& s) {
  s.oublierleçon();
  fermerexercices(s);
  s.oublierélève();
}

void fermerexercices(Session& s) {
  for (const Écran écran : {Écran::bilan, Écran::choixleçons, Écran::exercice, Écran::tables})
    s.écrans->fermer(écran);
}

void fermerbilan(Session& s) {
  if (s.bilanouvert == 0)
    return;
  s.écrans->fermer(Écran::bilan);
  s.bilanouvert = 0;
}

std::string légendeélève(const std::string& prénom) {
  return (prénom.size() > 1 ? prénom + " -- " : std::string()) + "ABAQUIX";
}

std::string légendetitre(const std::string& prénom, int leçon) {
  return légendeélève(prénom) + " -- Leçon " + std::to_string(leçon);
}

void titrefenêtre(Session& s) {
  s.écrans->légendefenêtre(légendetitre(s.prénom, s.leçon));
}

std::string légendetotal(const std::string& progrès) {
  const int n = leçonsdifférentes(progrès);
  if (n == 0)
    return {};
  return std::string(75, ' ') + "Total\xA0: " + std::to_string(n) + " leçon" + (n > 1 ? "s" : "");
}

void affichertotal(Session& s) {
  const std::string légende = légendetotal(s.progrès);
  s.écrans->montrertotal(légende, !légende.empty());
}

void activerbilan(Session& s) {
  s.écrans->activermenubilan(s.progrès != std::string(tailleprogrès, '#'));
}

void avancerliste(Session& s) {
  s.remettrecompteurs();
  if (s.repriseencours != faux)
    ++s.rangreprises;
  else
    ++s.rangliste;
}

namespace {

constexpr unsigned char finiavec100 = 148;
constexpr int16 blocfaits = 1;
constexpr int dernièrepositiontables = 255;

// The three characters of entry `rang` of a lesson list (fewer at its very end); "" beyond it.
std::string_view entrée(const std::string& liste, int16 rang) {
  const auto début = static_cast<std::size_t>(rang) * 3;
  if (rang < 0 || début >= liste.size())
    return {};
  return std::string_view(liste).substr(début, 3);
}

int16 numéroleçon(std::string_view entrée) {
  return static_cast<int16>(valeurchiffres(entrée));
}

bool leçonducatalogue(int leçon) {
  return leçon >= 1 && leçon <= nombreleçons;
}

bool vide(const std::string& tampon) {
  return tampon.find_first_not_of(' ') == std::string::npos;
}

// The candidate of this turn in `leçon`, retakes first; false once the own list is exhausted.
bool prendrecandidat(Session& s) {
  if (!s.listereprises.empty()) {
    const std::string_view reprise = entrée(s.listereprises, s.rangreprises);
    if (!reprise.empty() && leçonducatalogue(numéroleçon(reprise))) {
      s.leçon = numéroleçon(reprise);
      s.repriseencours = vrai;
      return true;
    }
  }
  const std::string_view propre = entrée(s.listeleçons, s.rangliste);
  if (propre.empty())
    return false;
  s.leçon = numéroleçon(propre);
  return true;
}

bool finieavec100(const Session& s) {
  const auto rang = static_cast<std::size_t>(s.leçon - 1);
  return rang < s.progrès.size() && static_cast<unsigned char>(s.progrès[rang]) >= finiavec100;
}

enum class Issue { donnée, passée, écartée, illisible };

// A record that is there; `illisible` when the lessons file could not be read, which is not the
// same as a record that is not in it.
Issue lireenregistrement(Session& s, int32 numéro, int16& index) {
  if (numéro < 1 || numéro > std::numeric_limits<int16>::max())
    return Issue::passée;
  if (lireleçon(s, static_cast<int16>(numéro), enregistrementleçon, index) != 0)
    return Issue::illisible;
  return vide(s.tamponleçon) ? Issue::passée : Issue::donnée;
}

// A lesson of the catalogue, not finished with 100, whose record is there; its own fields then go
// into the current-record variables.
Issue chargerleçon(Session& s, int16& index) {
  if (!leçonducatalogue(s.leçon) || finieavec100(s))
    return Issue::passée;
  if (const Issue lue = lireenregistrement(s, s.leçon, index); lue != Issue::donnée)
    return lue;
  titrefenêtre(s);
  affichertotal(s);
  s.écranactif = CodeÉcran::aucun;
  s.partie = 0;
  s.copierpartie();
  s.décorleçon = s.fiches[0].décor;
  return Issue::donnée;
}

// The pupil's tables share: "50 %" keeps every other lesson of the tables catalogue, "0 %" none.
bool écartéeparpartdestables(Session& s) {
  if (s.partdestables <= 0 || s.décorleçon <= 2 || !s.listereprises.empty())
    return false;
  if (s.partdestables == 2)
    return true;
  remplircatalogues(s);
  // The lesson's rank in the tables catalogue, from 1; 0 when it is not there.
  const int rang = entréecatalogue(s.catalogues[cataloguetables], s.leçon) + 1;
  return s.partdestables == 1 && rang % 2 == 1;
}

// A composite lesson: its four part records land in entries 1 to 4.
Issue chargerparties(Session& s, int16& index) {
  for (const int32 partie :
       {s.fiches[0].maximum1, s.fiches[0].minimum1, s.fiches[0].maximum2, s.fiches[0].minimum2})
    if (const Issue lue = lireenregistrement(s, partie, index); lue != Issue::donnée)
      return lue;
  return Issue::donnée;
}

// The tables game starts at the first fact not yet mastered, from 80 facts before the
// lesson's last one; an anonymous user starts 15 facts before it.
int16 départjeu(const Session& s) {
  const int32 dernier = s.fiches[0].maximum1;
  if (s.nom.empty())
    return static_cast<int16>(std::max<int32>(dernier - 15, 1));
  const int limite =
      std::min<int>(dernièrepositiontables, static_cast<int>(s.maîtrisetables.size()));
  for (int position = static_cast<int>(std::max<int32>(dernier - 80, 1)); position <= limite;
       ++position)
    if (s.maîtrisetables[static_cast<std::size_t>(position - 1)] < '5')
      return static_cast<int16>(position);
  return 256; // every fact mastered: past the last one
}

// The first of the four fact blocks: the one holding départtables. A game's blocks always hold
// its last fact, or a pupil who has mastered facts beyond it would be asked another table: past
// the last fact, the four blocks that end with it.
int16 premierbloc(const Session& s) {
  const int bloc = std::min((s.départtables + 9) / 30, nombreblocs - 4);
  if (s.typeleçon != typetablesjeu)
    return static_cast<int16>(bloc);
  const int dernier = std::clamp<int32>((s.fiches[0].maximum1 - 1) / 30, 0, nombreblocs - 1);
  const int premierpossible = std::max(0, dernier - 3);
  return static_cast<int16>(bloc > dernier ? premierpossible : std::max(bloc, premierpossible));
}

// Table lessons: four fact blocks; only the last read tells whether they are there.
Issue chargertables(Session& s, int16& index) {
  s.départtables =
      s.typeleçon == typetablesjeu ? départjeu(s) : static_cast<int16>(s.fiches[0].minimum1 - 10);
  const int16 premier = premierbloc(s);
  for (int i = 0; i < 4; ++i) {
    lireleçon(s, static_cast<int16>(premier + i), blocfaits, index);
    s.blocstables[static_cast<std::size_t>(i)] = s.tamponleçon;
  }
  if (s.travail1 != 0)
    return Issue::illisible;
  if (vide(s.tamponleçon))
    return Issue::passée;
  s.premierfait = static_cast<int16>(premier * 30 + 1);
  s.positiontables = s.départtables;
  return Issue::donnée;
}

// Whether the candidate can be given, with its records loaded when it can.
Issue préparer(Session& s) {
  int16 index = 0;
  if (const Issue lue = chargerleçon(s, index); lue != Issue::donnée)
    return lue;
  if (écartéeparpartdestables(s))
    return Issue::écartée;
  if (s.fiches[0].typeleçon == typecomposé)
    if (const Issue parties = chargerparties(s, index); parties != Issue::donnée)
      return parties;
  return leçondetables(s.typeleçon) ? chargertables(s, index) : Issue::donnée;
}

// The first lesson of the pupil's own list that could not be read today is where his file keeps
// his place.
void noterillisible(Session& s) {
  if (s.repriseencours != faux ||
      (s.leçonillisible.de(s.fichierélève, s.listeleçons) && s.leçonillisible.rang <= s.rangliste))
    return;
  s.leçonillisible = {s.fichierélève, s.listeleçons, s.rangliste};
}

// The lesson noted as not read is given after all: the pupil's place no longer goes back to it.
void oublierillisible(Session& s) {
  if (s.repriseencours == faux && s.leçonillisible.de(s.fichierélève, s.listeleçons) &&
      s.leçonillisible.rang == s.rangliste)
    s.leçonillisible = {};
}

void ouvrirleçon(Session& s) {
  s.débutleçon = s.maintenant();
  s.écrans->ouvrir(s.typeleçon == typetablesjeu ? Écran::tables : Écran::exercice);
  s.écrans->mosaïque();
}

// Lessons of this pupil's list were passed over today because the lessons file could not be read.
bool leçonsnonlues(const Session& s) {
  return s.leçonillisible.de(s.fichierélève, s.listeleçons);
}

// The list is exhausted. A pupil choosing his own lessons who arrives with nothing to do from the
// identification screen is not congratulated, nor one who was not given lessons that could not
// be read: he is told he will do them next time.
void findeliste(Session& s, int16 écrannoté) {
  const bool nonlues = leçonsnonlues(s); // before the write, which may empty a self-chosen list
  if (écrireélèveaudépart(s) && s.séquence != 0)
    s.sauvegarde = faux;
  if (nonlues)
    s.écrans->message("Certaines leçons n'ont pas pu être lues\u00A0: tu les feras la prochaine "
                      "fois. Demande à ton enseignant de vérifier le fichier «\u00A0" +
                          cheminleçons(s) + "\u00A0».",
                      s.titre, Icône::exclamation, Boutons::ok);
  else if (écrannoté != CodeÉcran::identification || s.séquence != 0)
    s.écrans->message("Tu as terminé les leçons choisies.", s.titre, Icône::aucune, Boutons::ok);
  s.écrans->fermer(Écran::identification);
  s.écrans->ouvrir(Écran::identification);
  s.écrans->mosaïque();
}

} // namespace

void leçonsuivante(Session& s) {
  s.hasard.semerdepuishorloge();
  s.effacertravail();
  s.écrans->fermer(Écran::identification);
  fermerexercices(s);
  for (;;) {
    s.travail1 = 0;
    const int16 écrannoté = s.écranactif;
    s.repriseencours = faux;
    if (!prendrecandidat(s)) {
      findeliste(s, écrannoté);
      return;
    }
    switch (préparer(s)) {
    case Issue::donnée:
      oublierillisible(s);
      if (élèveàenregistrer(s))
        notertravail(s.fichierélève); // at work: registration warns before deleting him
      ouvrirleçon(s);
      return;
    case Issue::écartée: // its counters, if any, were the dropped lesson's
      s.remettrecompteurs();
      ++s.rangliste;
      break;
    case Issue::illisible:
      noterillisible(s);
      avancerliste(s);
      break;
    case Issue::passée: // it starts afresh when it comes back
      avancerliste(s);
      break;
    }
  }
}

} // namespace abaquix
