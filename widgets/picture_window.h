#pragma once
// A picture laid out in twips in a window of its own (the tables and progress of a pupil, the
// mastery of a group): the picture at the display scale, its tooltips, "Imprimer" when there is
// something to print, and "Fermer".

#include <QDialog>
#include <functional>

#include "session/session.h"
#include "widgets/canvas_widget.h"

namespace abaquix {

class FenêtreImage : public QDialog {
protected:
  explicit FenêtreImage(QWidget* parent) : QDialog(parent) {}

  // The window laid out, once the class that derives holds what `dessin` and `bulle` read.
  void disposer(const Session& s, ToileÉcran::Dessin dessin, ToileÉcran::Bulle bulle,
                std::function<void()> imprimer);

private:
  static constexpr double largeur = 9600, hauteur = 6600; // design twips
};

} // namespace abaquix
