#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/base/IPlayerData.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "game/ads-notifications/AdsSource.hpp"
#include "game/ads-notifications/IGameVideoAdsManager.hpp"
#include "game/ads-notifications/IInterstitialSourceController.hpp"
#include "game/ads-notifications/IVideoAdsDataProvider.hpp"
#include "game/model/PlayerModel.hpp"  // complete for the injection descriptor
#include "game/shell/IRestartable.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

// When an interstitial may be loaded and played at the level ends of the campaign and daily
// puzzle, duels and trivia: never with ads protection or with interstitials off; always on a
// forced campaign level; otherwise from the minimum level on, as the source's frequency rule
// allows. Plays go through the game's ads manager.
class InterstitialAdsManager : public Engyn::Object, public IRestartable {
 public:
  static constexpr const char* kEarlyCallLog = "InterstitialAdsManager is called before being initialized";
  static constexpr const char* kLateSetUpLog =
      "InterstitialAdsManager was called before initialization but now it's initializing properly";
  static constexpr const char* kBadGameTypeLog =
      "Trying to check if Interstitial forced level with an incorrect gameType";
  static constexpr const char* kUnsupportedSourceLog =
      "Tried to ask for an interstitial Ads Source that is not supported [";

  // Optional: fixtures that never show an interstitial bind the manager without the ads layer.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<InterstitialAdsManager>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    d.Field(&InterstitialAdsManager::_gameVideoAdsManager, OptionalDependency());
    d.Field(&InterstitialAdsManager::_videoAdsDataProvider, OptionalDependency());
    d.Field(&InterstitialAdsManager::_playerModel, OptionalDependency());
    d.Field(&InterstitialAdsManager::_playerData, OptionalDependency());
    d.Initializer(&InterstitialAdsManager::SetUp);
  }

  InterstitialAdsManager() = default;
  InterstitialAdsManager(const InterstitialAdsManager&) = delete;
  InterstitialAdsManager& operator=(const InterstitialAdsManager&) = delete;

  // For a container-free use (tests): the members the container fills, then SetUp.
  struct Services {
    std::shared_ptr<IGameVideoAdsManager> Ads;
    std::shared_ptr<IVideoAdsDataProvider> Data;
    std::shared_ptr<PlayerModel> Player;
    std::shared_ptr<Lanternfold::Base::IPlayerData> PlayerData;
  };
  void SetServices(Services services);

  void SetUp();
  virtual bool CanVideoBePlayed(AdsSource source, int32_t gameType, int32_t level, bool tryNextLevel);
  // Loads an interstitial when one could be played for the source.
  virtual void LoadVideo(AdsSource source, int32_t gameType, int32_t level, bool tryNextLevel);
  // Whether an interstitial was started.
  virtual bool PlayVideo(AdsSource source, int32_t gameType, int32_t level);
  // Counts a finished level towards the source's frequency.
  virtual void OnLevelEnded(AdsSource source);
  void OnRestart() override;

  bool Initialized() const { return _initialized; }
  AdState InterstitialAdState() const { return _interstitialAdState; }
  bool AdsEnabled() const;
  bool AdsProtection() const;
  bool AdsMinLevel() const;
  std::shared_ptr<IInterstitialSourceController> SourceController(AdsSource source) const;

  // (old state, new state) of the interstitial.
  Engyn::Event<AdState, AdState> OnVideoAdsStateUpdate;

 private:
  bool IsForcedLevel(int32_t gameType, int32_t level, bool tryNextLevel) const;
  void LogUnsupported(AdsSource source) const;

  bool _initialized = false;
  bool _calledEarly = false;
  AdState _interstitialAdState = AdState::UNINITIALIZED;
  std::vector<std::pair<AdsSource, std::shared_ptr<IInterstitialSourceController>>> _sourceControllers;
  std::shared_ptr<IGameVideoAdsManager> _gameVideoAdsManager;
  std::shared_ptr<IVideoAdsDataProvider> _videoAdsDataProvider;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<Lanternfold::Base::IPlayerData> _playerData;
  Engyn::Subscription _stateSubscription;
};
