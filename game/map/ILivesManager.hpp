#pragma once
#include <cstdint>

#include "game/map/LivesChangeSource.hpp"

// Whether the player may start a level, and the changes of the player's lives.
class ILivesManager {
 public:
  virtual ~ILivesManager() = default;
  virtual bool CanPlay() const = 0;
  virtual void AddLive(LivesChangeSource source) = 0;
  virtual void AddLives(int64_t amount, LivesChangeSource source) = 0;
  // Up to the maximum.
  virtual void FillLives(LivesChangeSource source) = 0;
  virtual void SubtractLive(LivesChangeSource source) = 0;
  // Never below zero.
  virtual void SubtractLives(int64_t amount, LivesChangeSource source) = 0;
};
