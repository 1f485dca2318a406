#pragma once
// The page of a group: one line per pupil with the learning report's figures per activity, all
// the group on one printed page, beside the one-report-per-pupil printing.

#include <string>
#include <vector>

#include "pupil/report.h"
#include "session/session.h"

class QWidget;

namespace abaquix {

// Prints the page of `inscriptions` (in their order) through the print dialog; a file that cannot
// be read has its line say so. True when the job went to the printer or its PDF file.
bool imprimerpagegroupe(QWidget* parent, const Session& s,
                        const std::vector<InscriptionListe>& inscriptions,
                        const std::string& groupetexte);

} // namespace abaquix
