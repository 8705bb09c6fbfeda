/*
 * Gives the analytics classes their shared way out to the tracker and the facts that several
 * events need. Values are read from the player, the collection and the user service at each call,
 * so an event reflects the state at the time it is sent. A missing player or service yields 0,
 * null or empty text instead of stopping the event.
 */
#include "game/analytics/TrackingContext.hpp"

#include <charconv>
#include <limits>
#include <span>

#include "framework/network/IUserService.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "framework/utils/Base64.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/RegionDataModel.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"

using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::MakeAttr;

namespace {

// 24 characters are enough: the longest int64_t takes 20, including its minus sign.
std::string Decimal(int64_t v) {
  char buffer[24];
  auto r = std::to_chars(buffer, buffer + sizeof(buffer), v);
  return std::string(buffer, r.ptr);
}

// A separate overload for user ids, since one above the int64_t maximum would turn negative in the
// signed version.
std::string Decimal(uint64_t v) {
  char buffer[24];
  auto r = std::to_chars(buffer, buffer + sizeof(buffer), v);
  return std::string(buffer, r.ptr);
}

}  // namespace

void TrackingContext::Track(const char* eventName, AttrDicPtr data) const {
  if (_tracker) _tracker->TrackEvent(eventName, data, nullptr);
}

int32_t TrackingContext::MaxLevel() const {
  return _player ? _player->HighestLevelNotCompleted() : 0;
}

// The parts are joined without separators before encoding: user 42, level 7 and language "en" give
// the text "427en".
std::string TrackingContext::LevelUid(int64_t level) const {
  return Base64Of(UserIdText() + Decimal(level) + (_player ? _player->CampaignLanguage() : std::string()));
}

// The pointer is borrowed from the player's collection section, so use it at once and don't store
// or delete it. It is null without a player.
const SavingAnimalModel* TrackingContext::SavingAnimal() const {
  return _player ? PlayerCollectionSection::Of(*_player).SavingAnimal().get() : nullptr;
}

// Empty in three cases: no player, no rescue collection, or a collection without a current region.
std::string TrackingContext::CurrentRegionId() const {
  const auto* saving = SavingAnimal();
  if (!saving) return {};
  auto region = saving->GetCurrentRegion();
  return region ? region->RegionId : std::string();
}

std::string TrackingContext::UserIdText() {
  // Asked at each event: the user signs in after the analytics start.
  auto users = RootServices::TryResolve<Lanternfold::Login::IUserService>();
  return Decimal(users ? users->UserId() : uint64_t{0});
}

std::string TrackingContext::Base64Of(const std::string& text) {
  return Lanternfold::Utils::Base64::Encode(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// The limits are checked before the cast: 3000000000 becomes 2147483647, where a bare cast would
// give -1294967296.
int32_t TrackingContext::Saturated(int64_t amount) {
  if (amount > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (amount < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(amount);
}

TrackingContext::AttrDicPtr TrackingContext::Wrapped(const char* key, AttrDicPtr inner) {
  auto data = MakeAttr<AttrDic>();
  data->Set(key, std::move(inner));
  return data;
}
