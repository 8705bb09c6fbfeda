#pragma once
#include "platform/engyn/core/TypeInfo.hpp"

namespace Engyn {
// Clips, legacy animations, timelines and directors.
void RegisterAnimTypes(TypeRegistry& registry);
}  // namespace Engyn
