/*
 * Reads the reminder's three settings from the configuration tab once, at construction; later
 * changes to the tab are not picked up.
 */
#include "game/shell/GameTypeReminderModel.hpp"

#include "framework/attributes/AttrValue.hpp"

GameTypeReminderModel::GameTypeReminderModel(const Lanternfold::Attributes::AttrDic& tab)
    : _enabled(tab.GetValue("game_type_reminder_enabled")->ToBool()),
      _cooldown(tab.GetValue("game_type_reminder_cooldown")->ToLong()),
      _timeBetween(tab.GetValue("game_type_reminder_time_between")->ToLong()) {}
