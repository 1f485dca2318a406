#pragma once
// The manager's report drawn on the window or on paper by one routine, and the printing of the
// chosen registrations' reports, two to a page.

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "pupil/mastery_drawing_qt.h"
#include "pupil/report.h"
#include "session/session.h"

class QWidget;

namespace abaquix {

// What the report is drawn on, in twips: the window (scaled) or a printed page.
class SurfaceBilan {
public:
  virtual ~SurfaceBilan() = default;
  virtual void texte(double x, double y, const QString& texte) = 0; // top left of the text
  virtual double largeur(const QString& texte) const = 0;
  virtual void ligne(double x1, double y1, double x2, double y2) = 0;
  virtual void policetableau() = 0; // the font of the table
};

// The table of the four activities and the lessons not passed. On paper the table is larger and
// starts `haut` twips down the page.
void dessinerbilan(SurfaceBilan& surface, const BilanGestion& bilan, bool papier, double haut = 0);

// Prints the reports of `inscriptions` in their order, two to a page, through the print dialog;
// a report printed alone has its pupil's tables and progress on the rest of its page.
// `avant` runs once the job has started (the notice goes up), before the first page is drawn.
// Files that cannot be read are not printed and are named in a message after the job. True when
// the job went to the printer or its PDF file.
bool imprimerbilans(QWidget* parent, const Session& s,
                    const std::vector<InscriptionListe>& inscriptions,
                    const std::string& groupetexte, const std::function<void()>& avant = {});

// The picture of the tables and progress of a registration read, as the manager sees it.
ImageÉlève imagedelinscription(const Session& s, const InscriptionLue& élève);

// Prints the picture of a pupil's tables and progress on a page of its own, under the header of
// the reports. True when the job went to the printer or its PDF file.
bool imprimerimageélève(QWidget* parent, const Session& s, const ImageÉlève& image,
                        const std::string& groupetexte);

} // namespace abaquix
