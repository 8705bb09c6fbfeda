#pragma once

namespace Engyn {
class TypeRegistry;
}

// The rescue collection's scene components, for templates (called by RegisterGameTypes).
void RegisterCollectionUiTypes(Engyn::TypeRegistry& registry);
