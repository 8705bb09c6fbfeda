#pragma once
#include <deque>
#include <memory>
#include <optional>

#include "framework/gui/UIStackController.hpp"
#include "game/shell/GameNotificationMessage.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"

class InGameNotificationController;

// The queue of in-game toasts: shown one at a time, oldest first, on the one toast view, when the
// screen under it allows toasts.
class InGameNotificationManager : public Engyn::Object {
 public:
  using UIStackController = Lanternfold::GUIControl::UIStackController;
  using UIViewController = Lanternfold::GUIControl::UIViewController;

  // Friends may send requests without end: past this many the oldest waiting message goes.
  static constexpr size_t kMaxQueuedMessages = 32;
  static constexpr const char* kDroppedText = "In-game message queue full, dropping the oldest: ";

  InGameNotificationManager() = default;
  // Follows the stack's changes and checks the queue whenever the toast view has finished one.
  InGameNotificationManager(Engyn::Ref<InGameNotificationController> view,
                            Engyn::Ref<UIStackController> stack);

  void AddMessage(std::shared_ptr<GameNotificationMessage> message);
  // Removes the toasts on screen; they come back at the next check.
  virtual void ClearVisualNotifications();
  // Shows the head of the queue when the view is idle, the screen allows it and the head may appear.
  virtual void CheckShowMessage();
  // Whether the screens on the stack allow a toast now.
  bool CanAppear() const;

  const std::deque<std::shared_ptr<GameNotificationMessage>>& MessageQueue() const { return _messageQueue; }
  const Engyn::Ref<InGameNotificationController>& View() const { return _view; }

 protected:
  // What the screen check reads of a board screen.
  struct BoardScreenState {
    bool HasBoard = false;   // its board controller is made
    bool DuelBoard = false;  // a duel board (or a subclass)
    bool WinAnimationPlaying = false;
  };
  // None when the controller is no board screen (or a subclass).
  virtual std::optional<BoardScreenState> ReadBoardScreen(
      const Engyn::Ref<UIViewController>& controller) const;

 private:
  void OnStackAction(UIViewController& controller, UIStackController::ActionType type, int count);

  std::deque<std::shared_ptr<GameNotificationMessage>> _messageQueue;
  Engyn::Ref<InGameNotificationController> _view;
  Engyn::Ref<UIStackController> _stack;
  Engyn::Subscription _stackSubscription;
  Engyn::Subscription _finishedSubscription;
};
