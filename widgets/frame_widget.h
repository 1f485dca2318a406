#pragma once
// A frame of the screens (`Cadre`): a filled box with an etched border and its caption set
// into the top edge. Its controls are placed inside it, from its top left corner.

#include <QColor>
#include <QString>
#include <QWidget>

namespace abaquix {

class Cadre final : public QWidget {
public:
  Cadre(const QString& légende, QColor fond, QColor couleurlégende, QWidget* parent);

  const QString& légende() const { return titre; }
  void changerlégende(const QString& légende);

protected:
  void paintEvent(QPaintEvent* événement) override;

private:
  QString titre;
  QColor fond, couleurlégende;
};

} // namespace abaquix
