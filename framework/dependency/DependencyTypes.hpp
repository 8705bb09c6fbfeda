#pragma once
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Dependency {

// Registers the types of this module that data files and the type walk name: the services
// root, the scene configurer and the installer assets. Called once at start-up.
void RegisterDependencyTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::Dependency
