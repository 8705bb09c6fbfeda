#pragma once
#include <cstdint>

// Something that wants the player back on the map after a level, to show a reward there.
class IReturnToMapChecker {
 public:
  virtual ~IReturnToMapChecker() = default;
  virtual bool HasRewardForMap(int32_t levelCompleted, bool firstTime) = 0;
};
