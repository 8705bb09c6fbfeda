/*
 * Runs the offer wall in two separate exchanges with the mediation network. Showing follows its
 * opened, closed and show-failed events; rewards are asked for by GetRewards and answered through
 * a credited or failed event. _rewardsPlacement carries the placement from the request to the
 * answer, where it is needed for tracking.
 */
#include "framework/ads/OfferWallAdTypeManager.hpp"

#include <charconv>

#include "framework/ads/IronSourceOfferWallAvailability.hpp"
#include "framework/attributes/AttrValue.hpp"

namespace Lanternfold::Ads {

// The base is built first, so the network is used before the move empties the pointer; it must not
// be null.
OfferWallAdTypeManager::OfferWallAdTypeManager(std::shared_ptr<IMediationNetwork> network)
    : AsyncLoadBaseAdTypeManager("offerwall", std::make_shared<IronSourceOfferWallAvailability>(*network)),
      _network(std::move(network)) {}

void OfferWallAdTypeManager::ProviderInit(const std::string& appKey) {
  auto& events = _network->Events();
  _opened = events.OfferwallOpened.Subscribe([this] {
    ShowStarted();
    TrackEvent("opened", ShowPlacement());
  });
  _closed = events.OfferwallClosed.Subscribe([this] { ShowFinished(); });
  _showFailed = events.OfferwallShowFailed.Subscribe([this](const std::string& e) { ShowFailed(e); });
  _credited = events.OfferwallCredited.Subscribe(
      [this](const Attributes::AttrPtr<Attributes::AttrDic>& answer) { OnCredited(answer); });
  _creditsFailed =
      events.OfferwallGetCreditsFailed.Subscribe([this](const std::string& e) { OnCreditsFailed(e); });
  _network->Init(appKey, MediationAdUnit::OFFERWALL);
}

void OfferWallAdTypeManager::ProviderShow(const std::string& placement) {
  _network->ShowOfferwall(placement);
}

// Nothing is tracked at the request to show; the opened handler in ProviderInit tracks once the
// network reports the wall open.
void OfferWallAdTypeManager::TrackShow(const std::string&) {}

void OfferWallAdTypeManager::TrackShowFailure(const std::string& placement, const std::string& error) {
  TrackEvent("error", placement, {{"error_message", error}});
}

void OfferWallAdTypeManager::GetRewards(const std::string& placement) {
  // A switched-off wall asks its network for nothing.
  if (State() == AdState::UNINITIALIZED) return;
  // Stored before the call, in case the answer arrives during it. There is one slot, so a second
  // request before the answer replaces the first placement.
  _rewardsPlacement = placement;
  _network->GetOfferwallCredits();
}

std::optional<int32_t> OfferWallAdTypeManager::ReadCredits(
    const Attributes::AttrPtr<Attributes::AttrDic>& answer) {
  if (!answer || !answer->ContainsKey(CreditsKey)) return std::nullopt;
  const std::string text = answer->GetValue(CreditsKey)->ToString();
  int32_t credits = 0;
  const char* end = text.data() + text.size();
  auto [last, ec] = std::from_chars(text.data(), end, credits);
  // The whole text has to be the number: 25 is read as 25, while 25.5 stops at the point and
  // 3000000000 overflows int32_t, so both give none.
  if (text.empty() || ec != std::errc() || last != end) return std::nullopt;
  return credits;
}

void OfferWallAdTypeManager::OnCredited(const Attributes::AttrPtr<Attributes::AttrDic>& answer) {
  // Taken and emptied before any event is raised, so a handler that calls GetRewards again keeps
  // its new placement.
  const std::string placement = std::move(_rewardsPlacement);
  _rewardsPlacement.clear();
  // An answer we cannot read credits nothing: the caller hears it as a failure.
  const std::optional<int32_t> credits = ReadCredits(answer);
  if (!credits) {
    _getRewardsError.Raise(UnreadableCreditsError);
    return;
  }
  TrackEvent("rewarded", placement);
  _getRewardsSuccess.Raise(*credits);
}

void OfferWallAdTypeManager::OnCreditsFailed(const std::string& error) {
  _rewardsPlacement.clear();
  _getRewardsError.Raise(error);
}

}  // namespace Lanternfold::Ads
