#pragma once
#include <memory>

#include "game/ads-notifications/IRewardedSourceController.hpp"
#include "game/ads-notifications/PlayerVideoAdsData.hpp"

class IGameVideoAdsManager;
class IVideoAdsDataProvider;
class PlayerModel;

// The board button's and the store popup's rule: both sources read and count the same daily
// PlayedVideoCount against RewardedVideoMaxPerDay.
class BoardButtonRewardedSourceController : public IRewardedSourceController {
 public:
  BoardButtonRewardedSourceController(std::shared_ptr<PlayerVideoAdsData> playerVideoAdsData,
                                      std::shared_ptr<IGameVideoAdsManager> gameVideoAdsManager,
                                      std::shared_ptr<PlayerModel> playerData);

  bool MaxLimitReached() override;
  int32_t AdsAvailable() override;
  void Init(const ConfigModel*) override {}
  // From the configured player level on.
  bool FeatureAvailable() override;
  void UpdateRewardedVideoConfig() override;

 private:
  void DailyCheck();

  std::shared_ptr<PlayerVideoAdsData> _playerVideoAdsData;
  std::shared_ptr<IGameVideoAdsManager> _gameVideoAdsManager;
  std::shared_ptr<PlayerModel> _playerData;
  bool _rewardedVideosLimitReached = false;
  std::shared_ptr<IVideoAdsDataProvider> _videoAdsDataProvider;
};
