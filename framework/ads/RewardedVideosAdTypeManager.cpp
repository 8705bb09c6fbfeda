/*
 * Fits rewarded videos, which the network loads on its own, to the explicit-load base. Loading
 * goes through an adapter that watches availability, and showing follows the network's events. The
 * reward is a third path that leaves the show state alone.
 */
#include "framework/ads/RewardedVideosAdTypeManager.hpp"

#include "framework/ads/FakedAdLoadAdapter.hpp"
#include "framework/ads/IronSourceRewardedVideoAvailability.hpp"

namespace Lanternfold::Ads {

namespace {
// Takes the network by reference because it is needed only to subscribe; the manager holds the
// owning pointer.
std::unique_ptr<IExplicitAdLoader> MakeLoader(IMediationNetwork& network,
                                              std::shared_ptr<Utils::ICoroutineRunner> runner,
                                              float timeout) {
  return std::make_unique<FakedAdLoadAdapter>(std::make_shared<IronSourceRewardedVideoAvailability>(network),
                                              std::move(runner), timeout);
}
}  // namespace

// Bases are built before members, so MakeLoader uses the network before the move empties the
// pointer.
RewardedVideosAdTypeManager::RewardedVideosAdTypeManager(std::shared_ptr<IMediationNetwork> network,
                                                         std::shared_ptr<Utils::ICoroutineRunner> runner,
                                                         float loadTimeout)
    : ExplicitLoadBaseAdTypeManager("rewardedvideo", MakeLoader(*network, std::move(runner), loadTimeout)),
      _network(std::move(network)) {}

void RewardedVideosAdTypeManager::ProviderInit(const std::string& appKey) {
  auto& events = _network->Events();
  _opened = events.RewardedVideoOpened.Subscribe([this] { ShowStarted(); });
  _closed = events.RewardedVideoClosed.Subscribe([this] { ShowFinished(); });
  _showFailed = events.RewardedVideoShowFailed.Subscribe([this](const std::string& e) { ShowFailed(e); });
  _rewarded = events.RewardedVideoRewarded.Subscribe([this](const std::string& p) { OnRewarded(p); });
  // Handlers come first, so an event raised during initialisation is not lost.
  _network->Init(appKey, MediationAdUnit::REWARDED_VIDEO);
}

void RewardedVideosAdTypeManager::ProviderShow(const std::string& placement) {
  _network->ShowRewardedVideo(placement);
}

// Reports the placement the network named, not the one last passed to ProviderShow. The event is
// tracked before the listeners run.
void RewardedVideosAdTypeManager::OnRewarded(const std::string& placement) {
  TrackEvent("rewarded", placement);
  _giveReward.Raise(placement);
}

}  // namespace Lanternfold::Ads
