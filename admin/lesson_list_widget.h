#pragma once
// The lesson-list box of the sequence editor: what is typed, pasted or dropped passes the list's
// key filter, the text never outgrows its record and holds no line break.

#include <QPlainTextEdit>
#include <functional>

namespace abaquix {

class ZoneListe final : public QPlainTextEdit {
public:
  // `erreur(true)` asks for the typing error message, `erreur(false)` empties it.
  ZoneListe(std::function<void(bool)> erreur, QWidget* parent);

  QString texte() const { return toPlainText(); }

protected:
  void keyPressEvent(QKeyEvent* événement) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

private:
  std::function<void(bool)> erreur;

  // What `ajout` becomes once filtered after the text before the caret, in the room left.
  void insérer(const QString& ajout);
};

} // namespace abaquix
