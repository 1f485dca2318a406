/*
 * Builds a dialog's button box and wires it: the action button runs the caller's function and
 * leaves the window open, the other rejects the dialog.
 */
#include "widgets/dialog_buttons_qt.h"

#include <QDialog>
#include <QPushButton>

namespace abaquix {

QDialogButtonBox* boutonsdefenêtre(QDialog* fenêtre, std::function<void()> imprimer) {
  auto* boutons = new QDialogButtonBox(fenêtre);
  if (imprimer) {
    QPushButton* bouton =
        boutons->addButton(QStringLiteral("&Imprimer"), QDialogButtonBox::ActionRole);
    bouton->setObjectName(QStringLiteral("Imprimer"));
    // With the window as context, the connection ends when the window is destroyed.
    QObject::connect(bouton, &QPushButton::clicked, fenêtre, std::move(imprimer));
  }
  QPushButton* fermer = boutons->addButton(QStringLiteral("&Fermer"), QDialogButtonBox::RejectRole);
  fermer->setObjectName(QStringLiteral("Fermer"));
  fermer->setDefault(true);
  QObject::connect(boutons, &QDialogButtonBox::rejected, fenêtre, &QDialog::reject);
  return boutons;
}

} // namespace abaquix
