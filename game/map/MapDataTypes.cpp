/*
 * Registers MapPathData under "game", so path assets can be made by type.
 */
#include "game/map/MapDataTypes.hpp"

#include "game/map/MapPathData.hpp"
#include "platform/engyn/core/Reflection.hpp"

void RegisterMapDataTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<MapPathData>(registry, "game");
}
