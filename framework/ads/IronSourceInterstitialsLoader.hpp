/*
 * Starts interstitial loads and reports their results to one delegate through the network's
 * events. SetDelegate comes before Load, because it makes the subscriptions.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/ads/IExplicitAdLoader.hpp"
#include "framework/ads/IMediationNetwork.hpp"

namespace Lanternfold::Ads {

// Interstitial loads: the network's ready and load-failed events end them.
class IronSourceInterstitialsLoader : public IExplicitAdLoader {
 public:
  explicit IronSourceInterstitialsLoader(std::shared_ptr<IMediationNetwork> network)
      : _network(std::move(network)) {}

  void SetDelegate(IAdLoadDelegate* loadDelegate) override {
    auto& events = _network->Events();
    // The delegate is held as a plain pointer, so it must outlive these subscriptions.
    _ready = events.InterstitialReady.Subscribe([loadDelegate] { loadDelegate->LoadFinished(); });
    _failed = events.InterstitialLoadFailed.Subscribe(
        [loadDelegate](const std::string& error) { loadDelegate->LoadFailed(error); });
  }
  // The placement is ignored: the network's load call takes none.
  void Load(const std::string&) override { _network->LoadInterstitial(); }

 private:
  std::shared_ptr<IMediationNetwork> _network;
  Engyn::Subscription _ready, _failed;
};

}  // namespace Lanternfold::Ads
