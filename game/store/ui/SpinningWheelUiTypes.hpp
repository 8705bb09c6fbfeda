#pragma once

namespace Engyn {
class TypeRegistry;
}

// The spinning wheel's scene components, for its templates.
void RegisterSpinningWheelUiTypes(Engyn::TypeRegistry& registry);
