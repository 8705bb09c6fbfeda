#pragma once
#include "platform/engyn/scene/Behaviour.hpp"

namespace Lanternfold::AdminPanel {

// The admin panel's floating button. The panel itself is not part of this game, so the button
// hides its object as soon as it starts.
class AdminPanelButton : public Engyn::Behaviour {
  ENGYN_TYPE(AdminPanelButton, (Engyn::Behaviour))
 public:
  void Start() override;
};

}  // namespace Lanternfold::AdminPanel
