#pragma once
#include "platform/engyn/core/TypeInfo.hpp"

namespace Engyn {

// Registers the scene module's types (the engine does it when it starts; calling it again is harmless).
void RegisterSceneTypes(TypeRegistry& registry);

}  // namespace Engyn
