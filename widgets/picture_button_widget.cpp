/*
 * Shows a picture with captions and runs an action when the mouse is released on it. The mouse
 * handlers only flip `inversé` and ask for a repaint; the painting reads that flag. Caption
 * positions stay in design pixels and are converted at each paint.
 */
#include "widgets/picture_button_widget.h"

#include <QFontMetricsF>
#include <QPainter>

#include "widgets/scaling_qt.h"

namespace abaquix {

ImageBouton::ImageBouton(const Session& s, Dessins& dessins, ImageÉcran image, const QColor& fond,
                         std::function<void()> action, QWidget* parent)
    : QWidget(parent), s(s), dessins(dessins), image(image), fond(fond), action(std::move(action)) {
  setCursor(Qt::PointingHandCursor);
}

void ImageBouton::légender(const QString& texte, double x, double y, bool centré) {
  légendes.push_back({texte, x, y, centré});
  update();
}

void ImageBouton::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  peintre.fillRect(rect(), fond);
  peintre.drawPixmap(rect(), dessins.image(image, size(), devicePixelRatioF()));
  peintre.setFont(font());
  peintre.setPen(palette().color(QPalette::WindowText));
  const QFontMetricsF mesures(font());
  for (const Légende& légende : légendes) {
    const double gauche = légende.centré
                              ? (width() - mesures.horizontalAdvance(légende.texte)) / 2 +
                                    dessinverspixels(s, légende.x)
                              : dessinverspixels(s, légende.x);
    // drawText takes the baseline, so the ascent is added to put the top of the text at `y`.
    peintre.drawText(QPointF(gauche, dessinverspixels(s, légende.y) + mesures.ascent()),
                     légende.texte);
  }
  if (inversé) {
    // The difference with white turns each channel v into 255 - v, captions included, so this must
    // come last.
    peintre.setCompositionMode(QPainter::CompositionMode_Difference);
    peintre.fillRect(rect(), Qt::white);
  }
}

void ImageBouton::mousePressEvent(QMouseEvent*) {
  inverser();
}
// Qt sends the second press of a double-click here; without this flip the second release would
// leave the picture inverted.
void ImageBouton::mouseDoubleClickEvent(QMouseEvent*) {
  inverser();
}

void ImageBouton::mouseReleaseEvent(QMouseEvent*) {
  inverser();
  // Runs after the flip, so a window the action opens does not find the button still inverted.
  action();
}

void ImageBouton::inverser() {
  inversé = !inversé;
  update();
}

} // namespace abaquix
