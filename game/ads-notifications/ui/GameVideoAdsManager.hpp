#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/ads/IAdsManager.hpp"
#include "framework/base/IPlayerData.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "game/ads-notifications/IGameVideoAdsManager.hpp"
#include "game/model/PlayerModel.hpp"  // complete for the injection descriptor
#include "platform/engyn/scene/Ref.hpp"

class LoadingBlockerController;

// The game's single entry to the ads layer: names each request after its source, keeps the music
// quiet while a full-screen ad or the survey wall is up, covers a starting video with the loading
// overlay, tracks how long a video took to start, keeps banners from players with ads protection
// and turns survey rewards into seconds of ad-free time. When an ad may show is the callers' rule.
class GameVideoAdsManager : public Engyn::Object, public IGameVideoAdsManager {
 public:
  static constexpr int32_t _kSurveyTimeRewardConversion = 3600;
  static constexpr float kLoadingTimeOut = 10.f;
  static constexpr const char* kStartLoadTimeEvent = "ads.start_load_time";
  static constexpr const char* kNoInterstitialLog = "PlayInterstitialVideo failed, no videos available!";
  static constexpr const char* kNoSurveyLog = "ShowSurveyWall failed, no surveys available!";
  static constexpr const char* kNoSurveyRewardLog = "Survey reward of {0} ignored: not a positive amount";

  GameVideoAdsManager() = default;
  ~GameVideoAdsManager() override;
  GameVideoAdsManager(const GameVideoAdsManager&) = delete;
  GameVideoAdsManager& operator=(const GameVideoAdsManager&) = delete;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<GameVideoAdsManager>& d) {
    using Lanternfold::Dependency::RequiredDependency;
    d.Field(&GameVideoAdsManager::_adsManager, RequiredDependency());
    d.Field(&GameVideoAdsManager::_videoAdsDataProvider, RequiredDependency());
    d.Field(&GameVideoAdsManager::_playerData, RequiredDependency());
    d.Field(&GameVideoAdsManager::_playerModel, RequiredDependency());
    d.Field(&GameVideoAdsManager::_eventTracker, RequiredDependency());
    d.Initializer(&GameVideoAdsManager::Init);
  }

  // Enables the ads layer and follows its kinds; each handler is removed before it is added, so a
  // second call leaves one of each.
  void Init();

  // The placement sent for the source: its name as a tracking text ("push_level_end").
  static std::string Placement(AdsSource source);

  AdState InterstitialAdState() const override { return _interstitialAdState; }
  AdState SurveyWallState() const override { return _surveyWallState; }
  AdState RewardedAdsState() const override;
  std::shared_ptr<IVideoAdsDataProvider> VideoAdsDataProvider() const override {
    return _videoAdsDataProvider;
  }
  Engyn::Event<>& OnRewardedVideoRewardCompleted() override { return _rewardCompleted; }
  StateUpdateEvent& OnRewardedAdsStateUpdate() override { return _rewardedUpdate; }
  StateUpdateEvent& OnInterstitialAdsStateUpdate() override { return _interstitialUpdate; }
  StateUpdateEvent& OnBannerStateUpdate() override { return _bannerUpdate; }
  StateUpdateEvent& OnSurveyWallStateUpdate() override { return _surveyUpdate; }
  Engyn::Event<int32_t>& SurveyRewarded() override { return _surveyRewarded; }
  void LoadRewardedVideo(AdsSource source) override;
  void PlayRewardedVideo(AdsSource source) override;
  void LoadInterstitialVideo(AdsSource source) override;
  void PlayInterstitialVideo(AdsSource source) override;
  void ShowBanner(AdsSource source) override;
  void HideBanner(AdsSource source) override;
  void ShowSurveyWall(AdsSource source) override;

  // The player's NO_ADS (which counts running temporary ad removal) is above 0.
  bool PlayerHasAdsProtection() const;

  // What a video in progress holds, for its callers' checks.
  bool MusicWasPlaying() const { return _musicWasPlaying; }
  int64_t LoadStartTime() const { return _loadStartTime; }
  const Engyn::Ref<LoadingBlockerController>& LoadingOverlay() const { return _loadingOverlay; }

 private:
  void StopMusic();
  void RestoreMusic();
  void StartVideo();
  void FinishVideo();
  void TrackLoadTime();
  void Unsubscribe();

  void OnInterstitialStateChanged(AdState from, AdState to);
  void OnInterstitialShowError(const std::string& error);
  void OnRewardedStateChanged(AdState from, AdState to);
  void OnRewardedGiveReward(const std::string& placement);
  void OnRewardedShowError(const std::string& error);
  void OnBannerStateChanged(AdState from, AdState to);
  void OnSurveyStateChanged(AdState from, AdState to);
  void OnSurveyRewardsSuccess(int32_t amount);
  void OnSurveyRewardsError(const std::string& error);

  std::shared_ptr<Lanternfold::Ads::IAdsManager> _adsManager;
  std::shared_ptr<IVideoAdsDataProvider> _videoAdsDataProvider;
  std::shared_ptr<Lanternfold::Base::IPlayerData> _playerData;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> _eventTracker;

  AdState _interstitialAdState = AdState::UNINITIALIZED;
  AdState _surveyWallState = AdState::UNINITIALIZED;
  bool _musicWasPlaying = false;
  Engyn::Ref<LoadingBlockerController> _loadingOverlay;
  int64_t _loadStartTime = 0;

  Engyn::Event<> _rewardCompleted;
  StateUpdateEvent _rewardedUpdate;
  StateUpdateEvent _interstitialUpdate;
  StateUpdateEvent _bannerUpdate;
  StateUpdateEvent _surveyUpdate;
  Engyn::Event<int32_t> _surveyRewarded;
};
