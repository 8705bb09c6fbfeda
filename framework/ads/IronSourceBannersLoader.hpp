/*
 * Loads banners at the chosen screen edge and passes the outcome to a load delegate. Success takes
 * two hops: the network's event raises InternalLoadFinished, and the delegate hears of it only
 * once LoadFinishedEvent is raised from outside this class. Failure goes to the delegate directly.
 * SetDelegate has to run before Load, since it makes the subscriptions.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/ads/AdState.hpp"
#include "framework/ads/IExplicitAdLoader.hpp"
#include "framework/ads/IMediationNetwork.hpp"

namespace Lanternfold::Ads {

// Banner loads. The network shows a banner as soon as it has loaded it, so its loaded event goes
// first to the banner manager (InternalLoadFinished), which then raises LoadFinishedEvent.
class IronSourceBannersLoader : public IExplicitAdLoader {
 public:
  explicit IronSourceBannersLoader(std::shared_ptr<IMediationNetwork> network)
      : _network(std::move(network)) {}

  void SetDelegate(IAdLoadDelegate* loadDelegate) override {
    auto& events = _network->Events();
    _loaded = events.BannerLoaded.Subscribe([this] { _internalLoadFinished.Raise(); });
    // Clearing first keeps a second SetDelegate from notifying the old delegate too; it also drops
    // handlers others added through LoadFinishedEvent.
    _loadFinished.Clear();
    _loadFinished.Add([loadDelegate] { loadDelegate->LoadFinished(); });
    _failed = events.BannerLoadFailed.Subscribe(
        [loadDelegate](const std::string& error) { loadDelegate->LoadFailed(error); });
  }
  void Load(const std::string& placement) override {
    _network->LoadBanner(
        MediationBannerSize::SMART,
        _position == BannerPosition::BOTTOM ? MediationBannerPosition::BOTTOM : MediationBannerPosition::TOP,
        placement);
  }

  BannerPosition Position() const { return _position; }
  // Load reads this, so a new position applies from the next load on.
  void SetPosition(BannerPosition position) { _position = position; }
  Engyn::Event<>& InternalLoadFinished() { return _internalLoadFinished; }
  Engyn::Event<>& LoadFinishedEvent() { return _loadFinished; }

 private:
  std::shared_ptr<IMediationNetwork> _network;
  BannerPosition _position = BannerPosition::TOP;
  Engyn::Event<> _internalLoadFinished;
  Engyn::Event<> _loadFinished;
  Engyn::Subscription _loaded, _failed;
};

}  // namespace Lanternfold::Ads
