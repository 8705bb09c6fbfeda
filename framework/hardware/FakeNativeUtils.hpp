#pragma once
#include "framework/hardware/EmptyNativeUtils.hpp"

namespace Lanternfold::Hardware {

// For tests: counts the upgrade and review calls.
class FakeNativeUtils : public EmptyNativeUtils {
 public:
  int OpenUpgradeCalls = 0;
  void OpenUpgrade() override { ++OpenUpgradeCalls; }
  int OpenReviewCalls = 0;
  void OpenReview() override { ++OpenReviewCalls; }
};

}  // namespace Lanternfold::Hardware
