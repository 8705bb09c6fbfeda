#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/ads/IMediationNetwork.hpp"
#include "framework/ads/desktop/DesktopAdPreferences.hpp"
#include "framework/ads/desktop/FakeAdOverlayController.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::Ads {

// The mediation network where there is none (the desktop): ads fill after a delay, a show is the
// placeholder overlay, and the banner a grey strip on a canvas above everything. Its timers run
// in real seconds on the routine runner.
class DesktopMediationNetwork : public Engyn::Object, public IMediationNetwork {
 public:
  static constexpr float DefaultFillDelay = 2.f;
  static constexpr float RewardedVideoSeconds = 5.f;
  static constexpr float InterstitialSeconds = 3.f;
  static constexpr const char* NoFillError = "No fill";
  static constexpr const char* ShowFailedError = "The test ad failed to show";
  static constexpr const char* NoOfferwallError = "The desktop has no offer wall";
  static constexpr int BannerSortingOrder = 30000;

  explicit DesktopMediationNetwork(std::shared_ptr<Utils::ICoroutineRunner> runner);
  ~DesktopMediationNetwork() override;

  MediationNetworkEvents& Events() override { return _events; }
  void Init(const std::string& appKey, MediationAdUnit adUnit) override;
  void SetUserId(const std::string&) override {}
  void SetConsent(bool) override {}
  void ShouldTrackNetworkState(bool) override {}
  void SetAdaptersDebug(bool) override {}
  void ValidateIntegration() override;
  void OnApplicationPause(bool) override {}

  void ShowRewardedVideo(const std::string& placement) override;
  void LoadInterstitial() override;
  void ShowInterstitial(const std::string& placement) override;
  void ShowOfferwall(const std::string& placement) override;
  void GetOfferwallCredits() override;
  void LoadBanner(MediationBannerSize size, MediationBannerPosition position,
                  const std::string& placement) override;
  void DisplayBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;

  float FillDelay() const { return _fillDelay; }
  void SetFillDelay(float seconds) { _fillDelay = seconds; }
  // Read at every step; by default from the engine's preferences.
  void SetPreferences(DesktopAdPreferences preferences);
  DesktopAdPreferences Preferences() const;
  bool HasFill() const { return !Preferences().NoFill; }

  // The overlay on screen, none when no ad shows.
  Engyn::Ref<FakeAdOverlayController> Overlay() const { return _overlay.Lock(); }
  Engyn::Ref<Engyn::SceneObject> Banner() const { return _banner.Lock(); }

  const Liveness& Life() const { return _life; }

 private:
  void After(float seconds, std::function<void()> action);
  void FillRewardedVideo();
  // `ended(watched)` runs once: the player closed the ad, or its overlay was destroyed under it.
  bool ShowOverlay(FakeAdOverlayController::Kind kind, const std::string& placement, float seconds,
                   std::function<void(bool)> ended);
  void OnRewardedVideoClosed(const std::string& placement, bool watched);
  Engyn::Ref<Engyn::SceneObject> MakeBanner(MediationBannerPosition position);

  std::shared_ptr<Utils::ICoroutineRunner> _runner;
  MediationNetworkEvents _events;
  float _fillDelay = DefaultFillDelay;
  std::function<DesktopAdPreferences()> _preferences;
  bool _rewardedInitialised = false;
  bool _rewardedAvailable = false;
  bool _interstitialLoading = false;
  bool _bannerLoading = false;
  Engyn::WeakRef<FakeAdOverlayController> _overlay;
  Engyn::WeakRef<Engyn::SceneObject> _banner;
  Liveness _life;
};

}  // namespace Lanternfold::Ads
