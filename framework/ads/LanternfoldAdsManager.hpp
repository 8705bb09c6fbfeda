/*
 * Owns the ad types and the services they need, and offers them through IAdsManager. Keys,
 * placement and dependencies are to be filled in first; Enable then reads them and initialises the
 * types. The type managers are plain members sharing the two network pointers, so the references
 * handed out are valid only as long as this object. AdStarted and AdFinished follow the states of
 * the full-screen types, not the network events themselves.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/ads/BannersAdTypeManager.hpp"
#include "framework/ads/IAdsManager.hpp"
#include "framework/ads/IMediationNetwork.hpp"
#include "framework/ads/ISurveyNetwork.hpp"
#include "framework/ads/InterstitialsAdTypeManager.hpp"
#include "framework/ads/OfferWallAdTypeManager.hpp"
#include "framework/ads/RewardedVideosAdTypeManager.hpp"
#include "framework/ads/TapResearchAdTypeManager.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/IPlayerData.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/network/IUserService.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Ads {

// Initialises the networks, says who the user is and whether ads may use personal data,
// follows the app into and out of the background, and reports full-screen ads starting and
// finishing. Knows nothing of the game's rules.
class LanternfoldAdsManager : public Engyn::Object, public IAdsManager {
 public:
  static constexpr const char* MissingMediationKeyLog =
      "Ads: no mediation app key is set; rewarded videos, interstitials, the offer wall and banners stay "
      "uninitialised";
  static constexpr const char* MissingSurveyKeyLog =
      "Ads: no survey app key is set; the survey wall stays uninitialised";
  static constexpr const char* MissingUserLog = "Ads: there is no local user; ads run anonymous";
  static constexpr const char* NoUserServiceLog =
      "Ads: there is no user service (offline); ads run anonymous";

  LanternfoldAdsManager(std::shared_ptr<IMediationNetwork> mediation, std::shared_ptr<ISurveyNetwork> survey,
                        std::shared_ptr<Utils::ICoroutineRunner> runner, float rewardedVideosLoadTimeout);
  ~LanternfoldAdsManager() override;

  static void DescribeDependencies(Dependency::InjectionDescriptor<LanternfoldAdsManager>& d) {
    d.Field(&LanternfoldAdsManager::_playerData, Dependency::RequiredDependency());
    // Optional: the offline game has no user service, and its ads run anonymous.
    d.Field(&LanternfoldAdsManager::_userService, Dependency::OptionalDependency());
    // A property rather than a field, so injection runs the setter, which attaches the background
    // handlers.
    d.Property(&LanternfoldAdsManager::AppEvents, &LanternfoldAdsManager::SetAppEvents,
               Dependency::RequiredDependency());
    // Here too the setter matters: it builds _track, which Enable passes to the types. Without a
    // tracker _track stays empty.
    d.Property(&LanternfoldAdsManager::EventTracker, &LanternfoldAdsManager::SetEventTracker,
               Dependency::OptionalDependency());
  }

  // Enable reads these. An empty app key logs an error and leaves its types uninitialised, while
  // the other network still starts.
  std::string IronSourceAppKey;
  std::string TapResearchAppKey;
  std::string TapResearchPlacementId;
  // Takes precedence over the user's own setting: Enable then chooses anonymous without looking
  // the user up.
  bool UsersAreAnonymousByDefault = false;

  Engyn::Event<>& AdStarted() override { return _adStarted; }
  Engyn::Event<>& AdFinished() override { return _adFinished; }
  bool IsEnabled() const override { return _isEnabled; }
  void Enable() override;
  // Clears the flag and nothing else: the type managers keep their states and subscriptions.
  void Disable() override { _isEnabled = false; }
  void Dispose() override { _isEnabled = false; }
  void ValidateIntegration() override { _mediation->ValidateIntegration(); }
  // False until Enable has decided it.
  bool IsAdsAnonymousUser() const override { return _isAdsAnonymousUser; }

  IRewardedVideosAdTypeManager& RewardedVideos() override { return _rewardedVideos; }
  IInterstitialsAdTypeManager& Interstitials() override { return _interstitials; }
  IOfferWallAdTypeManager& OfferWall() override { return _offerWall; }
  IOfferWallAdTypeManager& SurveyWall() override { return _surveyWall; }
  IBannersAdTypeManager& Banners() override { return _banners; }
  // The five as their common base, in the order they are initialised.
  BaseAdTypeManager& TypeManager(MediationAdUnit unit);
  // The survey wall runs on its own network and is not among the units TypeManager handles, so it
  // is reached here.
  TapResearchAdTypeManager& SurveyWallManager() { return _surveyWall; }

  std::shared_ptr<AppEvents::IAppEvents> AppEvents() const { return _appEvents; }
  void SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> appEvents);
  std::shared_ptr<ServerSync::IEventTracker> EventTracker() const { return _eventTracker; }
  void SetEventTracker(std::shared_ptr<ServerSync::IEventTracker> tracker);
  // Has to precede Enable, which passes the player data to each Init.
  void SetPlayerData(std::shared_ptr<Base::IPlayerData> playerData) { _playerData = std::move(playerData); }
  void SetUserService(std::shared_ptr<Login::IUserService> users) { _userService = std::move(users); }

 private:
  void OnStateChanged(AdState oldState, AdState newState);
  void OnWillGoBackground();
  void OnWasOnBackground();

  // The two networks must stay above the type managers: members are built in declaration order,
  // and the constructor hands these pointers to them.
  std::shared_ptr<IMediationNetwork> _mediation;
  std::shared_ptr<ISurveyNetwork> _survey;
  std::shared_ptr<Base::IPlayerData> _playerData;
  std::shared_ptr<Login::IUserService> _userService;
  std::shared_ptr<AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<ServerSync::IEventTracker> _eventTracker;
  TrackEventDelegate _track;
  bool _isEnabled = false;
  bool _isAdsAnonymousUser = false;
  InterstitialsAdTypeManager _interstitials;
  OfferWallAdTypeManager _offerWall;
  TapResearchAdTypeManager _surveyWall;
  BannersAdTypeManager _banners;
  RewardedVideosAdTypeManager _rewardedVideos;
  Engyn::Event<> _adStarted;
  Engyn::Event<> _adFinished;
  // Last, so they are destroyed first, before the type managers whose StateChanged events they
  // came from and before the two events their handler raises.
  Engyn::Subscription _rewardedState, _interstitialState, _offerWallState, _surveyState;
};

}  // namespace Lanternfold::Ads
