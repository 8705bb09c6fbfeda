#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/gui/UIStackActionType.hpp"
#include "game/board/WordRules.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class SceneObject;
}
namespace Engyn::tween {
class Sequence;
}
namespace Lanternfold::GUIControl {
class UIStackController;
class UIViewController;
}  // namespace Lanternfold::GUIControl
class BaseBoardController;
class BoardSceneController;
class ConfigModel;
class HintArrowController;
class PlayerModel;
class PowerUpButtonController;

// Points an animated arrow at one of the power-up buttons after a while without progress or
// after enough failed words. A found word or a power-up puts it away and restarts the wait;
// popups pushed over the board and the board's own locks keep it away. One per board screen
// set-up, ticked by the screen every frame. Every subscription is owned here and goes with it.
class HintManager {
 public:
  enum class State : int32_t { FEATURE_DEACTIVATE = 0, ACTIVATING = 1, ACTIVE = 2, DEACTIVATING = 3 };
  enum class DeactivationType : int32_t { STANDARD = 0, IMMEDIATE = 1 };
  using ResourceType = QPResourcesUtils::ResourceType;
  using WordResult = WordValidationResult;

  static constexpr const char* _kHintsActiveKey = "hints_active";
  static constexpr const char* _kHintActivationKey = "hint_activation_timer";
  static constexpr const char* _kHintRepeatActivationKey = "hint_repeat_activation_timer";
  static constexpr const char* _kHintDurationKey = "hint_duration";
  static constexpr const char* _kFailsCountBeforeHint = "fail_count_before_hint";
  static constexpr const char* _kHintPriorityOrderKey = "hint_priority_order";
  static constexpr const char* _kHintDefaultKey = "default_hint_to_show";

  // The stack, the configuration and the player come from the services root.
  HintManager(Engyn::Ref<PowerUpButtonController> hintPowerUp,
              Engyn::Ref<PowerUpButtonController> selectPowerUp,
              Engyn::Ref<PowerUpButtonController> superHintPowerUp,
              Engyn::Ref<Engyn::SceneObject> hintArrowPrefab, ::BoardSceneController* boardSceneController,
              Engyn::Ref<Engyn::SceneObject> hintLayer);
  // The same with its services given.
  HintManager(Engyn::Ref<PowerUpButtonController> hintPowerUp,
              Engyn::Ref<PowerUpButtonController> selectPowerUp,
              Engyn::Ref<PowerUpButtonController> superHintPowerUp,
              Engyn::Ref<Engyn::SceneObject> hintArrowPrefab, ::BoardSceneController* boardSceneController,
              Engyn::Ref<Engyn::SceneObject> hintLayer, std::shared_ptr<ConfigModel> config,
              std::shared_ptr<PlayerModel> player, Lanternfold::GUIControl::UIStackController* stack);
  ~HintManager();
  HintManager(const HintManager&) = delete;
  HintManager& operator=(const HintManager&) = delete;

  void SetBaseBoardController(BaseBoardController& baseBoard);
  // Every frame, before the screen's own update.
  void Update();

  void AddLock(const void* locker, DeactivationType deactivationType);
  void RemoveLock(const void* locker);
  int32_t LockCount() const { return static_cast<int32_t>(_locks.size()); }
  int32_t CurrentFailCount() const { return _currentFailCountValue; }
  // Activates the hint once the value reaches the failure threshold.
  void SetCurrentFailCount(int32_t value);

  // Handlers.
  void OnWordValidated(WordResult result, bool userWritten, const std::string& word);
  void OnPowerUpUsed(ResourceType type);
  void OnStackControllerEvent(Lanternfold::GUIControl::UIViewController& controller,
                              Lanternfold::GUIControl::UIStackActionType actionType, int count);
  void OnDestroyArrow();

  State CurrentState() const { return _currentState; }
  float Timer() const { return _timer; }
  const Engyn::Ref<Engyn::SceneObject>& Arrow() const { return _arrow; }
  const Engyn::Ref<PowerUpButtonController>& HintController() const { return _hintController; }
  const std::vector<ResourceType>& PriorityOrder() const { return _settings.PriorityOrder; }
  ResourceType DefaultResourceToShow() const { return _settings.DefaultResourceToShow; }

 private:
  void SetActivating();
  void ActivateHint();
  Engyn::Ref<PowerUpButtonController> ChoseHintToShow() const;
  void StartArrowAnimation(PowerUpButtonController& hintController);
  // "ArrowAppearing" from scale 0, then the bounce.
  void Appear();
  void Bounce();
  void ParsePriorities();
  void StopBounce();
  void DeactivateHint(DeactivationType type);
  void OnActionDone();
  bool ReadGlobalBool(const char* key, bool fallback) const;
  float ReadGlobalFloat(const char* key, float fallback) const;

  // The feature's settings, read from the configuration when the manager is made.
  struct Settings {
    bool HintsActive = false;
    float ActivationDuration = 0.f;
    float RepeatActivationDuration = 0.f;
    float ActiveDuration = 0.f;
    int32_t FailsBeforeHint = 0;
    std::vector<ResourceType> PriorityOrder;
    ResourceType DefaultResourceToShow = ResourceType::POWER_UP_HINT;
  };

  std::map<ResourceType, Engyn::Ref<PowerUpButtonController>> _resourceToPowerUp;
  Settings _settings;
  int32_t _currentFailCountValue = 0;
  float _nextActivationDuration = 0.f;
  float _timer = 0.f;
  State _currentState = State::ACTIVATING;
  std::vector<const void*> _locks;
  Engyn::Ref<Engyn::SceneObject> _hintArrowPrefab;
  Engyn::Ref<Engyn::SceneObject> _hintLayer;
  Engyn::Ref<Engyn::SceneObject> _arrow;
  Engyn::Ref<HintArrowController> _arrowController;
  Engyn::Ref<PowerUpButtonController> _hintController;
  Engyn::Ref<PowerUpButtonController> _hintPowerUp;
  Engyn::Ref<PowerUpButtonController> _selectPowerUp;
  Engyn::Ref<PowerUpButtonController> _superHintPowerUp;
  std::shared_ptr<Engyn::tween::Sequence> _bounceAnimation;
  std::shared_ptr<Engyn::tween::Sequence> _scaleAnimation;
  // The screen owns the hint manager: held weakly.
  Engyn::WeakRef<::BoardSceneController> _boardSceneController;
  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<ConfigModel> _config;
  // 1: the bounce goes up and right; -1: up and left.
  float _bounceDirection = -1.f;

  // What the manager listens to (the screen stack, the power-ups, the words, its arrow), dropped
  // with it.
  struct Subscriptions {
    Engyn::Subscription Stack, PowerUp, Word, Arrow;
  };
  Subscriptions _subscriptions;
};
