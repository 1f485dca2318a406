#pragma once
// The group's mastery of the tables, drawn by one routine on a window and on paper: a row per
// pupil, a column per table, each cell the share of the table's facts he has mastered, coloured
// and marked as the pupil's own grid (widgets of pupil/mastery_drawing_qt.h).

#include <QRectF>
#include <QString>
#include <string>
#include <vector>

#include "pupil/mastery.h"
#include "pupil/report.h"
#include "session/session.h"
#include "widgets/canvas_qt.h"

class QWidget;

namespace abaquix {

struct LigneMaîtrise {
  QString nom;
  bool lue = false;             // the student file could be read
  std::vector<PartTable> parts; // one per table of tablesmaîtrisées()
};
struct PageMaîtrise {
  QString titre; // "Maîtrise des tables du groupe 07"
  std::vector<LigneMaîtrise> lignes;
};

// The page of the registrations `inscriptions`, each read from its student file.
PageMaîtrise pagemaîtrise(const std::vector<InscriptionListe>& inscriptions,
                          const std::string& groupetexte);

void dessinerpagemaîtrise(Toile& toile, const QRectF& zone, const PageMaîtrise& page);
// What the cell under `point` says, for the window's tooltips: "DUPONT MARIE, table de
// multiplication de 7 : 3 faits sus sur 8"; empty elsewhere.
QString bullemaîtrise(const QRectF& zone, const PageMaîtrise& page, QPointF point);

// Prints the page on one sheet. True when the job went to the printer or its PDF file.
bool imprimerpagemaîtrise(QWidget* parent, const Session& s, const PageMaîtrise& page,
                          const std::string& groupetexte);

} // namespace abaquix
