#pragma once
#include <unordered_map>
#include <vector>

#include "framework/pooling/IObjectPool.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::Pooling {

// Idle objects by type, last handed back first out. It knows only the idle objects, keeps
// any number of them, and is owned (and disposed) by whoever made it. One thread only.
// A warm spawn and recycle allocate nothing.
class ObjectPool : public IObjectPool, public Engyn::IDisposable {
 public:
  ObjectPool() = default;
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  PooledObject Spawn(const Engyn::TypeInfo& type, const Fallback* fallback) override;
  // InvalidOperationError "object already recycled" when the object is idle here already.
  void Recycle(PooledObject obj) override;
  // Disposes the idle objects that can be disposed, then forgets them all.
  void Clear();
  void Dispose() override { Clear(); }

 protected:
  virtual void OnSpawned(PooledObject& obj);
  virtual void OnRecycled(PooledObject& obj);
  virtual void OnDisposed(PooledObject& obj);

 private:
  std::unordered_map<const Engyn::TypeInfo*, std::vector<PooledObject>> _objects;
};

}  // namespace Lanternfold::Pooling
