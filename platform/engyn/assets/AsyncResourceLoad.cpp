/*
 * Defers resource loads to a later frame. Queue stamps each operation with the current frame
 * number, and the hook registered on the engine's scene work finishes those stamped earlier.
 */
#include "platform/engyn/assets/AsyncResourceLoad.hpp"

#include <vector>

#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace Engyn {

namespace {
// The running engine's queue of loads, finished in the scene work of a later frame.
class ResourceLoadQueue {
 public:
  explicit ResourceLoadQueue(Engine& engine) {
    engine.Hook(FrameHook::SceneWork) += Action<>::Keyed(this, "async resource loads", [this] { Run(); });
  }
  void Add(std::shared_ptr<PendingResourceLoad> op) {
    _pending.push_back({Time::frameCount(), std::move(op)});
  }

 private:
  void Run() {
    const int frame = Time::frameCount();
    std::vector<Entry> due;
    std::erase_if(_pending, [&](Entry& e) {
      // A load added in frame 10 is kept while the count is 10 and taken out at 11.
      if (e.frame >= frame) return false;
      due.push_back(std::move(e));
      return true;
    });
    // Due entries have already left the pending list, so an Add made during Finish cannot disturb
    // this loop.
    for (Entry& e : due) e.op->Finish();
  }
  struct Entry {
    int frame;
    std::shared_ptr<PendingResourceLoad> op;
  };
  std::vector<Entry> _pending;
};
}  // namespace

PendingResourceLoad::PendingResourceLoad(std::string path, uint8_t kinds, Accept accept)
    : _path(std::move(path)), _kinds(kinds), _accept(std::move(accept)) {}

void PendingResourceLoad::Queue(const std::shared_ptr<PendingResourceLoad>& op) {
  Engine::Current().Module<ResourceLoadQueue>().Add(op);
}

void PendingResourceLoad::Finish() {
  if (IsDone()) return;
  _object = Resources::Find(_path, _kinds, _accept);
  if (!_object) Debug::LogWarning("The resource \"" + _path + "\" was not found");
  // The object is stored before completion, because asset() reads it once IsDone is true.
  Complete();
}

}  // namespace Engyn
