/*
 * Takes an ad kind from initialisation through a show and back to rest, reporting steps to the
 * tracking delegate. Subclasses supply the network calls and the rest state, and report the show's
 * progress through ShowStarted, ShowFinished and ShowFailed. _showPlacement carries the placement
 * from Show to the event that ends it.
 */
#include "framework/ads/BaseAdTypeManager.hpp"

#include "framework/attributes/AttrDic.hpp"

namespace Lanternfold::Ads {

using Attributes::AttrDic;
using Attributes::MakeAttr;

BaseAdTypeManager::BaseAdTypeManager(std::string typeName, std::string provider)
    : _provider(std::move(provider)), _prefix("ads_" + typeName) {}

void BaseAdTypeManager::Init(const std::string& appKey, TrackEventDelegate track,
                             std::shared_ptr<Base::IPlayerData> playerData) {
  AssertState(IsState(AdState::UNINITIALIZED), [&] {
    // A disabled kind stays UNINITIALIZED, so Init can still succeed after SetEnable(true).
    if (!_enable) return;
    _playerData = std::move(playerData);
    _track = std::move(track);
    SetState(AdState::INITIALIZING);
    ProviderInit(appKey);
    // Asked only after ProviderInit, so an ad that became available during it is taken into
    // account.
    SetState(DefaultState());
  });
}

void BaseAdTypeManager::Show(const std::string& placement) {
  AssertState(IsState(AdState::AVAILABLE), [&] {
    SetState(AdState::ABOUT_TO_SHOW);
    TrackShow(placement);
    // Stored before ProviderShow, because a network that answers at once would lead to ShowFailed,
    // which reads it.
    _showPlacement = placement;
    ProviderShow(placement);
  });
}

void BaseAdTypeManager::TrackShow(const std::string& placement) {
  TrackEvent("impress", placement);
}

void BaseAdTypeManager::TrackShowFailure(const std::string& placement, const std::string& error) {
  TrackEvent("impression_error", placement, {{"error_message", error}});
}

// The new state is stored before the event, so a handler that calls State() sees it. Setting the
// current state again raises nothing.
void BaseAdTypeManager::SetState(AdState state) {
  if (state == _state) return;
  const AdState old = _state;
  _state = state;
  _stateChanged.Raise(old, state);
}

void BaseAdTypeManager::ShowStarted() {
  AssertState(IsState(AdState::ABOUT_TO_SHOW), [&] { SetState(AdState::SHOWING); });
}

void BaseAdTypeManager::ShowFinished() {
  // Tracking and clearing lie outside the check: a close arriving in another state is still
  // tracked but moves no state.
  TrackEvent("closed", _showPlacement);
  _showPlacement.clear();
  AssertState(IsState(AdState::SHOWING), [&] { SetState(DefaultState()); });
}

void BaseAdTypeManager::ShowFailed(const std::string& error) {
  TrackShowFailure(_showPlacement, error);
  _showPlacement.clear();
  AssertState(IsEither(AdState::ABOUT_TO_SHOW, AdState::SHOWING), [&] {
    // Back at rest before the error goes out, so a handler may start the next Load or Show.
    SetState(DefaultState());
    _showError.Raise(error);
  });
}

// Sends nothing until Init has stored a delegate. Hiding a banner at "menu" gives the name
// "ads_banner.hide", with the provider and placement under "ads_banner" and the level under
// "game", "basic"; without player data the level is 0.
void BaseAdTypeManager::TrackEvent(const std::string& eventName, const std::string& placement,
                                   const Parameters& parameters) {
  if (!_track) return;
  auto own = MakeAttr<AttrDic>();
  for (const auto& [key, value] : parameters) own->SetValue(key, value);
  own->SetValue("provider_id", _provider);
  if (!placement.empty()) own->SetValue("placement", placement);
  auto basic = MakeAttr<AttrDic>();
  basic->SetValue("level", _playerData ? _playerData->Level() : 0);
  auto game = MakeAttr<AttrDic>();
  game->Set("basic", basic);
  auto data = MakeAttr<AttrDic>();
  data->Set(_prefix, own);
  data->Set("game", game);
  _track(_prefix + "." + eventName, data, nullptr);
}

}  // namespace Lanternfold::Ads
