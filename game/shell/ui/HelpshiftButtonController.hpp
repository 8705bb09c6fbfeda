#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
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

  // The services the widget is given where it starts (Services::Inject), optional.
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<HelpshiftButtonController>& d);

 protected:
  void Start() override;

 private:
  std::shared_ptr<Lanternfold::Support::IHelpshift> _helpshift;
};
