#pragma once
// The class list as it will be registered, before anything is written: one row per line of the
// file with what will become of it, and the settings every pupil of the list will get.

#include <QDialog>
#include <array>
#include <optional>
#include <vector>

#include "admin/class_list.h"
#include "session/session.h"

class QComboBox;
class QRadioButton;

namespace abaquix {

class DialogueImport final : public QDialog {
public:
  DialogueImport(const Session& s, const AperçuImport& aperçu, const QString& fichier,
                 QWidget* parent);
  // The sequence, tables share and retake chosen for the list.
  Fiche réglages() const;

  // The file of a class list, asked of the teacher in his Documents folder; empty when he
  // cancelled. Tests answer in his
  // place with `répondre` (std::nullopt gives the real file dialog back).
  static QString choisirfichier(QWidget* parent);
  static void répondre(std::optional<QString> chemin);

private:
  QComboBox* séquence;
  std::array<QRadioButton*, 5> options{};
  std::vector<int> numéros; // the sequence of each entry of the box
};

} // namespace abaquix
