#pragma once
// A picture that serves as a button: it inverts itself while the mouse is down on it and acts on
// release; a double-click inverts it once more. Captions are written over the picture.

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "pictures/picture_store_qt.h"
#include "session/session.h"

namespace abaquix {

class ImageBouton final : public QWidget {
public:
  ImageBouton(const Session& s, Dessins& dessins, ImageÉcran image, const QColor& fond,
              std::function<void()> action, QWidget* parent);

  // `texte` in the button's font, its top at design pixel `y`; its left at `x`, or centred across
  // the picture and moved `x` pixels to the right when `centré`.
  void légender(const QString& texte, double x, double y, bool centré = false);

protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

private:
  struct Légende {
    QString texte;
    double x, y;
    bool centré;
  };
  const Session& s;
  Dessins& dessins;
  ImageÉcran image;
  QColor fond;
  std::function<void()> action;
  std::vector<Légende> légendes;
  bool inversé = false;

  void inverser();
};

} // namespace abaquix
