/*
 * Joins the group's mastery page to a picture window: the page is built once, then the drawing,
 * tooltip and printing callbacks work from that same copy.
 */
#include "admin/group_mastery_dialog.h"

namespace abaquix {

DialogueMaîtriseGroupe::DialogueMaîtriseGroupe(const Session& s,
                                               const std::vector<InscriptionListe>& inscriptions,
                                               const std::string& groupetexte, QWidget* parent)
    : FenêtreImage(parent), page(pagemaîtrise(inscriptions, groupetexte)) {
  setObjectName(QStringLiteral("DialogueMaîtriseGroupe"));
  setWindowTitle(page.titre);
  // The printing callback keeps a reference to the session, which must outlive the window.
  disposer(
      s, [this](Toile& t, const QRectF& zone) { dessinerpagemaîtrise(t, zone, page); },
      [this](const QRectF& zone, QPointF point) { return bullemaîtrise(zone, page, point); },
      [this, &s, groupetexte] { imprimerpagemaîtrise(this, s, page, groupetexte); });
}

} // namespace abaquix
