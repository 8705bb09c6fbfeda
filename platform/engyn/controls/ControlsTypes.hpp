/*
 * Declares the one entry point that registers the control components.
 */
#pragma once

namespace Engyn {
class TypeRegistry;
void RegisterControlsTypes(TypeRegistry& registry);
}  // namespace Engyn
