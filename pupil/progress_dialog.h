#pragma once
// The picture of a pupil's tables and progress in a window of its own, opened from the learning
// report: the pupil's own in pupil mode ("Ce que je sais déjà", "Mes progrès"), the registration
// the report shows in manager mode, which prints it.

#include <functional>

#include "pupil/mastery_drawing_qt.h"
#include "session/session.h"
#include "widgets/picture_window.h"

namespace abaquix {

class DialogueProgrès final : public FenêtreImage {
public:
  // `imprimer`, when given, is the window's "Imprimer".
  DialogueProgrès(const Session& s, ImageÉlève image, std::function<void()> imprimer,
                  QWidget* parent);

private:
  ImageÉlève image;
};

} // namespace abaquix
