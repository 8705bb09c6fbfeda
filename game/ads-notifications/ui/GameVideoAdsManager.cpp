/*
 * Passes the game's ad requests to the injected ads layer and relays that layer's events to the
 * game's own listeners. Init hooks up the handlers, and until it runs the cached interstitial and
 * survey states stay UNINITIALIZED, so those two refuse to show. Playing a video pauses the music,
 * may open the loading overlay and starts a clock; entering SHOWING reads the clock, and leaving
 * SHOWING or a show error undoes the rest. Rewarded and banner states are not cached but read from
 * the layer when needed.
 */
#include "game/ads-notifications/ui/GameVideoAdsManager.hpp"

#include <limits>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/analytics/TrackingNames.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerSettings.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/shell/ui/LoadingBlockerController.hpp"
#include "game/shell/ui/SoundUtils.hpp"

using Lanternfold::Ads::BannerPosition;
using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::MakeAttr;
using Lanternfold::Base::Log;

namespace {

template <class T, class... A>
void Resubscribe(Engyn::Event<A...>& event, T* self, void (T::*method)(A...)) {
  // No handle is kept for a subscription: removal relies on an action bound to the same object and
  // method matching the one added earlier.
  auto handler = Engyn::Action<A...>::Bind(self, method);
  event.Remove(handler);
  event.Add(handler);
}

template <class T, class... A>
void Unsubscribe(Engyn::Event<A...>& event, T* self, void (T::*method)(A...)) {
  event.Remove(Engyn::Action<A...>::Bind(self, method));
}

}  // namespace

// The handlers are bound to this object while the ads layer is shared and can outlive it, so they
// must come off before the members are destroyed.
GameVideoAdsManager::~GameVideoAdsManager() {
  Unsubscribe();
}

std::string GameVideoAdsManager::Placement(AdsSource source) {
  return TrackingNames::GetTrackingString(source);
}

void GameVideoAdsManager::Init() {
  auto& ads = *_adsManager;
  if (!ads.IsEnabled()) ads.Enable();

  // The cache starts from the current state, because a change made before the subscription, for
  // instance during Enable, would not reach the handler.
  _interstitialAdState = ads.Interstitials().State();
  Resubscribe(ads.Interstitials().StateChanged(), this, &GameVideoAdsManager::OnInterstitialStateChanged);
  // A failed show never reaches SHOWING: without this the music would stay paused.
  Resubscribe(ads.Interstitials().ShowError(), this, &GameVideoAdsManager::OnInterstitialShowError);

  Resubscribe(ads.RewardedVideos().StateChanged(), this, &GameVideoAdsManager::OnRewardedStateChanged);
  Resubscribe(ads.RewardedVideos().GiveReward(), this, &GameVideoAdsManager::OnRewardedGiveReward);
  Resubscribe(ads.RewardedVideos().ShowError(), this, &GameVideoAdsManager::OnRewardedShowError);

  ads.Banners().SetPosition(BannerPosition::BOTTOM);
  Resubscribe(ads.Banners().StateChanged(), this, &GameVideoAdsManager::OnBannerStateChanged);

  _surveyWallState = ads.SurveyWall().State();
  Resubscribe(ads.SurveyWall().StateChanged(), this, &GameVideoAdsManager::OnSurveyStateChanged);
  Resubscribe(ads.SurveyWall().GetRewardsSuccess(), this, &GameVideoAdsManager::OnSurveyRewardsSuccess);
  Resubscribe(ads.SurveyWall().GetRewardsError(), this, &GameVideoAdsManager::OnSurveyRewardsError);
}

void GameVideoAdsManager::Unsubscribe() {
  // An object destroyed before injection has no ads layer and so nothing to remove.
  if (!_adsManager) return;
  auto& ads = *_adsManager;
  ::Unsubscribe(ads.Interstitials().StateChanged(), this, &GameVideoAdsManager::OnInterstitialStateChanged);
  ::Unsubscribe(ads.Interstitials().ShowError(), this, &GameVideoAdsManager::OnInterstitialShowError);
  ::Unsubscribe(ads.RewardedVideos().StateChanged(), this, &GameVideoAdsManager::OnRewardedStateChanged);
  ::Unsubscribe(ads.RewardedVideos().GiveReward(), this, &GameVideoAdsManager::OnRewardedGiveReward);
  ::Unsubscribe(ads.RewardedVideos().ShowError(), this, &GameVideoAdsManager::OnRewardedShowError);
  ::Unsubscribe(ads.Banners().StateChanged(), this, &GameVideoAdsManager::OnBannerStateChanged);
  ::Unsubscribe(ads.SurveyWall().StateChanged(), this, &GameVideoAdsManager::OnSurveyStateChanged);
  ::Unsubscribe(ads.SurveyWall().GetRewardsSuccess(), this, &GameVideoAdsManager::OnSurveyRewardsSuccess);
  ::Unsubscribe(ads.SurveyWall().GetRewardsError(), this, &GameVideoAdsManager::OnSurveyRewardsError);
}

AdState GameVideoAdsManager::RewardedAdsState() const {
  return _adsManager->RewardedVideos().State();
}

bool GameVideoAdsManager::PlayerHasAdsProtection() const {
  return QPResourcesUtils::GetResource(_playerModel.get(), QPResourcesUtils::ResourceType::NO_ADS) > 0;
}

// ---- Music, overlay and load time ------------------------------------------------------------

void GameVideoAdsManager::StopMusic() {
  const auto& settings = _playerModel ? _playerModel->Profile.Settings() : nullptr;
  // Remembers whether this pause was made here, so that RestoreMusic does not unpause audio for a
  // player whose music is off. A missing model or missing settings count as music off.
  _musicWasPlaying = settings && settings->MusicEnabled;
  if (_musicWasPlaying) SoundUtils::PauseAudioSources();
}

// Once per pause: a video that both leaves SHOWING and reports a failed show resumes once.
void GameVideoAdsManager::RestoreMusic() {
  if (!_musicWasPlaying) return;
  _musicWasPlaying = false;
  SoundUtils::UnpauseAudioSources();
}

void GameVideoAdsManager::StartVideo() {
  StopMusic();
  // Without the overlay no load time is measured either: the start time stays 0 and TrackLoadTime
  // sends nothing. The music is already paused by then, in both cases.
  if (!_videoAdsDataProvider->ShowVideoLoading()) return;
  // An overlay still running is kept together with its start time, so a repeated request measures
  // from the first one.
  if (_loadingOverlay && !_loadingOverlay->Finished()) return;
  // Cleared first and stamped only after StartLoading returns, so the time spent opening the
  // overlay is not counted.
  _loadStartTime = 0;
  _loadingOverlay = LoadingBlockerController::StartLoading(kLoadingTimeOut);
  _loadStartTime = Lanternfold::Utils::TimeUtils::TimestampMilliseconds();
}

// The overlay is closed here, when the video ends or fails, and not when it appears. Each step
// tolerates a repeat, since a show error and a state change may both lead here. Clearing the start
// time keeps a failed video from being measured as part of a later one.
void GameVideoAdsManager::FinishVideo() {
  RestoreMusic();
  _loadStartTime = 0;
  if (_loadingOverlay) _loadingOverlay->Finish();
  _loadingOverlay = {};
}

void GameVideoAdsManager::TrackLoadTime() {
  // Zero means that nothing is being measured. With a start at 1000000 and SHOWING reached at
  // 1002500, the event carries 2500 under "ads", "milliseconds"; the start is then cleared, so one
  // start gives at most one event.
  if (_loadStartTime == 0) return;
  const int64_t elapsed = Lanternfold::Utils::TimeUtils::TimestampMilliseconds() - _loadStartTime;
  _loadStartTime = 0;
  auto own = MakeAttr<AttrDic>();
  own->SetValue("milliseconds", elapsed);
  auto data = MakeAttr<AttrDic>();
  data->Set("ads", own);
  _eventTracker->TrackEvent(kStartLoadTimeEvent, data, nullptr);
}

// ---- Operations --------------------------------------------------------------------------------

void GameVideoAdsManager::LoadInterstitialVideo(AdsSource source) {
  // Only an idle slot is loaded; a request made before Init, or while a video is loading, ready or
  // showing, is dropped without a log.
  if (_interstitialAdState == AdState::IDLE) _adsManager->Interstitials().Load(Placement(source));
}

void GameVideoAdsManager::PlayInterstitialVideo(AdsSource source) {
  // Checked before StartVideo, so a refused request leaves the music and the overlay untouched.
  if (_interstitialAdState != AdState::AVAILABLE) {
    Log::e(kNoInterstitialLog);
    return;
  }
  // Must come before Show: if the layer reports SHOWING or an error during that call, the handlers
  // need the pause, the overlay and the start time already in place.
  StartVideo();
  _adsManager->Interstitials().Show(Placement(source));
}

void GameVideoAdsManager::LoadRewardedVideo(AdsSource source) {
  _adsManager->RewardedVideos().Load(Placement(source));
}

void GameVideoAdsManager::PlayRewardedVideo(AdsSource source) {
  // Unlike the interstitial, no state is checked here. A show error from the layer ends in
  // FinishVideo, which takes back what StartVideo did.
  StartVideo();
  _adsManager->RewardedVideos().Show(Placement(source));
}

void GameVideoAdsManager::ShowBanner(AdsSource source) {
  if (PlayerHasAdsProtection()) {
    // A banner already on screen when the player gains protection is taken down by the next
    // request to show one.
    HideBanner(source);
    return;
  }
  auto& banners = _adsManager->Banners();
  switch (banners.State()) {
    case AdState::AVAILABLE:
      banners.Show(Placement(source));
      break;
    case AdState::IDLE:
      banners.Load(Placement(source));  // a loaded banner shows by itself
      break;
    // In the other states, such as LOADING or SHOWING, the request is dropped.
    default:
      break;
  }
}

void GameVideoAdsManager::HideBanner(AdsSource source) {
  auto& banners = _adsManager->Banners();
  if (banners.State() == AdState::SHOWING) banners.Hide(Placement(source));
}

void GameVideoAdsManager::ShowSurveyWall(AdsSource source) {
  if (_surveyWallState != AdState::AVAILABLE) {
    Log::e(kNoSurveyLog);
    return;
  }
  // The survey wall pauses the music but opens no overlay and measures no load time, so its
  // counterpart is RestoreMusic in OnSurveyStateChanged, not FinishVideo.
  StopMusic();
  _adsManager->SurveyWall().Show(Placement(source));
}

// ---- Events of the ads layer -------------------------------------------------------------------

void GameVideoAdsManager::OnInterstitialStateChanged(AdState from, AdState to) {
  // Stored before the event is raised, so a listener that asks for the next interstitial on
  // SHOWING to IDLE passes the IDLE check in LoadInterstitialVideo.
  _interstitialAdState = to;
  if (from == AdState::SHOWING) {
    FinishVideo();
  } else if (to == AdState::SHOWING) {
    TrackLoadTime();
  }
  // Raised last: listeners find the music restored and the overlay gone, and a video they start
  // from here is not undone by this handler.
  _interstitialUpdate.Raise(from, to);
}

void GameVideoAdsManager::OnInterstitialShowError(const std::string&) {
  FinishVideo();
}

void GameVideoAdsManager::OnRewardedStateChanged(AdState from, AdState to) {
  if (from == AdState::SHOWING) {
    FinishVideo();
  } else if (to == AdState::SHOWING) {
    TrackLoadTime();
  }
  _rewardedUpdate.Raise(from, to);
}

void GameVideoAdsManager::OnRewardedGiveReward(const std::string&) {
  _rewardCompleted.Raise();
}

// The overlay goes at once too: nothing is left to wait for.
void GameVideoAdsManager::OnRewardedShowError(const std::string&) {
  FinishVideo();
}

void GameVideoAdsManager::OnBannerStateChanged(AdState from, AdState to) {
  _bannerUpdate.Raise(from, to);
}

void GameVideoAdsManager::OnSurveyStateChanged(AdState from, AdState to) {
  if (from == AdState::SHOWING) RestoreMusic();
  _surveyWallState = to;
  _surveyUpdate.Raise(from, to);
}

// In 64 bits, saturated at what the event carries; a negative grant would make the timed ad
// removal negative, which the wallet refuses.
void GameVideoAdsManager::OnSurveyRewardsSuccess(int32_t amount) {
  if (amount <= 0) {
    Log::e(Lanternfold::Utils::Format(kNoSurveyRewardLog, amount));
    return;
  }
  // An amount of 2 gives 7200 seconds. The largest amount that fits is 596523, giving 2147482800;
  // 596524 would give 2147486400 and is cut to 2147483647.
  const int64_t seconds = static_cast<int64_t>(amount) * _kSurveyTimeRewardConversion;
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  _surveyRewarded.Raise(static_cast<int32_t>(seconds > kMax ? kMax : seconds));
}

void GameVideoAdsManager::OnSurveyRewardsError(const std::string& error) {
  // A failed grant is only logged; listeners of SurveyRewarded hear nothing.
  Log::e("Error receiving a survey reward (" + error + ")");
}
