/*
 * Plugs the pupil's picture into the generic picture window, handing it one callback that draws
 * and one that words the tooltip.
 */
#include "pupil/progress_dialog.h"

namespace abaquix {

DialogueProgrès::DialogueProgrès(const Session& s, ImageÉlève image, std::function<void()> imprimer,
                                 QWidget* parent)
    : FenêtreImage(parent), image(std::move(image)) {
  setObjectName(QStringLiteral("DialogueProgrès"));
  setWindowTitle(this->image.élève ? QStringLiteral("Ce que je sais déjà")
                                   : QStringLiteral("Tables et progrès"));
  // The callbacks read the member through this, because the parameter of the same name has already
  // been moved from.
  disposer(
      s, [this](Toile& t, const QRectF& zone) { dessinerimageélève(t, zone, this->image); },
      [this](const QRectF& zone, QPointF point) {
        const CaseGrille* c = casesous(zone, this->image, point);
        return c ? bulle(*c, this->image.élève) : QString();
      },
      std::move(imprimer));
}

} // namespace abaquix
