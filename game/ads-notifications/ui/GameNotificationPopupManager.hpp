#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/base/Liveness.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/notifications/INotificationServices.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/ads-notifications/GameNotificationPlayerModel.hpp"
#include "game/ads-notifications/IGameNotificationPopupManager.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/shell/ui/ConfirmationImagePopupController.hpp"
#include "platform/engyn/core/Object.hpp"

class GameModel;
class PlayerModel;

// When the notification permission popup may appear, showing it, the one-time reward for
// accepting and the answer kept. With the popup off, the permission is asked for at once.
class GameNotificationPopupManager : public Engyn::Object, public IGameNotificationPopupManager {
 public:
  static constexpr const char* AcceptRewardKey = "notification_accept_reward";
  static constexpr const char* PopupEnabledKey = "notification_popup_enabled";
  static constexpr const char* FirstLevelKey = "notification_popup_first_level_appear";
  static constexpr const char* ReappearTimeKey = "notification_popup_reappear_time";
  static constexpr const char* ReappearLevelsKey = "notification_popup_reappear_levels";
  static constexpr const char* RewardCategory = "notifications_accept";

  // What the manager works with; the constructor without it finds them in the services root.
  struct Collaborators {
    std::shared_ptr<Lanternfold::Notifications::INotificationServices> NotificationServices;
    std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> CoroutineRunner;
    std::shared_ptr<GameNotificationPlayerModel> PlayerNotifications;
  };

  GameNotificationPopupManager(std::shared_ptr<GameModel> gameModel,
                               std::shared_ptr<PlayerModel> playerModel);
  GameNotificationPopupManager(std::shared_ptr<GameModel> gameModel, std::shared_ptr<PlayerModel> playerModel,
                               Collaborators parts);

  // Enabled, not accepted on this device, not allowed by the platform already, from the first
  // level on, and past the level and the time a refusal set.
  bool CheckAppearNotificationPopup() override;
  // Shows the popup; `onFlowFinish` runs once it (and the reward popup after an accept) has left
  // the stack. None when the template or the stack is missing.
  Engyn::Ref<ConfirmationImagePopupController> SpawnPopup(std::function<void()> onFlowFinish);
  bool MustGiveReward() const override;

  // The answers, as the popup's buttons give them.
  void Accept(const Engyn::Ref<Lanternfold::GUIControl::UIViewController>& popup,
              std::function<void()> onFlowFinish);
  void Cancel(const Engyn::Ref<Lanternfold::GUIControl::UIViewController>& popup,
              std::function<void()> onFlowFinish);

  bool PopupEnabled() const { return _popupEnabled; }
  int32_t MinLevelToAppear() const { return _minLevelToAppear; }
  int32_t ReappearTime() const { return _reappearTime; }
  int32_t ReappearLevel() const { return _reappearLevel; }
  const ResourcePool& AcceptReward() const { return _acceptReward; }
  const Liveness& Life() const { return _life; }

 private:
  void ReadConfiguration();
  int32_t CurrentLevel() const;
  // Runs the action once the view has left the stack (at once without a stack or a runner).
  void WhenLeaves(const Engyn::Ref<Lanternfold::GUIControl::UIViewController>& view,
                  std::function<void()> action);
  void ShowRewardPopup(std::function<void()> onFlowFinish);

  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<PlayerModel> _playerModel;
  Collaborators _parts;
  ResourcePool _acceptReward;
  bool _popupEnabled = false;
  int32_t _minLevelToAppear = 0;
  int32_t _reappearTime = 0;
  int32_t _reappearLevel = 0;
  Liveness _life;
};
