/*
 * Runs the notification permission popup from the configuration to the end of its flow. The
 * constructor reads the settings, CheckAppearNotificationPopup tests them against the player's
 * stored answer, and SpawnPopup ties the two buttons to Accept and Cancel. Those update the stored
 * answer, then wait through WhenLeaves for the popup to go before the reward popup or the caller's
 * finish callback follows.
 */
#include "game/ads-notifications/ui/GameNotificationPopupManager.hpp"

#include <string>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/ads-notifications/ui/GameNotificationConfirmationPopupController.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IEconomyTracker.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcePoolParser.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/app/Prefs.hpp"

using namespace Lanternfold;
using Attributes::AttrValueType;
using GUIControl::UIStackController;
using GUIControl::UIViewController;

namespace {

constexpr const char* Tag = "Notifications";

// The global's value of the kind; none (a wrong kind warned once) else.
Attributes::AttrPtr<Attributes::AttrValue> Global(const ConfigModel* config, const char* key, bool number) {
  if (!config) return {};
  const ConfigModel::AttrNode node = config->GetGlobal(key);
  // A missing or empty global is normal and gives the default silently; only a value of another
  // kind reaches the warning below.
  if (!node || (node->IsValue() && node->AsValue()->AttrValueType() == AttrValueType::EMPTY)) return {};
  if (node->IsValue()) {
    auto value = node->AsValue();
    const AttrValueType type = value->AttrValueType();
    if (number ? (type == AttrValueType::INT || type == AttrValueType::LONG) : type == AttrValueType::BOOL)
      return value;
  }
  Base::Log::w(Tag, std::string("\"") + key + "\" is of the wrong kind: default");
  return {};
}

// Saturates instead of wrapping: 3000000000 becomes 2147483647, so a huge configured delay cannot
// turn negative.
int32_t Clamped(int64_t value) {
  return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int32_t>(value);
}

Engyn::Ref<UIStackController> Stack() {
  // The screen stack holds the popup: looked up at each use, never kept.
  return Dependency::Services::Find<UIStackController>();
}

}  // namespace

GameNotificationPopupManager::GameNotificationPopupManager(std::shared_ptr<GameModel> gameModel,
                                                           std::shared_ptr<PlayerModel> playerModel)
    // Made by the notification manager's Init, not by the container: its services are found.
    : GameNotificationPopupManager(
          std::move(gameModel), std::move(playerModel),
          Collaborators{Dependency::Services::Find<Notifications::INotificationServices>(),
                        Dependency::Services::Find<Utils::ICoroutineRunner>(),
                        Dependency::Services::Find<GameNotificationPlayerModel>()}) {}

GameNotificationPopupManager::GameNotificationPopupManager(std::shared_ptr<GameModel> gameModel,
                                                           std::shared_ptr<PlayerModel> playerModel,
                                                           Collaborators parts)
    : _gameModel(std::move(gameModel)), _playerModel(std::move(playerModel)), _parts(std::move(parts)) {
  // Must come before the test below, because _popupEnabled is false until the configuration is
  // read. With the popup off there is no later moment to ask, so the permission is requested here.
  ReadConfiguration();
  if (!_popupEnabled && _parts.NotificationServices) _parts.NotificationServices->RequestPermissions();
}

// A setting is overwritten only by a valid global, so without a configuration the popup stays off,
// the numbers stay 0 and the reward pool stays empty.
void GameNotificationPopupManager::ReadConfiguration() {
  const ConfigModel* config = _gameModel ? _gameModel->Config().get() : nullptr;
  if (auto v = Global(config, PopupEnabledKey, false)) _popupEnabled = v->ToBool();
  if (auto v = Global(config, FirstLevelKey, true)) _minLevelToAppear = Clamped(v->ToLong());
  if (auto v = Global(config, ReappearTimeKey, true)) _reappearTime = Clamped(v->ToLong());
  if (auto v = Global(config, ReappearLevelsKey, true)) _reappearLevel = Clamped(v->ToLong());
  if (!config) return;
  const ConfigModel::AttrNode reward = config->GetGlobal(AcceptRewardKey);
  if (!reward || (reward->IsValue() && reward->AsValue()->AttrValueType() == AttrValueType::EMPTY)) return;
  if (!reward->IsDic()) {
    Base::Log::w(Tag, std::string("\"") + AcceptRewardKey + "\" is not a resource pool: no reward");
    return;
  }
  _acceptReward = ResourcePoolParser().Parse(reward);
}

int32_t GameNotificationPopupManager::CurrentLevel() const {
  return _playerModel ? _playerModel->HighestLevelNotCompleted() : 0;
}

// Without the player's notification model nothing says the reward was given, so this answers true.
bool GameNotificationPopupManager::MustGiveReward() const {
  return !(_parts.PlayerNotifications && _parts.PlayerNotifications->Rewarded);
}

// Without the notification model there is no stored answer to test, so the popup does not appear.
// The level must reach both the configured first level and the one set by the last refusal, and
// the time must have passed as well.
bool GameNotificationPopupManager::CheckAppearNotificationPopup() {
  if (!_popupEnabled || !_parts.PlayerNotifications) return false;
  const GameNotificationPlayerModel& answer = *_parts.PlayerNotifications;
  if (answer.Accepted) return false;
  if (_parts.NotificationServices && _parts.NotificationServices->UserAllows()) return false;
  const int32_t level = CurrentLevel();
  return level >= _minLevelToAppear && level >= answer.LevelToAppear &&
         Utils::TimeUtils::Timestamp() >= answer.TimestampToAppear;
}

Engyn::Ref<ConfirmationImagePopupController> GameNotificationPopupManager::SpawnPopup(
    std::function<void()> onFlowFinish) {
  Engyn::Ref<GameNotificationConfirmationPopupController> popup =
      GameNotificationConfirmationPopupController::SpawnPopup();
  if (!popup) return {};
  // The buttons can be pressed after this manager is gone; the guard then skips the answer instead
  // of touching a dead object.
  const LifeGuard guard = _life.Guard();
  // Weak: the popup keeps these answers, and a strong handle in them would keep it forever.
  const Engyn::WeakRef<UIViewController> view{Engyn::Ref<UIViewController>(popup)};
  popup->Init(
      _acceptReward, MustGiveReward(),
      [this, guard, view, onFlowFinish] {
        if (guard) Accept(view.Lock(), onFlowFinish);
      },
      [this, guard, view, onFlowFinish] {
        if (guard) Cancel(view.Lock(), onFlowFinish);
      });
  return popup;
}

// The answer is stored first, then the permission is requested, then the reward is credited if it
// is still due. The credit does not wait for the reward popup, which only shows what was already
// given.
void GameNotificationPopupManager::Accept(const Engyn::Ref<UIViewController>& popup,
                                          std::function<void()> onFlowFinish) {
  if (_parts.PlayerNotifications) _parts.PlayerNotifications->Accepted = true;
  // Kept per device at once: the save writes it again, but a quit before it would ask again.
  Engyn::Prefs::Current().SetInt(GameNotificationPlayerModel::kAcceptedPrefsKey, 1);
  if (_parts.NotificationServices) _parts.NotificationServices->RequestPermissions();
  if (!MustGiveReward()) {
    WhenLeaves(popup, std::move(onFlowFinish));
    return;
  }
  if (_playerModel)
    QPResourcesUtils::GiveReward(*_playerModel, _acceptReward, RewardCategory, "",
                                 EconomyTracking::FromRoot());
  // Set only after the MustGiveReward test above, which reads this flag; setting it earlier would
  // skip the reward. From here on a second accept credits nothing.
  if (_parts.PlayerNotifications) _parts.PlayerNotifications->Rewarded = true;
  // Comes after the credit and the flag, so the change is marked once both are in place.
  if (_playerModel) _playerModel->MarkChanged();
  const LifeGuard guard = _life.Guard();
  WhenLeaves(popup, [this, guard, onFlowFinish] {
    if (guard) {
      ShowRewardPopup(onFlowFinish);
    } else if (onFlowFinish) {
      // With the manager gone the reward popup is skipped, but the caller still learns that the
      // flow ended; a popup queue waiting on this callback would otherwise stay blocked.
      onFlowFinish();
    }
  });
}

// A refusal moves both limits: at level 12 and time 1000, with 5 levels and 300 time units
// configured, the popup returns from level 17 and time 1300 on, whichever comes later.
void GameNotificationPopupManager::Cancel(const Engyn::Ref<UIViewController>& popup,
                                          std::function<void()> onFlowFinish) {
  if (_parts.PlayerNotifications) {
    _parts.PlayerNotifications->TimestampToAppear = Utils::TimeUtils::Timestamp() + _reappearTime;
    // Added in 64 bits before clamping, so a very large configured value saturates instead of
    // overflowing.
    _parts.PlayerNotifications->LevelToAppear =
        Clamped(static_cast<int64_t>(CurrentLevel()) + _reappearLevel);
  }
  if (_playerModel) _playerModel->MarkChanged();
  WhenLeaves(popup, std::move(onFlowFinish));
}

void GameNotificationPopupManager::ShowRewardPopup(std::function<void()> onFlowFinish) {
  Engyn::Ref<UIStackController> stack = Stack();
  Engyn::Ref<RewardInstantPopupController> prefab = RewardInstantPopupController::LoadTemplate();
  Engyn::Ref<RewardInstantPopupController> reward;
  if (stack && prefab) {
    // The pool is copied so that the setup callback does not depend on this manager.
    const ResourcePool pool = _acceptReward;
    reward = UIStackControllerExtension::InstantiateAndPushView<RewardInstantPopupController>(
        *stack, prefab, [pool](RewardInstantPopupController& p) { p.Init(pool, nullptr); }, true);
  }
  // The reward is already credited, so a missing stack or template only costs the display, and the
  // flow ends here.
  if (!reward) {
    if (onFlowFinish) onFlowFinish();
    return;
  }
  WhenLeaves(Engyn::Ref<UIViewController>(reward), std::move(onFlowFinish));
}

// The action may be empty. When there is nothing to wait on, it runs before this returns, so
// callers must finish their own state changes first, as Accept and Cancel do. A popup already
// destroyed arrives here as an empty view and takes that path too.
void GameNotificationPopupManager::WhenLeaves(const Engyn::Ref<UIViewController>& view,
                                              std::function<void()> action) {
  Engyn::Ref<UIStackController> stack = Stack();
  if (!stack || !_parts.CoroutineRunner || !view) {
    if (action) action();
    return;
  }
  // The coroutine holds its own copy of the action and nothing of this manager, so an action that
  // needs the manager must carry its own guard.
  _parts.CoroutineRunner->StartCoroutine(
      UIStackControllerExtension::InvokeWhenViewLeavesStackCoroutine(*stack, view, [action] {
        if (action) action();
      }));
}
