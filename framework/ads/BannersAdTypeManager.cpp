/*
 * Runs the banner kind on top of the load-on-request state machine and adds hiding, re-display and
 * destruction. The loader announces a finished load, and OnBannerLoaded completes it and shows the
 * banner in one go. _displayed records whether the network already has the banner up.
 */
#include "framework/ads/BannersAdTypeManager.hpp"

#include "framework/ads/IronSourceBannersLoader.hpp"

namespace Lanternfold::Ads {

// The base is built before the members, so the loader is handed `network` before it is moved into
// _network. The static_cast holds because the loader was made right here.
BannersAdTypeManager::BannersAdTypeManager(std::shared_ptr<IMediationNetwork> network)
    : ExplicitLoadBaseAdTypeManager("banner", std::make_unique<IronSourceBannersLoader>(network)),
      _network(std::move(network)),
      _bannerLoader(static_cast<IronSourceBannersLoader&>(Loader())) {
  _loaded = _bannerLoader.InternalLoadFinished().Subscribe([this] { OnBannerLoaded(); });
}

BannerPosition BannersAdTypeManager::Position() const {
  return _bannerLoader.Position();
}

void BannersAdTypeManager::SetPosition(BannerPosition position) {
  _bannerLoader.SetPosition(position);
}

void BannersAdTypeManager::ProviderInit(const std::string& appKey) {
  _network->Init(appKey, MediationAdUnit::BANNER);
}

void BannersAdTypeManager::OnBannerLoaded() {
  // A switched-off kind hears nothing.
  if (State() == AdState::UNINITIALIZED) return;
  // Set before Show, so that ProviderShow skips DisplayBanner for a banner that is already up.
  _displayed = true;
  // A copy, since LoadPlacement returns a reference to a string that LoadFinished clears.
  const std::string placement = LoadPlacement();
  _bannerLoader.LoadFinishedEvent().Raise();
  Show(placement);
}

void BannersAdTypeManager::ProviderShow(const std::string&) {
  AssertState(IsState(AdState::ABOUT_TO_SHOW), [&] {
    if (!_displayed) {
      _network->DisplayBanner();
      _displayed = true;
    }
    // The network has no event for a banner going on screen, so SHOWING is set here rather than
    // through ShowStarted.
    SetState(AdState::SHOWING);
  });
}

void BannersAdTypeManager::Hide(const std::string& placement) {
  AssertState(IsState(AdState::SHOWING), [&] {
    SetState(AdState::AVAILABLE);
    TrackEvent("hide", placement);
    _network->HideBanner();
    _displayed = false;
  });
}

// Accepts a hidden banner as well as a visible one. From IDLE the next Show needs a fresh Load.
void BannersAdTypeManager::Destroy(const std::string& placement) {
  AssertState(IsEither(AdState::AVAILABLE, AdState::SHOWING), [&] {
    SetState(AdState::IDLE);
    TrackEvent("destroy", placement);
    _network->DestroyBanner();
    _displayed = false;
  });
}

}  // namespace Lanternfold::Ads
