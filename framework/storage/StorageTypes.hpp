#pragma once
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Storage {

// Registers the storage installer, which configuration assets name. Called once at start-up.
void RegisterStorageTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::Storage
