#pragma once
// The whole state of a working session, shared by every screen and routine.
// Names, types and initial values are the system's; flags hold -1 (true) or 0 (false).

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "session/lesson_record.h"
#include "session/random.h"
#include "session/screens.h"

namespace abaquix {

class ModesAffichage;

using int16 = std::int16_t;
using int32 = std::int32_t;
using flag = std::int16_t;

inline constexpr flag vrai = -1;
inline constexpr flag faux = 0;

// Folders end with this; "A:\" style floppy paths stay plain strings.
inline constexpr char séparateur = '/';

inline constexpr int nombreleçons = 400;
inline constexpr int tailleprogrès = 405;
inline constexpr int taillemaîtrise = 254;
inline constexpr int32 couleurfondinitiale = 0x00C0C000;

// The codes of `écranactif`, the screen in front; each screen sets its own when it opens.
struct CodeÉcran {
  static constexpr int16 aucun = 0; // the main window just opened, or a lesson being prepared
  static constexpr int16 identification = 1;
  static constexpr int16 choixleçons = 3;
  static constexpr int16 exercice = 4;
  static constexpr int16 tables = 7;
  static constexpr int16 séquences = 30;   // the sequence editor
  static constexpr int16 inscription = 40; // registration
};
// The exercise screen or the tables game is in front.
constexpr bool écrandeleçon(int16 code) {
  return code == CodeÉcran::exercice || code == CodeÉcran::tables;
}

struct Session {
  // Program folders and files.
  std::string dossierprogramme;
  std::string dossierélèves;
  std::string dossiergroupe;
  std::string fichierélève;
  std::string fichiermotpasse;
  // The student file as this machine last read or wrote it, to notice that another machine
  // sharing the students' folder wrote it meanwhile.
  struct FichierLu {
    std::string chemin, contenu;
  } élèvelu;
  // Why the last read or write of a student file failed, in words for the user (empty when the
  // system gave no reason).
  std::string causeerreur;

  // Display.
  float échelle = 1.0f;
  float échellepolice = 1.0f;
  float échelledessin = 1.0f;
  int16 largeurinitiale = 0;
  int16 hauteurinitiale = 0;
  flag modechangé = faux;

  // Settings, at their start-up defaults.
  flag menuleçons = vrai;
  flag inscriptionrefusée = faux;
  flag conserverchoix = faux;
  int16 critère = 2;
  flag reprise = vrai;
  int16 délai = 0;
  flag techniquesoustraction = faux;
  flag techniquemultiplication = faux;
  flag techniquedivision = faux;

  // Access. The passwords are kept as their hashes, never in clear.
  std::string accès = std::string(15, '0');
  std::string motdepasse1;
  std::string motdepasse2;
  // The passwords file is there but damaged: every management function then asks for the
  // manager's password, and the start-up says so.
  bool motsdepasseabîmés = false;
  int16 niveauaccès = 0;
  int16 fonctiongestion = 0;

  // The pupil's record (the student file's lines 1 to 15).
  std::string prénom;
  std::string nom;
  int16 rangliste = 0;
  int16 activité = 0;
  std::string listeleçons;
  int16 séquence = -1;
  std::string progrès = std::string(tailleprogrès, '#');
  int16 pointsobtenus = 0;
  int16 pointspossibles = 0;
  int16 série = 0;
  flag reprisepermise = vrai;
  int16 avancement = 0;
  int16 partdestables = 0;
  int32 couleurfond = couleurfondinitiale;
  std::string maîtrisetables = std::string(taillemaîtrise, '0');

  // Group and report.
  int16 groupe = 0;
  std::string groupetexte;
  int16 bilanélève = 1;
  int16 bilanouvert = 0;

  // The day's session.
  int16 leçon = 0;
  std::string listereprises;
  int16 rangreprises = 0;
  flag repriseencours = faux;
  int16 leçonsfaites = 0;
  int16 sommenotes = 0;
  flag sauvegarde = faux;
  flag finenregistrement = faux;
  int16 écranactif = CodeÉcran::aucun;
  // The first lesson of the pupil's own list passed over today because its record could not be
  // read: his file keeps his place there, not past it, so that he is given it next time.
  struct LeçonIllisible {
    std::string fichier;
    std::string liste;
    int16 rang = -1;
    // Noted for this pupil's file and list.
    bool de(const std::string& fichierélève, const std::string& listeleçons) const {
      return rang >= 0 && fichier == fichierélève && liste == listeleçons;
    }
  } leçonillisible;

  // The journal of the pupil's work (files/journal.h): when the lesson on screen was opened, and
  // the entries a failed write keeps for the next one (the journal's path, the line).
  std::chrono::system_clock::time_point débutleçon{};
  std::vector<std::pair<std::string, std::string>> journalenattente;

  // The lesson in progress: entry 0 is the lesson, entries 1 to 4 the parts of a composite one
  // (the system's arrays tabdécor ... tabvaleur are fiches[entry].décor ... .valeur).
  std::array<FicheLeçon, 5> fiches{};
  int16 partie = 0;
  int16 décorleçon = 0;
  int16 champA = 0, champB = 0, champC = 0;
  int32 maximum1 = 0, minimum1 = 0, maximum2 = 0, minimum2 = 0;
  int16 typeleçon = 0;
  std::array<std::string, 4> blocstables;
  int16 premierfait = 0;
  int16 départtables = 0;
  int16 positiontables = 0;
  int16 secondesréponse = 0;

  // Catalogue and constants.
  std::array<std::string, 5> activités{};
  std::array<std::string, 4> catalogues{};
  std::string titre = "Message";
  std::string saut = "\r\n";

  // Shared work variables: their meaning is the caller's. Who still uses each, and for what
  // (a flow whose state needs no channel keeps it in variables of its own):
  //   travail1  the report of the last file routine, tested right after the call: 0 done,
  //             1 could not open or write, 2 opened but unreadable (files/); the sequencer
  //             clears it for each candidate lesson and tests lireleçon's report in it;
  //             the level a management function requires, from its menu to the password
  //             prompt's answer (session/management.cpp, the first run in session/startup.cpp).
  //   travail4  the count of lessons a list text stands for (nombreleçon, session/lesson_list.h),
  //             read by the sequence editor (admin/sequence_rules.cpp) and tools/content_files;
  //             the count of pupils chosen on the registration screen.
  //   chaîne1   the list text nombreleçon normalised, read by the same two.
  //   travail2, travail3, travail5, travail6, chaîne2: no one. The exercise screen keeps its
  //   working state in its own variables (VariablesÉcran, and Vol for the rewards' flight, in
  //   exercise/page.h and exercise/rewards.h), as the tables game does.
  // The sequencer sets travail1 to travail6 to 0 before each lesson; réinitialiser sets them to
  // 0 and empties chaîne1 and chaîne2.
  int16 travail1 = 0, travail2 = 0, travail3 = 0, travail4 = 0, travail5 = 0, travail6 = 0;
  std::string chaîne1, chaîne2;
  std::string tamponséquence;
  std::string tamponleçon;
  std::array<std::string, 51> fichiers{};
  std::array<std::string, 51> noms{};

  // What the core cannot do itself.
  Écrans* écrans = &aucunécran;
  // The time of day; tests give their own clock.
  std::function<std::chrono::system_clock::time_point()> maintenant = [] {
    return std::chrono::system_clock::now();
  };
  ModesAffichage* modes; // display-mode switching; none by default
  Hasard hasard;

  Session();

  // The values of `initialiser` (session/sequencer.h): the pupil, his records and the day's
  // counters cleared; the settings, the access, the display and `leçon` left alone.
  void initialiservaleurs();
  // The two halves of `réinitialiser` (session/sequencer.h), either side of the lesson screens'
  // closing: the lesson in progress forgotten, then the pupil unless he chooses his own lessons
  // (`séquence` 0), and the work variables.
  void oublierleçon();
  void oublierélève();

  // Copies the fields of entry `partie` into the current-record variables.
  void copierpartie();
  void remettrecompteurs(); // pointsobtenus, pointspossibles, série, avancement = 0
  void effacertravail();    // travail1 to travail6 = 0

private:
  static inline AucunÉcran aucunécran;
};

// Count of the lessons done: bytes of `progrès` that are not "#".
int leçonsdifférentes(const std::string& progrès);
// Mark rounding of the system: nearest integer, an exact half to the even neighbour.
int arrondipair(double valeur);
int arrondipair(long numérateur, long dénominateur);
// A number as the texts of the system write it: a leading space, or the minus sign in its place.
std::string avecespace(long valeur);
// A lesson number on three digits, as lesson lists and catalogues write it (23 gives "023").
std::string troischiffres(long numéro);

} // namespace abaquix
