#pragma once
#include <memory>

#include "platform/engyn/scene/Behaviour.hpp"

namespace Lanternfold::Support {
class IHelpshift;
}

// The settings popup's button to the support pages.
class HelpshiftButtonController : public Engyn::Behaviour {
  ENGYN_TYPE(HelpshiftButtonController, (Engyn::Behaviour))
 public:
  // Plays "btn_close" and opens the support FAQ.
  void OnClick();

 protected:
  void Start() override;

 private:
  std::shared_ptr<Lanternfold::Support::IHelpshift> _helpshift;
};
