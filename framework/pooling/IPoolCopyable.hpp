#pragma once

namespace Lanternfold::Pooling {

class IObjectPool;

// Copies the state of another object into this one, taking what it needs from `pool`.
// False when `other` is not something this object can copy.
class IPoolCopyable {
 public:
  virtual ~IPoolCopyable() = default;
  virtual bool Copy(const IPoolCopyable& other, IObjectPool* pool) = 0;
};

}  // namespace Lanternfold::Pooling
