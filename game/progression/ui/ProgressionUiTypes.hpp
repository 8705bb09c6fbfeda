#pragma once

namespace Engyn {
class TypeRegistry;
}

// The daily goals' popups, for templates (called by RegisterGameTypes).
void RegisterProgressionUiTypes(Engyn::TypeRegistry& registry);
