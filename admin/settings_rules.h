#pragma once
// The management settings screen and the operation techniques screen: what their options
// mean, where Enter leads, the students' folder step, the saves, and the six worked examples.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "session/session.h"

// moc cannot read accented names, and Qt files see this header: none of it is moc's.
#ifndef Q_MOC_RUN
namespace abaquix {

// The option buttons of a screen by their index (the settings screen has no option 10):
// true when selected.
using Sélection = std::array<bool, 16>;

// The options of one frame, indices `premier` to `dernier`.
struct CadreOptions {
  int premier, dernier;
};

// Where Enter on an option sends the focus.
struct Destination {
  enum class Genre { option, après, rester } genre;
  int option = 0; // for Genre::option
  bool operator==(const Destination&) const = default;
};

// Enter on `option`: the selected option of the next frame of `ordre`; past the last frame,
// the control that follows them (Genre::après); a next frame without a selected option keeps
// the focus where it is.
Destination entréeoption(std::span<const CadreOptions> ordre, int option,
                         const Sélection& sélection);

// The settings screen's frames, in the order Enter walks them: criterion, retakes, delay,
// immediate registration, keeping of the lessons, "Leçons" menu; then the folder box.
inline constexpr std::array<CadreOptions, 6> cadresparamètres = {
    {{2, 5}, {11, 12}, {13, 15}, {8, 9}, {0, 1}, {6, 7}}};
// The techniques screen's frames: subtraction, division, multiplication; then "Enregistrer".
inline constexpr std::array<CadreOptions, 3> cadrestechniques = {{{0, 1}, {2, 3}, {4, 5}}};

inline constexpr int longueurdossier = 80;

// The folder box keeps what it is given but control characters.
std::optional<char> filtredossier(bool vide, char c);

// The settings screens are the first run's: they have no way out but saving.
bool premierlancement(const Session& s);

// Opening of the settings screen: caption, menus, and the information line it returns.
std::string ouvrirparamètres(Session& s);
// The options that show the settings.
Sélection sélectionparamètres(const Session& s);
// "Enregistrer ces paramètres" with the folder typed (as the box holds it, characters outside
// cp1252 included) and the options selected. False when the folder is refused or could not be
// created: nothing is saved and the screen stays open. Otherwise the settings are written and
// the next screen opened (techniques on the first run, else the identification), and the
// settings screen is closed.
bool enregistrerparamètres(Session& s, const std::u16string& dossiertapé,
                           const Sélection& sélection);

// The folder step: dossierélèves = the folder typed (trimmed), its missing levels created; a
// drive A: or B: alone is the diskette's root. False, with nothing changed, when a level has an
// empty name or cannot be created.
bool étapedossier(Session& s, const std::string& dossiertapé);

// Opening of the techniques screen: caption and menus.
void ouvrirtechniques(Session& s);
Sélection sélectiontechniques(const Session& s);
// "Enregistrer ces paramètres": the techniques are written, the identification screen opened.
void enregistrertechniques(Session& s, const Sélection& sélection);

// One step of a worked example on the techniques screen. Coordinates are twips of its picture,
// already multiplied by the scale; a text is placed by its top left corner.
struct Trait {
  enum class Genre { texte, ligne } genre;
  double x1, y1, x2 = 0, y2 = 0;
  std::string texte;
  bool rouge = false;
  double points = 0; // font size of a text, already scaled
  bool fin = false;  // a line one pixel wide instead of the picture's two
};

inline constexpr int nombreexemples = 6;
// The steps of example `image` (0 to 5), in drawing order, for the scale `échelle`.
std::vector<Trait> exempletechnique(int image, double échelle);

} // namespace abaquix
#endif
