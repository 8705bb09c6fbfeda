/*
 * Hands out plain objects and takes them back, one idle list per type. Spawn tries the list, then
 * the fallback, then the type itself, and Recycle files the object for the next Spawn. The three
 * hooks at the end tell the object of each step.
 */
#include "framework/pooling/ObjectPool.hpp"

#include "framework/pooling/ObjectPoolUtils.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Pooling {

PooledObject ObjectPool::Spawn(const Engyn::TypeInfo& type, const Fallback* fallback) {
  PooledObject obj;
  auto it = _objects.find(&type);
  if (it != _objects.end() && !it->second.empty()) {
    obj = std::move(it->second.back());
    it->second.pop_back();
  } else if (fallback && *fallback) {
    obj = (*fallback)();
  } else {
    obj = ObjectPoolUtils::Spawn(type);  // already told OnSpawn(null)
  }
  // A fallback may return nothing; then no hook runs and the caller gets the empty object.
  if (obj) OnSpawned(obj);
  return obj;
}

void ObjectPool::Recycle(PooledObject obj) {
  if (!obj) return;
  std::vector<PooledObject>& idle = _objects[obj.type];
  for (const PooledObject& other : idle)
    if (other.object == obj.object) throw Engyn::InvalidOperationError("object already recycled");
  // Runs after the duplicate check, so a refused object is not reset twice, and before the push,
  // so an object still being reset cannot be spawned.
  OnRecycled(obj);
  idle.push_back(std::move(obj));
}

void ObjectPool::Clear() {
  // Taken out first: a Dispose that hands something back must not touch the maps being walked.
  auto objects = std::move(_objects);
  // A moved-from map has no guaranteed content, so it is emptied explicitly.
  _objects.clear();
  for (auto& [type, idle] : objects)
    for (PooledObject& obj : idle)
      if (obj.disposable) OnDisposed(obj);
}

void ObjectPool::OnSpawned(PooledObject& obj) {
  if (obj.recyclable) obj.recyclable->OnSpawn(this);
}

// An object with its own OnRecycle resets itself; clear is used only for the others.
void ObjectPool::OnRecycled(PooledObject& obj) {
  if (obj.recyclable)
    obj.recyclable->OnRecycle(this);
  else if (obj.clear)
    obj.clear(obj.object.get());
}

void ObjectPool::OnDisposed(PooledObject& obj) {
  if (obj.disposable) obj.disposable->Dispose();
}

}  // namespace Lanternfold::Pooling
