/*
 * Fills a dialog with a picture above its row of buttons and sizes it from design twips at the
 * display scale.
 */
#include "widgets/picture_window.h"

#include <QVBoxLayout>

#include "widgets/dialog_buttons_qt.h"
#include "widgets/palette.h"
#include "widgets/scaling_qt.h"

namespace abaquix {

// To be called once, as it gives the window its layout. The picture may shrink to 9300 by 5700
// twips and takes the spare height.
void FenêtreImage::disposer(const Session& s, ToileÉcran::Dessin dessin, ToileÉcran::Bulle bulle,
                            std::function<void()> imprimer) {
  mettrepolice(this, s, polices::arial, 9.75, true);
  auto* colonne = new QVBoxLayout(this);
  auto* toile = new ToileÉcran(s, std::move(dessin), this);
  toile->setObjectName(QStringLiteral("image"));
  toile->bulles(std::move(bulle));
  toile->setMinimumSize(verspixels(s, largeur - 300), verspixels(s, hauteur - 900));
  colonne->addWidget(toile, 1);
  colonne->addWidget(boutonsdefenêtre(this, std::move(imprimer)));
  resize(verspixels(s, largeur), verspixels(s, hauteur));
}

} // namespace abaquix
