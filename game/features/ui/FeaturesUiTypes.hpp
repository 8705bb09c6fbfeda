#pragma once

namespace Engyn {
class TypeRegistry;
}

// The features' scene components, for templates (called by RegisterGameTypes).
void RegisterFeaturesUiTypes(Engyn::TypeRegistry& registry);
