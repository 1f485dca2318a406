#pragma once
// The registration screen's class files: a class list imported into the open group, a group's
// results exported for a spreadsheet.

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "admin/week.h"
#include "pupil/report.h"
#include "session/session.h"

class QWidget;

namespace abaquix {

// Asks for a class list, shows its preview and registers it in the group folder `dossier`.
// True when at least one pupil was registered.
bool importerlisteclasse(QWidget* parent, Session& s, const std::string& dossier);

// Writes the results of `inscriptions`, with their work over `période` (this week when none is
// given), to a new CSV file where the printed PDFs go, and tells the teacher its name (and the
// files that could not be read). The file written, "" when none.
QString exporterrésultats(const Session& s, const std::vector<InscriptionListe>& inscriptions,
                          const std::string& groupetexte,
                          const std::optional<Période>& période = std::nullopt);

} // namespace abaquix
