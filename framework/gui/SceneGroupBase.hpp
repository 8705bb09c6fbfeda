#pragma once
#include "platform/engyn/assets/ScriptableObject.hpp"

namespace Lanternfold::ScenesManagement {

// The common base of the configuration assets that describe a set of scenes.
class SceneGroupBase : public Engyn::ScriptableObject {
  ENGYN_TYPE(SceneGroupBase, (Engyn::ScriptableObject))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

 protected:
  SceneGroupBase() = default;
};

}  // namespace Lanternfold::ScenesManagement
