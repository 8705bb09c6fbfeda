/*
 * Holds the reminder's settings as read-only values after construction.
 */
#pragma once
#include <cstdint>

#include "framework/attributes/AttrDic.hpp"
#include "platform/engyn/core/Object.hpp"

// The game-type reminder's settings, from its key–value tab.
class GameTypeReminderModel : public Engyn::Object {
 public:
  // Without a tab the reminder is off and both times are zero.
  GameTypeReminderModel() = default;
  explicit GameTypeReminderModel(const Lanternfold::Attributes::AttrDic& tab);

  bool Enabled() const { return _enabled; }
  int64_t Cooldown() const { return _cooldown; }
  int64_t TimeBetween() const { return _timeBetween; }

 private:
  // Initialisers run in this declaration order, which the constructor's list follows.
  bool _enabled = false;
  int64_t _cooldown = 0;
  int64_t _timeBetween = 0;
};
