#pragma once
// The sequence editor: the 32 sequences of the sequences file, each a title and a lesson list in
// the notation of the lesson lists, created, changed and erased.

#include <optional>
#include <string>
#include <string_view>

#include "session/session.h"

// moc cannot read accented names, and Qt files see this header: none of it is moc's.
#ifndef Q_MOC_RUN
namespace abaquix {

// The list box holds at most what the list's record holds.
inline constexpr int longueurlistetapée = 375;
inline constexpr int premièreséquenceeffaçable = 13;

// Opening of the editor: écranactif, the menus, the caption.
void ouvrirséquences(Session& s);

// The title block as the file holds it now (800 bytes, spaces where it holds nothing).
std::string liretitres(Session& s);
// Title `numéro` (1 to 32) of a title block, trimmed.
std::string titreséquence(const std::string& titres, int numéro);
// The list of sequence `numéro` as stored, trimmed.
std::string listeséquence(Session& s, int numéro);
// The count label: "Cette séquence compte 5 leçons." above one lesson, else nothing.
std::string compteleçons(Session& s, std::string_view liste);

// "Choisir un numéro entre 1 et 32." unless `numéro` is one; false then.
bool numérovalide(Session& s, int numéro);

// What a character typed in the list box does: the character kept (if any), and the error label
// left alone, emptied, or showing "Le caractère tapé ne convient pas.".
struct Frappe {
  enum class Message { inchangé, effacé, erreur };
  std::optional<char> gardé;
  Message message = Message::inchangé;
};
// Key filter of the list box for `c` typed after `avant`, the text before the caret.
Frappe filtreliste(std::string_view avant, char c);
// What pasting or dropping `collé` after `avant` inserts: each character as if typed (a line
// break stands for a comma, a tab for a space), so that the text never leaves the notation;
// `place` characters at most. The message is the error when a character was refused with it.
struct Collage {
  std::string inséré;
  Frappe::Message message = Frappe::Message::inchangé;
};
Collage collerliste(std::string_view avant, std::string_view collé, std::size_t place);
inline constexpr char messagecaractère[] = "Le caract\xE8re tap\xE9 ne convient pas.";

// Saves title and list of sequence `numéro`. The title block is read again first, so that only
// this title changes; `titres` receives the block written. Refused with a message, and nothing
// written, when the list names a number that is no lesson, when it is too long for its record,
// or when it erases a stored list that `effacementconfirmé` does not allow and the manager does
// not confirm. A write that fails says so. True when saved.
bool enregistrerséquence(Session& s, int numéro, const std::string& titre, const std::string& liste,
                         std::string& titres, bool effacementconfirmé = false);
// "Supprimer cette séquence": true when the manager confirms.
bool confirmereffacement(Session& s);

// Back to the identification screen.
void quitterséquences(Session& s);

} // namespace abaquix
#endif
