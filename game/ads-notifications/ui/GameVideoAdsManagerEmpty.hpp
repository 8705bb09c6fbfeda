#pragma once
#include <cstdint>
#include <memory>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "framework/utils/SeededRandom.hpp"
#include "game/ads-notifications/IGameVideoAdsManager.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

class LoadingBlockerController;

// Simulated adverts for development: plays out loading and showing rewarded videos and
// interstitials with random waits of scaled time, whatever the state, and always rewards (the
// close first, then the reward). The survey wall is always available; banner and survey calls do
// nothing. Sources are ignored.
class GameVideoAdsManagerEmpty : public Engyn::Object, public IGameVideoAdsManager {
 public:
  static constexpr float kLoadingTimeOut = 10.f;
  static constexpr float kRewardedLoadMin = 3.f, kRewardedLoadMax = 7.f;
  static constexpr float kInterstitialLoadMin = 5.f, kInterstitialLoadMax = 10.f;
  static constexpr float kRewardedPlayMin = 0.2f, kRewardedPlayMax = 1.f;
  static constexpr float kInterstitialPlayMin = 0.5f, kInterstitialPlayMax = 2.f;
  static constexpr float kRewardedShowMin = 1.f, kRewardedShowMax = 4.f;
  static constexpr float kInterstitialShowMin = 4.f, kInterstitialShowMax = 7.f;

  // Drawn from the engine's clock unless a test seeds it.
  GameVideoAdsManagerEmpty() : _random(Lanternfold::Utils::SeededRandom::FromClock()) {}
  explicit GameVideoAdsManagerEmpty(int32_t seed) : _random(seed) {}

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<GameVideoAdsManagerEmpty>& d) {
    d.Field(&GameVideoAdsManagerEmpty::_coroutineRunner, Lanternfold::Dependency::RequiredDependency());
  }
  void SetCoroutineRunner(std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> runner) {
    _coroutineRunner = std::move(runner);
  }

  AdState InterstitialAdState() const override { return _interstitialAdState; }
  AdState SurveyWallState() const override { return AdState::AVAILABLE; }
  AdState RewardedAdsState() const override { return _rewardedAdsState; }
  // The configuration model's ads settings, looked up at each reading.
  std::shared_ptr<IVideoAdsDataProvider> VideoAdsDataProvider() const override;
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
  void ShowBanner(AdsSource) override {}
  void HideBanner(AdsSource) override {}
  void ShowSurveyWall(AdsSource) override {}

  // Closes the loading overlay it keeps, if any, and forgets it.
  void StopLoading();
  const Engyn::Ref<LoadingBlockerController>& LoadingOverlay() const { return _loadingOverlay; }
  const Liveness& Life() const { return _life; }

 private:
  void Start(Engyn::Routine routine);
  void OpenLoadingWhenAsked();
  Engyn::Routine RewardedLoadRoutine();
  Engyn::Routine InterstitialLoadRoutine();
  Engyn::Routine RewardedPlayRoutine();
  Engyn::Routine RewardedShowRoutine();
  Engyn::Routine InterstitialPlayRoutine();
  Engyn::Routine InterstitialShowRoutine();

  std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> _coroutineRunner;
  Lanternfold::Utils::SeededRandom _random;
  Engyn::Ref<LoadingBlockerController> _loadingOverlay;
  AdState _interstitialAdState = AdState::IDLE;
  AdState _rewardedAdsState = AdState::IDLE;
  Engyn::Event<> _rewardCompleted;
  StateUpdateEvent _rewardedUpdate;
  StateUpdateEvent _interstitialUpdate;
  StateUpdateEvent _bannerUpdate;
  StateUpdateEvent _surveyUpdate;
  Engyn::Event<int32_t> _surveyRewarded;
  Liveness _life;
};
