#pragma once
// The picture of a pupil's tables and progress in a window of its own, opened from the learning
// report: the pupil's own in pupil mode ("Ce que je sais déjà", "Mes progrès"), the registration
// the report shows in manager mode, which prints it.

#include <QDialog>
#include <functional>

#include "pupil/mastery_drawing_qt.h"
#include "session/session.h"

namespace abaquix {

class ToileÉcran;

class DialogueProgrès final : public QDialog {
public:
  // `imprimer`, when given, is the window's "Imprimer".
  DialogueProgrès(const Session& s, ImageÉlève image, std::function<void()> imprimer,
                  QWidget* parent);

  // Design size of the window, in twips.
  static constexpr double largeur = 9600, hauteur = 6600;

private:
  ImageÉlève image;
  ToileÉcran* toile;
};

} // namespace abaquix
