#pragma once
#include <vector>

#include "framework/gui/SceneField.hpp"
#include "framework/gui/SceneGroup.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::ScenesManagement {

// A transition through a loading scene: what stays loaded, and the group brought in (its main
// scene becomes the active one).
class LoadingSceneGroup : public SceneGroupBase {
  ENGYN_TYPE(LoadingSceneGroup, (SceneGroupBase))
 public:
  SceneField LoadingScene;
  std::vector<SceneField> ScenesToKeep;
  Engyn::Ref<SceneGroup> ScenesToLoad;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("LoadingScene", LoadingScene);
    v("ScenesToKeep", ScenesToKeep);
    v("ScenesToLoad", ScenesToLoad);
  }
};

}  // namespace Lanternfold::ScenesManagement
