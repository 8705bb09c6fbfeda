#pragma once

namespace Lanternfold::Pooling {

// A component on a pooled scene object that resets itself when the object is handed out or
// taken back by EngynObjectPool.
class IEngynRecyclable {
 public:
  virtual ~IEngynRecyclable() = default;
  // Just handed out and activated.
  virtual void OnSpawn() = 0;
  // Being taken back, before it is deactivated.
  virtual void OnRecycle() = 0;
};

}  // namespace Lanternfold::Pooling
