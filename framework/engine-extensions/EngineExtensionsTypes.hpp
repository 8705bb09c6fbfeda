#pragma once

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::Base {

// The scene list asset and the extensions' static classes, in the base's module; after
// RegisterBaseTypes.
void RegisterEngineExtensionsTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::Base
