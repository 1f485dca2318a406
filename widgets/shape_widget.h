#pragma once
// A shape control: a rectangle or a rounded rectangle, filled, with a border.

#include <QColor>
#include <QWidget>

namespace abaquix {

class Forme final : public QWidget {
public:
  enum class Genre { rectangle, rectanglearrondi };

  Forme(Genre genre, const QColor& remplissage, QWidget* parent);
  void bordure(const QColor& couleur, double épaisseur); // in pixels

protected:
  void paintEvent(QPaintEvent* événement) override;

private:
  Genre genre;
  QColor remplissage;
  QColor couleurbordure = Qt::black;
  double épaisseurbordure = 1;
};

} // namespace abaquix
