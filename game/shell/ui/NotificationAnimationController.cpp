/*
 * Slides one notification at a time into view, holds it, slides it back and waits before reporting
 * the end. The state goes from APPEARING through SHOWN and COOLDOWN to NONE, each step started by
 * the completion of the one before. HideCurrent parks a notification as STOPPED, and the next
 * CanShowNotification replays it.
 */
#include "game/shell/ui/NotificationAnimationController.hpp"

#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/Yield.hpp"

namespace tween = Engyn::tween;

// Asking has a side effect: a stopped notification is shown again and the answer is false, so the
// caller's new one has to wait.
bool NotificationAnimationController::CanShowNotification() {
  if (_state == State::STOPPED) {
    ShowNotification(_notification);
    return false;
  }
  return _state == State::NONE;
}

void NotificationAnimationController::ShowNotification(
    const Engyn::Ref<GameNotificationMessageController>& notification) {
  _notification = notification;
  _state = State::APPEARING;
  if (!_notification || !_fromPosition || !_toPosition) return;
  Engyn::Transform& view = _notification->GetTransform();
  // The earlier slide and wait end first, so neither can move or complete the notification now
  // starting.
  StopSlide();
  StopCooldown();
  view.SetPosition(_fromPosition->Position());
  tween::Position(view, _toPosition->Position(), _moveTime)
      ->SetEase(Engyn::Ease::InOutQuad)
      .OnComplete([this] { OnArrived(); });
}

void NotificationAnimationController::OnArrived() {
  _state = State::SHOWN;
  if (!_notification) return;
  _notification->OnAppeared();
  // The way back is queued at arrival, with the stay as its delay: a move of 1 and a stay of 3
  // bring it back 5 seconds after the start.
  tween::Position(_notification->GetTransform(), _fromPosition->Position(), _moveTime)
      ->SetDelay(_stayTime)
      .SetEase(Engyn::Ease::InOutQuad)
      .OnComplete([this] { OnBack(); });
}

void NotificationAnimationController::OnBack() {
  StopCooldown();
  _cooldownRoutine = StartCoroutine(Cooldown(_emptyTime));
}

Engyn::Routine NotificationAnimationController::Cooldown(float seconds) {
  _state = State::COOLDOWN;
  co_yield Engyn::WaitForSeconds{seconds};
  // This routine ends here: only its handle goes.
  _cooldownRoutine = {};
  Complete();
}

void NotificationAnimationController::Complete() {
  // The slide may still run (a reward claimed mid-slide): it must not act on the ended toast.
  StopSlide();
  _state = State::NONE;
  // Ended before it slid out (a claim): out of sight at once, as if it had.
  if (_notification && _fromPosition) _notification->GetTransform().SetPosition(_fromPosition->Position());
  if (_notification) _notification->OnClose();
  // State and notification are cleared before the action runs, so it can show the next
  // notification from inside the call.
  _notification = {};
  if (_onAnimationFinished) {
    auto finished = _onAnimationFinished;  // the action may set another one
    finished();
  }
  StopCooldown();
}

void NotificationAnimationController::Hide() {
  // In the cooldown the notification has already slid back, and the waiting routine still has to
  // complete it.
  if (_state == State::COOLDOWN) return;
  if (_notification) {
    StopSlide();
    if (_fromPosition) _notification->GetTransform().SetPosition(_fromPosition->Position());
  }
  _state = State::NONE;
}

void NotificationAnimationController::HideCurrent() {
  if (!_notification) return;
  Hide();
  // Set after Hide, which leaves NONE; the notification is kept for the replay.
  _state = State::STOPPED;
}

void NotificationAnimationController::StopSlide() {
  if (_notification) tween::Kill(&_notification->GetTransform());
}

void NotificationAnimationController::StopCooldown() {
  if (_cooldownRoutine) StopCoroutine(_cooldownRoutine);
  _cooldownRoutine = {};
}
