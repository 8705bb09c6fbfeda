#pragma once

namespace Engyn {
class TypeRegistry;
}

// The game modes' scene components, every mode's, for templates (called by RegisterGameTypes).
void RegisterModesTypes(Engyn::TypeRegistry& registry);
