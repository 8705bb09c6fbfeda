#include "game/board/ui/HintManager.hpp"

#include <algorithm>

#include "framework/gui/UIStackController.hpp"
#include "game/board-screens/ui/PowerUpButtonController.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"

using Lanternfold::GUIControl::UIStackController;
using Lanternfold::GUIControl::UIViewController;

HintManager::HintManager(Engyn::Ref<PowerUpButtonController> hintPowerUp,
                         Engyn::Ref<PowerUpButtonController> selectPowerUp,
                         Engyn::Ref<PowerUpButtonController> superHintPowerUp,
                         Engyn::Ref<Engyn::SceneObject> hintArrowPrefab,
                         ::BoardSceneController* boardSceneController,
                         Engyn::Ref<Engyn::SceneObject> hintLayer)
    : _hintArrowPrefab(std::move(hintArrowPrefab)),
      _hintLayer(std::move(hintLayer)),
      _hintPowerUp(std::move(hintPowerUp)),
      _selectPowerUp(std::move(selectPowerUp)),
      _superHintPowerUp(std::move(superHintPowerUp)),
      _boardSceneController(boardSceneController),
      _player(RootServices::TryResolve<PlayerModel>()) {
  if (const auto game = RootServices::TryResolve<GameModel>()) _config = game->Config();
  if (const auto stack = RootServices::TryResolve<UIStackController>())
    _stackSubscription = stack->ActionEvent.Subscribe(
        Engyn::Action<UIViewController&, UIStackController::ActionType, int>::Bind(
            this, &HintManager::OnStackControllerEvent));
  _hintsActive = ReadGlobalBool(_kHintsActiveKey, false);
  if (!_hintsActive) {
    _currentState = State::FEATURE_DEACTIVATE;
    return;
  }
  _hintActivationDuration = ReadGlobalFloat(_kHintActivationKey, 0.f);
  _hintRepeatActivationDuration = ReadGlobalFloat(_kHintRepeatActivationKey, 0.f);
  _hintActiveDuration = ReadGlobalFloat(_kHintDurationKey, 0.f);
  _failsBeforeHint = static_cast<int32_t>(ReadGlobalFloat(_kFailsCountBeforeHint, 0.f));
  _nextActivationDuration = _hintActivationDuration;
  SetActivating();
}

HintManager::~HintManager() {
  StopBounce();
}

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

void HintManager::SetBaseBoardController(BaseBoardController& baseBoard) {
  if (!_hintsActive) {
    _currentState = State::FEATURE_DEACTIVATE;
    return;
  }
  if (const auto& validation = baseBoard.WordValidationManager())
    _wordSubscription = validation->OnWordValidated().Subscribe(
        IWordValidator::Validated::Handler::Bind(this, &HintManager::OnWordValidated));
}

void HintManager::SetActivating() {
  StopBounce();
  _currentState = State::ACTIVATING;
  _timer = _nextActivationDuration;
  _nextActivationDuration = _hintRepeatActivationDuration;
}

void HintManager::Update() {
  if (_currentState != State::ACTIVATING || !_locks.empty()) return;
  _timer -= Engyn::Time::deltaTime();
}

void HintManager::AddLock(const void* locker, DeactivationType) {
  if (std::find(_locks.begin(), _locks.end(), locker) == _locks.end()) _locks.push_back(locker);
}

void HintManager::RemoveLock(const void* locker) {
  _locks.erase(std::remove(_locks.begin(), _locks.end(), locker), _locks.end());
}

void HintManager::SetCurrentFailCount(int32_t value) {
  _currentFailCountValue = value;
}

void HintManager::OnWordValidated(WordResult, bool, const std::string&) {}
void HintManager::OnPowerUpUsed(ResourceType) {}
void HintManager::OnStackControllerEvent(UIViewController&, UIStackController::ActionType, int) {}
void HintManager::OnDestroyArrow() {
  StopBounce();
}
void HintManager::ActivateHint() {}
Engyn::Ref<PowerUpButtonController> HintManager::ChoseHintToShow() const {
  return {};
}
void HintManager::StartArrowAnimation(PowerUpButtonController&) {}
void HintManager::Bounce() {}
void HintManager::StopBounce() {
  if (_bounceAnimation) _bounceAnimation->Kill();
  _bounceAnimation = nullptr;
}
void HintManager::DeactivateHint(DeactivationType) {}
void HintManager::OnActionDone() {}
