/*
 * Draws a game-type button's locked, unlocked and unlocking looks from the answers of its button
 * logic. UpdateVisualState picks the look, and SetVisualState applies it to every part that is
 * assigned. An unlock still to be shown keeps the locked look through a short delay, then plays
 * sound and animation, and FinishUnlock reports it and switches to the enabled look.
 */
#include "game/shell/ui/GameTypeButtonVisualsController.hpp"

#include <memory>

#include "framework/dependency/Services.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ui/GameTypeButtonImpl.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/SpineAnimationController.hpp"
#include "platform/engyn/scene/Yield.hpp"

void GameTypeButtonVisualsController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<GameTypeButtonVisualsController>& d) {
  // Optional: without a player, SetUnlockTid cannot compare levels and shows the unlock text.
  d.Field(&GameTypeButtonVisualsController::_player, Lanternfold::Dependency::OptionalDependency());
}

bool GameTypeButtonVisualsController::UnlockedAndActive() const {
  return _buttonImpl && _buttonImpl->IsGameTypeUnlocked() && _buttonImpl->IsGameTypeActive();
}

void GameTypeButtonVisualsController::UpdateVisualState() {
  if (!_buttonImpl) return;
  const bool active = _buttonImpl->IsGameTypeActive();
  const bool unlocked = _buttonImpl->IsGameTypeUnlocked();
  // Runs before the hierarchy check below, so a button shown by this very call can start its
  // unlock at once.
  if (_hideWhenLocked) GetSceneObject().SetActive(unlocked && active);
  if (active && unlocked && _buttonImpl->MustDisplayUnlockAnimation() &&
      GetSceneObject().ActiveInHierarchy()) {
    // The unlock plays from the locked look, which also switches the animation object on.
    SetVisualState(false);
    // Tied to this component: gone or disabled meanwhile, nothing starts and the unlock stays owed.
    if (_unlockPending) StopCoroutine(_unlockDelay);
    // A repeated update during the delay restarts the wait, so only one delay is running.
    _unlockPending = true;
    _unlockDelay = StartCoroutine(DelayUnlock());
  } else if (active && unlocked) {
    SetVisualState(true);
  } else {
    SetVisualState(false);
  }
}

Engyn::Routine GameTypeButtonVisualsController::DelayUnlock() {
  co_yield Engyn::WaitForSeconds{_kDelayUnlockTime};
  // Cleared first, so OnDisable won't try to stop a coroutine that has already run its course.
  _unlockPending = false;
  PlayUnlockAnimation();
}

void GameTypeButtonVisualsController::OnDisable() {
  if (_unlockPending) StopCoroutine(_unlockDelay);
  _unlockPending = false;
}

void GameTypeButtonVisualsController::PlayUnlockAnimation() {
  SoundPlayer::Play(kUnlockSound);
  // With no animation to wait for, the unlock completes right after the sound starts.
  if (!_unlockSpine) {
    FinishUnlock();
    return;
  }
  _unlockSpine->GetSceneObject().SetActive(true);
  Engyn::Ref<GameTypeButtonVisualsController> self(this);
  _unlockSpine->Play().DoAnimation(kUnlockClip, false, 0.2f).DoCallback([self] {
    if (self) self->FinishUnlock();
  });
}

void GameTypeButtonVisualsController::FinishUnlock() {
  // Listeners run while the unlock is still marked as owed and the look is still locked.
  OnUnlockCompleted.Raise();
  if (_buttonImpl) _buttonImpl->SetMustDisplayUnlockAnimation(false);
  SetVisualState(true);
}

void GameTypeButtonVisualsController::SetVisualState(bool enabled) {
  if (_button) _button->SetInteractable(enabled);
  if (_alertIcon) _alertIcon->SetActive(enabled && _buttonImpl && _buttonImpl->MustDisplayAlertIcon());
  if (_newIcon) _newIcon->SetActive(enabled && _buttonImpl && _buttonImpl->MustDisplayNewIcon());
  if (_alertNumberIcon) {
    // A disabled button counts as 0, which hides the badge; an enabled one with 3 alerts shows
    // "3".
    const int32_t n = enabled && _buttonImpl ? _buttonImpl->MustDisplayAlertNumber() : 0;
    _alertNumberIcon->SetActive(n > 0);
    if (n > 0 && _alertNumberText) _alertNumberText->SetText(std::to_string(n));
  }
  if (_unlockSpine) _unlockSpine->GetSceneObject().SetActive(!enabled);
  if (_buttonImage) {
    const auto& sprite = enabled ? _enabledButtonSprite : _disabledButtonSprite;
    // Without a sprite for this state, the picture keeps its current one.
    if (sprite) _buttonImage->SetSprite(sprite);
    // The empty material takes the grayscale off again.
    _buttonImage->SetMaterial(enabled ? Engyn::Ref<Engyn::Material>() : _materialGrayscale);
    _buttonImage->SetColor(enabled ? _enabledVisualColor : _disabledVisualColor);
  }
  for (const auto& text : _texts)
    if (text) text->SetColor(enabled ? _enabledTextColor : _disabledTextColor);
  for (const auto& object : _visibleObjectsWhenEnabled)
    if (object) object->SetActive(enabled);
  for (const auto& object : _visibleObjectsWhenDisabled)
    if (object) object->SetActive(!enabled);
}

void GameTypeButtonVisualsController::SetUnlockTid(const std::string& tid, int32_t minLevel) {
  if (!_unlockText) return;
  Lanternfold::Dependency::Services::Inject(*this);
  // With minLevel 10, a player whose highest uncompleted level is 10 no longer sees the text; at 9
  // it is shown with "10" as its parameter.
  if (_player && _player->HighestLevelNotCompleted() >= minLevel) {
    _unlockText->GetSceneObject().SetActive(false);
    return;
  }
  auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(tid);
  key->AddParamText(std::to_string(minLevel));
  _unlockText->SetLocalizedTextKey(key);
}

// Follows the same rule that UpdateVisualState uses to hide the object, so the answer holds even
// before an update has run.
bool GameTypeButtonVisualsController::IsButtonDisplaying() const {
  return !_hideWhenLocked || UnlockedAndActive();
}
