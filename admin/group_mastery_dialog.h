#pragma once
// The group's mastery of the tables in a window of its own, opened from the registration
// screen's results: a row per pupil, a column per table; printed on one page.

#include <QDialog>
#include <string>
#include <vector>

#include "admin/group_mastery_drawing_qt.h"
#include "session/session.h"

namespace abaquix {

class DialogueMaîtriseGroupe final : public QDialog {
public:
  DialogueMaîtriseGroupe(const Session& s, const std::vector<InscriptionListe>& inscriptions,
                         const std::string& groupetexte, QWidget* parent);

  static constexpr double largeur = 9600, hauteur = 6600; // design twips

private:
  PageMaîtrise page;
};

} // namespace abaquix
