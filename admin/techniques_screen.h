#pragma once
// parametr2, the operation techniques screen: subtraction by borrowing or by carrying, the
// divisor on the right or on the left, the tens product with or without its "0", each shown
// by a small worked example. Its rules are admin/settings_rules.h.

#include "admin/options_widget.h"

namespace abaquix {

class parametr2 final : public ÉcranOptions {
public:
  explicit parametr2(Session& s, QWidget* parent = nullptr);

protected:
  void montrerréglages() override;
  Sélection enregistrée() const override;
  void enregistrer() override;
  void aprèslesoptions() override;
};

} // namespace abaquix
