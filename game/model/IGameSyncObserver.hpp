#pragma once
#include "platform/engyn/core/Action.hpp"

// Tells of every automatic sync of the player's save before it is taken.
class IGameSyncObserver {
 public:
  virtual ~IGameSyncObserver() = default;
  virtual Engyn::Event<>& OnGameSync() = 0;
};
