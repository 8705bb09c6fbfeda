#pragma once
#include "platform/engyn/core/TypeInfo.hpp"

namespace Engyn {
// The audio manager, its library, sources and the listener.
void RegisterAudioTypes(TypeRegistry& registry);
}  // namespace Engyn
