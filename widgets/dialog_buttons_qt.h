#pragma once
// The buttons along the foot of the program's own windows (the pictures of a pupil or a group,
// the week's table): "Imprimer" when there is something to print, then "Fermer", the default,
// which Escape presses too.

#include <QDialogButtonBox>
#include <functional>

class QDialog;

namespace abaquix {

// The box of `fenêtre`'s buttons, without "Imprimer" when `imprimer` is empty; a caller may add
// more buttons beside "Imprimer".
QDialogButtonBox* boutonsdefenêtre(QDialog* fenêtre, std::function<void()> imprimer);

} // namespace abaquix
