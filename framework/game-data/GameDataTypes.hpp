#pragma once
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::GameData {

// Registers the game-data types with the engine (factories, stored fields), so their assets load
// and copy. A game registers its own configuration types with BaseConfigsCollection::Register.
void RegisterGameDataTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::GameData
