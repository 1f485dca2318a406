#pragma once
// A window's area that shows a drawing laid out in twips (widgets/canvas_qt.h) at the display
// scale, the same drawing the printed page gets; a tooltip can name what lies under the mouse.

#include <QWidget>
#include <functional>

#include "session/session.h"
#include "widgets/canvas_qt.h"

namespace abaquix {

class ToileÉcran final : public QWidget {
public:
  using Dessin = std::function<void(Toile& toile, const QRectF& zone)>;
  // What a tooltip says of a point of the zone (twips); empty for none.
  using Bulle = std::function<QString(const QRectF& zone, QPointF point)>;

  ToileÉcran(const Session& s, Dessin dessin, QWidget* parent = nullptr);
  void bulles(Bulle bulle) { this->bulle = std::move(bulle); }
  // The zone in twips the drawing gets: the widget's size at the scale.
  QRectF zone() const;

protected:
  bool event(QEvent* événement) override;
  void paintEvent(QPaintEvent* événement) override;

private:
  const Session& s;
  Dessin dessin;
  Bulle bulle;
  double unités() const; // pixels per twip
};

} // namespace abaquix
