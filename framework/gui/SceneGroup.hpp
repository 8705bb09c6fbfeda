#pragma once
#include <vector>

#include "framework/gui/SceneField.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"

namespace Lanternfold::GUIControl {

// A main scene and the further scenes loaded with it, in order.
class SceneGroup : public Engyn::ScriptableObject {
  ENGYN_TYPE(SceneGroup, (Engyn::ScriptableObject))
 public:
  SceneField _mainScene;
  std::vector<SceneField> SceneNames;
  bool LoadAsync = true;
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

}  // namespace Lanternfold::GUIControl
