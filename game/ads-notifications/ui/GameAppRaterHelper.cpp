/*
 * Decides when the player may be asked for a rating, runs the prompt and records its outcome.
 * TryDisplayRate checks level and cooldown, raises the start event, then shows the flow helper's
 * popup or counts an event on the framework rater. PrepareNextRatePrompt closes either route and
 * writes the history that the next cooldown is measured from.
 */
#include "game/ads-notifications/ui/GameAppRaterHelper.hpp"

#include "framework/utils/TimeUtils.hpp"

void GameAppRaterHelper::Init() {
  if (_config) _config->EnsureRead();
  if (_history) _history->EnsureLoaded();
  if (!_appRater) return;
  // The rater keeps this callback, so the guard makes it answer 0 once the helper is gone.
  const LifeGuard guard = _life.Guard();
  _appRater->SetGetUserLevel([this, guard] { return guard && _playerData ? _playerData->Level() : 0; });
}

bool GameAppRaterHelper::IsRateReady() const {
  if (!_config || !_history) return false;
  const int32_t level = _playerData ? _playerData->Level() : 0;
  if (level < _config->MinLevel) return false;
  // No prompt recorded yet, so there is no cooldown to wait for.
  if (_history->LastRateTimestamp <= 0) return true;
  return !IsCooldownActive();
}

// Both parts must run out: with 5 levels and 100 time units, 5 levels after 60 units still leave
// it active.
bool GameAppRaterHelper::IsCooldownActive() const {
  if (!_config || !_history) return false;
  const bool rated = _history->LastRateAction == RateAction::Accepted;
  const int64_t time = rated ? _config->CooldownTimeAppRated : _config->CooldownTime;
  const int32_t levels = rated ? _config->CooldownLevelsAppRated : _config->CooldownLevels;
  const int64_t elapsed = Lanternfold::Utils::TimeUtils::Timestamp() - _history->LastRateTimestamp;
  return _history->LevelsSinceLastRate < levels || elapsed < time;
}

void GameAppRaterHelper::OnLevelCompleted(bool firstTimeCompleted) {
  if (!firstTimeCompleted || !_history || !_history->FirstTimePromptedDone()) return;
  _history->OnLevelCompleted();
}

Engyn::Ref<GameAppRaterHelper::UIViewController> GameAppRaterHelper::TryDisplayRate() {
  if (!IsRateReady()) return {};
  _onRateStarted.Raise();
  if (_config->UseOldSystem || !_flowHelper) {
    if (_appRater) _appRater->IncrementEventCounts(true);
    PrepareNextRatePrompt(RateAction::Postponed_Cancel);
    return {};
  }
  const LifeGuard guard = _life.Guard();
  Engyn::Ref<UIViewController> popup = _flowHelper->ShowRatingFlow([this, guard](RateAction action) {
    if (guard) PrepareNextRatePrompt(action);
  });
  // Nothing to show (no template or stack): the entry ends, and no prompt is recorded.
  if (!popup) _onRateDone.Raise();
  return popup;
}

void GameAppRaterHelper::PrepareNextRatePrompt(RateAction actionTaken) {
  _onRateDone.Raise();
  if (_history) _history->OnPrompted(Lanternfold::Utils::TimeUtils::Timestamp(), actionTaken);
}
