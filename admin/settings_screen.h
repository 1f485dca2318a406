#pragma once
// parametre, the management settings screen: success criterion, retakes, answer delay,
// immediate registration, keeping of self-chosen lessons, the "Leçons" menu and the students'
// folder. Its rules are admin/settings_rules.h.

#include "admin/options_widget.h"

class QLineEdit;

namespace abaquix {

class parametre final : public ÉcranOptions {
public:
  explicit parametre(Session& s, QWidget* parent = nullptr);
  // The options, or the folder typed.
  bool modifié() const override;

protected:
  bool eventFilter(QObject* objet, QEvent* événement) override;
  void montrerréglages() override;
  Sélection enregistrée() const override;
  void enregistrer() override;
  void aprèslesoptions() override;

private:
  QLineEdit* Texte1;
};

} // namespace abaquix
