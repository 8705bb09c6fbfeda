/*
 * Declares the rewarded-video manager: the explicit-load base runs load and show, and this class
 * adds the network calls and the reward. A reward is its own event, so listeners learn of it from
 * GiveReward and not from the ad closing.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/ads/ExplicitLoadBaseAdTypeManager.hpp"
#include "framework/ads/IMediationNetwork.hpp"
#include "framework/ads/IRewardedVideosAdTypeManager.hpp"
#include "framework/utils/ICoroutineRunner.hpp"

namespace Lanternfold::Ads {

// Rewarded videos: the network keeps them ready, a load adapter waits for one up to the timeout.
class RewardedVideosAdTypeManager : public ExplicitLoadBaseAdTypeManager,
                                    public IRewardedVideosAdTypeManager {
 public:
  RewardedVideosAdTypeManager(std::shared_ptr<IMediationNetwork> network,
                              std::shared_ptr<Utils::ICoroutineRunner> runner, float loadTimeout);

  GiveRewardEvent& GiveReward() override { return _giveReward; }

 protected:
  void ProviderInit(const std::string& appKey) override;
  void ProviderShow(const std::string& placement) override;

 private:
  void OnRewarded(const std::string& placement);

  std::shared_ptr<IMediationNetwork> _network;
  GiveRewardEvent _giveReward;
  // Made in ProviderInit, so no reward is heard before initialisation.
  Engyn::Subscription _opened, _closed, _showFailed, _rewarded;
};

}  // namespace Lanternfold::Ads
