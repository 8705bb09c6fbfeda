#pragma once
#include <memory>

#include "platform/engyn/scene/Behaviour.hpp"

namespace Lanternfold::Hardware {
class INativeUtils;
}

// The settings popup's button to the store's review page.
class RateButtonController : public Engyn::Behaviour {
  ENGYN_TYPE(RateButtonController, (Engyn::Behaviour))
 public:
  void OnClick();

 protected:
  void Start() override;

 private:
  std::shared_ptr<Lanternfold::Hardware::INativeUtils> _nativeUtils;
};
