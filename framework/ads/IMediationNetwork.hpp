#pragma once
#include <cstdint>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::Ads {

// The ad units the mediation network is initialised for, one per kind.
enum class MediationAdUnit : int32_t { REWARDED_VIDEO = 0, INTERSTITIAL = 1, OFFERWALL = 2, BANNER = 3 };
enum class MediationBannerSize : int32_t { SMART = 0 };
enum class MediationBannerPosition : int32_t { TOP = 0, BOTTOM = 1 };

// What the mediation network reports, on the main thread. Errors come as their description.
struct MediationNetworkEvents {
  Engyn::Event<bool> RewardedVideoAvailabilityChanged;
  Engyn::Event<> RewardedVideoOpened;
  Engyn::Event<> RewardedVideoClosed;
  Engyn::Event<const std::string&> RewardedVideoShowFailed;
  Engyn::Event<const std::string&> RewardedVideoRewarded;  // the placement's name

  Engyn::Event<> InterstitialReady;
  Engyn::Event<const std::string&> InterstitialLoadFailed;
  Engyn::Event<> InterstitialShowSucceeded;
  Engyn::Event<> InterstitialClosed;
  Engyn::Event<const std::string&> InterstitialShowFailed;

  Engyn::Event<bool> OfferwallAvailable;
  Engyn::Event<> OfferwallOpened;
  Engyn::Event<> OfferwallClosed;
  Engyn::Event<const std::string&> OfferwallShowFailed;
  // The network's answer to a credits request, holding "credits".
  Engyn::Event<const Attributes::AttrPtr<Attributes::AttrDic>&> OfferwallCredited;
  Engyn::Event<const std::string&> OfferwallGetCreditsFailed;

  Engyn::Event<> BannerLoaded;
  Engyn::Event<const std::string&> BannerLoadFailed;
};

// The ad-mediation network: only these calls and events are relied on.
class IMediationNetwork {
 public:
  virtual ~IMediationNetwork() = default;
  virtual MediationNetworkEvents& Events() = 0;

  virtual void Init(const std::string& appKey, MediationAdUnit adUnit) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetConsent(bool consent) = 0;
  virtual void ShouldTrackNetworkState(bool track) = 0;
  virtual void SetAdaptersDebug(bool debug) = 0;
  virtual void ValidateIntegration() = 0;
  virtual void OnApplicationPause(bool paused) = 0;

  virtual void ShowRewardedVideo(const std::string& placement) = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;
  virtual void ShowOfferwall(const std::string& placement) = 0;
  virtual void GetOfferwallCredits() = 0;
  virtual void LoadBanner(MediationBannerSize size, MediationBannerPosition position,
                          const std::string& placement) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
};

}  // namespace Lanternfold::Ads
