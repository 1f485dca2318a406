/*
 * Paints a drawing through a Toile made afresh for each paint, and answers tooltip requests from
 * the same zone in twips, so a point under the mouse matches what was drawn there.
 */
#include "widgets/canvas_widget.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "widgets/scaling_qt.h"

namespace abaquix {

ToileÉcran::ToileÉcran(const Session& s, Dessin dessin, QWidget* parent)
    : QWidget(parent), s(s), dessin(std::move(dessin)) {
  setAutoFillBackground(true);
  QPalette fond = palette();
  fond.setColor(QPalette::Window, Qt::white);
  setPalette(fond);
}

double ToileÉcran::unités() const {
  return pixelspartwip(s);
}

// 600 pixels at 1/15 pixel per twip are 9000 twips.
QRectF ToileÉcran::zone() const {
  return {0, 0, width() / unités(), height() / unités()};
}

void ToileÉcran::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  Toile toile(peintre, unités());
  dessin(toile, zone());
}

// An empty text also hides the tooltip left from an earlier point. Without a `bulle`, QWidget
// handles the request.
bool ToileÉcran::event(QEvent* événement) {
  if (événement->type() == QEvent::ToolTip && bulle) {
    const auto* aide = static_cast<QHelpEvent*>(événement);
    const QString texte = bulle(zone(), QPointF(aide->pos()) / unités());
    if (texte.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(aide->globalPos(), texte, this);
    return true;
  }
  return QWidget::event(événement);
}

} // namespace abaquix
