#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engyn/core/AsyncOperation.hpp"
#include "platform/engyn/core/EngineObject.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

// Resources::LoadAsync's operation: done in the scene-work phase of the next frame (so a
// routine waiting on it resumes in that frame's routine phase), progress 0 until then and 1
// after. A missing resource leaves the asset none and logs one warning naming the path.
class PendingResourceLoad : public AsyncOperation {
 public:
  using Accept = bool (*)(const EngineObject*);
  PendingResourceLoad(std::string path, uint8_t kinds, Accept accept);
  const std::string& Path() const { return _path; }

  // Starts the load of `op` (queued on the running engine).
  static void Queue(const std::shared_ptr<PendingResourceLoad>& op);
  // Runs the load now (the queue does it).
  void Finish();

 protected:
  std::shared_ptr<EngineObject> _object;

 private:
  std::string _path;
  uint8_t _kinds;
  Accept _accept;
};

template <class T>
class AsyncResourceLoad final : public PendingResourceLoad {
 public:
  using PendingResourceLoad::PendingResourceLoad;
  // The loaded resource; none before it is done or when it is missing.
  Ref<T> asset() const { return IsDone() ? Ref<T>::FromObject(_object) : Ref<T>(); }
};

}  // namespace Engyn
