#pragma once
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Utils {

// Registers the types of this module that data names (the update runner component, the base
// installer). Called at start-up; calling it again is harmless.
void RegisterUtilsTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::Utils
