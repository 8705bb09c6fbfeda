/*
 * Drives the survey wall from the placement the network last reported. ProviderInit and each
 * dismissal ask for a placement, OnPlacementReady stores the answer and sets the state, and
 * ProviderShow opens the stored one. Rewards arrive unasked and go straight to the listeners.
 */
#include "framework/ads/TapResearchAdTypeManager.hpp"

#include "framework/base/Log.hpp"

namespace Lanternfold::Ads {

TapResearchAdTypeManager::TapResearchAdTypeManager(std::shared_ptr<ISurveyNetwork> network)
    : BaseAdTypeManager("survey", "tapresearch"), _network(std::move(network)) {
  // Subscribed here rather than in ProviderInit, so events can arrive before initialisation; the
  // handlers check _initialised to ignore those.
  auto& events = _network->Events();
  _ready = events.PlacementReady.Subscribe([this](const TRPlacement& p) { OnPlacementReady(p); });
  _opened = events.SurveyWallOpened.Subscribe([this](const TRPlacement& p) { OnOpened(p); });
  _dismissed = events.SurveyWallDismissed.Subscribe([this](const TRPlacement& p) { OnDismissed(p); });
  _reward = events.RewardReceived.Subscribe([this](const TRReward& r) { OnReward(r); });
}

AdState TapResearchAdTypeManager::DefaultState() {
  if (_placementId.empty()) return AdState::UNINITIALIZED;
  if (_placement && _placement->isSurveyWallAvailable) return AdState::AVAILABLE;
  return AdState::LOADING;
}

void TapResearchAdTypeManager::ProviderInit(const std::string& appKey) {
  // Set first, or a placement reported during the calls below would be ignored.
  _initialised = true;
  _network->Configure(appKey);
  _network->SetUniqueUserIdentifier(PlayerData() ? PlayerData()->Id() : std::string());
  InitPlacement();
}

void TapResearchAdTypeManager::InitPlacement() {
  // Dropped before DefaultState looks at it, so with an id set the state becomes LOADING. The
  // request comes last, so an immediate answer is not overwritten.
  _placement.reset();
  SetState(DefaultState());
  _network->InitPlacement(_placementId);
}

void TapResearchAdTypeManager::OnPlacementReady(const TRPlacement& placement) {
  if (!_initialised || placement.placementCode == IgnoredPlacementCode) return;
  _placement = placement;
  // Availability beats the code: with an id set, an available placement with code 2 is AVAILABLE.
  // An unavailable one ends UNINITIALIZED for codes 2 and 4, and LOADING for another such as 0.
  if (placement.isSurveyWallAvailable) {
    SetState(DefaultState());
  } else if (placement.placementCode == NonTestDevicePlacementCode) {
    Base::Log::e(NonTestDeviceError);
    SetState(AdState::UNINITIALIZED);
  } else if (placement.placementCode == NonSupportedCountryPlacementCode) {
    SetState(AdState::UNINITIALIZED);
  } else {
    SetState(DefaultState());
  }
}

void TapResearchAdTypeManager::ProviderShow(const std::string&) {
  if (_placement) _network->ShowSurveyWall(*_placement);
}

void TapResearchAdTypeManager::OnOpened(const TRPlacement& placement) {
  if (!_initialised) return;
  TrackEvent("opened", placement.placementIdentifier);
  ShowStarted();
}

void TapResearchAdTypeManager::OnDismissed(const TRPlacement& placement) {
  if (!_initialised) return;
  TrackEvent("closed", placement.placementIdentifier);
  // The state leaves SHOWING through this new request, not through ShowFinished.
  InitPlacement();
}

void TapResearchAdTypeManager::OnReward(const TRReward& reward) {
  if (!_initialised) return;
  TrackEvent("rewarded", reward.placementIdentifier);
  _getRewardsSuccess.Raise(reward.rewardAmount);
}

}  // namespace Lanternfold::Ads
