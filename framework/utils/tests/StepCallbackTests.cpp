/*
 * Checks a callback that fires once when a set of steps is done: Add hands out a completion for
 * each step, Ready closes the set, and the callback runs in whichever of these calls comes last.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "framework/utils/StepCallbackBuilder.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using Lanternfold::Utils::StepCallbackBuilder;

TEST(StepCallbackBuilderTest, CallsBackOnceWhenReadyAndEveryStepHasCompleted) {
  struct Case {
    const char* name;
    // Completes the two steps around Ready(): -1 before it, +1 after it.
    int firstWhen, secondWhen;
    bool calledInsideReady;
  };
  const Case cases[] = {
      {"both before Ready", -1, -1, true},
      {"one after Ready", -1, 1, false},
      {"both after Ready", 1, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int calls = 0;
    StepCallbackBuilder builder([&] { ++calls; });
    auto first = builder.Add();
    auto second = builder.Add();
    if (c.firstWhen < 0) first();
    if (c.secondWhen < 0) second();
    builder.Ready();
    EXPECT_EQ(calls, c.calledInsideReady ? 1 : 0);
    if (c.firstWhen > 0) first();
    if (c.secondWhen > 0) second();
    EXPECT_EQ(calls, 1);
    second();  // a completion called again only counts down
    EXPECT_EQ(calls, 1);
  }
}

TEST(StepCallbackBuilderTest, NoStepsCallsInsideReadyAndAddAfterReadyFails) {
  int calls = 0;
  // Declared outside the block so that the completion outlives its builder.
  std::function<void()> late;
  {
    StepCallbackBuilder builder([&] { ++calls; });
    late = builder.Add();
    // One step is still open, so Ready does not call back here.
    builder.Ready();
    try {
      builder.Add();
      FAIL() << "no exception";
    } catch (const Engyn::InvalidOperationError& e) {
      EXPECT_STREQ(e.what(), "Add called after Ready");
    }
  }
  late();  // the builder is gone; its completion still counts
  // The refused Add must not have counted as a step, or this one completion would not have brought
  // the count to zero.
  EXPECT_EQ(calls, 1);

  StepCallbackBuilder none([&] { ++calls; });
  none.Ready();
  EXPECT_EQ(calls, 2);
}

}  // namespace
