#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/ads-notifications/AdsSource.hpp"
#include "game/ads-notifications/IGameVideoAdsManager.hpp"
#include "game/board/BoardModel.hpp"
#include "game/model/GameModel.hpp"    // complete for the injection descriptor
#include "game/model/PlayerModel.hpp"  // complete for the injection descriptor
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

// The bottom banner: at every change of the screen stack it decides whether the banner should be
// up (a banner screen at the top, nothing over it but the allowed popups, the player's level and
// ads, the board's game type) and asks the game's ads manager to show or hide it. Each change of
// the wanted visibility is raised once.
class BannerAdsManager : public Engyn::Object {
 public:
  using GameType = BoardModel::GameType;
  static constexpr const char* kTable = "banners";
  static constexpr const char* kEnabledKey = "banner_enabled";
  static constexpr const char* kMinLevelKey = "banner_min_level";
  static constexpr const char* kSagaMapKey = "banner_enabled_saga_map";
  static constexpr const char* kMultiplayerKey = "banner_enabled_multiplayer";
  static constexpr const char* kDailyPuzzleKey = "banner_enabled_daily_puzzle";
  static constexpr const char* kTriviaKey = "banner_enabled_trivia";

  // Optional: the screens' tests bind scripted subclasses without them.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<BannerAdsManager>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    d.Field(&BannerAdsManager::_gameAdsManager, OptionalDependency());
    d.Field(&BannerAdsManager::_gameModel, OptionalDependency());
    d.Field(&BannerAdsManager::_playerModel, OptionalDependency());
    d.Field(&BannerAdsManager::_stackController, OptionalDependency());
    d.Initializer(&BannerAdsManager::Init);
  }

  BannerAdsManager() = default;
  ~BannerAdsManager() override = default;
  BannerAdsManager(const BannerAdsManager&) = delete;
  BannerAdsManager& operator=(const BannerAdsManager&) = delete;

  // Reads the banners table and follows the stack and the banner's state.
  void Init();
  // Banners on, the player's level reached, no ad protection, and the board's game type (none
  // stacked: allowed) switched on.
  virtual bool IsBannerActive() const;
  // The banner only ever shows under its own source; the parameter is for callers that name it.
  virtual void ShowBanner(AdsSource source = AdsSource::LevelBanner);
  virtual void HideBanner(AdsSource source = AdsSource::LevelBanner);
  // What the stack's state asks for now (the rule every stack action applies).
  bool WantedOnStack() const;
  bool WantedVisibility() const { return _wantedVisibility; }

  // Raised once per change of the wanted visibility: true shown, false hidden.
  Engyn::Event<bool> OnBannerVisibilityChanged;

 private:
  void OnStackAction();
  void SetWantedVisibility(bool wanted, AdsSource source);
  void OnBannerStateUpdate(AdState oldState, AdState newState);
  GameType StackedGameType() const;

  std::shared_ptr<IGameVideoAdsManager> _gameAdsManager;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stackController;
  bool _bannerEnabled = false;
  int64_t _bannerMinLevel = 0;
  // By game type, NONE to TRIVIA.
  std::array<bool, 6> _gameTypeEnabled{true, false, false, false, false, false};
  bool _wantedVisibility = false;
  Engyn::Subscription _stackSubscription;
  Engyn::Subscription _bannerStateSubscription;
};
