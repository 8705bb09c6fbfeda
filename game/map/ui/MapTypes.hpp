#pragma once

namespace Engyn {
class TypeRegistry;
}

// The map's scene components: cells, nodes, the scroll list and the side buttons, for templates (called by
// RegisterGameTypes).
void RegisterMapTypes(Engyn::TypeRegistry& registry);
