#pragma once
#include "platform/engyn/core/TypeInfo.hpp"

namespace Engyn {

// Registers the UI module's types (canvases, groups, scalers, graphics) for data files.
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace Engyn
