/*
 * Keeps the rating history in memory and saves it on each recorded change. Load fills the fields
 * from storage, on the game-was-loaded event or through EnsureLoaded; OnLevelCompleted and
 * OnPrompted then change them and save. A save writes all the fields together, so load first, or
 * the stored history is replaced by the values in memory.
 */
#include "game/ads-notifications/GameAppRaterHistory.hpp"

#include <limits>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"

using namespace Lanternfold;
using Attributes::AttrValueType;

namespace {

constexpr const char* kTag = "GameAppRaterHistory";

// The field's number: 0 when missing; 0 and a warning when of the wrong kind.
int64_t Number(const Attributes::AttrDic& dic, const char* key, bool& damaged) {
  if (!dic.ContainsKey(key)) return 0;
  auto node = dic.Get(key);
  if (node && node->IsValue()) {
    const AttrValueType type = node->AsValue()->AttrValueType();
    if (type == AttrValueType::INT || type == AttrValueType::LONG) return node->AsValue()->ToLong();
  }
  // Only ever set to true here, so one flag can gather several fields and give a single warning.
  damaged = true;
  return 0;
}

int32_t Clamped(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < 0) return 0;
  return static_cast<int32_t>(value);
}

}  // namespace

GameAppRaterHistory::~GameAppRaterHistory() {
  if (_appEvents) _appEvents->GameWasLoaded().Remove(LoadedAction());
}

void GameAppRaterHistory::SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> events) {
  if (_appEvents) _appEvents->GameWasLoaded().Remove(LoadedAction());
  _appEvents = std::move(events);
  if (_appEvents) _appEvents->GameWasLoaded().Add(0, LoadedAction());
}

void GameAppRaterHistory::Save() {
  // Values saved from memory are the newest, so a later EnsureLoaded must not read over them.
  _loaded = true;
  if (_storage) _storage->Save(StorageKey, Serialize());
}

void GameAppRaterHistory::Load() {
  // Without a storage the history stays unloaded and EnsureLoaded tries again; a storage without
  // the key counts as loaded and leaves the fields alone.
  if (!_storage) return;
  _loaded = true;
  if (!_storage->Has(StorageKey)) return;
  Deserialize(_storage->Load(StorageKey));
}

Attributes::AttrPtr<Attributes::Attr> GameAppRaterHistory::Serialize() const {
  auto dic = Attributes::MakeAttr<Attributes::AttrDic>();
  dic->SetValue(LastTimeKey, LastRateTimestamp);
  // Stored as a number, so renumbering RateAction would change the meaning of saved histories.
  dic->SetValue(LastActionKey, static_cast<int32_t>(LastRateAction));
  dic->SetValue(LevelsKey, LevelsSinceLastRate);
  return dic;
}

void GameAppRaterHistory::Deserialize(const Attributes::AttrPtr<Attributes::Attr>& data) {
  // No data leaves the fields as they are, whereas data of the wrong shape below resets them.
  if (!data || (data->IsValue() && data->AsValue()->AttrValueType() == AttrValueType::EMPTY)) return;
  if (!data->IsDic()) {
    Base::Log::w(kTag, "The stored history is not a dictionary: never prompted");
    LastRateTimestamp = 0;
    LastRateAction = RateAction::None;
    LevelsSinceLastRate = 0;
    return;
  }
  auto dic = data->AsDic();
  bool damaged = false;
  LastRateTimestamp = Number(*dic, LastTimeKey, damaged);
  const int64_t action = Number(*dic, LastActionKey, damaged);
  // The range is tested before the cast: a stored 7 becomes None, without a warning because its
  // kind is right.
  LastRateAction = action >= 0 && action <= 3 ? static_cast<RateAction>(action) : RateAction::None;
  LevelsSinceLastRate = Clamped(Number(*dic, LevelsKey, damaged));
  if (damaged) Base::Log::w(kTag, "Stored history fields of the wrong kind read 0");
}

void GameAppRaterHistory::OnLevelCompleted() {
  // Stops at the maximum, since a further increment would overflow a signed integer.
  if (LevelsSinceLastRate < std::numeric_limits<int32_t>::max()) ++LevelsSinceLastRate;
  Save();
}

void GameAppRaterHistory::OnPrompted(int64_t timestamp, RateAction actionTaken) {
  LastRateTimestamp = timestamp;
  LastRateAction = actionTaken;
  // Cleared before the save, so the new prompt and its zero count are stored together.
  LevelsSinceLastRate = 0;
  Save();
}
