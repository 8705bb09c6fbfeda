/*
 * Pairs each visual state's name with its number in the enum.
 */
#include "game/progression/ui/VanityItemVisualState.hpp"

std::span<const Engyn::EnumName> EngynEnumNames(VanityItemVisualState*) {
  static const Engyn::EnumName names[] = {{"LOCKED", 0}, {"UNLOCKED", 1}, {"ACTIVE", 2}};
  return names;
}
