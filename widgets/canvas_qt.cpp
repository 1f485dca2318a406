/*
 * Draws on a QPainter from measures given in twips. Positions, sizes and line widths are
 * multiplied by the one factor `unités` on the way in, and text widths are divided by it on the
 * way out, so callers work in twips alone. The painter holds the current font, pen and brush: a
 * font set by `police` serves the later texts and measures, while each shape sets its own pen.
 */
#include "widgets/canvas_qt.h"

#include <QFontMetricsF>
#include <QPaintDevice>

namespace abaquix {

// Only a reference to the painter is kept, so the painter must outlive the Toile.
Toile::Toile(QPainter& peintre, double unitésparTwip) : peintre(peintre), unités(unitésparTwip) {
  peintre.setRenderHint(QPainter::Antialiasing);
  peintre.setRenderHint(QPainter::TextAntialiasing);
}

// Qt sizes points from the device's logical resolution, which ignores the display scale; the
// factor corrects this. On a 96 dpi window at 1/15 pixel per twip it is 1440 / 15 / 96 = 1; at
// 1/10 it is 1.5, and 10 points become 15.
void Toile::police(const QString& famille, double points, bool gras) {
  QFont police(famille);
  // A point is 20 twips on every device.
  police.setPointSizeF(points * unités * twipsparpouce / peintre.device()->logicalDpiY());
  police.setBold(gras);
  peintre.setFont(police);
}

double Toile::largeur(const QString& texte) const {
  return QFontMetricsF(peintre.font(), peintre.device()).horizontalAdvance(texte) / unités;
}

void Toile::texte(const QRectF& boîte, int alignement, const QString& texte,
                  const QColor& couleur) {
  peintre.setPen(couleur);
  peintre.drawText(versappareil(boîte), alignement, texte);
}

QString Toile::réduit(const QString& texte, double largeurmax) const {
  return QFontMetricsF(peintre.font(), peintre.device())
      .elidedText(texte, Qt::ElideRight, largeurmax * unités);
}

// A width of 15 twips at 1/15 gives a one-pixel pen. A width of 0 still draws, as Qt takes it for
// the thinnest line the device has. Flat caps stop a line exactly at its end points.
QPen Toile::plume(const QColor& couleur, double épaisseur, Qt::PenStyle style) const {
  QPen p(couleur, épaisseur * unités, style, Qt::FlatCap, Qt::MiterJoin);
  return p;
}

void Toile::pinceaux(const QColor& fond, const QColor& bord, double épaisseur) {
  peintre.setPen(bord.alpha() == 0 ? QPen(Qt::NoPen) : plume(bord, épaisseur, Qt::SolidLine));
  peintre.setBrush(fond);
}

void Toile::ligne(QPointF de, QPointF à, const QColor& couleur, double épaisseur,
                  Qt::PenStyle style) {
  peintre.setPen(plume(couleur, épaisseur, style));
  peintre.drawLine(versappareil(de), versappareil(à));
}

void Toile::polyligne(const QPolygonF& points, const QColor& couleur, double épaisseur,
                      Qt::PenStyle style) {
  peintre.setPen(plume(couleur, épaisseur, style));
  peintre.setBrush(Qt::NoBrush);
  peintre.drawPolyline(versappareil(points));
}

// The border is centred on the outline: half of its width falls outside `r`.
void Toile::rectangle(const QRectF& r, const QColor& fond, const QColor& bord, double épaisseur) {
  pinceaux(fond, bord, épaisseur);
  peintre.drawRect(versappareil(r));
}

void Toile::polygone(const QPolygonF& points, const QColor& fond, const QColor& bord,
                     double épaisseur) {
  pinceaux(fond, bord, épaisseur);
  peintre.drawPolygon(versappareil(points));
}

void Toile::disque(QPointF centre, double rayon, const QColor& fond, const QColor& bord,
                   double épaisseur) {
  pinceaux(fond, bord, épaisseur);
  peintre.drawEllipse(versappareil(centre), rayon * unités, rayon * unités);
}

QRectF Toile::versappareil(const QRectF& twips) const {
  return {twips.topLeft() * unités, twips.size() * unités};
}

QPolygonF Toile::versappareil(const QPolygonF& twips) const {
  QPolygonF points;
  for (const QPointF& p : twips)
    points << p * unités;
  return points;
}

} // namespace abaquix
