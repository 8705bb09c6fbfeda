#pragma once

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::GUIControl {

// Registers the module's types for data files.
void RegisterGuiStandInTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::GUIControl
