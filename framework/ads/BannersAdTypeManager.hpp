#pragma once
#include <memory>
#include <string>

#include "framework/ads/ExplicitLoadBaseAdTypeManager.hpp"
#include "framework/ads/IBannersAdTypeManager.hpp"
#include "framework/ads/IMediationNetwork.hpp"

namespace Lanternfold::Ads {

class IronSourceBannersLoader;

// Banners: a loaded banner is on screen at once (LOADING → AVAILABLE → ABOUT_TO_SHOW → SHOWING);
// Hide takes it back to AVAILABLE, Show re-displays it without a load, Destroy ends it (IDLE).
class BannersAdTypeManager : public ExplicitLoadBaseAdTypeManager, public IBannersAdTypeManager {
 public:
  explicit BannersAdTypeManager(std::shared_ptr<IMediationNetwork> network);

  BannerPosition Position() const override;
  void SetPosition(BannerPosition position) override;
  void Hide(const std::string& placement) override;
  void Destroy(const std::string& placement) override;
  bool IsBannerDisplayed() const { return _displayed; }

 protected:
  void ProviderInit(const std::string& appKey) override;
  void ProviderShow(const std::string& placement) override;

 private:
  void OnBannerLoaded();

  std::shared_ptr<IMediationNetwork> _network;
  IronSourceBannersLoader& _bannerLoader;  // owned by the base
  bool _displayed = false;
  Engyn::Subscription _loaded;
};

}  // namespace Lanternfold::Ads
