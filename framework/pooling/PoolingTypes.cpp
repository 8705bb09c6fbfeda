/*
 * Hands the caller's registry one component class, EngynObjectPool, and keeps no state of its own.
 */
#include "framework/pooling/PoolingTypes.hpp"

#include "framework/pooling/EngynObjectPool.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

namespace Lanternfold::Pooling {

void RegisterPoolingTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<EngynObjectPool>(registry, 0, "Orlath.Pooling");
}

}  // namespace Lanternfold::Pooling
