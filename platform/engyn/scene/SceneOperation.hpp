#pragma once
#include "platform/engyn/core/AsyncOperation.hpp"

namespace Engyn {

namespace detail {
class SceneWork;
}

// An asynchronous scene load or unload. A load's progress climbs to 0.9 over the frames the
// load takes, and holds there while activation is not allowed; the scene comes in (and the
// operation is done) in the scene phase of the first frame after that with activation allowed.
// Unloads ignore the activation flag.
class SceneOperation final : public AsyncOperation {
 public:
  bool AllowSceneActivation() const { return _allowSceneActivation; }
  void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }

 private:
  friend class detail::SceneWork;
  bool _allowSceneActivation = true;
};

}  // namespace Engyn
