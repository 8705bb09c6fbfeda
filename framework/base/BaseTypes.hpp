#pragma once
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Base {

// Registers this module's asset types and its types for the type walk. Called once at start-up,
// before the other framework modules.
// The module of the base and of the engine extensions above it.
inline constexpr const char* BaseModule = "Orlath.Base";

void RegisterBaseTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::Base
