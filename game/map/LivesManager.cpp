/*
 * Turns elapsed clock time into lives and keeps the countdown to the next one. Loading reads the
 * configuration, refills for the time spent away, then subscribes to the wallet and starts the
 * ticks; restarting takes those two back. The count itself stays in the wallet, while the model
 * stores just the time from which refills are counted. Each tick recomputes the remaining time and
 * refills at 0, and a wallet change that drops the lives below the maximum restarts the timer.
 */
#include "game/map/LivesManager.hpp"

#include <algorithm>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "framework/utils/UpdateableForwarder.hpp"
#include "game/map/ILivesConfigProvider.hpp"
#include "game/map/ILivesTrackingManager.hpp"
#include "game/map/LivesModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/SaturatingMath.hpp"

using Lanternfold::Utils::TimeUtils;
using Type = QPResourcesUtils::ResourceType;

LivesManager::LivesManager(std::shared_ptr<PlayerModel> playerModel,
                           std::shared_ptr<ILivesConfigProvider> configModel,
                           std::shared_ptr<ILivesTrackingManager> trackingManager,
                           std::shared_ptr<Lanternfold::Utils::IUpdateScheduler> updateScheduler,
                           std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents)
    : _playerModel(std::move(playerModel)),
      _configModel(std::move(configModel)),
      _trackingManager(std::move(trackingManager)),
      _updateScheduler(std::move(updateScheduler)),
      _appEvents(std::move(appEvents)),
      _ticks(std::make_shared<Lanternfold::Utils::UpdateableForwarder>(this)) {
  if (_appEvents) {
    _appEvents->GameWasLoaded().Add(kGameWasLoadedPriority,
                                    Engyn::Action<>::Bind(this, &LivesManager::OnGameWasLoaded));
    _appEvents->GameWillRestart().Add(kGameWillRestartPriority,
                                      Engyn::Action<>::Bind(this, &LivesManager::OnGameWillRestart));
  }
}

LivesManager::~LivesManager() {
  // The forwarder was built with a raw pointer to this manager, so it is detached before the rest
  // is torn down.
  _ticks->Detach();
  // Undoes what loading set up, also when no restart came first; the subscription flag lets this
  // run after a restart without removing the wallet handler twice.
  OnGameWillRestart();
  if (_appEvents) {
    _appEvents->GameWasLoaded().Remove(Engyn::Action<>::Bind(this, &LivesManager::OnGameWasLoaded));
    _appEvents->GameWillRestart().Remove(Engyn::Action<>::Bind(this, &LivesManager::OnGameWillRestart));
  }
}

LivesModel& LivesManager::Model() {
  // The player's own lives data wins whenever it exists, so the fallback's time is read and
  // written just while the player has none.
  if (_playerModel && _playerModel->Features.GetLivesModel()) return *_playerModel->Features.GetLivesModel();
  if (!_ownModel) _ownModel = std::make_shared<LivesModel>();
  return *_ownModel;
}

int64_t LivesManager::CurrentLives() const {
  return _playerModel ? QPResourcesUtils::GetResource(_playerModel.get(), Type::LIVE) : 0;
}

int64_t LivesManager::NextRefillTimestamp() const {
  // Const, so it can't create the fallback as Model() does; with neither model the last refill
  // time counts as 0.
  const int64_t last = _playerModel && _playerModel->Features.GetLivesModel()
                           ? _playerModel->Features.GetLivesModel()->LastRefillTimestamp()
                           : (_ownModel ? _ownModel->LastRefillTimestamp() : 0);
  return SaturatingMath::Add(last, _secondsToRefill);
}

void LivesManager::OnGameWasLoaded() {
  if (_configModel) {
    _maxLives = _configModel->MaxLivesConfig();
    // At least 1, because Refill divides by this time.
    _secondsToRefill = std::max<int64_t>(1, _configModel->SecondsToRefillConfig());
  }
  // On a first load the wallet handler isn't attached yet, so this refill raises no
  // OnLivesUpdated.
  Refill();
  // Taken after the start's refill: lives it filled up count as full, so losing one restarts
  // the timer instead of refilling it at once from the old time.
  _oldCurrentLives = CurrentLives();
  _oldMaxLives = _maxLives;
  // The flag keeps a second load without a restart from attaching the handler twice, which would
  // run it twice per change.
  if (_playerModel && !_walletSubscribed) {
    _playerModel->Resources().Modified().Add(Engyn::Action<>::Bind(this, &LivesManager::OnWalletModified));
    _walletSubscribed = true;
  }
  if (_updateScheduler)
    _updateScheduler->Add(_ticks, Lanternfold::Utils::UpdateableTimeMode::GameTimeUnscaled, 0);
  // Refill doesn't touch the remaining time, so it is computed here rather than left stale until
  // the first tick.
  UpdateRemainingTime(TimeUtils::Timestamp());
}

void LivesManager::OnGameWillRestart() {
  if (_walletSubscribed && _playerModel) {
    _playerModel->Resources().Modified().Remove(Engyn::Action<>::Bind(this, &LivesManager::OnWalletModified));
    _walletSubscribed = false;
  }
  if (_updateScheduler) _updateScheduler->Remove(_ticks.get());
}

void LivesManager::Refill() {
  LivesModel& model = Model();
  const int64_t now = TimeUtils::Timestamp();
  int64_t elapsed = SaturatingMath::Sub(now, model.LastRefillTimestamp());
  if (elapsed < 0) {
    // The clock went back: count from now, adding and removing nothing.
    elapsed = 0;
    model.SetLastRefillTimestamp(now);
  }
  // Whole steps earn lives, capped by the room below the maximum. With a last time of 1000, now
  // 5000 and a step of 1800, elapsed is 4000 and count is 2; at 4 of 5 lives the amount is 1, at 3
  // of 5 it is 2.
  const int64_t step = RefillStep();
  const int64_t count = elapsed / step;
  const int64_t amount =
      std::min(std::max<int64_t>(0, SaturatingMath::Sub(_maxLives, CurrentLives())), count);
  if (amount > 0) AddLives(amount, LivesChangeSource::AutoRefill);
  const int64_t later = TimeUtils::Timestamp();
  // Moves the time on by the steps paid out, not to now, so a part-used step isn't lost. In the
  // example with 2 lives added it becomes 5000 - 4000 + 3600 = 4600, leaving 1400 seconds to the
  // next life.
  model.SetLastRefillTimestamp(
      SaturatingMath::Add(SaturatingMath::Sub(later, elapsed), SaturatingMath::Mul(amount, step)));
}

void LivesManager::UpdateRemainingTime(int64_t now) {
  _remainingSecondsToRefill = std::max<int64_t>(0, SaturatingMath::Sub(NextRefillTimestamp(), now));
}

void LivesManager::Update() {
  UpdateRemainingTime(TimeUtils::Timestamp());
  // At full lives the time may stay run out, so Refill then runs every frame with an amount of 0.
  if (_remainingSecondsToRefill == 0) Refill();
}

void LivesManager::OnWalletModified() {
  const int64_t current = CurrentLives();
  // True just when the lives go from full to below the maximum. From 5 of 5 to 4 the timer
  // restarts; from 4 to 3 it keeps running, and from 7 to 6 nothing is due yet.
  if (_oldCurrentLives >= _oldMaxLives && current < _maxLives) {
    const int64_t now = TimeUtils::Timestamp();
    Model().SetLastRefillTimestamp(now);
    UpdateRemainingTime(now);
  }
  // Stored before the event is raised, so listeners already see the new values through
  // OldCurrentLives and OldMaxLives.
  _oldCurrentLives = current;
  _oldMaxLives = _maxLives;
  _onLivesUpdated.Raise();
}

void LivesManager::AddLives(int64_t amount, LivesChangeSource source) {
  if (!_playerModel) return;
  // A change the wallet refused is not reported.
  if (!QPResourcesUtils::ModifyResource(*_playerModel, Type::LIVE, amount, false)) return;
  if (_trackingManager) _trackingManager->TrackLivesChange(amount, source);
}

void LivesManager::FillLives(LivesChangeSource source) {
  const int64_t current = CurrentLives();
  // Lives above the maximum are left alone: 3 of 5 adds 2, 7 of 5 adds nothing.
  if (current < _maxLives) AddLives(_maxLives - current, source);
}

void LivesManager::SubtractLives(int64_t amount, LivesChangeSource source) {
  if (!_playerModel) return;
  // Takes no more than there is, and the tracker gets the amount really taken: 5 from 2 lives is
  // tracked as -2.
  const int64_t n = std::min(CurrentLives(), amount);
  if (!QPResourcesUtils::ModifyResource(*_playerModel, Type::LIVE, SaturatingMath::Neg(n), false)) return;
  if (_trackingManager) _trackingManager->TrackLivesChange(SaturatingMath::Neg(n), source);
}
