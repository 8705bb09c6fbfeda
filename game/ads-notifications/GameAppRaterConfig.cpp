/*
 * Copies the rate rules from the configuration's globals into public fields, with small helpers
 * that absorb missing values and force numbers into range. Read runs from the constructor given a
 * configuration, from EnsureRead, and on the game-was-loaded event, whose handler SetAppEvents
 * moves and the destructor removes.
 */
#include "game/ads-notifications/GameAppRaterConfig.hpp"

#include <limits>
#include <string>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "game/model/ConfigModel.hpp"

using Lanternfold::Attributes::AttrValueType;

namespace {

constexpr const char* kTag = "GameAppRaterConfig";

// The global's number; 0 when missing or of the wrong kind (warned).
int64_t Number(const ConfigModel& config, const char* key) {
  const ConfigModel::AttrNode node = config.GetGlobal(key);
  if (!node) return 0;
  if (node->IsValue()) {
    auto value = node->AsValue();
    const AttrValueType type = value->AttrValueType();
    // An explicitly empty value counts as missing and is not warned about. A floating-point
    // number, even 2.0, does reach the warning.
    if (type == AttrValueType::EMPTY) return 0;
    if (type == AttrValueType::INT || type == AttrValueType::LONG) return value->ToLong();
  }
  Lanternfold::Base::Log::w(kTag, std::string("\"") + key + "\" is not a whole number: 0");
  return 0;
}

int64_t NotNegative(int64_t value) {
  return value < 0 ? 0 : value;
}

// Bounds the upper side only, so 3000000000 becomes 2147483647. Callers must deal with values
// below the int32 range first.
int32_t Clamped(int64_t value) {
  return value > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                     : static_cast<int32_t>(value);
}

}  // namespace

GameAppRaterConfig::~GameAppRaterConfig() {
  // The handler is bound to this object, so it must be gone before the object is.
  if (_appEvents) _appEvents->GameWasLoaded().Remove(LoadedAction());
}

void GameAppRaterConfig::SetAppEvents(std::shared_ptr<Lanternfold::AppEvents::IAppEvents> events) {
  if (_appEvents) _appEvents->GameWasLoaded().Remove(LoadedAction());
  _appEvents = std::move(events);
  if (_appEvents) _appEvents->GameWasLoaded().Add(0, LoadedAction());
}

void GameAppRaterConfig::Read() {
  // Leaves _read false, so EnsureRead tries again on its next call.
  if (!_configModel) return;
  _read = true;
  const ConfigModel& config = *_configModel;
  const int64_t minLevel = Number(config, Keys::MinLevel);
  // MinLevel may stay negative, unlike the cooldowns, so it gets its own lower bound.
  MinLevel = minLevel < std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::min()
                                                            : Clamped(minLevel);
  CooldownTime = NotNegative(Number(config, Keys::CooldownTime));
  CooldownTimeAppRated = NotNegative(Number(config, Keys::CooldownTimeAppRated));
  CooldownLevels = Clamped(NotNegative(Number(config, Keys::CooldownLevels)));
  CooldownLevelsAppRated = Clamped(NotNegative(Number(config, Keys::CooldownLevelsAppRated)));
  // Reset before the lookup, because the early return for a missing key would otherwise keep a
  // true from an earlier read.
  UseOldSystem = false;
  const ConfigModel::AttrNode old = config.GetGlobal(Keys::UseOldSystem);
  if (!old) return;
  if (old->IsValue() && old->AsValue()->AttrValueType() == AttrValueType::BOOL)
    UseOldSystem = old->AsValue()->ToBool();
  else if (!(old->IsValue() && old->AsValue()->AttrValueType() == AttrValueType::EMPTY))
    Lanternfold::Base::Log::w(kTag,
                              std::string("\"") + Keys::UseOldSystem + "\" is not true or false: false");
}
