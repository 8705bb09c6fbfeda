/*
 * Drives two separate strands of visuals on a tile: alpha tweens on a canvas group, and a single
 * particle effect held in _currentFX. Idle and pop effects both go through SpawnTileParticles,
 * which destroys the previous effect first, so starting one ends the other. _visibleFx outlives
 * single effects and is applied to each new one. A flight ends in Landed, reached either from the
 * copy's completion or directly when no copy can be made.
 */
#include "game/modes/daily/ui/DailyPuzzleGoalController.hpp"

#include <utility>

#include "game/shell/ui/TransformExtension.hpp"
#include "game/shell/ui/TransformFxExtension.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void DailyPuzzleGoalController::DoAppearAnimation(std::function<void()> onCompleteCallback) {
  DoFadeAnimation(0.f, 1.f, std::move(onCompleteCallback));
  DoIdleParticles();
}

void DailyPuzzleGoalController::DoFadeAnimation(float initialValue, float finalValue,
                                                std::function<void()> onCompleteCallback) {
  if (_visualsCanvasGroup) {
    // Set before the tween is made, so the fade starts from initialValue and not from whatever
    // alpha the group had.
    _visualsCanvasGroup->SetAlpha(initialValue);
    Engyn::tween::Fade(*_visualsCanvasGroup, finalValue, kFadeTime)->SetTarget(&GetTransform());
  }
  if (onCompleteCallback) onCompleteCallback();
}

void DailyPuzzleGoalController::DoIdleParticles() {
  SpawnTileParticles(_idleParticles, -1.f);
}

void DailyPuzzleGoalController::DoDisappearAnimation(std::function<void()> onCompleteCallback) {
  DoFadeAnimation(1.f, 0.f, std::move(onCompleteCallback));
  DoPopParticles();
}

void DailyPuzzleGoalController::DoPopParticles() {
  SpawnTileParticles(_popParticles, kPopTime);
}

void DailyPuzzleGoalController::DoHighlightAnimation() {
  if (!_currentFX) return;
  Engyn::tween::PunchScale(_currentFX->GetTransform(), _kPunch, _kDuration, _kVibrato, _kElasticity)
      ->SetDelay(_kDelay)
      .SetTarget(&_currentFX->GetTransform());
}

void DailyPuzzleGoalController::Show() {
  _visibleFx = true;
  UpdateFxVisibility();
}

void DailyPuzzleGoalController::Hide() {
  _visibleFx = false;
  UpdateFxVisibility();
}

void DailyPuzzleGoalController::UpdateFxVisibility() {
  // Without an effect the flag is only remembered; SpawnTileParticles applies it to the next one.
  if (_currentFX) _currentFX->GetSceneObject().SetActive(_visibleFx);
}

void DailyPuzzleGoalController::StartTravel(const Engyn::Vector3& destination) {
  SpawnTileParticles(_popParticles, kPopTime);
  // The flying copy takes the butterfly's place: the one on the tile goes.
  if (_visualsCanvasGroup) _visualsCanvasGroup->SetAlpha(0.f);
  if (!_travelingDailyPuzzleGoal) {
    // With nothing to fly the trip counts as finished, so OnComplete can run before StartTravel
    // returns.
    Landed();
    return;
  }
  _flying = TransformExtension::InstantiateElement(&GetTransform(), _travelingDailyPuzzleGoal);
  if (!_flying) {
    Landed();
    return;
  }
  _flying->GetTransform().SetPosition(GetTransform().Position());
  // Subscribed before TravelTo, so a completion raised during that call would still be heard.
  _landed = _flying->OnComplete().Subscribe([this] { Landed(); });
  _flying->TravelTo(destination, true);
}

void DailyPuzzleGoalController::Landed() {
  // Both members are cleared before OnComplete runs, so a handler that starts another flight does
  // not have its new copy and subscription wiped afterwards.
  _landed.Reset();
  _flying = {};
  if (OnComplete) OnComplete();
}

void DailyPuzzleGoalController::SpawnTileParticles(const Engyn::Ref<Engyn::ParticleSystem>& effectTemplate,
                                                   float time) {
  // The old effect goes even if the checks below then stop the new one, which leaves no effect at
  // all.
  StopFx();
  if (!effectTemplate || !_fxContainer) return;
  _currentFX = TransformFxExtension::InstantiateFx(*_fxContainer, effectTemplate, time);
  if (!_currentFX) return;
  _currentFX->GetTransform().SetLocalPosition({0.f, 0.f, 0.f});
  UpdateFxVisibility();
}

void DailyPuzzleGoalController::StopFx() {
  if (_currentFX) Engyn::Destroy(&_currentFX->GetSceneObject());
  // Dropped along with the object, so later calls see no effect and do not touch a destroyed one.
  _currentFX = {};
}
