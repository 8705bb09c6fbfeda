/*
 * Plays a mediation network's part without one: a load is a timer that ends in a ready or failed
 * event, and a show puts up a placeholder overlay whose end is turned back into network events.
 * Rewarded videos refill by themselves, first from Init and then after each close, while
 * interstitials and banners wait for a Load call. Rewarded videos and interstitials share
 * _overlay, so while one is on screen a show of the other fails. Timers go through After, which
 * drops their action once the network is destroyed.
 */
#include "framework/ads/desktop/DesktopMediationNetwork.hpp"

#include <utility>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Log.hpp"
#include "framework/utils/EngynCoroutineRunnerExtensions.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasScaler.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Lanternfold::Ads {

using Kind = FakeAdOverlayController::Kind;

DesktopMediationNetwork::DesktopMediationNetwork(std::shared_ptr<Utils::ICoroutineRunner> runner)
    : _runner(std::move(runner)),
      _preferences([] { return DesktopAdPreferences::Read(Engyn::Prefs::Current()); }) {}

// The overlay can outlive the network and its callbacks hold a bare this, so both are emptied
// here. Revoking _life does the same for the timers still pending.
DesktopMediationNetwork::~DesktopMediationNetwork() {
  _life.Revoke();
  if (auto overlay = _overlay.Lock()) {
    overlay->OnClosed = nullptr;
    overlay->OnGone = nullptr;
  }
}

void DesktopMediationNetwork::SetPreferences(DesktopAdPreferences preferences) {
  _preferences = [preferences] { return preferences; };
}

DesktopAdPreferences DesktopMediationNetwork::Preferences() const {
  return _preferences ? _preferences() : DesktopAdPreferences{};
}

// The action runs only while the guard holds, which lets callers capture this without keeping the
// network alive. With no runner the action is dropped.
void DesktopMediationNetwork::After(float seconds, std::function<void()> action) {
  if (!_runner) return;
  LifeGuard guard = _life.Guard();
  Utils::EngynCoroutineRunnerExtensions::ActionDelayerWithRealSeconds(
      *_runner,
      [guard, action = std::move(action)] {
        if (guard) action();
      },
      seconds);
}

// The flag makes a second Init for rewarded videos do nothing; other ad units are ignored here.
void DesktopMediationNetwork::Init(const std::string&, MediationAdUnit adUnit) {
  if (adUnit != MediationAdUnit::REWARDED_VIDEO || _rewardedInitialised) return;
  _rewardedInitialised = true;
  FillRewardedVideo();
}

void DesktopMediationNetwork::ValidateIntegration() {
  Base::Log::i("Ads: the desktop stand-in of the mediation network is in use");
}

void DesktopMediationNetwork::FillRewardedVideo() {
  if (_rewardedAvailable || !HasFill()) return;
  // The conditions are tested again when the delay ends, as the switches, the availability or the
  // screen may have changed meanwhile. With two fills pending, the second finds _rewardedAvailable
  // set and raises nothing.
  After(_fillDelay, [this] {
    if (_rewardedAvailable || !HasFill() || Overlay()) return;
    _rewardedAvailable = true;
    _events.RewardedVideoAvailabilityChanged.Raise(true);
  });
}

bool DesktopMediationNetwork::ShowOverlay(Kind kind, const std::string& placement, float seconds,
                                          std::function<void(bool)> ended) {
  if (Preferences().ShowFails || Overlay()) return false;
  Engyn::Ref<FakeAdOverlayController> overlay = FakeAdOverlayController::Push(kind, placement, seconds);
  if (!overlay) return false;
  // Closed by the player or destroyed under the ad, the ad ends once.
  overlay->OnClosed = [ended] { ended(true); };
  overlay->OnGone = std::move(ended);
  _overlay = overlay;
  return true;
}

void DesktopMediationNetwork::ShowRewardedVideo(const std::string& placement) {
  // Availability is tested first, so no overlay is made without a filled video. A failed show
  // leaves _rewardedAvailable as it was: with ShowFails on, a ready video stays ready and can be
  // shown once the switch is off.
  if (!_rewardedAvailable ||
      !ShowOverlay(Kind::RewardedVideo, placement, RewardedVideoSeconds,
                   [this, placement](bool watched) { OnRewardedVideoClosed(placement, watched); })) {
    _events.RewardedVideoShowFailed.Raise(ShowFailedError);
    return;
  }
  _events.RewardedVideoOpened.Raise();
  _rewardedAvailable = false;
  _events.RewardedVideoAvailabilityChanged.Raise(false);
}

void DesktopMediationNetwork::OnRewardedVideoClosed(const std::string& placement, bool watched) {
  // Cleared before the event, so that a handler of RewardedVideoClosed can show another ad at
  // once; ShowOverlay refuses while Overlay() still gives the old one.
  _overlay = nullptr;
  _events.RewardedVideoClosed.Raise();
  // The reward follows the close, as late as RewardLateSeconds says. With 3 seconds and the
  // default fill delay of 2, the next video is due a second before the reward for this one. A
  // video destroyed with time left on its countdown arrives with watched false and earns nothing.
  const DesktopAdPreferences preferences = Preferences();
  if (watched && !preferences.NoReward) {
    if (preferences.RewardLateSeconds > 0)
      After(preferences.RewardLateSeconds,
            [this, placement] { _events.RewardedVideoRewarded.Raise(placement); });
    else
      _events.RewardedVideoRewarded.Raise(placement);
  }
  FillRewardedVideo();
}

void DesktopMediationNetwork::LoadInterstitial() {
  // One load at a time: a call during the delay is swallowed, and the pending load's one event
  // answers both.
  if (_interstitialLoading) return;
  _interstitialLoading = true;
  After(_fillDelay, [this] {
    _interstitialLoading = false;
    if (HasFill())
      _events.InterstitialReady.Raise();
    else
      _events.InterstitialLoadFailed.Raise(NoFillError);
  });
}

void DesktopMediationNetwork::ShowInterstitial(const std::string& placement) {
  if (!ShowOverlay(Kind::Interstitial, placement, InterstitialSeconds, [this](bool) {
        _overlay = nullptr;
        _events.InterstitialClosed.Raise();
      })) {
    _events.InterstitialShowFailed.Raise(ShowFailedError);
    return;
  }
  _events.InterstitialShowSucceeded.Raise();
}

void DesktopMediationNetwork::ShowOfferwall(const std::string&) {
  _events.OfferwallShowFailed.Raise(NoOfferwallError);
}

void DesktopMediationNetwork::GetOfferwallCredits() {
  _events.OfferwallGetCreditsFailed.Raise(NoOfferwallError);
}

void DesktopMediationNetwork::LoadBanner(MediationBannerSize, MediationBannerPosition position,
                                         const std::string&) {
  if (_bannerLoading) return;
  _bannerLoading = true;
  After(_fillDelay, [this, position] {
    _bannerLoading = false;
    if (!HasFill()) {
      _events.BannerLoadFailed.Raise(NoFillError);
      return;
    }
    // The old strip goes just before the new one is made, so a reload that finds no fill leaves it
    // in place.
    if (auto old = Banner()) Engyn::Destroy(old.Get());
    _banner = MakeBanner(position);
    _events.BannerLoaded.Raise();
  });
}

Engyn::Ref<Engyn::SceneObject> DesktopMediationNetwork::MakeBanner(MediationBannerPosition position) {
  // A canvas of phone points (360 wide), so the 320 x 50 strip keeps a phone banner's share.
  Engyn::Ref<Engyn::SceneObject> root = Engyn::SceneObject::Create("DesktopBanner");
  root->AddComponent<Engyn::RectTransform>();
  auto canvas = root->AddComponent<Engyn::Canvas>();
  canvas->SetRenderMode(Engyn::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(BannerSortingOrder);
  auto scaler = root->AddComponent<Engyn::CanvasScaler>();
  scaler->SetUiScaleMode(Engyn::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({360, 640});
  scaler->SetMatchWidthOrHeight(0);
  const bool top = position == MediationBannerPosition::TOP;
  Engyn::Ref<Engyn::SceneObject> strip = Engyn::SceneObject::Create("Banner", root->GetTransform());
  auto rect = strip->AddComponent<Engyn::RectTransform>();
  rect->SetAnchorMin({0.5f, top ? 1.f : 0.f});
  rect->SetAnchorMax({0.5f, top ? 1.f : 0.f});
  // The pivot sits on the same edge as the anchors, so a position of 0 puts the strip flush with
  // the top or bottom of the screen.
  rect->SetPivot({0.5f, top ? 1.f : 0.f});
  rect->SetSizeDelta({320, 50});
  rect->SetAnchoredPosition({0, 0});
  strip->AddComponent<Engyn::Image>()->SetColor(Engyn::Color(0.62f, 0.62f, 0.62f, 1));
  Engyn::Ref<Engyn::SceneObject> label = Engyn::SceneObject::Create("Label", strip->GetTransform());
  auto labelRect = label->AddComponent<Engyn::RectTransform>();
  labelRect->SetAnchorMin({0, 0});
  labelRect->SetAnchorMax({1, 1});
  labelRect->SetSizeDelta({0, 0});
  auto text = label->AddComponent<Engyn::TextLabel>();
  text->SetFontSize(16);
  text->SetColor(Engyn::Color(0x26 / 255.f, 0x26 / 255.f, 0x2F / 255.f, 1));
  text->SetAlignment(4);  // middle centre
  text->SetText("Test banner");
  return root;
}

void DesktopMediationNetwork::DisplayBanner() {
  if (auto banner = Banner()) banner->SetActive(true);
}

void DesktopMediationNetwork::HideBanner() {
  // Deactivated and not destroyed, so DisplayBanner can bring it back without another load.
  if (auto banner = Banner()) banner->SetActive(false);
}

void DesktopMediationNetwork::DestroyBanner() {
  if (auto banner = Banner()) Engyn::Destroy(banner.Get());
  _banner = nullptr;
}

}  // namespace Lanternfold::Ads
