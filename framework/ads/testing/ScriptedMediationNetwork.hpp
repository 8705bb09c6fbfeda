/*
 * A passive double of the mediation network: a call from the code under test adds a line to Calls
 * and does nothing else, so no load completes and no ad opens until the test raises the matching
 * event. The two halves share no state, and an event can be raised with no call before it, which
 * allows late and misplaced answers. Tests compare the lines as whole strings, so their wording
 * and spacing are part of what they rely on.
 */
#pragma once
#include <string>
#include <vector>

#include "framework/ads/IMediationNetwork.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Ads::Testing {

// For tests: records every call with its arguments as one line ("Init(key, BANNER)") and raises
// the network's events when the test says, in any order.
class ScriptedMediationNetwork : public Engyn::Object, public IMediationNetwork {
 public:
  // In call order, and growing until a test clears it, as nothing here does. To look at one
  // operation alone, empty the list first or start with a new network.
  std::vector<std::string> Calls;

  // The code under test subscribes to this object, and the raising methods below fire the same
  // one.
  MediationNetworkEvents& Events() override { return _events; }
  void Init(const std::string& appKey, MediationAdUnit adUnit) override {
    Calls.push_back("Init(" + appKey + ", " + UnitName(adUnit) + ")");
  }
  void SetUserId(const std::string& userId) override { Calls.push_back("SetUserId(" + userId + ")"); }
  void SetConsent(bool consent) override {
    // The std::string is needed because Bool gives a C string, and two C strings cannot be joined
    // with +.
    Calls.push_back(std::string("SetConsent(") + Bool(consent) + ")");
  }
  void ShouldTrackNetworkState(bool track) override {
    Calls.push_back(std::string("ShouldTrackNetworkState(") + Bool(track) + ")");
  }
  void SetAdaptersDebug(bool debug) override {
    Calls.push_back(std::string("SetAdaptersDebug(") + Bool(debug) + ")");
  }
  void ValidateIntegration() override { Calls.push_back("ValidateIntegration()"); }
  void OnApplicationPause(bool paused) override {
    Calls.push_back(std::string("OnApplicationPause(") + Bool(paused) + ")");
  }
  void ShowRewardedVideo(const std::string& placement) override {
    Calls.push_back("ShowRewardedVideo(" + placement + ")");
  }
  void LoadInterstitial() override { Calls.push_back("LoadInterstitial()"); }
  void ShowInterstitial(const std::string& placement) override {
    Calls.push_back("ShowInterstitial(" + placement + ")");
  }
  void ShowOfferwall(const std::string& placement) override {
    Calls.push_back("ShowOfferwall(" + placement + ")");
  }
  void GetOfferwallCredits() override { Calls.push_back("GetOfferwallCredits()"); }
  // The size is not recorded: SMART is written whatever was passed. A position other than TOP
  // reads as BOTTOM, so a load at the top for the placement store gives LoadBanner(SMART, TOP,
  // store).
  void LoadBanner(MediationBannerSize, MediationBannerPosition position,
                  const std::string& placement) override {
    Calls.push_back(std::string("LoadBanner(SMART, ") +
                    (position == MediationBannerPosition::TOP ? "TOP" : "BOTTOM") + ", " + placement + ")");
  }
  void DisplayBanner() override { Calls.push_back("DisplayBanner()"); }
  void HideBanner() override { Calls.push_back("HideBanner()"); }
  void DestroyBanner() override { Calls.push_back("DestroyBanner()"); }

  // The events a test raises.
  void RewardedVideoAvailable(bool available) { _events.RewardedVideoAvailabilityChanged.Raise(available); }
  void RewardedVideoOpened() { _events.RewardedVideoOpened.Raise(); }
  void RewardedVideoClosed() { _events.RewardedVideoClosed.Raise(); }
  void RewardedVideoShowFailed(const std::string& error) { _events.RewardedVideoShowFailed.Raise(error); }
  void RewardedVideoRewarded(const std::string& placement) { _events.RewardedVideoRewarded.Raise(placement); }
  void InterstitialReady() { _events.InterstitialReady.Raise(); }
  void InterstitialLoadFailed(const std::string& error) { _events.InterstitialLoadFailed.Raise(error); }
  void InterstitialShowSucceeded() { _events.InterstitialShowSucceeded.Raise(); }
  void InterstitialClosed() { _events.InterstitialClosed.Raise(); }
  void InterstitialShowFailed(const std::string& error) { _events.InterstitialShowFailed.Raise(error); }
  void OfferwallAvailable(bool available) { _events.OfferwallAvailable.Raise(available); }
  void OfferwallOpened() { _events.OfferwallOpened.Raise(); }
  void OfferwallClosed() { _events.OfferwallClosed.Raise(); }
  void OfferwallShowFailed(const std::string& error) { _events.OfferwallShowFailed.Raise(error); }
  void OfferwallCredited(const Attributes::AttrPtr<Attributes::AttrDic>& answer) {
    _events.OfferwallCredited.Raise(answer);
  }
  void OfferwallGetCreditsFailed(const std::string& error) { _events.OfferwallGetCreditsFailed.Raise(error); }
  void BannerLoaded() { _events.BannerLoaded.Raise(); }
  void BannerLoadFailed(const std::string& error) { _events.BannerLoadFailed.Raise(error); }

  // The switch has no default, so a value outside the four units drops out of it and gives a
  // question mark.
  static const char* UnitName(MediationAdUnit unit) {
    switch (unit) {
      case MediationAdUnit::REWARDED_VIDEO:
        return "REWARDED_VIDEO";
      case MediationAdUnit::INTERSTITIAL:
        return "INTERSTITIAL";
      case MediationAdUnit::OFFERWALL:
        return "OFFERWALL";
      case MediationAdUnit::BANNER:
        return "BANNER";
    }
    return "?";
  }

 private:
  static const char* Bool(bool v) { return v ? "true" : "false"; }
  MediationNetworkEvents _events;
};

}  // namespace Lanternfold::Ads::Testing
