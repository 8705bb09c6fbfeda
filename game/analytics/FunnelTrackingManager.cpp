/*
 * Turns a funnel step into an operation for the tracker. A level event takes one more stage: it is
 * first matched by name to a step, then follows the same path as a step given directly. The
 * operation carries the step's number and name, plus the player's level at the time of the call.
 */
#include "game/analytics/FunnelTrackingManager.hpp"

#include <charconv>
#include <string>
#include <utility>

#include "framework/server-sync/IEventTracker.hpp"
#include "game/model/PlayerModel.hpp"

using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::AttrPtr;
using Lanternfold::Attributes::MakeAttr;

namespace {

// At least five digits, zero-padded after any minus sign: -1 gives "-00001".
std::string FiveDigits(int32_t value) {
  // Widened before negating, because the lowest int32_t has no positive counterpart in 32 bits.
  const int64_t magnitude = value < 0 ? -static_cast<int64_t>(value) : value;
  char buffer[24];
  auto r = std::to_chars(buffer, buffer + sizeof(buffer), magnitude);
  std::string digits(buffer, r.ptr);
  // Only short numbers are padded: 1050 gives "01050", while 15025 already has five digits and
  // stays as it is.
  if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

}  // namespace

FunnelTrackingManager::FunnelTrackingManager(std::shared_ptr<Lanternfold::ServerSync::IEventTracker> tracker,
                                             std::shared_ptr<PlayerModel> player)
    : _tracker(std::move(tracker)), _player(std::move(player)) {}

void FunnelTrackingManager::TrackFunnelStep(FunnelStep step) {
  if (_tracker) _tracker->TrackFunnel(CreateOperation(step));
}

void FunnelTrackingManager::TrackFunnelLevelEvent(int32_t level, FunnelLevelEvent levelEvent) {
  // Nothing is sent for a level without a step of its own; the false result is ignored because
  // that is the normal case for later levels.
  IfCanFormStepDo(level, levelEvent, [this](FunnelStep step) { TrackFunnelStep(step); });
}

Lanternfold::ServerSync::FunnelOperation FunnelTrackingManager::CreateOperation(FunnelStep step) const {
  Lanternfold::ServerSync::FunnelOperation op;
  const std::string name = Lanternfold::Utils::EnumUtils<FunnelStep>::GetName(step);
  // Number first, so that steps sorted as text keep their numeric order: "02000_START_LEVEL_2"
  // comes before "10000_START_LEVEL_10".
  op.Step = FiveDigits(static_cast<int32_t>(step)) + "_" + name;
  op.Type = name;
  op.AutoCompleted = false;
  op.System = true;
  op.AdditionalData = CreateAdditionalData();
  return op;
}

// Builds {"game": {"basic": {"level": n}}} from the inside out, with n being 0 when there is no
// player.
AttrPtr<AttrDic> FunnelTrackingManager::CreateAdditionalData() const {
  auto basic = MakeAttr<AttrDic>();
  basic->SetValue(_kLevelKey, _player ? _player->HighestLevelNotCompleted() : int32_t{0});
  auto game = MakeAttr<AttrDic>();
  game->Set(_kBasicKey, basic);
  auto data = MakeAttr<AttrDic>();
  data->Set(_kGameKey, game);
  return data;
}

bool FunnelTrackingManager::IfCanFormStepDo(int32_t level, FunnelLevelEvent levelEvent,
                                            const std::function<void(FunnelStep)>& action) {
  // END_LEVEL with level 3 gives "END_LEVEL_3", which must equal an entry's name exactly.
  const std::string name =
      std::string(levelEvent == FunnelLevelEvent::START_LEVEL ? "START_LEVEL" : "END_LEVEL") + "_" +
      std::to_string(level);
  for (const auto& e : Lanternfold::Utils::EnumUtils<FunnelStep>::Entries()) {
    if (e.Name != name) continue;
    if (action) action(e.Value);
    // True means that a step exists, even when the action was empty and nothing ran.
    return true;
  }
  return false;
}
