#pragma once
#include "platform/engyn/scene/Component.hpp"

namespace Engyn {

// The module engine types register under.
inline constexpr const char* EngineModule = "engyn";

// True for components of the program's own kinds (framework and game scripts), false for the
// engine's own (transforms, cameras ...): types registered under EngineModule.
inline bool IsProgramKind(const Component& component) {
  return component.Class().type->Module() != EngineModule;
}

}  // namespace Engyn
