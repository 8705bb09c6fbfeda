#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "game/shell/GameNotificationMessage.hpp"

class DailyGoalProgressModel;

// The daily goal's kind of in-game message: its progress bar in a toast. Nothing in the game
// queues one yet; its view is ready for it.
class DailyGoalGameNotificationMessage : public GameNotificationMessage {
 public:
  DailyGoalGameNotificationMessage(std::shared_ptr<::DailyGoalProgressModel> model,
                                   std::function<void()> onCloseAction)
      : _model(std::move(model)), _onCloseAction(std::move(onCloseAction)) {}

  MessageType Type() const override { return MessageType::DailyGoal; }
  bool CanAppear() const override { return true; }
  const std::shared_ptr<::DailyGoalProgressModel>& DailyGoalProgressModel() const { return _model; }
  void InvokeOnCloseAction() const {
    if (_onCloseAction) _onCloseAction();
  }

 private:
  std::shared_ptr<::DailyGoalProgressModel> _model;
  std::function<void()> _onCloseAction;
};
