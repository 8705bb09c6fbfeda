#pragma once
#include <cstdint>

#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Sprite;
}

// The screen under the board that a board screen returns to (the map): told how to show itself
// before the board leaves, and whether to look for the rewards of the level just played. The
// board finds it on the stack by this interface, so it names no screen above it.
class IBoardReturnScreen {
 public:
  virtual ~IBoardReturnScreen() = default;
  virtual void SetupView(bool unlockingWorld, Engyn::Ref<Engyn::Sprite> background,
                         bool isInfiniteContent) = 0;
  virtual void SetupEnableComingFromLevelChecks(int32_t levelCompleted, bool firstTime) = 0;
  virtual void SetupDisableComingFromLevelChecks() = 0;
};
