#pragma once
// A drawing laid out in twips, whatever it is drawn on: a window's pixels at the display scale,
// or a printed page's dots. One routine draws a picture for the screen and for paper alike;
// fonts keep their size in points against the twips, so the layout never changes with the
// device, and every line is drawn at the device's own resolution, crisp at every scale.

#include <QColor>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <algorithm>

namespace abaquix {

// A point is 20 twips, an inch 1440, on every device.
inline constexpr double twipsparpouce = 1440;
inline constexpr double twipsparpoint = 20;
// The thin lines of a picture, in twips.
inline constexpr double traitfin = 10;

// The size in points of a font whose line takes `part` of `hauteur` twips, `maximum` at most.
inline double pointspour(double hauteur, double part, double maximum) {
  return std::min(maximum, hauteur * part / twipsparpoint);
}

class Toile {
public:
  // `unitésparTwip`: the device's units per twip (a window: the scale / 15; a printer: its
  // resolution / 1440).
  Toile(QPainter& peintre, double unitésparTwip);

  void police(const QString& famille, double points, bool gras = false);
  double largeur(const QString& texte) const;

  // Text in a box, aligned as `alignement` says.
  void texte(const QRectF& boîte, int alignement, const QString& texte,
             const QColor& couleur = Qt::black);
  // The text cut down, an ellipsis at its end, to fit `largeurmax`.
  QString réduit(const QString& texte, double largeurmax) const;

  // Lines and shapes; widths in twips.
  void ligne(QPointF de, QPointF à, const QColor& couleur, double épaisseur = 15,
             Qt::PenStyle style = Qt::SolidLine);
  void polyligne(const QPolygonF& points, const QColor& couleur, double épaisseur = 15,
                 Qt::PenStyle style = Qt::SolidLine);
  void rectangle(const QRectF& r, const QColor& fond, const QColor& bord = Qt::transparent,
                 double épaisseur = 15);
  void polygone(const QPolygonF& points, const QColor& fond, const QColor& bord = Qt::transparent,
                double épaisseur = 15);
  void disque(QPointF centre, double rayon, const QColor& fond,
              const QColor& bord = Qt::transparent, double épaisseur = 15);

private:
  QPainter& peintre;
  double unités;
  QPointF versappareil(QPointF twips) const { return twips * unités; }
  QRectF versappareil(const QRectF& twips) const;
  QPolygonF versappareil(const QPolygonF& twips) const;
  QPen plume(const QColor& couleur, double épaisseur, Qt::PenStyle style) const;
  // A shape's fill and its border, none when the border is transparent.
  void pinceaux(const QColor& fond, const QColor& bord, double épaisseur);
};

} // namespace abaquix
