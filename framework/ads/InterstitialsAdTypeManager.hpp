/*
 * Declares the interstitial manager, which takes loading and show states from the explicit-load
 * base and supplies the two network calls, init and show.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/ads/ExplicitLoadBaseAdTypeManager.hpp"
#include "framework/ads/IInterstitialsAdTypeManager.hpp"
#include "framework/ads/IMediationNetwork.hpp"

namespace Lanternfold::Ads {

class InterstitialsAdTypeManager : public ExplicitLoadBaseAdTypeManager, public IInterstitialsAdTypeManager {
 public:
  explicit InterstitialsAdTypeManager(std::shared_ptr<IMediationNetwork> network);

 protected:
  void ProviderInit(const std::string& appKey) override;
  void ProviderShow(const std::string& placement) override;

 private:
  std::shared_ptr<IMediationNetwork> _network;
  // Filled by ProviderInit; until then no show event reaches this manager.
  Engyn::Subscription _shown, _closed, _showFailed;
};

}  // namespace Lanternfold::Ads
