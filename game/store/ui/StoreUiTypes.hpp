#pragma once

namespace Engyn {
class TypeRegistry;
}

// The store's popups and widgets, for templates (called by RegisterGameTypes).
void RegisterStoreUiTypes(Engyn::TypeRegistry& registry);
