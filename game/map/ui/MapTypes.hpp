#pragma once

namespace Engyn {
class TypeRegistry;
}

// The map list's, cells' and nodes' scene components.
void RegisterMapTypes(Engyn::TypeRegistry& registry);
