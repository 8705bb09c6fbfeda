#include <gtest/gtest.h>

#include <vector>

#include "framework/game-event/GameEventAssetListener.hpp"

namespace Lanternfold::GameEvent::Tests {

// Signals keep their reactions when the list grows; a copied signal starts without any.
TEST(SignalTest, ReactionsMoveWithTheSignalAndAreNotCopied) {
  int calls = 0;
  std::vector<Signal> signals(1);
  signals[0].Target += [&](const GameEventData&) { ++calls; };
  for (int i = 0; i < 16; ++i) signals.emplace_back();
  signals[0].Target.Raise(GameEventData());
  EXPECT_EQ(calls, 1);

  Signal copy = signals[0];
  EXPECT_TRUE(copy.Target.Empty());
  copy = signals[0];
  EXPECT_TRUE(copy.Target.Empty());
}

}  // namespace Lanternfold::GameEvent::Tests
