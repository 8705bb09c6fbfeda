#pragma once

namespace Engyn {

class TypeRegistry;

// The event system, its module base, raycasters and box colliders.
void RegisterEventsTypes(TypeRegistry& registry);

}  // namespace Engyn
