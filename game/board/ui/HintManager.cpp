/*
 * Points an arrow at a power-up button when the player seems to need help, as a state machine
 * stepped by Update. ACTIVATING counts down and leads to ACTIVE, where the arrow shows;
 * DEACTIVATING shrinks it, and the end of the shrink starts the countdown again. Found words and
 * used power-ups put the hint off, failed words add up to an early one, and screens pushed over
 * the board lock the countdown. With the feature off in the config, the state stays
 * FEATURE_DEACTIVATE.
 */
#include "game/board/ui/HintManager.hpp"

#include <algorithm>

#include "framework/attributes/AttrList.hpp"
#include "framework/base/Log.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/board-screens/ui/PowerUpButtonController.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/HintArrowController.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourceTypeNames.hpp"
#include "game/model/RootServices.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"

using Lanternfold::GUIControl::UIStackController;
using Lanternfold::GUIControl::UIViewController;

namespace {

// Gives null without a game model. The hints-active flag then reads as false, so the manager
// starts with the feature off.
std::shared_ptr<ConfigModel> ResolvedConfig() {
  // Asked once, when a screen makes its hints before its start gives it services.
  const auto game = RootServices::TryResolve<GameModel>();
  return game ? game->Config() : nullptr;
}

}  // namespace

// Asked once, when a screen makes its hints before its start gives it services.
HintManager::HintManager(Engyn::Ref<PowerUpButtonController> hintPowerUp,
                         Engyn::Ref<PowerUpButtonController> selectPowerUp,
                         Engyn::Ref<PowerUpButtonController> superHintPowerUp,
                         Engyn::Ref<Engyn::SceneObject> hintArrowPrefab,
                         ::BoardSceneController* boardSceneController,
                         Engyn::Ref<Engyn::SceneObject> hintLayer)
    : HintManager(std::move(hintPowerUp), std::move(selectPowerUp), std::move(superHintPowerUp),
                  std::move(hintArrowPrefab), boardSceneController, std::move(hintLayer), ResolvedConfig(),
                  RootServices::TryResolve<PlayerModel>(),
                  RootServices::TryResolve<UIStackController>().get()) {}

HintManager::HintManager(Engyn::Ref<PowerUpButtonController> hintPowerUp,
                         Engyn::Ref<PowerUpButtonController> selectPowerUp,
                         Engyn::Ref<PowerUpButtonController> superHintPowerUp,
                         Engyn::Ref<Engyn::SceneObject> hintArrowPrefab,
                         ::BoardSceneController* boardSceneController,
                         Engyn::Ref<Engyn::SceneObject> hintLayer, std::shared_ptr<ConfigModel> config,
                         std::shared_ptr<PlayerModel> player, UIStackController* stack)
    : _hintArrowPrefab(std::move(hintArrowPrefab)),
      _hintLayer(std::move(hintLayer)),
      _hintPowerUp(std::move(hintPowerUp)),
      _selectPowerUp(std::move(selectPowerUp)),
      _superHintPowerUp(std::move(superHintPowerUp)),
      _boardSceneController(Engyn::Ref<::BoardSceneController>(boardSceneController)),
      _player(std::move(player)),
      _config(std::move(config)) {
  // Dropped with this manager: the app-wide stack outlives every board screen.
  if (stack)
    _subscriptions.Stack = stack->ActionEvent.Subscribe(
        Engyn::Action<UIViewController&, UIStackController::ActionType, int>::Bind(
            this, &HintManager::OnStackControllerEvent));
  // When the feature is off, the buttons, priorities and durations are left unread, and every
  // event handler that depends on them has to check the state first.
  _settings.HintsActive = ReadGlobalBool(_kHintsActiveKey, false);
  if (!_settings.HintsActive) {
    _currentState = State::FEATURE_DEACTIVATE;
    return;
  }
  if (_boardSceneController)
    _subscriptions.PowerUp = _boardSceneController->PowerUpActions.OnPowerUpUsed().Subscribe(
        Engyn::Action<ResourceType>::Bind(this, &HintManager::OnPowerUpUsed));
  // A board screen without one of the buttons is valid: that power-up is never pointed at.
  if (_hintPowerUp) _resourceToPowerUp[ResourceType::POWER_UP_HINT] = _hintPowerUp;
  if (_selectPowerUp) _resourceToPowerUp[ResourceType::POWER_UP_SELECT] = _selectPowerUp;
  if (_superHintPowerUp) _resourceToPowerUp[ResourceType::POWER_UP_SUPER_HINT] = _superHintPowerUp;
  ParsePriorities();
  _settings.ActivationDuration = ReadGlobalFloat(_kHintActivationKey, 0.f);
  _settings.RepeatActivationDuration = ReadGlobalFloat(_kHintRepeatActivationKey, 0.f);
  _settings.ActiveDuration = ReadGlobalFloat(_kHintDurationKey, 0.f);
  // The number is read as a float and cut, so 2.9 counts as 2 failures.
  _settings.FailsBeforeHint = static_cast<int32_t>(ReadGlobalFloat(_kFailsCountBeforeHint, 0.f));
  // Has to be set before SetActivating, which copies it into the timer.
  _nextActivationDuration = _settings.ActivationDuration;
  SetActivating();
}

HintManager::~HintManager() {
  // Their callbacks hold this manager.
  StopBounce();
  if (_scaleAnimation) _scaleAnimation->Kill();
}

namespace {

// The resource type whose enumerator name is exactly `name`.
bool ResourceTypeNamed(std::string_view name, QPResourcesUtils::ResourceType& type) {
  // When no name matches, `type` is left as it was, so callers may read it only after a true
  // result.
  for (const auto& entry : EngynEnumNames(static_cast<QPResourcesUtils::ResourceType*>(nullptr)))
    if (entry.name == name) {
      type = static_cast<QPResourcesUtils::ResourceType>(entry.value);
      return true;
    }
  return false;
}

bool IsShownInScene(const Engyn::Ref<PowerUpButtonController>& button) {
  return button && button->GetSceneObject().ActiveInHierarchy();
}

}  // namespace

// Keeps the config's order and skips entries that aren't plain values or known resource names. A
// known resource without a button may get in; ChoseHintToShow passes over it.
void HintManager::ParsePriorities() {
  if (!_config) return;
  const auto order = _config->GetGlobal(_kHintPriorityOrderKey);
  if (order && order->IsList()) {
    const auto list = order->AsList();
    for (int32_t i = 0; i < list->Count(); ++i) {
      const auto item = list->Get(i);
      ResourceType type;
      if (item && item->IsValue() && ResourceTypeNamed(item->AsValue()->ToString(), type))
        _settings.PriorityOrder.push_back(type);
    }
  }
  // An absent or unknown default would leave the board unable to open: the hint is pointed at.
  const auto fallback = _config->GetGlobal(_kHintDefaultKey);
  const std::string name = fallback && fallback->IsValue() ? fallback->AsValue()->ToString() : "";
  ResourceType type;
  // The name test comes first because `type` has no value until it succeeds. Only the three types
  // that can have a button are accepted, as any other could never be found in _resourceToPowerUp.
  if (ResourceTypeNamed(name, type) &&
      (type == ResourceType::POWER_UP_HINT || type == ResourceType::POWER_UP_SELECT ||
       type == ResourceType::POWER_UP_SUPER_HINT)) {
    _settings.DefaultResourceToShow = type;
  } else {
    Lanternfold::Base::Log::e("\"" + std::string(_kHintDefaultKey) + "\" is not a power-up: \"" + name +
                              "\"; the hint is shown");
    _settings.DefaultResourceToShow = ResourceType::POWER_UP_HINT;
  }
}

// A missing config, a missing key and a node that isn't a plain value all give the fallback.
bool HintManager::ReadGlobalBool(const char* key, bool fallback) const {
  if (!_config) return fallback;
  const auto node = _config->GetGlobal(key);
  return node && node->IsValue() ? node->AsValue()->ToBool() : fallback;
}

float HintManager::ReadGlobalFloat(const char* key, float fallback) const {
  if (!_config) return fallback;
  const auto node = _config->GetGlobal(key);
  return node && node->IsValue() ? node->AsValue()->ToFloat() : fallback;
}

// Connects the word results of the board, which feed the failure count. Without a validator, only
// the timer and used power-ups drive the hints.
void HintManager::SetBaseBoardController(BaseBoardController& baseBoard) {
  if (!_settings.HintsActive) {
    _currentState = State::FEATURE_DEACTIVATE;
    return;
  }
  if (const auto& validation = baseBoard.Reveal.WordValidationManager())
    _subscriptions.Word = validation->OnWordValidated().Subscribe(
        IWordValidator::Validated::Handler::Bind(this, &HintManager::OnWordValidated));
}

void HintManager::SetActivating() {
  StopBounce();
  _currentState = State::ACTIVATING;
  // The first wait uses ActivationDuration and the following ones RepeatActivationDuration: with
  // 10 and 30, the arrow comes after 10 seconds, then after 30 each time, until OnActionDone puts
  // the 10 back.
  _timer = _nextActivationDuration;
  _nextActivationDuration = _settings.RepeatActivationDuration;
}

// _timer has two uses: it runs down to zero while ACTIVATING and up from zero while ACTIVE, so
// each change of state has to set it anew.
void HintManager::Update() {
  switch (_currentState) {
    case State::ACTIVATING:
      // A lock freezes the countdown where it is; the remaining time runs on once the last lock is
      // gone.
      if (!_locks.empty()) return;
      _timer -= Engyn::Time::deltaTime();
      if (_timer < 0.f) ActivateHint();
      return;
    case State::ACTIVE:
      if (!IsShownInScene(_hintController)) {
        // The button may be hidden while the arrow points at it, so this is checked on each
        // update, before the time limit. A negative ActiveDuration means no time limit.
        DeactivateHint(DeactivationType::STANDARD);
      } else if (_settings.ActiveDuration >= 0.f) {
        _timer += Engyn::Time::deltaTime();
        if (_timer > _settings.ActiveDuration) DeactivateHint(DeactivationType::STANDARD);
      }
      return;
    case State::FEATURE_DEACTIVATE:
    case State::DEACTIVATING:
      return;
  }
}

// Takes the first type in priority order that the player owns, with a button that is shown and
// unlocked. With the order select, hint and 0 selects but 2 hints, the hint's button wins.
// Otherwise the default's button is returned without these checks, or null if the board lacks it,
// so the caller must test both for null and for being shown.
Engyn::Ref<PowerUpButtonController> HintManager::ChoseHintToShow() const {
  for (ResourceType type : _settings.PriorityOrder) {
    const auto found = _resourceToPowerUp.find(type);
    if (found == _resourceToPowerUp.end()) continue;
    const int64_t owned = _player ? QPResourcesUtils::GetResource(_player.get(), type) : 0;
    if (owned > 0 && IsShownInScene(found->second) && found->second->Unlocked()) return found->second;
  }
  const auto fallback = _resourceToPowerUp.find(_settings.DefaultResourceToShow);
  return fallback == _resourceToPowerUp.end() ? Engyn::Ref<PowerUpButtonController>() : fallback->second;
}

void HintManager::ActivateHint() {
  if (_currentState == State::FEATURE_DEACTIVATE) return;
  // Has to be read before the state is set to ACTIVE below, or a fresh activation would pass for a
  // repeated one.
  const bool wasShown = _currentState == State::ACTIVE && _arrow && _hintController;
  // Starting from zero means the next early hint needs the full number of failures again.
  _currentFailCountValue = 0;
  _currentState = State::ACTIVE;
  _timer = 0.f;
  if (wasShown) {
    // Activated again by failures: the appear starts over where the arrow is.
    StopBounce();
    Appear();
    return;
  }
  _hintController = ChoseHintToShow();
  if (!_hintController) {
    // No button to point at: no arrow this time.
    SetActivating();
    return;
  }
  // The arrow is made once and then reused: later activations only move it to the chosen button.
  if (!_arrow && _hintArrowPrefab) {
    _arrow = Engyn::Instantiate(_hintArrowPrefab, &_hintController->GetSceneObject().GetTransform());
    _arrowController =
        _arrow ? _arrow->GetComponent<HintArrowController>() : Engyn::Ref<HintArrowController>();
    if (_arrowController)
      _subscriptions.Arrow = _arrowController->OnDestroyArrow().Subscribe(
          Engyn::Action<>::Bind(this, &HintManager::OnDestroyArrow));
  }
  // The controller is required, as the animations take their durations and scale from it. The
  // countdown starts again, so this is logged at each activation that fails here.
  if (!_arrow || !_arrowController) {
    Lanternfold::Base::Log::e(_hintArrowPrefab ? "The hint arrow's template has no HintArrowController"
                                               : "The board has no hint arrow template");
    SetActivating();
    return;
  }
  _arrow->SetActive(true);
  // The default button can be chosen while hidden. The state is already ACTIVE, so DeactivateHint
  // accepts the call and leads back to the countdown.
  if (!IsShownInScene(_hintController)) {
    DeactivateHint(DeactivationType::STANDARD);
    return;
  }
  // Under the button first, because StartArrowAnimation places the arrow in the button's local
  // space; only then does it move to the hint layer.
  _arrow->GetTransform().SetParent(&_hintController->GetSceneObject().GetTransform(), false);
  StartArrowAnimation(*_hintController);
  if (_hintLayer) _arrow->GetTransform().SetParent(&_hintLayer->GetTransform(), true);
}

// Leans the arrow towards the middle of the buttons. With buttons at x -2, 0 and 2 the middle is
// 0: the one at -2 gets direction 1 and a tilt of -45, the other two keep -1 and 45.
void HintManager::StartArrowAnimation(PowerUpButtonController& hintController) {
  _bounceDirection = -1.f;
  float tilt = 45.f;
  float smallest = 0.f;
  float largest = 0.f;
  bool first = true;
  for (const auto& [type, button] : _resourceToPowerUp) {
    if (!button) continue;
    const float x = button->GetSceneObject().GetTransform().Position().x;
    smallest = first ? x : std::min(smallest, x);
    largest = first ? x : std::max(largest, x);
    first = false;
  }
  const float middle = (smallest + std::max(0.f, largest)) / 2.f;
  if (hintController.GetSceneObject().GetTransform().Position().x < middle) {
    _bounceDirection = 1.f;
    tilt = -45.f;
  }
  Engyn::Transform& arrow = _arrow->GetTransform();
  arrow.SetLocalEulerAngles(Engyn::Vector3(0.f, 0.f, tilt));
  // The rectangle's centre can lie away from the transform's origin, so it is used where there is
  // a rectangle.
  Engyn::Vector3 centre = Engyn::Vector3::zero();
  if (auto* rect = dynamic_cast<Engyn::RectTransform*>(&hintController.GetSceneObject().GetTransform())) {
    const Engyn::Vector2 c = rect->GetRect().center();
    centre = Engyn::Vector3(c.x, c.y, 0.f);
  }
  arrow.SetLocalPosition(centre);
  Appear();
}

void HintManager::Appear() {
  // One sequence at a time may drive the scale: this ends an earlier appear, or a shrink that a
  // new activation interrupts.
  if (_scaleAnimation) _scaleAnimation->Kill();
  Engyn::Transform& arrow = _arrow->GetTransform();
  arrow.SetLocalScale(Engyn::Vector3::zero());
  _scaleAnimation = Engyn::tween::MakeSequence();
  _scaleAnimation->Append(
      Engyn::tween::LocalScale(arrow, _arrowController->Bounce, _arrowController->AppearanceDuration));
  _scaleAnimation->SetEase(Engyn::Ease::OutBack);
  _scaleAnimation->SetId(std::string("ArrowAppearing"));
  _scaleAnimation->SetTarget(&arrow);
  // The bounce waits for the appear to end, since both change the scale.
  _scaleAnimation->OnComplete([this] { Bounce(); });
}

void HintManager::Bounce() {
  if (!_arrow || !_arrowController) return;
  StopBounce();
  Engyn::Transform& arrow = _arrow->GetTransform();
  // Read in world space once the arrow is in its final place; both halves of the bounce are
  // measured from here.
  const Engyn::Vector3 start = arrow.Position();
  const Engyn::Vector3 diagonal = Engyn::Vector3::up() + Engyn::Vector3::right() * _bounceDirection;
  const float duration = _arrowController->MovementDuration;
  auto eased = [](std::shared_ptr<Engyn::tween::Tween> t) {
    t->SetEase(Engyn::Ease::InOutQuad);
    return t;
  };
  _bounceAnimation = Engyn::tween::MakeSequence();
  // The first half moves out along the diagonal while scaling to one, the second returns to the
  // start at full scale, so the rounds join without a jump. With an amplitude of 0.4 and direction
  // -1 the arrow goes 0.4 left and 0.4 up; at 0.7 seconds a half, a round takes 1.4.
  _bounceAnimation->Append(
      eased(Engyn::tween::Position(arrow, start + diagonal * _arrowController->MovementAmplitude, duration)));
  _bounceAnimation->Join(eased(Engyn::tween::LocalScale(arrow, Engyn::Vector3::one(), duration)));
  _bounceAnimation->Append(eased(Engyn::tween::Position(arrow, start, duration)));
  _bounceAnimation->Join(eased(Engyn::tween::LocalScale(arrow, _arrowController->Bounce, duration)));
  _bounceAnimation->SetLoops(-1);
  _bounceAnimation->SetId(std::string("ArrowBouncing"));
  _bounceAnimation->SetTarget(&arrow);
}

void HintManager::StopBounce() {
  if (_bounceAnimation) _bounceAnimation->Kill();
  _bounceAnimation = nullptr;
}

void HintManager::DeactivateHint(DeactivationType type) {
  // Ignored unless the hint is active, so a second call during the shrink doesn't start it over.
  if (_currentState != State::ACTIVE || !_arrow) return;
  _currentState = State::DEACTIVATING;
  StopBounce();
  // An appear left running would start the bounce on an arrow that is going away.
  if (_scaleAnimation) _scaleAnimation->Kill();
  _scaleAnimation = nullptr;
  Engyn::Transform& arrow = _arrow->GetTransform();
  if (type == DeactivationType::IMMEDIATE || !_arrowController) {
    // The arrow object is kept at zero scale for the next activation, and the countdown starts
    // within this call.
    arrow.SetLocalScale(Engyn::Vector3::zero());
    SetActivating();
    return;
  }
  _scaleAnimation = Engyn::tween::MakeSequence();
  _scaleAnimation->Append(
      Engyn::tween::LocalScale(arrow, Engyn::Vector3::zero(), _arrowController->DisappearanceDuration));
  _scaleAnimation->SetEase(Engyn::Ease::InBack);
  _scaleAnimation->SetId(std::string("ArrowDisappearing"));
  _scaleAnimation->SetTarget(&arrow);
  // The next countdown begins only after the shrink, so the pause between hints is longer by
  // DisappearanceDuration.
  _scaleAnimation->OnComplete([this] { SetActivating(); });
}

void HintManager::OnActionDone() {
  if (_currentState == State::FEATURE_DEACTIVATE) return;
  SetCurrentFailCount(0);
  // Set before SetActivating reads it. While DEACTIVATING nothing more is needed: the end of the
  // shrink picks up this duration.
  _nextActivationDuration = _settings.ActivationDuration;
  if (_currentState == State::ACTIVE)
    DeactivateHint(DeactivationType::STANDARD);
  else if (_currentState == State::ACTIVATING)
    SetActivating();
}

// With FailsBeforeHint at 3, the third failure in a row shows the hint without waiting for the
// timer. If the arrow already shows, its appear plays again.
void HintManager::SetCurrentFailCount(int32_t value) {
  _currentFailCountValue = value;
  if (_currentState != State::FEATURE_DEACTIVATE && value >= _settings.FailsBeforeHint) ActivateHint();
}

void HintManager::OnWordValidated(WordResult result, bool, const std::string&) {
  if (_currentState == State::FEATURE_DEACTIVATE) return;
  // Only words found on the board or as a bonus count as success; any other result is a failure.
  if (result == WordResult::InBoard || result == WordResult::InBonus)
    OnActionDone();
  else
    SetCurrentFailCount(_currentFailCountValue + 1);
}

void HintManager::OnPowerUpUsed(ResourceType) {
  // Any power-up counts, whether or not the arrow pointed at it.
  OnActionDone();
}

// The pointer serves only as an identity and is never read through. A locker is listed once
// however often it is added, so a single RemoveLock frees it.
void HintManager::AddLock(const void* locker, DeactivationType deactivationType) {
  if (_locks.empty()) DeactivateHint(deactivationType);
  if (std::find(_locks.begin(), _locks.end(), locker) == _locks.end()) _locks.push_back(locker);
}

void HintManager::RemoveLock(const void* locker) {
  _locks.erase(std::remove(_locks.begin(), _locks.end(), locker), _locks.end());
}

void HintManager::OnStackControllerEvent(UIViewController& controller,
                                         UIStackController::ActionType actionType, int) {
  // The board screen's own push would otherwise lock its own hints.
  if (dynamic_cast<::BoardSceneController*>(&controller)) return;
  // A popup pushed over the board hides the arrow at once and holds the countdown until another
  // action, such as its removal, lifts the lock.
  if (UIStackController::IsPushAction(actionType))
    AddLock(&controller, DeactivationType::IMMEDIATE);
  else
    RemoveLock(&controller);
}

void HintManager::OnDestroyArrow() {
  // The bounce drives the transform of the arrow that is being destroyed.
  StopBounce();
  // A shrink cut short by the arrow's end would leave the manager waiting for it.
  if (_currentState == State::DEACTIVATING) SetActivating();
}
