#include "pupil/progress_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "files/cp1252_qt.h"
#include "widgets/canvas_widget.h"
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

  auto* boutons = new QDialogButtonBox(this);
  if (imprimer) {
    QPushButton* b = boutons->addButton(QStringLiteral("&Imprimer"), QDialogButtonBox::ActionRole);
    b->setObjectName(QStringLiteral("Imprimer"));
    connect(b, &QPushButton::clicked, this, std::move(imprimer));
  }
  QPushButton* fermer = boutons->addButton(QStringLiteral("&Fermer"), QDialogButtonBox::RejectRole);
  fermer->setObjectName(QStringLiteral("Fermer"));
  fermer->setDefault(true);
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  colonne->addWidget(boutons);
  resize(verspixels(s, largeur), verspixels(s, hauteur));
}

} // namespace abaquix
