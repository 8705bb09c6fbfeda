#pragma once
#include "framework/pooling/PooledObject.hpp"

namespace Lanternfold::Pooling {

// Where plain objects wait to be used again, by type. The typed forms are in
// ObjectPoolExtensions and ObjectPoolUtils.
class IObjectPool {
 public:
  using Fallback = PoolFallback;
  virtual ~IObjectPool() = default;
  // An object of `type`: an idle one, else the fallback's (when given), else one made from
  // the type alone; empty when none can be had.
  virtual PooledObject Spawn(const Engyn::TypeInfo& type, const Fallback* fallback) = 0;
  // Takes the object back, filed under obj.type.
  virtual void Recycle(PooledObject obj) = 0;
};

}  // namespace Lanternfold::Pooling
