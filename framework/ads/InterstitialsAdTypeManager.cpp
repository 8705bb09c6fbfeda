/*
 * Ties the mediation network's interstitial events to the show steps of the shared explicit-load
 * base. Loads run through a separate loader on the same network, so only initialising and showing
 * are handled here.
 */
#include "framework/ads/InterstitialsAdTypeManager.hpp"

#include "framework/ads/IronSourceInterstitialsLoader.hpp"

namespace Lanternfold::Ads {

InterstitialsAdTypeManager::InterstitialsAdTypeManager(std::shared_ptr<IMediationNetwork> network)
    : ExplicitLoadBaseAdTypeManager("interstitial", std::make_unique<IronSourceInterstitialsLoader>(network)),
      _network(std::move(network)) {}

void InterstitialsAdTypeManager::ProviderInit(const std::string& appKey) {
  auto& events = _network->Events();
  _shown = events.InterstitialShowSucceeded.Subscribe([this] { ShowStarted(); });
  _closed = events.InterstitialClosed.Subscribe([this] { ShowFinished(); });
  _showFailed = events.InterstitialShowFailed.Subscribe([this](const std::string& e) { ShowFailed(e); });
  // Last, so events raised while the network initialises already find their handlers.
  _network->Init(appKey, MediationAdUnit::INTERSTITIAL);
}

void InterstitialsAdTypeManager::ProviderShow(const std::string& placement) {
  _network->ShowInterstitial(placement);
}

}  // namespace Lanternfold::Ads
