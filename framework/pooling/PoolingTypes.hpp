#pragma once
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Pooling {

// Registers the scene component of this module, so scenes can carry it with its startup
// pools. Called once at start-up.
void RegisterPoolingTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::Pooling
