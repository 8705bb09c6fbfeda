#pragma once
#include <string>

#include "game/model/ModelError.hpp"

class PlayerModel;

// A prize.
class IReward {
 public:
  virtual ~IReward() = default;
  virtual bool IsEnabled() const = 0;
  // Gives the prize; null, or the error.
  virtual ModelErrorPtr Obtain(PlayerModel& playerModel, const std::string& packId) = 0;
};
