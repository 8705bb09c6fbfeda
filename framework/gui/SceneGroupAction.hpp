#pragma once
#include "framework/gui/SceneGroupBase.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::ScenesManagement {

// Starts loading its group from a scene, for a control or an animation event to call.
class SceneGroupAction : public Engyn::Behaviour {
  ENGYN_TYPE(SceneGroupAction, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_sceneGroup", _sceneGroup);
  }

  void SetSceneGroup(Engyn::Ref<SceneGroupBase> group) { _sceneGroup = std::move(group); }
  // Nothing happens while no scene loader is bound.
  void Run();

 private:
  Engyn::Ref<SceneGroupBase> _sceneGroup;
};

}  // namespace Lanternfold::ScenesManagement
