/*
 * Decides whether an interstitial may run and passes permitted loads and plays to the ads manager.
 * SetUp has to run first: it follows the advert state and builds one frequency controller for each
 * of the three level-end sources. LoadVideo and PlayVideo both go through CanVideoBePlayed and
 * then require the matching advert state. Finished levels, started plays and restarts are reported
 * back to the controllers, whose counts feed the next decision.
 */
#include "game/ads-notifications/InterstitialAdsManager.hpp"

#include "framework/base/Log.hpp"
#include "framework/utils/EnumUtils.hpp"
#include "game/ads-notifications/BaseInterstitialSourceController.hpp"
#include "game/model/QPResourcesUtils.hpp"

using Lanternfold::Base::Log;

namespace {

// The board's game types: NONE 0, SAGA_MAP 1, SAGA_MAP_INFINITE 2, MULTIPLAYER 3, DAILY_PUZZLE 4,
// TRIVIA 5; only the two campaign ones have forced levels.
constexpr int32_t kSagaMap = 1;
constexpr int32_t kSagaMapInfinite = 2;
constexpr int32_t kLastGameType = 5;

}  // namespace

void InterstitialAdsManager::SetServices(Services services) {
  _gameVideoAdsManager = std::move(services.Ads);
  _videoAdsDataProvider = std::move(services.Data);
  _playerModel = std::move(services.Player);
  _playerData = std::move(services.PlayerData);
  SetUp();
}

// Runs as the container's initializer or from SetServices. The service members must be filled
// beforehand, because the controllers are built with them.
void InterstitialAdsManager::SetUp() {
  if (_gameVideoAdsManager) {
    _stateSubscription = _gameVideoAdsManager->OnInterstitialAdsStateUpdate().Subscribe(
        [this](AdState oldState, AdState newState) {
          // Stored before the event is raised, so a listener that calls InterstitialAdState()
          // already sees the new state.
          _interstitialAdState = newState;
          OnVideoAdsStateUpdate.Raise(oldState, newState);
        });
    _interstitialAdState = _gameVideoAdsManager->InterstitialAdState();
  }
  // Cleared so that a repeated set-up replaces the controllers instead of adding duplicates.
  _sourceControllers.clear();
  for (AdsSource source :
       {AdsSource::PushLevelEnd, AdsSource::PushLevelEndMultiplayer, AdsSource::PushLevelEndTrivia})
    _sourceControllers.emplace_back(source, std::make_shared<BaseInterstitialSourceController>(
                                                source, _videoAdsDataProvider, _gameVideoAdsManager));
  _initialized = true;
  if (_calledEarly) Log::e(kLateSetUpLog);
}

bool InterstitialAdsManager::AdsEnabled() const {
  return _videoAdsDataProvider && _videoAdsDataProvider->InterstitialVideosEnabled();
}

bool InterstitialAdsManager::AdsProtection() const {
  return _playerModel && QPResourcesUtils::GetResource(_playerModel.get(), ResourceType::NO_ADS) > 0;
}

bool InterstitialAdsManager::AdsMinLevel() const {
  // Without player data or settings the minimum level counts as not reached.
  return _playerData && _videoAdsDataProvider &&
         _playerData->Level() >= _videoAdsDataProvider->InterstitialVideoMinLevel();
}

std::shared_ptr<IInterstitialSourceController> InterstitialAdsManager::SourceController(
    AdsSource source) const {
  // Null for a source outside the three built in SetUp; callers must check.
  for (const auto& [key, controller] : _sourceControllers)
    if (key == source) return controller;
  return nullptr;
}

void InterstitialAdsManager::LogUnsupported(AdsSource source) const {
  Log::e(std::string(kUnsupportedSourceLog) + Lanternfold::Utils::EnumUtils<AdsSource>::GetName(source) +
         "]");
}

bool InterstitialAdsManager::IsForcedLevel(int32_t gameType, int32_t level, bool tryNextLevel) const {
  if (gameType < 0 || gameType > kLastGameType) {
    Log::e(kBadGameTypeLog);
    return false;
  }
  // The callers hand over the board's game type as a number: the forced list is the campaign's.
  if (gameType != kSagaMap && gameType != kSagaMapInfinite) return false;
  // With tryNextLevel the level after the given one is looked up: level 9 asks about level 10.
  return _videoAdsDataProvider &&
         _videoAdsDataProvider->AreInterstitialAdsForcedInLevel(tryNextLevel ? level + 1 : level);
}

bool InterstitialAdsManager::CanVideoBePlayed(AdsSource source, int32_t gameType, int32_t level,
                                              bool tryNextLevel) {
  if (!_initialized) {
    // Logged on the first early call only; the flag also makes SetUp report that it came late.
    if (!_calledEarly) Log::e(kEarlyCallLog);
    _calledEarly = true;
    return false;
  }
  if (AdsProtection() || !AdsEnabled()) return false;
  // The order matters: protection and the switch come before the forced list, so they block forced
  // levels too, while a forced level skips both the minimum level and the source's frequency rule.
  if (IsForcedLevel(gameType, level, tryNextLevel)) return true;
  if (!AdsMinLevel()) return false;
  const auto controller = SourceController(source);
  if (!controller) {
    LogUnsupported(source);
    return false;
  }
  return controller->CanShowAd(tryNextLevel);
}

void InterstitialAdsManager::LoadVideo(AdsSource source, int32_t gameType, int32_t level, bool tryNextLevel) {
  // Asking for a load only from IDLE avoids a second request while an interstitial is loading,
  // ready or playing.
  if (CanVideoBePlayed(source, gameType, level, tryNextLevel) && _gameVideoAdsManager &&
      _gameVideoAdsManager->InterstitialAdState() == AdState::IDLE)
    _gameVideoAdsManager->LoadInterstitialVideo(source);
}

bool InterstitialAdsManager::PlayVideo(AdsSource source, int32_t gameType, int32_t level) {
  // The rules are checked again here, since they may have changed after the load.
  if (!CanVideoBePlayed(source, gameType, level, false) || !_gameVideoAdsManager ||
      _gameVideoAdsManager->InterstitialAdState() != AdState::AVAILABLE)
    return false;
  _gameVideoAdsManager->PlayInterstitialVideo(source);
  // A forced level may play for a source with no rule of its own.
  if (const auto controller = SourceController(source)) controller->OnAdStartPlaying();
  return true;
}

void InterstitialAdsManager::OnLevelEnded(AdsSource source) {
  // Levels finished before set-up are not counted, as no controller exists yet.
  if (!_initialized) return;
  if (const auto controller = SourceController(source))
    controller->OnLevelFinished();
  else
    LogUnsupported(source);
}

void InterstitialAdsManager::OnRestart() {
  for (const auto& [source, controller] : _sourceControllers) controller->Restart();
}
