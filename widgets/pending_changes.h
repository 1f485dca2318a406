#pragma once
// A screen that can hold changes not yet saved: the main window asks before it closes over them.

namespace abaquix {

class ModificationsEnCours {
public:
  virtual ~ModificationsEnCours() = default;
  // What the screen shows differs from what is saved.
  virtual bool modifié() const = 0;
};

} // namespace abaquix
