#pragma once

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::Utils {

// Registers the UI utilities' types for data files.
void RegisterUiUtilsTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::Utils
