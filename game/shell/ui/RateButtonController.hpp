#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

namespace Lanternfold::Hardware {
class INativeUtils;
}

// The settings popup's button to the store's review page.
class RateButtonController : public Engyn::Behaviour {
  ENGYN_TYPE(RateButtonController, (Engyn::Behaviour))
 public:
  void OnClick();

  // The services the widget is given where it starts (Services::Inject), optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<RateButtonController>& d);

 protected:
  void Start() override;

 private:
  std::shared_ptr<Lanternfold::Hardware::INativeUtils> _nativeUtils;
};
