#pragma once
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Base {

// Registers this module's asset types and its types for the type walk. Called once at start-up,
// before the other framework modules.
void RegisterBaseTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::Base
