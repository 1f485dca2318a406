#pragma once
// The page of a group: one line per pupil with the learning report's figures per activity, all
// the group on one printed page, beside the one-report-per-pupil printing.

#include <string>
#include <vector>

#include "pupil/report.h"
#include "session/session.h"

class QWidget;

namespace abaquix {

class Impression;

// The heading every page of a group has, at `haut`: "ABAQUIX (date)" from `gauche`, "Groupe NN"
// ending `droite` twips from the right of the printable width.
void entêtegroupe(Impression& t, double gauche, double haut, double droite,
                  const std::string& groupetexte);

// Prints the page of `inscriptions` (in their order) through the print dialog; a file that cannot
// be read has its line say so. True when the job went to the printer or its PDF file.
bool imprimerpagegroupe(QWidget* parent, const Session& s,
                        const std::vector<InscriptionListe>& inscriptions,
                        const std::string& groupetexte);

} // namespace abaquix
