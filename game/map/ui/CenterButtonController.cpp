/*
 * Shows the centre button when the map list reports the current level out of view, and fades it
 * out on its return. The list's visibility event drives the controller, which passes real changes
 * to the animator; a press asks the list to centre on the level.
 */
#include "game/map/ui/CenterButtonController.hpp"

#include "game/map/IMapScrollController.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"

void CenterButtonAnimator::Play(Engyn::tween::TweenPtr& fade, float from, float to,
                                const Engyn::tween::TweenPtr& other) {
  if (other && other->IsActive()) other->Pause();
  if (!_canvasGroup) return;
  // Set by hand because a new fade is given only its end value.
  _canvasGroup->SetAlpha(from);
  if (!fade || !fade->IsActive()) {
    fade = Engyn::tween::Fade(*_canvasGroup, to, kFadeSeconds);
    // Keeps the finished tween for the Restart below.
    fade->SetAutoKill(false);
    return;
  }
  fade->Restart();
}

void CenterButtonAnimator::PlayInAnimation() {
  Play(_fadeIn, 0.f, 1.f, _fadeOut);
}

void CenterButtonAnimator::PlayOutAnimation() {
  Play(_fadeOut, 1.f, 0.f, _fadeIn);
}

void CenterButtonAnimator::OnDestroy() {
  for (Engyn::tween::TweenPtr* fade : {&_fadeIn, &_fadeOut}) {
    if (*fade && (*fade)->IsActive()) (*fade)->Kill();
    *fade = nullptr;
  }
}

void CenterButtonController::Init(IMapScrollController* mapScrollController) {
  _mapScrollController = mapScrollController;
  if (_button) {
    _button->OnClick().RemoveAllListeners();
    Engyn::Ref<CenterButtonController> self(this);
    _button->OnClick().AddListener([self] {
      if (self && self->_mapScrollController) self->_mapScrollController->CenterOnCurrentLevel(false);
    });
  }
  // Drops the earlier subscription before the null check, so a repeated Init never leaves two.
  // Starting from "visible" means a first report of true plays nothing and a first false fades the
  // button in.
  _visibility.Reset();
  _levelWasVisible = true;
  if (!_mapScrollController) return;
  Engyn::Ref<CenterButtonController> self(this);
  _visibility = _mapScrollController->OnLevelVisibilityUpdate().Subscribe([self](bool visible) {
    if (self) self->OnLevelVisibilityChanged(visible);
  });
}

void CenterButtonController::OnLevelVisibilityChanged(bool visible) {
  if (visible == _levelWasVisible) return;
  _levelWasVisible = visible;
  if (!_animator) return;
  if (visible)
    _animator->PlayOutAnimation();
  else
    _animator->PlayInAnimation();
}

void CenterButtonController::OnDestroy() {
  _visibility.Reset();
}
