#pragma once
#include <string>

namespace Lanternfold::GUIControl {

// A stored scene reference, by the scene's name.
struct SceneField {
  std::string SceneName;

  template <class V>
  void Fields(V& v) {
    v("SceneName", SceneName);
  }
  const std::string& Name() const { return SceneName; }
  operator const std::string&() const { return SceneName; }
  bool operator==(const SceneField&) const = default;
};

}  // namespace Lanternfold::GUIControl
