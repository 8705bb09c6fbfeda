/*
 * Pairs each resource type name with its number for lookup by name; the numbers are written out
 * here, so they must be kept in step with the enum.
 */
#include "game/model/ResourceTypeNames.hpp"

std::span<const Engyn::EnumName> EngynEnumNames(ResourceType*) {
  // Static because the returned span only points at the array.
  static const Engyn::EnumName names[] = {
      {"GOLD", 0},
      {"POWER_UP_SELECT", 1},
      {"POWER_UP_HINT", 2},
      {"POWER_UP_SUPER_HINT", 3},
      {"STAR", 4},
      {"BONUS_WORD", 5},
      {"TRAVEL_POINTS", 6},
      {"CURRENT_LEVEL_TRAVEL_POINTS", 7},
      {"BUTTERFLY_POINTS", 8},
      {"NO_ADS", 9},
      {"LIVE", 10},
      {"MULTI_PLAYER_TROPHIES", 11},
      {"CURRENT_LEVEL_EVENT_POINTS", 12},
      {"EVENT_POINTS", 13},
      {"VANITY_ITEM", 14},
      {"SPINNING_WHEEL_TICKET", 15},
      {"TRIVIA_SPINNING_WHEEL_TICKET", 16},
      {"TIMED_NO_ADS", 17},
      {"NONE", 99},
  };
  return names;
}
