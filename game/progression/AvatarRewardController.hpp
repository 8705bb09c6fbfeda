#pragma once
#include <cstdint>

#include "game/modes/IReturnToMapChecker.hpp"
#include "platform/engyn/core/Object.hpp"

// Wants the player back on the map when completing a level for the first time unlocks an avatar.
// Until the avatar rewards are built no level unlocks one.
class AvatarRewardController : public Engyn::Object, public IReturnToMapChecker {
 public:
  bool HasRewardForMap(int32_t levelCompleted, bool firstTime) override {
    (void)levelCompleted;
    (void)firstTime;
    return false;
  }
};
