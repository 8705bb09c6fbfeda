/*
 * Ties a level's countdown to its bar, its warning sound and its saved game. OnLevelLoaded hides
 * the object for untimed levels, otherwise sets the counter and subscribes to it. The whole-second
 * updates go to the save, the continuous ones to the bar. When time ends, the popup's answer leads
 * either to FailLevel or to KeepPlaying, which sets the timer again.
 */
#include "game/board-screens/ui/TimeLeftController.hpp"

#include <algorithm>
#include <cmath>

#include "game/board/ui/BaseBoardController.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/modes/GameModeManager.hpp"
#include "platform/engyn/audio/AudioManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void TimeLeftController::OnLevelLoaded(const std::shared_ptr<BaseBoardController>& board) {
  if (!board) return;
  BaseBoardController& baseBoardController = *board;
  _baseBoardController = board;
  const auto& mode = baseBoardController.Model().GameModeManager();
  _extraTime = mode ? mode->GetExtraTimeAfterReplaying() : 0;
  const auto& level = baseBoardController.Model().Level();
  const int64_t levelTime = level ? level->Time() : 0;
  if (levelTime <= 0 || (mode && mode->DisableTimeMode())) {
    GetSceneObject().SetActive(false);
    return;
  }
  GetSceneObject().SetActive(true);
  if (auto saved = baseBoardController.SavedLevelData()) {
    // A save with no time left fails the level at once, before the counter is set up.
    if (saved->RemainingTime <= 0) {
      baseBoardController.FailLevel();
      return;
    }
    ResetTime(saved->RemainingTime);
    // ResetTime took the saved seconds as the full time; the level's own time is put back so the
    // bar resumes part-filled. With 30 of 120 seconds left it shows 0.75, not 0.
    _levelTime = static_cast<float>(levelTime);
    OnTimeUpdated(saved->RemainingTime);
    OnTimeUpdatedContinuous(static_cast<double>(saved->RemainingTime));
  } else {
    ResetTime(levelTime);
  }
  // Earlier subscriptions go first, so loading another level does not leave two sets of handlers.
  Unsubscribe();
  if (_counter) {
    _timeEnded = _counter->OnTimeEnded.Subscribe(Engyn::Action<>::Bind(this, &TimeLeftController::TimeEnded));
    _timeUpdated = _counter->OnTimeUpdated.Subscribe(
        Engyn::Action<int64_t>::Bind(this, &TimeLeftController::OnTimeUpdated));
    _timeUpdatedContinuous = _counter->OnTimeUpdatedContinuous.Subscribe(
        Engyn::Action<double>::Bind(this, &TimeLeftController::OnTimeUpdatedContinuous));
  }
  _levelSuccess = baseBoardController.LevelEnd.OnLevelSuccessBeforeAnimations().Subscribe(
      Engyn::Action<>::Bind(this, &TimeLeftController::LevelSuccess));
}

// The given seconds become the new full time, so the bar starts empty even for a short extension,
// and the last call can happen again.
void TimeLeftController::ResetTime(int64_t seconds) {
  if (_counter) _counter->BoardTimerSetUp(seconds);
  _lastCall = false;
  _levelTime = static_cast<float>(seconds);
  if (_fillerImage) {
    _fillerImage->SetFillAmount(0.f);
    _fillerImage->SetColor(_fillerNormalColor);
  }
}

void TimeLeftController::OnTimeUpdated(int64_t secondsLeft) {
  auto board = _baseBoardController.lock();
  if (!board) return;
  if (auto saved = board->SavedLevelData()) saved->RemainingTime = secondsLeft;
}

void TimeLeftController::OnTimeUpdatedContinuous(double secondsLeft) {
  const float t = static_cast<float>(secondsLeft);
  // Time bought after the level began can leave more than the level's time: the bar stays in range.
  const float fill = _levelTime > 0.f ? std::clamp(1.f - t / _levelTime, 0.f, 1.f) : 1.f;
  if (_fillerImage) _fillerImage->SetFillAmount(fill);
  auto board = _baseBoardController.lock();
  const auto mode = board ? board->Model().GameModeManager() : nullptr;
  const int redSeconds = mode ? mode->TimeLeftRedSeconds() : 10;
  const int warningSeconds = mode ? mode->TimeLeftWarningSfxSeconds() : 5;
  // The flag makes the colour change once per countdown; ResetTime clears it.
  if (!_lastCall && t <= static_cast<float>(redSeconds)) {
    if (_fillerImage) _fillerImage->SetColor(_fillerLastCallColor);
    _lastCall = true;
  }
  // One tick per whole second: with a limit of 5, 4.9 truncates to 4 and plays, then 4.2 is still
  // 4 and stays silent. At 5.0 nothing plays, as the test is strict.
  const int64_t s = static_cast<int64_t>(std::trunc(secondsLeft));
  if (s < warningSeconds && s != _lastSecondUpdate) {
    if (auto audio = Engyn::SceneObject::FindFirstComponent<Engyn::AudioManager>()) {
      audio->Stop(WarningSound);
      audio->Play(WarningSound, WarningVolume);
    }
  }
  _lastSecondUpdate = s;
}

void TimeLeftController::TimeEnded() {
  auto board = _baseBoardController.lock();
  if (!board) return;
  Engyn::Ref<TimeLeftController> self(this);
  // The popup's callback holds the board weakly, so an open popup does not keep it alive.
  std::weak_ptr<BaseBoardController> weak = board;
  board->ShowReplayTimePopup(
      [weak] {
        if (auto b = weak.lock()) b->FailLevel();
      },
      [self] {
        if (self) self->KeepPlaying();
      });
}

void TimeLeftController::KeepPlaying() {
  // The mode's extra time wins when it is at least one second; otherwise the level's whole time is
  // given again.
  if (_extraTime >= 1) {
    ResetTime(_extraTime);
  } else if (auto board = _baseBoardController.lock(); board && board->Model().Level()) {
    ResetTime(board->Model().Level()->Time());
  }
}

void TimeLeftController::LevelSuccess() {
  if (_counter) _counter->Stop();
}

void TimeLeftController::Unsubscribe() {
  _timeEnded.Reset();
  _timeUpdated.Reset();
  _timeUpdatedContinuous.Reset();
  _levelSuccess.Reset();
}

void TimeLeftController::OnDestroy() {
  Unsubscribe();
}
