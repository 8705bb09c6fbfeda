#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/shell/ui/GameNotificationMessageController.hpp"
#include "platform/engyn/core/Action.hpp"

// A friend's duel request: tapped, it opens the request's popup, leaving the board (after asking)
// and going down to the title screen first when needed.
class FriendlyMatchManager;

class FriendlyMatchGameNotificationMessageController : public GameNotificationMessageController {
  ENGYN_TYPE(FriendlyMatchGameNotificationMessageController, (GameNotificationMessageController))
 public:
  using UIStackController = Lanternfold::GUIControl::UIStackController;
  using UIViewController = Lanternfold::GUIControl::UIViewController;

  static constexpr const char* kChallengedKey = "tid_game_notification_been_challenged";
  static constexpr const char* kLeavingTitleKey = "tid_leaving_puzzle_title";
  static constexpr const char* kLeavingDescKey = "tid_leaving_puzzle_desc";
  static constexpr const char* kWrongKindText = " should be ";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  MessageType Type() const override { return MessageType::FriendlyMatch; }
  void Init(const std::shared_ptr<GameNotificationMessage>& message) override;
  void OnPress() override;

  // Still waiting for the stack to reach the title screen.
  bool IsSubscribed() const { return _subscribed; }
  const ::MatchInfo& MatchInfo() const { return _matchInfo; }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<FriendlyMatchGameNotificationMessageController>& d);

 private:
  void OnStackAction(UIViewController& controller, UIStackController::ActionType type, int count);
  void PopUntilReached();
  void CheckAndOpen();
  void OpenPopup();
  void Subscribe();
  void Unsubscribe();

  ::MatchInfo _matchInfo;
  Engyn::Subscription _stackSubscription;
  bool _subscribed = false;
  // Injected when the popup opens: the message is made from a template before the services are there.
  std::shared_ptr<FriendlyMatchManager> _matches;
};
