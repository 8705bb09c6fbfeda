#pragma once
#include "framework/hardware/EmptyNativeUtils.hpp"

namespace Lanternfold::Hardware {

// For tests: counts the upgrade calls.
class FakeNativeUtils : public EmptyNativeUtils {
 public:
  int OpenUpgradeCalls = 0;
  void OpenUpgrade() override { ++OpenUpgradeCalls; }
};

}  // namespace Lanternfold::Hardware
