#pragma once

namespace Engyn {
class SceneObject;
}

// A component on an effect's parent that adjusts each effect made under it.
class IFxModifier {
 public:
  virtual ~IFxModifier() = default;
  virtual void ModifyFx(Engyn::SceneObject& fx) = 0;
};
