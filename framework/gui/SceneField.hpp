#pragma once
#include <string>

namespace Lanternfold::ScenesManagement {

// A stored scene reference, by the scene's name; loaders use the name only.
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

}  // namespace Lanternfold::ScenesManagement
