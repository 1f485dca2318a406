#include "pupil/progress_dialog.h"

#include <QVBoxLayout>

#include "files/cp1252_qt.h"
#include "widgets/canvas_widget.h"
#include "widgets/dialog_buttons_qt.h"
#include "widgets/palette.h"
#include "widgets/scaling_qt.h"

namespace abaquix {

DialogueProgrès::DialogueProgrès(const Session& s, ImageÉlève image, std::function<void()> imprimer,
                                 QWidget* parent)
    : QDialog(parent), image(std::move(image)) {
  setObjectName(QStringLiteral("DialogueProgrès"));
  setWindowTitle(this->image.élève ? QStringLiteral("Ce que je sais déjà")
                                   : QStringLiteral("Tables et progrès"));
  mettrepolice(this, s, polices::arial, 9.75, true);
  auto* colonne = new QVBoxLayout(this);
  toile = new ToileÉcran(
      s, [this](Toile& t, const QRectF& zone) { dessinerimageélève(t, zone, this->image); }, this);
  toile->setObjectName(QStringLiteral("image"));
  toile->bulles([this](const QRectF& zone, QPointF point) {
    const CaseGrille* c = casesous(zone, this->image, point);
    return c ? bulle(*c, this->image.élève) : QString();
  });
  toile->setMinimumSize(verspixels(s, largeur - 300), verspixels(s, hauteur - 900));
  colonne->addWidget(toile, 1);

  colonne->addWidget(boutonsdefenêtre(this, std::move(imprimer)));
  resize(verspixels(s, largeur), verspixels(s, hauteur));
}

} // namespace abaquix
