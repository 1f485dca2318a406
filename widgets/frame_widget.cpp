/*
 * Paints a filled frame with a two-tone border and a caption over its top edge, all redrawn from
 * the stored caption and colours at each paint.
 */
#include "widgets/frame_widget.h"

#include <QFontMetrics>
#include <QPainter>

namespace abaquix {

Cadre::Cadre(const QString& légende, QColor fond, QColor couleurlégende, QWidget* parent)
    : QWidget(parent), titre(légende), fond(fond), couleurlégende(couleurlégende) {}

void Cadre::changerlégende(const QString& nouvelle) {
  titre = nouvelle;
  update();
}

void Cadre::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  peintre.fillRect(rect(), fond);

  // The border runs through the middle of the caption's line, the caption breaks it.
  const QFontMetrics mesure(font());
  const int milieu = mesure.height() / 2;
  // The last column and row are left for the light rectangle, drawn one pixel right and down of
  // the dark one; without this it would fall outside the widget.
  const QRect bord = rect().adjusted(0, milieu, -1, -1);
  peintre.setPen(fond.darker(160));
  peintre.drawRect(bord.adjusted(0, 0, -1, -1));
  peintre.setPen(fond.lighter(160));
  peintre.drawRect(bord.adjusted(1, 1, 0, 0));

  if (titre.isEmpty())
    return;
  // Every "&" goes from the painted text only; `légende` still returns it.
  const QString texte = QStringLiteral(" %1 ").arg(QString(titre).remove(QLatin1Char('&')));
  const QRect zone(mesure.averageCharWidth(), 0, mesure.horizontalAdvance(texte), mesure.height());
  peintre.fillRect(zone, fond);
  peintre.setPen(couleurlégende);
  peintre.drawText(zone, Qt::AlignCenter, texte);
}

} // namespace abaquix
