#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/ads-notifications/AdsSource.hpp"
#include "game/ads-notifications/IGameVideoAdsManager.hpp"
#include "game/ads-notifications/IPlayerVideoAdsDataProvider.hpp"
#include "game/ads-notifications/IRewardedSourceController.hpp"
#include "game/model/GameModel.hpp"    // complete for the injection descriptor
#include "game/model/PlayerModel.hpp"  // complete for the injection descriptor
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

// Every rewarded video of the game goes through here: one daily limit per source (rebuilt at each
// game load), loads and plays forwarded to the game's ads manager, and the network's two signals
// (the video closed, the reward earned) turned into exactly one outcome per play, OnRewardGiven or
// OnRewardFail, waiting a little for a reward that comes after the close. Features grant their
// own rewards. The queries are virtual so the callers' tests can script them.
class RewardedAdsManager : public Engyn::Object {
 public:
  enum class RewardState : int32_t { IDLE = 0, SHOWING = 1, WAITING_FOR_REWARD = 2, REWARDED = 3 };

  static constexpr float kRewardWaitSeconds = 5.f;
  static constexpr int32_t kGameLoadedPriority = 0;
  static constexpr int32_t kGameWillRestartPriority = 0;
  static constexpr const char* kIgnoredRewardLog =
      "A rewarded video's reward came with no play pending: ignored";

  // Every member is optional: the callers' tests bind scripted subclasses without them.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<RewardedAdsManager>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    d.Field(&RewardedAdsManager::_coroutineRunner, OptionalDependency());
    d.Property(&RewardedAdsManager::AppEvents, &RewardedAdsManager::SetAppEvents, OptionalDependency());
  }

  RewardedAdsManager() = default;
  ~RewardedAdsManager() override = default;
  RewardedAdsManager(const RewardedAdsManager&) = delete;
  RewardedAdsManager& operator=(const RewardedAdsManager&) = delete;

  // Videos on and the source below its limit (a source without a rule: never).
  virtual bool CanPlayRewardedVideo(AdsSource source);
  // The board-button switch, the source's feature rule and CanPlayRewardedVideo, all three asked.
  virtual bool ShouldShowRewardedFeature(AdsSource source);
  // UNINITIALIZED while the source is at its limit, else the network's state.
  virtual AdState RewardedAdState(AdsSource source);
  virtual int32_t GetRemainingAds(AdsSource source);
  virtual void LoadRewardedVideo(AdsSource source);
  // A play that cannot start fails at once, so a caller waiting on the outcome never waits for
  // ever.
  virtual void PlayRewardedVideo(AdsSource source);
  std::shared_ptr<IRewardedSourceController> GetRewardedSourceController(AdsSource source) const;
  void Fail();

  const std::shared_ptr<Lanternfold::AppEvents::IAppEvents>& AppEvents() const { return _appEvents; }
  // Moves the game-loaded and will-restart entries to these app events.
  void SetAppEvents(std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents);
  // Rebuilds the source rules from the loaded game and follows the network's events.
  void OnGameLoaded();
  void OnGameWillRestart();

  RewardState State() const { return _rewardState; }
  AdsSource PlayingSource() const { return _adsSource; }
  const Liveness& Life() const { return _life; }

  // Every rewarded-video state change: the old state, then the new one.
  Engyn::Event<AdState, AdState> OnVideoAdsStateUpdate;
  Engyn::Event<> OnRewardGiven;
  Engyn::Event<> OnRewardFail;
  // Requests asked, whatever came of them.
  int32_t LoadRequests = 0;
  int32_t PlayRequests = 0;

 private:
  // The game's services, taken at game load: the manager is made at start-up (to hook the first
  // game load), before the ads layer and the game are there.
  struct InUse : Engyn::Object {
    static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<InUse>& d) {
      using Lanternfold::Dependency::OptionalDependency;
      d.Field(&InUse::GameVideoAdsManager, OptionalDependency());
      d.Field(&InUse::PlayerVideoAdsData, OptionalDependency());
      d.Field(&InUse::Player, OptionalDependency());
      d.Field(&InUse::Game, OptionalDependency());
    }
    std::shared_ptr<IGameVideoAdsManager> GameVideoAdsManager;
    std::shared_ptr<IPlayerVideoAdsDataProvider> PlayerVideoAdsData;
    std::shared_ptr<PlayerModel> Player;
    std::shared_ptr<GameModel> Game;
  };
  using Controllers = std::vector<std::pair<AdsSource, std::shared_ptr<IRewardedSourceController>>>;

  std::shared_ptr<IVideoAdsDataProvider> DataProvider() const;
  Controllers BuildControllers();
  void OnVideoAdRewarded();
  void DoOnVideoAdsStateUpdate(AdState oldState, AdState newState);
  Engyn::Routine WaitForReward();
  void StopWaiting();
  void GiveReward();

  AdsSource _adsSource = AdsSource::Unknown;
  std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> _coroutineRunner;
  Engyn::Routine _failCoroutine;
  InUse _inUse;
  Controllers _rewardedSourceControllers;
  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  RewardState _rewardState = RewardState::IDLE;
  Lanternfold::AppEvents::AppEventsHook _loadedHook;
  Lanternfold::AppEvents::AppEventsHook _restartHook;
  Engyn::Subscription _rewardedSubscription;
  Engyn::Subscription _stateSubscription;
  Liveness _life;
};
