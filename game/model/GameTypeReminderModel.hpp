#pragma once
#include <array>
#include <cstdint>

#include "framework/attributes/Attr.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "game/model/GameType.hpp"
#include "platform/engyn/core/Object.hpp"

// The game-type reminder's settings: on or off, the time between two reminders of one game type,
// the cooldown between any two reminders and a minimum level per game type.
class GameTypeReminderModel : public Engyn::Object {
 public:
  static constexpr const char* kEnabledKey = "game_type_reminder_enabled";
  static constexpr const char* kTimeBetweenKey = "game_type_reminder_time_between";
  static constexpr const char* kCooldownKey = "game_type_reminder_cooldown";
  static constexpr const char* kMinLevelKeyPrefix = "game_type_reminder_min_level_";

  GameTypeReminderModel() = default;
  // A list of {"key", "value"} rows (a later row replaces an earlier one of the same key) or a
  // dictionary of the keys; a missing key reads as false or 0.
  explicit GameTypeReminderModel(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data);
  explicit GameTypeReminderModel(const Lanternfold::Attributes::AttrDic& tab);

  bool Enabled() const { return _enabled; }
  int64_t Cooldown() const { return _cooldown; }
  int64_t TimeBetween() const { return _timeBetween; }
  int32_t MinLevel(GameType gameType) const;

 private:
  bool _enabled = false;
  int64_t _cooldown = 0;
  int64_t _timeBetween = 0;
  std::array<int32_t, 4> _minLevels{};
};
