#pragma once
#include <memory>

namespace Lanternfold::Pooling {
class IObjectPool;
}

namespace Lanternfold::IO {

// Gives a copy of the object, taking what it needs from the pool when one is given.
class IPoolCloneable {
 public:
  virtual ~IPoolCloneable() = default;
  virtual std::shared_ptr<IPoolCloneable> Clone(Pooling::IObjectPool* pool = nullptr) const = 0;
};

}  // namespace Lanternfold::IO
