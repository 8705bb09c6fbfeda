/*
 * Applies a daily cap to rewarded videos by comparing the player's played count with the
 * provider's maximum. The limit queries and the count update go through DailyCheck, which
 * refreshes the cached flag, so the flag should not be read without it.
 */
#include "game/ads-notifications/BoardButtonRewardedSourceController.hpp"

#include "game/ads-notifications/IGameVideoAdsManager.hpp"
#include "game/model/PlayerModel.hpp"

// The provider is fetched through the member because the parameter has been moved from by then;
// this relies on _gameVideoAdsManager being declared before _videoAdsDataProvider.
BoardButtonRewardedSourceController::BoardButtonRewardedSourceController(
    std::shared_ptr<PlayerVideoAdsData> playerVideoAdsData,
    std::shared_ptr<IGameVideoAdsManager> gameVideoAdsManager, std::shared_ptr<PlayerModel> playerData)
    : _playerVideoAdsData(std::move(playerVideoAdsData)),
      _gameVideoAdsManager(std::move(gameVideoAdsManager)),
      _playerData(std::move(playerData)),
      _videoAdsDataProvider(_gameVideoAdsManager ? _gameVideoAdsManager->VideoAdsDataProvider() : nullptr) {}

void BoardButtonRewardedSourceController::DailyCheck() {
  // Must precede the comparison, so that a new day is accounted for before the count is read.
  _playerVideoAdsData->CheckRestart();
  _rewardedVideosLimitReached = _videoAdsDataProvider && _playerVideoAdsData->PlayedVideoCount >=
                                                             _videoAdsDataProvider->RewardedVideoMaxPerDay();
}

bool BoardButtonRewardedSourceController::MaxLimitReached() {
  DailyCheck();
  return _rewardedVideosLimitReached;
}

int32_t BoardButtonRewardedSourceController::AdsAvailable() {
  DailyCheck();
  // Keeps the result above zero: a maximum of 5 with 3 played gives 2, while 6 played gives 0 and
  // not -1.
  if (_rewardedVideosLimitReached || !_videoAdsDataProvider) return 0;
  return _videoAdsDataProvider->RewardedVideoMaxPerDay() - _playerVideoAdsData->PlayedVideoCount;
}

bool BoardButtonRewardedSourceController::FeatureAvailable() {
  return _videoAdsDataProvider && _playerData &&
         _playerData->HighestLevelNotCompleted() >= _videoAdsDataProvider->RewardedVideoUiButtonMinLevel();
}

void BoardButtonRewardedSourceController::UpdateRewardedVideoConfig() {
  _playerVideoAdsData->IncreaseVideoCount(1);
  DailyCheck();
}
