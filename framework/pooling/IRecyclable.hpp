#pragma once

namespace Lanternfold::Pooling {

class IObjectPool;

// An object that knows when a pool hands it out and takes it back.
class IRecyclable {
 public:
  virtual ~IRecyclable() = default;
  // Handed out; `pool` is where it came from, or null when it was made without one.
  virtual void OnSpawn(IObjectPool* pool) = 0;
  // Handed back or finished with; same meaning of `pool`.
  virtual void OnRecycle(IObjectPool* pool) = 0;
};

}  // namespace Lanternfold::Pooling
