/*
 * Carries an achievement to whatever handles game notifications, with a type value that tells it
 * apart when held as the base class.
 */
#pragma once
#include <memory>

#include "game/progression/AchievementModel.hpp"
#include "game/shell/GameNotificationMessage.hpp"

// A goal of an achievement completed.
class AchievementGameNotificationMessage : public GameNotificationMessage {
 public:
  explicit AchievementGameNotificationMessage(std::shared_ptr<AchievementModel> achievement)
      : _achievement(std::move(achievement)) {}
  MessageType Type() const override { return MessageType::Achievement; }
  // Nothing holds this message back, not even an empty achievement.
  bool CanAppear() const override { return true; }
  // None when the producer had none.
  const std::shared_ptr<AchievementModel>& Achievement() const { return _achievement; }

 private:
  std::shared_ptr<AchievementModel> _achievement;
};
