#pragma once
#include "platform/engyn/core/TypeInfo.hpp"

namespace Engyn {

// Registers the asset module's types (Resources does it on first use; calling it again is harmless).
void RegisterAssetTypes(TypeRegistry& registry);

}  // namespace Engyn
