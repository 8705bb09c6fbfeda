#pragma once
#include <vector>

#include "framework/gui/SceneField.hpp"
#include "framework/gui/SceneGroupBase.hpp"

namespace Lanternfold::ScenesManagement {

// A main scene, loaded single, and the further scenes loaded additively with it, in order.
class SceneGroup : public SceneGroupBase {
  ENGYN_TYPE(SceneGroup, (SceneGroupBase))
 public:
  SceneField _mainScene;
  std::vector<SceneField> SceneNames;
  bool LoadAsync = true;
  // Stored only; no load reads it.
  bool WaitForAllScenes = true;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("MainScene", _mainScene);
    v("SceneNames", SceneNames);
    v("LoadAsync", LoadAsync);
    v("WaitForAllScenes", WaitForAllScenes);
  }

  virtual const SceneField& MainScene() const { return _mainScene; }
};

}  // namespace Lanternfold::ScenesManagement
