/*
 * Queues messages and passes them one at a time to the toast view when the current screen allows
 * it. A check runs when a message is added, when a toast has finished and when a screen leaves the
 * stack. Each check looks at the view, the queue, the screens and then the message itself; a
 * refusal at any point leaves the queue untouched, and the message waits for the next of those
 * events.
 */
#include "game/shell/ui/InGameNotificationManager.hpp"

#include "framework/base/Log.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/multiplayer/ui/MultiplayerBoardController.hpp"
#include "game/multiplayer/ui/MultiplayerEndLevelPopupController.hpp"
#include "game/shell/ui/InGameNotificationController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/ui/StorePopupController.hpp"

using Lanternfold::GUIControl::UIStackController;
using Lanternfold::GUIControl::UIViewController;

namespace {
// "Or a subclass": any component of the controller's object that is a T.
template <class T>
bool Is(const Engyn::Ref<UIViewController>& controller) {
  return controller && controller->GetSceneObject().GetComponent<T>();
}
template <class T>
Engyn::Ref<T> As(const Engyn::Ref<UIViewController>& controller) {
  return controller ? controller->GetSceneObject().GetComponent<T>() : Engyn::Ref<T>();
}
}  // namespace

InGameNotificationManager::InGameNotificationManager(Engyn::Ref<InGameNotificationController> view,
                                                     Engyn::Ref<UIStackController> stack)
    : _view(std::move(view)), _stack(std::move(stack)) {
  if (_stack) {
    _stackSubscription.Reset();
    _stackSubscription = _stack->ActionEvent.Subscribe(
        Engyn::Action<UIViewController&, UIStackController::ActionType, int>::Bind(
            this, &InGameNotificationManager::OnStackAction));
  }
  // The returned handle has to be kept, because dropping it clears the action and finished toasts
  // would no longer bring up the next message.
  if (_view) _finishedSubscription = _view->OnFinishShowMessage([this] { CheckShowMessage(); });
}

void InGameNotificationManager::AddMessage(std::shared_ptr<GameNotificationMessage> message) {
  if (!message) return;
  // Tested before adding, so the queue does not grow past the limit: when it is full, the oldest
  // message is logged and dropped to make room for the newest.
  if (_messageQueue.size() >= kMaxQueuedMessages) {
    Lanternfold::Base::Log::e(kDroppedText +
                              Lanternfold::Utils::EnumUtils<GameNotificationMessage::MessageType>::GetName(
                                  _messageQueue.front()->Type()));
    _messageQueue.pop_front();
  }
  _messageQueue.push_back(std::move(message));
  CheckShowMessage();
}

void InGameNotificationManager::ClearVisualNotifications() {
  if (_view) _view->ClearVisualNotifications();
}

void InGameNotificationManager::CheckShowMessage() {
  if (!_view || !_view->CanShowNotification()) return;
  if (_messageQueue.empty()) return;
  if (!CanAppear()) return;
  // Only the front message is asked. While it refuses, those behind it wait too, which keeps the
  // messages in the order they were added.
  if (!_messageQueue.front()->CanAppear()) return;
  // Taken out of the queue before it is shown, so a check set off during ShowMessage would already
  // see the next message at the front.
  auto message = std::move(_messageQueue.front());
  _messageQueue.pop_front();
  _view->ShowMessage(message);
}

// Combines two views of the stack: the top full-screen controller tells which screen the player is
// on, and the topmost entry tells which popup covers it. With no stack there is nothing to forbid
// a toast.
bool InGameNotificationManager::CanAppear() const {
  if (!_stack) return true;
  const Engyn::Ref<UIViewController> fullScreen =
      UIStackControllerExtension::GetTopFullScreenViewController(*_stack);
  const auto topNode = _stack->Top();
  const Engyn::Ref<UIViewController> top = topNode ? topNode->Controller : Engyn::Ref<UIViewController>();
  bool allowed = !Is<StorePopupController>(fullScreen);
  const std::optional<BoardScreenState> board = ReadBoardScreen(fullScreen);
  // A board screen whose board is not made yet cannot say: not now, the next check asks again.
  if (board && !board->HasBoard) return false;
  // On a duel board a toast is allowed only under the duel's own end popup. This compares the
  // exact type, unlike Is and As, which look for a component.
  if (board && board->DuelBoard)
    allowed = allowed && top && top->GetType() == Engyn::TypeOf<MultiplayerEndLevelPopupController>();
  // An end-level popup decides by its own completion flag, and the win animation is then not
  // consulted. For example, over a normal board whose win animation still plays, a completed popup
  // lets the toast through.
  if (const Engyn::Ref<EndLevelPopupController> endLevel = As<EndLevelPopupController>(top))
    return allowed && endLevel->AlreadyComplete;
  if (board) return allowed && !board->WinAnimationPlaying;
  return allowed;
}

std::optional<InGameNotificationManager::BoardScreenState> InGameNotificationManager::ReadBoardScreen(
    const Engyn::Ref<UIViewController>& controller) const {
  const Engyn::Ref<BoardSceneController> screen = As<BoardSceneController>(controller);
  // No value means this is not a board screen at all, while a state with HasBoard false means a
  // board screen still waiting for its board. CanAppear allows the first to go on and refuses the
  // second.
  if (!screen) return std::nullopt;
  BoardScreenState state;
  if (const auto& board = screen->BaseBoardController()) {
    state.HasBoard = true;
    state.DuelBoard = std::dynamic_pointer_cast<MultiplayerBoardController>(board) != nullptr;
    state.WinAnimationPlaying = board->LevelEnd.WinAnimationPlaying;
  }
  return state;
}

void InGameNotificationManager::OnStackAction(UIViewController&, UIStackController::ActionType type, int) {
  // Only departures matter here, since a screen going away may uncover one that allows toasts.
  if (type == UIStackController::ActionType::Pop || type == UIStackController::ActionType::PopImmediate ||
      type == UIStackController::ActionType::Remove)
    CheckShowMessage();
}
