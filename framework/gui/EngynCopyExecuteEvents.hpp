#pragma once

namespace Engyn {
class TypeRegistry;
class SceneObject;
}  // namespace Engyn

namespace Lanternfold::GUIControl {

class EngynCopyExecuteEvents {
 public:
  // True when the object carries a restrict handler that refuses events now.
  static bool IsEventRestricted(const Engyn::SceneObject& object);
};

// Registers the module's types for data files.
void RegisterGuiStandInTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::GUIControl
