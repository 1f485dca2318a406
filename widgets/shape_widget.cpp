#include "widgets/shape_widget.h"

#include <QPainter>
#include <algorithm>

namespace abaquix {

Forme::Forme(Genre genre, const QColor& remplissage, QWidget* parent)
    : QWidget(parent), genre(genre), remplissage(remplissage) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Forme::bordure(const QColor& couleur, double épaisseur) {
  couleurbordure = couleur;
  épaisseurbordure = épaisseur;
  update();
}

void Forme::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  peintre.setRenderHint(QPainter::Antialiasing);
  peintre.setPen(épaisseurbordure > 0 ? QPen(couleurbordure, épaisseurbordure) : Qt::NoPen);
  peintre.setBrush(remplissage);
  // The border lies inside the control, as a shape's does.
  const double marge = épaisseurbordure / 2;
  const QRectF cadre = QRectF(rect()).adjusted(marge, marge, -marge, -marge);
  switch (genre) {
  case Genre::rectangle:
    peintre.drawRect(cadre);
    break;
  case Genre::rectanglearrondi: {
    // The corner radius of a rounded shape: a tenth of its smaller side.
    const double rayon = std::min(cadre.width(), cadre.height()) / 10.0;
    peintre.drawRoundedRect(cadre, rayon, rayon);
    break;
  }
  }
}

} // namespace abaquix
