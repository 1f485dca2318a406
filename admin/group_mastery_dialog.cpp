#include "admin/group_mastery_dialog.h"

#include <QVBoxLayout>

#include "widgets/canvas_widget.h"
#include "widgets/dialog_buttons_qt.h"
#include "widgets/palette.h"
#include "widgets/scaling_qt.h"

namespace abaquix {

DialogueMaîtriseGroupe::DialogueMaîtriseGroupe(const Session& s,
                                               const std::vector<InscriptionListe>& inscriptions,
                                               const std::string& groupetexte, QWidget* parent)
    : QDialog(parent), page(pagemaîtrise(inscriptions, groupetexte)) {
  setObjectName(QStringLiteral("DialogueMaîtriseGroupe"));
  setWindowTitle(page.titre);
  mettrepolice(this, s, polices::arial, 9.75, true);
  auto* colonne = new QVBoxLayout(this);
  auto* toile = new ToileÉcran(
      s, [this](Toile& t, const QRectF& zone) { dessinerpagemaîtrise(t, zone, page); }, this);
  toile->setObjectName(QStringLiteral("image"));
  toile->bulles(
      [this](const QRectF& zone, QPointF point) { return bullemaîtrise(zone, page, point); });
  toile->setMinimumSize(verspixels(s, largeur - 300), verspixels(s, hauteur - 900));
  colonne->addWidget(toile, 1);

  colonne->addWidget(boutonsdefenêtre(
      this, [this, &s, groupetexte] { imprimerpagemaîtrise(this, s, page, groupetexte); }));
  resize(verspixels(s, largeur), verspixels(s, hauteur));
}

} // namespace abaquix
