/*
 * Wires the ad types to their two networks and turns their separate state changes into one pair of
 * events for full-screen ads. The constructor builds and subscribes, but the networks are
 * initialised in Enable, which settles the user and consent first and then starts the types whose
 * app key is set. Enable passes on the tracking delegate and player data as they are when it runs,
 * so both are to be set before it.
 */
#include "framework/ads/LanternfoldAdsManager.hpp"

#include <string>

#include "framework/base/Log.hpp"
#include "framework/login/LocalUser.hpp"

namespace Lanternfold::Ads {

namespace {
bool OnScreen(AdState state) {
  return state == AdState::ABOUT_TO_SHOW || state == AdState::SHOWING;
}
}  // namespace

LanternfoldAdsManager::LanternfoldAdsManager(std::shared_ptr<IMediationNetwork> mediation,
                                             std::shared_ptr<ISurveyNetwork> survey,
                                             std::shared_ptr<Utils::ICoroutineRunner> runner,
                                             float rewardedVideosLoadTimeout)
    : _mediation(std::move(mediation)),
      _survey(std::move(survey)),
      _interstitials(_mediation),
      _offerWall(_mediation),
      _surveyWall(_survey),
      _banners(_mediation),
      _rewardedVideos(_mediation, std::move(runner), rewardedVideosLoadTimeout) {
  // One handler serves four types. Banners are left out, so a banner does not count as a
  // full-screen ad.
  auto handler = [this](AdState oldState, AdState newState) { OnStateChanged(oldState, newState); };
  _rewardedState = _rewardedVideos.StateChanged().Subscribe(handler);
  _interstitialState = _interstitials.StateChanged().Subscribe(handler);
  _offerWallState = _offerWall.StateChanged().Subscribe(handler);
  _surveyState = _surveyWall.StateChanged().Subscribe(handler);
}

LanternfoldAdsManager::~LanternfoldAdsManager() {
  // Detaches from the app events, which may outlive this object and would otherwise call into it.
  SetAppEvents(nullptr);
}

BaseAdTypeManager& LanternfoldAdsManager::TypeManager(MediationAdUnit unit) {
  switch (unit) {
    case MediationAdUnit::REWARDED_VIDEO:
      return _rewardedVideos;
    case MediationAdUnit::INTERSTITIAL:
      return _interstitials;
    case MediationAdUnit::OFFERWALL:
      return _offerWall;
    case MediationAdUnit::BANNER:
      break;
  }
  // Outside the switch, so that the function returns a manager on every path.
  return _banners;
}

void LanternfoldAdsManager::Enable() {
  bool hasUser = true;
  if (UsersAreAnonymousByDefault) {
    _isAdsAnonymousUser = true;
  } else if (!_userService) {
    Base::Log::i(NoUserServiceLog);
    _isAdsAnonymousUser = true;
    hasUser = false;
  } else if (auto user = _userService->User()) {
    _isAdsAnonymousUser = user->IsVideoAdsAnonymous;
  } else {
    // Nobody to ask for consent: no personal data goes to the networks.
    Base::Log::e(MissingUserLog);
    _isAdsAnonymousUser = true;
    hasUser = false;
  }
  // 0 is sent when there is no user service or the lookup above found no user.
  const uint64_t userId = hasUser && _userService ? _userService->UserId() : 0;
  // Identity and consent go out before the Init calls below, so the networks start with them set.
  _mediation->SetUserId(std::to_string(userId));
  _mediation->SetConsent(!_isAdsAnonymousUser);
  _mediation->ShouldTrackNetworkState(true);
  _mediation->SetAdaptersDebug(false);
  // Needed before the survey Init, which requests this placement.
  _surveyWall.SetPlacementId(TapResearchPlacementId);
  if (IronSourceAppKey.empty()) {
    Base::Log::e(MissingMediationKeyLog);
  } else {
    _rewardedVideos.Init(IronSourceAppKey, _track, _playerData);
    _interstitials.Init(IronSourceAppKey, _track, _playerData);
    _offerWall.Init(IronSourceAppKey, _track, _playerData);
    _banners.Init(IronSourceAppKey, _track, _playerData);
  }
  if (TapResearchAppKey.empty())
    Base::Log::e(MissingSurveyKeyLog);
  else
    _surveyWall.Init(TapResearchAppKey, _track, _playerData);
  // Set even when a key is missing: IsEnabled says that Enable has run, not that a network is up.
  _isEnabled = true;
}

void LanternfoldAdsManager::SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> appEvents) {
  // Removal relies on bindings of the same object and method comparing equal, since they are built
  // anew on each call.
  const auto willGoBackground = Engyn::Action<>::Bind(this, &LanternfoldAdsManager::OnWillGoBackground);
  const auto wasOnBackground = Engyn::Action<>::Bind(this, &LanternfoldAdsManager::OnWasOnBackground);
  if (_appEvents) {
    _appEvents->WillGoBackground().Remove(willGoBackground);
    _appEvents->WasOnBackground().Remove(wasOnBackground);
  }
  _appEvents = std::move(appEvents);
  if (_appEvents) {
    _appEvents->WillGoBackground().Add(0, willGoBackground);
    _appEvents->WasOnBackground().Add(0, wasOnBackground);
  }
}

void LanternfoldAdsManager::SetEventTracker(std::shared_ptr<ServerSync::IEventTracker> tracker) {
  _eventTracker = std::move(tracker);
  _track = nullptr;
  if (!_eventTracker) return;
  // A weak pointer, so the delegate handed to the ad types does not keep the tracker alive; events
  // sent after it is gone are dropped.
  std::weak_ptr<ServerSync::IEventTracker> weak = _eventTracker;
  _track = [weak](std::string_view name, const Attributes::AttrPtr<Attributes::AttrDic>& data,
                  Base::ErrorDelegate del) {
    if (auto t = weak.lock()) t->TrackEvent(name, data, std::move(del));
  };
}

void LanternfoldAdsManager::OnStateChanged(AdState oldState, AdState newState) {
  const bool was = OnScreen(oldState), is = OnScreen(newState);
  // Only crossing the boundary counts: AVAILABLE to ABOUT_TO_SHOW raises started, ABOUT_TO_SHOW to
  // SHOWING raises nothing, and leaving either for another state raises finished, even if the ad
  // never got on screen.
  if (was == is) return;
  if (is)
    _adStarted.Raise();
  else
    _adFinished.Raise();
}

void LanternfoldAdsManager::OnWillGoBackground() {
  _mediation->OnApplicationPause(true);
}

void LanternfoldAdsManager::OnWasOnBackground() {
  _mediation->OnApplicationPause(false);
}

}  // namespace Lanternfold::Ads
