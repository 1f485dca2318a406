#pragma once
// The week's work of a group printed on one page, in the order the window shows it.

#include <string>
#include <vector>

#include "admin/week.h"
#include "session/session.h"

class QWidget;

namespace abaquix {

// The lines in their order, with the column they are sorted on.
bool imprimersemaine(QWidget* parent, const Session& s, const std::vector<LigneSemaine>& lignes,
                     const Période& période, const std::string& groupetexte, ColonneSemaine colonne,
                     bool croissant);

} // namespace abaquix
