#pragma once
// The learning report's figures, from the progress string and the success criterion: what the
// pupil's grid shows and retakes, what a manager's table counts and averages, the lessons not
// passed. Both the window and the printed page draw these figures.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "session/session.h"

// moc cannot read accented names, and Qt files see this header: none of it is moc's.
#ifndef Q_MOC_RUN
namespace abaquix {

// Codes of a finished lesson: its score in percent plus 48, 0 to 100 %. "#" and any other byte
// mean not finished, in every view.
inline constexpr int codeminimum = 48;
inline constexpr int codemaximum = 148;

// The code from which a finished lesson is passed: 90, 80, 70 or 60 % for criterion 0 to 3.
inline constexpr int seuilréussite(int critère) {
  return 138 - 10 * critère;
}
bool leçonterminée(char code);
bool leçonréussie(char code, int critère);
// The code of lesson `leçon` (1 to 400) in `progrès`; "#" past its end.
char codeleçon(const std::string& progrès, int leçon);
// "70 % et +": the criterion in percent.
std::string textecritère(int critère);

// Pupil mode: the most recent finished lessons, at most 133, in 19 columns from the lowest.
inline constexpr int casesbilan = 133;
inline constexpr int colonnesbilan = 19;
struct CaseBilan {
  int leçon;
  bool réussie;
  int gauche, haut; // design twips in the window
};
struct BilanÉlève {
  std::vector<CaseBilan> cases;
  std::string reprises; // three-digit numbers of the shown lessons not passed, increasing
  int réussies = 0;     // over all 400 lessons
  int terminées = 0;
};
BilanÉlève bilanélève(const std::string& progrès, int critère);

// Manager mode: one row per activity of the catalogues, then the lessons not passed.
inline constexpr int activitésbilan = 4;
inline constexpr int nonréussiesmaximum = 64;
struct LigneBilan {
  int réussies = 0;
  int terminées = 0;
  int points = 0;             // the finished lessons' scores summed
  std::optional<int> moyenne; // percent, truncated; none before a finished lesson
};
struct BilanGestion {
  std::array<LigneBilan, activitésbilan> activités;
  int réussies = 0; // the rows' sums
  int terminées = 0;
  std::vector<int> nonréussies; // at most 64, highest first
};
BilanGestion bilangestion(const std::string& progrès, int critère,
                          const std::array<std::string, activitésbilan>& catalogues);

// Where the retake from the report would break what is on screen: a lesson or the tables game is
// running, or the end of a lesson is being recorded.
bool repriseimpossible(const Session& s);
// The pupil's retake: his failed lessons first, then the rest of his own list.
void reprendre(Session& s, const std::string& reprises);
// "Continuer" of the pupil's report.
void continuerbilan(Session& s);

// What the registration list hands to the manager-mode report: its entries in list order, each
// with the name it shows, its student file and whether it is chosen.
struct InscriptionListe {
  std::string nom;
  std::string fichier;
  bool choisie = false;
};
struct ChoixBilan {
  std::vector<InscriptionListe> liste;
  std::string groupetexte; // two digits
  // The report's "Choisir un autre groupe" and "Choisir d'autres inscriptions": the list goes
  // back to its group choice, or unselects every entry and takes the focus. The report has
  // closed itself before either is called.
  std::function<void()> autregroupe;
  std::function<void()> autresinscriptions;
};

// A registration as the manager's report shows it, read in full into a record of its own: the
// session, whoever it holds, is never touched. A file that cannot be read gives an empty report
// (its names stay "?" unless read before the damage).
struct InscriptionLue {
  std::string prénom = "?";
  std::string nom = "?";
  std::string progrès = std::string(tailleprogrès, '#');
  bool lue = false;
  std::string messageabîmé; // when it could not be read: the message naming the file and cause
  std::string maîtrisetables = std::string(taillemaîtrise, '0');
  std::string fichier{}; // the student file read, beside which his journal lies
};
InscriptionLue lireinscription(const std::string& fichier);

// Steps over the chosen registrations of a list; an empty choice has no current entry.
class ParcoursBilan {
public:
  explicit ParcoursBilan(std::vector<InscriptionListe> liste);
  std::optional<int> courante() const { return actuelle; }
  bool suivante() const;   // a chosen entry after the current one
  bool précédente() const; // a chosen entry before it
  void avancer();          // to the next chosen entry, when there is one
  void reculer();
  int choisies() const;
  const std::vector<InscriptionListe>& liste() const { return entrées; }

private:
  std::vector<InscriptionListe> entrées;
  std::optional<int> actuelle;
  std::optional<int> chercher(int depuis, int pas) const;
};

// The printing date "18/12/2026", the French short date whatever the process's locale.
std::string datecourte(int jour, int mois, int année);

} // namespace abaquix
#endif
