#pragma once
// The group's mastery of the tables in a window of its own, opened from the registration
// screen's results: a row per pupil, a column per table; printed on one page.

#include <string>
#include <vector>

#include "admin/group_mastery_drawing_qt.h"
#include "session/session.h"
#include "widgets/picture_window.h"

namespace abaquix {

class DialogueMaîtriseGroupe final : public FenêtreImage {
public:
  DialogueMaîtriseGroupe(const Session& s, const std::vector<InscriptionListe>& inscriptions,
                         const std::string& groupetexte, QWidget* parent);

private:
  PageMaîtrise page;
};

} // namespace abaquix
