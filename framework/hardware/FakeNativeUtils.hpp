#pragma once
#include "framework/hardware/INativeUtils.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {

// For tests: counts the calls.
class FakeNativeUtils : public Engyn::Object, public INativeUtils {
 public:
  int OpenUpgradeCalls = 0;
  void OpenUpgrade() override { ++OpenUpgradeCalls; }
};

}  // namespace Lanternfold::Hardware
