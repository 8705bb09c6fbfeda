#pragma once
#include <cstdint>
#include <string>

namespace Lanternfold::Base {

// The player as framework and feature code sees it, to gate on the player's level.
class IPlayerData {
 public:
  virtual ~IPlayerData() = default;
  virtual std::string Id() const = 0;
  virtual std::string Name() const = 0;
  virtual int32_t Level() const = 0;
  virtual double LevelProgress() const = 0;
};

}  // namespace Lanternfold::Base
