#pragma once
// The tooltips a widget shows, found by passing the mouse over it.

#include <QCoreApplication>
#include <QHelpEvent>
#include <QStringList>
#include <QToolTip>
#include <QWidget>

namespace abaquix::test {

// Every tooltip of `widget`, each once, the mouse stopping every `pas` pixels across and down.
inline QStringList bulles(QWidget* widget, int pas) {
  QStringList textes;
  for (int y = 0; y < widget->height(); y += pas)
    for (int x = 0; x < widget->width(); x += pas) {
      QHelpEvent aide(QEvent::ToolTip, QPoint(x, y), widget->mapToGlobal(QPoint(x, y)));
      QCoreApplication::sendEvent(widget, &aide);
      if (QToolTip::isVisible() && !textes.contains(QToolTip::text()))
        textes << QToolTip::text();
    }
  QToolTip::hideText();
  return textes;
}

} // namespace abaquix::test
