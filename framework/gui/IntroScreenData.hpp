#pragma once
#include <string>

#include "framework/gui/SceneField.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::IntroAnimation {

// Names the scene the intro hands over to.
class IntroScreenData : public Engyn::ScriptableObject {
  ENGYN_TYPE(IntroScreenData, (Engyn::ScriptableObject))
 public:
  static constexpr const char* ResourcePath = "IntroScreen/IntroScreen";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_nextScene", _nextScene);
  }

  // None when the resources hold no such asset.
  static Engyn::Ref<IntroScreenData> Load();
  const std::string& NextScene() const { return _nextScene.Name(); }

  ScenesManagement::SceneField _nextScene;
};

}  // namespace Lanternfold::IntroAnimation
