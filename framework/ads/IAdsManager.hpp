#pragma once
#include "framework/ads/IBannersAdTypeManager.hpp"
#include "framework/ads/IInterstitialsAdTypeManager.hpp"
#include "framework/ads/IOfferWallAdTypeManager.hpp"
#include "framework/ads/IRewardedVideosAdTypeManager.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::Ads {

// The ads layer: the networks behind one service, one type manager per ad kind, always present.
class IAdsManager : public virtual Engyn::IDisposable {
 public:
  // Raised when a full-screen ad (not a banner) goes on screen, and when it leaves it.
  virtual Engyn::Event<>& AdStarted() = 0;
  virtual Engyn::Event<>& AdFinished() = 0;
  virtual bool IsEnabled() const = 0;
  virtual void Enable() = 0;
  virtual void Disable() = 0;
  virtual void ValidateIntegration() = 0;
  virtual bool IsAdsAnonymousUser() const = 0;
  virtual IRewardedVideosAdTypeManager& RewardedVideos() = 0;
  virtual IInterstitialsAdTypeManager& Interstitials() = 0;
  virtual IOfferWallAdTypeManager& OfferWall() = 0;
  virtual IOfferWallAdTypeManager& SurveyWall() = 0;
  virtual IBannersAdTypeManager& Banners() = 0;
};

}  // namespace Lanternfold::Ads
