#pragma once
#include <string>

#include "platform/engyn/scene/Behaviour.hpp"

// Adds the named scene to the loaded ones when it starts.
class SceneAdditiveLoader : public Engyn::Behaviour {
  ENGYN_TYPE(SceneAdditiveLoader, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_sceneName", _sceneName);
  }

 protected:
  void Start() override;

 private:
  std::string _sceneName;
};
