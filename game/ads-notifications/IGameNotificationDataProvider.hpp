#pragma once
#include "platform/engyn/core/Object.hpp"

// What the local notifications read of the game to choose their reminders.
class IGameNotificationDataProvider {
 public:
  virtual ~IGameNotificationDataProvider() = default;
};

// No reminder reads anything yet.
class EmptyGameNotificationDataProvider : public Engyn::Object, public IGameNotificationDataProvider {};
