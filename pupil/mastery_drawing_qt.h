#pragma once
// The picture of a pupil's tables and progress, drawn by one routine on a window and on paper:
// the grid of his table facts, each cell coloured and marked by its state (a cross, dots, a
// tick: never colour alone), its legend in French, and the chart of his marks per activity over
// the weeks with the success criterion, and of the time he spent per week.

#include <QRectF>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "pupil/mastery.h"
#include "pupil/progress.h"
#include "session/session.h"
#include "widgets/canvas_qt.h"

namespace abaquix {

struct ImageÉlève {
  bool élève = false; // the pupil's own: his words in the titles and the legend
  QString nom;        // manager mode: whose picture it is
  std::vector<BlocGrille> grille;
  Progrès progrès;
  std::array<QString, activitésbilan> activités; // their names, in the catalogues' order
};

// The picture of the pupil whose mastery digits are `maîtrisetables` and whose student file is
// `fichierélève` (his journal beside it), as of the session's today.
ImageÉlève imageélève(const Session& s, const std::string& maîtrisetables,
                      const std::string& fichierélève, bool élève, const QString& nom = {});

// The whole picture in `zone` (twips).
void dessinerimageélève(Toile& toile, const QRectF& zone, const ImageÉlève& image);
// The cell of the grid that holds `point`, for the window's tooltips; none between cells.
const CaseGrille* casesous(const QRectF& zone, const ImageÉlève& image, QPointF point);
// "7 × 8 = 56 : Su", what a cell's tooltip says.
QString bulle(const CaseGrille& c, bool élève);

// One cell of a state; the group's page draws its own with the same colours.
void dessinercase(Toile& toile, const QRectF& r, ÉtatFait état, int réussites = 0);
QColor fondétat(ÉtatFait état);
// The tick of a fact mastered, a cross of one failed.
void dessinercoche(Toile& toile, const QRectF& r, const QColor& couleur);
void dessinercroix(Toile& toile, const QRectF& r, const QColor& couleur);

} // namespace abaquix
