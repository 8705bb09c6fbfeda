/*
 * Turns a tap on a duel request into the request's popup, by a route that depends on the screen on
 * top of the stack. Init stores the match and subscribes to the stack. OnPress asks first if a
 * board is on top, and CheckAndOpen then opens the popup, accepts a rematch or pops down to the
 * title screen. In that last case the subscription finishes the job: the stack's pop-until action
 * leads to OpenPopup, which ends the subscription.
 */
#include "game/shell/ui/FriendlyMatchGameNotificationMessageController.hpp"

#include <memory>

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/model/RootServices.hpp"
#include "game/multiplayer/FriendlyMatchManager.hpp"
#include "game/multiplayer/ui/MultiplayerEndLevelPopupController.hpp"
#include "game/multiplayer/ui/MultiplayerLobbyController.hpp"
#include "game/shell/FriendlyMatchGameNotificationMessage.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/MainMenuController.hpp"

using Lanternfold::GUIControl::UIStackController;
using Lanternfold::GUIControl::UIViewController;

namespace {
std::shared_ptr<UIStackController> ScreenStack() {
  // The stack holds the screens this message waits on: looked up at each use, never kept.
  return RootServices::TryResolve<UIStackController>();
}

Engyn::Ref<UIViewController> TopOf(const std::shared_ptr<UIStackController>& stack) {
  auto top = stack ? stack->Top() : nullptr;
  return top ? top->Controller : Engyn::Ref<UIViewController>();
}

template <class T>
Engyn::Ref<T> TopAs(const std::shared_ptr<UIStackController>& stack) {
  // Looks for the component on the top screen's object, so the top controller itself may be of
  // another type.
  auto top = TopOf(stack);
  return top ? top->GetSceneObject().GetComponent<T>() : Engyn::Ref<T>();
}

std::string KindName(GameNotificationMessage::MessageType type) {
  return Lanternfold::Utils::EnumUtils<GameNotificationMessage::MessageType>::GetName(type);
}
}  // namespace

void FriendlyMatchGameNotificationMessageController::Init(
    const std::shared_ptr<GameNotificationMessage>& message) {
  auto friendly = std::dynamic_pointer_cast<FriendlyMatchGameNotificationMessage>(message);
  // A null message also ends here, logged with an empty kind name. Nothing is stored or subscribed
  // in that case.
  if (!friendly) {
    Lanternfold::Base::Log::e((message ? KindName(message->Type()) : std::string()) + kWrongKindText +
                              KindName(Type()));
    return;
  }
  _matchInfo = friendly->MatchInfo();
  if (_description) {
    auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(kChallengedKey);
    // Without opponent data the text is still set, with an empty name.
    key->AddParamText(_matchInfo.OpponentData() ? _matchInfo.OpponentData()->Name : std::string());
    _description->SetLocalizedTextKey(std::move(key));
  }
  Subscribe();
}

void FriendlyMatchGameNotificationMessageController::Subscribe() {
  // Drops the earlier subscription, so a repeated Init cannot make one stack action open the popup
  // twice.
  Unsubscribe();
  if (auto stack = ScreenStack()) {
    _stackSubscription = stack->ActionEvent.Subscribe(
        Engyn::Action<UIViewController&, UIStackController::ActionType, int>::Bind(
            this, &FriendlyMatchGameNotificationMessageController::OnStackAction));
    _subscribed = true;
  }
}

void FriendlyMatchGameNotificationMessageController::Unsubscribe() {
  _stackSubscription.Reset();
  _subscribed = false;
}

void FriendlyMatchGameNotificationMessageController::OnStackAction(UIViewController&,
                                                                   UIStackController::ActionType type, int) {
  // Other stack actions leave the subscription in place, still waiting.
  if (type != UIStackController::ActionType::PopUntilType) return;
  PopUntilReached();
}

void FriendlyMatchGameNotificationMessageController::PopUntilReached() {
  // The title screen stays alive under the request's popup.
  if (auto title = TopAs<MainMenuController>(ScreenStack())) title->DestroyOnHide = false;
  OpenPopup();
}

void FriendlyMatchGameNotificationMessageController::OnPress() {
  if (TopAs<BoardSceneController>(ScreenStack())) {
    if (auto popup = ConfirmationPopupController::SpawnPopup()) {
      // The popup may outlive this message, so it holds a weak reference, and confirming after the
      // message is gone does nothing.
      popup->SetTitleAndDescription(kLeavingTitleKey, kLeavingDescKey)
          .SetConfirmationCallback([self = Engyn::WeakRef<FriendlyMatchGameNotificationMessageController>(
                                        Engyn::Ref<FriendlyMatchGameNotificationMessageController>(this))] {
            if (auto view = self.Lock()) view->CheckAndOpen();
          })
          .SetSecondActionConfirmationCallback({});
    }
    return;
  }
  CheckAndOpen();
}

void FriendlyMatchGameNotificationMessageController::CheckAndOpen() {
  // Looked up afresh, because the top screen may have changed while the player was being asked.
  auto stack = ScreenStack();
  Engyn::Ref<UIViewController> top = TopOf(stack);
  // Compares the exact type, so a class derived from the lobby controller does not match, unlike
  // the component lookups below.
  if (top && top->GetType() == Engyn::TypeOf<MultiplayerLobbyController>()) {
    OpenPopup();
    return;
  }
  if (TopAs<MainMenuController>(stack)) {
    PopUntilReached();
    return;
  }
  if (auto endLevel = TopAs<MultiplayerEndLevelPopupController>(stack)) {
    endLevel->AcceptRematch(_matchInfo);
    MessageClicked();
    // The rematch has answered the request, so a later pop-until must not open its popup too.
    Unsubscribe();
    return;
  }
  // The pop-until action opens the popup once the title screen is reached.
  if (!stack) return;
  for (const auto& node : stack->Stack()) {
    if (node && node->Controller && node->Controller->GetSceneObject().GetComponent<MainMenuController>()) {
      // Pops to the type of the controller found, which need not be MainMenuController, as the
      // match was made by component. Returning at once keeps the loop from going on over a stack
      // that the pop has changed.
      stack->PopUntil(node->Controller->GetType());
      return;
    }
  }
}

void FriendlyMatchGameNotificationMessageController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<FriendlyMatchGameNotificationMessageController>& d) {
  d.Field(&FriendlyMatchGameNotificationMessageController::_matches,
          Lanternfold::Dependency::OptionalDependency());
}

void FriendlyMatchGameNotificationMessageController::OpenPopup() {
  // Done before the popup is shown, so that stack actions from here on cannot lead back into this
  // method.
  Unsubscribe();
  Lanternfold::Dependency::Services::Inject(*this);
  // Without the manager no popup appears, yet the message still counts as clicked.
  if (_matches) _matches->ShowPopupConfirm(_matchInfo);
  MessageClicked();
}
