/*
 * Drives the tutorial overlay's arrow and its dismissal. Enabling the object restores full opacity
 * and schedules the arrow; disabling it cancels a start still pending, through the shared token,
 * and stops an arrow already moving. A click fades the overlay out and then deactivates its
 * object, or deactivates it at once when there is no canvas group.
 */
#include "game/board-screens/ui/BonusWordsPopupTutorialController.hpp"

#include "game/shell/ui/SoundPlayer.hpp"
#include "game/tutorials/ui/AnimationHelper.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"

void BonusWordsPopupTutorialController::Init() {
  if (!_gotItButton) return;
  const auto handler = Engyn::Action<>::Bind(this, &BonusWordsPopupTutorialController::OnClicked);
  // Removing the handler first leaves it registered once when Init runs again, so one click isn't
  // handled twice.
  _gotItButton->OnClick().RemoveListener(handler);
  _gotItButton->OnClick().AddListener(handler);
}

void BonusWordsPopupTutorialController::OnEnable() {
  if (_tutoCanvasGroup) _tutoCanvasGroup->SetAlpha(1.f);
  auto token = std::make_shared<int>(0);
  _arrowToken = token;
  // Expires when OnDisable drops the token or a later OnEnable replaces it: hidden and shown again
  // within 0.5 s, the arrow starts once, timed from the second showing.
  std::weak_ptr<int> weak = token;
  Engyn::tween::DelayedCall(kArrowDelay, [self = Engyn::Ref<BonusWordsPopupTutorialController>(this), weak] {
    if (self && !weak.expired()) self->StartArrow();
  });
}

void BonusWordsPopupTutorialController::OnDisable() {
  _arrowToken.reset();
  StopArrow();
}

void BonusWordsPopupTutorialController::StartArrow() {
  if (!Arrow) return;
  AnimationHelper::AnimationArrow(*Arrow, Engyn::Vector3(0.f, 1.2f, 0.f), kArrowDuration, false);
  _arrowAnimating = true;
}

void BonusWordsPopupTutorialController::StopArrow() {
  if (Arrow && _arrowAnimating) AnimationHelper::StopArrowAnimation(*Arrow);
  _arrowAnimating = false;
}

void BonusWordsPopupTutorialController::OnClicked() {
  SoundPlayer::Play("btn_close");
  if (_tutoCanvasGroup) {
    auto fade = Engyn::tween::Fade(*_tutoCanvasGroup, 0.f, kFadeDuration);
    fade->SetTarget(&GetSceneObject());
    fade->OnComplete([self = Engyn::Ref<BonusWordsPopupTutorialController>(this)] {
      if (self) self->GetSceneObject().SetActive(false);
    });
  } else {
    GetSceneObject().SetActive(false);
  }
  // Runs while the fade is still starting, not after it. The member is emptied before the call, so
  // a second click during the fade can't run the action again.
  if (auto action = std::exchange(_onCloseAction, nullptr)) action();
}
