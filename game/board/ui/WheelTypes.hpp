#pragma once

namespace Engyn {
class TypeRegistry;
}

// The letter wheel's scene components: the wheel, its letters, its line and the word preview.
void RegisterWheelTypes(Engyn::TypeRegistry& registry);
