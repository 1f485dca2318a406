/*
 * Sends typed characters, pastes and drops through insérer, where collerliste decides what may
 * enter, given the text before the selection and the room left. Editing keys go to the base class,
 * and a paste shortcut comes back from there through insertFromMimeData, so it meets the same
 * filter.
 */
#include "admin/lesson_list_widget.h"

#include <QKeyEvent>
#include <QMimeData>
#include <algorithm>

#include "admin/sequence_rules.h"
#include "files/cp1252.h"
#include "files/cp1252_qt.h"

namespace abaquix {

ZoneListe::ZoneListe(std::function<void(bool)> erreur, QWidget* parent)
    : QPlainTextEdit(parent), erreur(std::move(erreur)) {
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void ZoneListe::keyPressEvent(QKeyEvent* événement) {
  // Swallowed here, because the base class would start a new line.
  if (événement->key() == Qt::Key_Return || événement->key() == Qt::Key_Enter)
    return;
  const QString texte = événement->text();
  const bool caractère = !texte.isEmpty() && texte.at(0).isPrint() &&
                         !(événement->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (!caractère) {
    QPlainTextEdit::keyPressEvent(événement); // editing keys, moves, shortcuts
    return;
  }
  insérer(texte);
}

bool ZoneListe::canInsertFromMimeData(const QMimeData* source) const {
  return source->hasText();
}

void ZoneListe::insertFromMimeData(const QMimeData* source) {
  insérer(source->text());
}

void ZoneListe::insérer(const QString& ajout) {
  // What is typed or pasted replaces the selection.
  QTextCursor curseur = textCursor();
  const QString tout = toPlainText();
  // The selection will be replaced, so its length counts as free room: 50 characters with 10
  // selected keep 40. A text already over the limit makes place negative, hence the clamp to 0
  // below.
  const int gardés =
      static_cast<int>(tout.size()) - (curseur.selectionEnd() - curseur.selectionStart());
  const int place = longueurlistetapée - gardés;
  const std::string avant = depuisQString(tout.left(curseur.selectionStart()));
  // A character outside code page 1252 is no character of the notation.
  std::u16string utf16 = ajout.toStdU16String();
  std::erase_if(utf16, [](char16_t c) { return !octetde(c); });
  const std::string octets = depuisutf16(utf16);
  const Collage collage = collerliste(avant, octets, static_cast<std::size_t>(std::max(place, 0)));
  if (collage.message != Frappe::Message::inchangé)
    erreur(collage.message == Frappe::Message::erreur);
  // insertText deletes the selection first, so an addition refused in full must not reach it.
  if (!collage.inséré.empty()) {
    curseur.insertText(versQString(collage.inséré));
    // textCursor returned a copy, so the box's own caret is set from it.
    setTextCursor(curseur);
  }
}

} // namespace abaquix
