/*
 * Makes and finishes objects for callers that may have no pool. Without one, spawning tries a
 * process-wide table of makers, then the type's own factory, and ends with the spawn callback.
 * Recycling hands the object to the pool, or runs its own clean-up.
 */
#include "framework/pooling/ObjectPoolUtils.hpp"

#include <unordered_map>

namespace Lanternfold::Pooling {

namespace {
// Types that can be made from their type alone; process-wide, main thread only.
std::unordered_map<const Engyn::TypeInfo*, PooledObject (*)()>& _constructableTypes() {
  static std::unordered_map<const Engyn::TypeInfo*, PooledObject (*)()> types;
  return types;
}
}  // namespace

void ObjectPoolUtils::AddConstructable(const Engyn::TypeInfo& type, PooledObject (*maker)()) {
  // emplace keeps the first maker if a type is added again.
  _constructableTypes().emplace(&type, maker);
}

PooledObject ObjectPoolUtils::Spawn(const Engyn::TypeInfo& type) {
  PooledObject obj;
  auto& makers = _constructableTypes();
  if (auto it = makers.find(&type); it != makers.end()) {
    obj = it->second();
  } else if (type.HasFactory()) {
    std::shared_ptr<Engyn::Object> made = type.Create();
    if (!made) return obj;
    Engyn::Object* raw = made.get();
    obj.type = &type;
    obj.recyclable = dynamic_cast<IRecyclable*>(raw);
    obj.disposable = dynamic_cast<Engyn::IDisposable*>(raw);
    // Casting to void* gives the start of the most derived object, which may differ from the
    // Object base's address; the aliasing pointer below pairs it with made's ownership.
    void* whole = dynamic_cast<void*>(raw);  // the factory makes exactly `type`
    obj.object = std::shared_ptr<void>(std::move(made), whole);
  }
  OnSpawn(obj);
  return obj;
}

PooledObject ObjectPoolUtils::Spawn(IObjectPool* pool, const Engyn::TypeInfo& type) {
  return pool ? pool->Spawn(type, nullptr) : Spawn(type);
}

void ObjectPoolUtils::OnSpawn(const PooledObject& obj) {
  if (obj && obj.recyclable) obj.recyclable->OnSpawn(nullptr);
}

bool ObjectPoolUtils::OnRecycle(const PooledObject& obj) {
  if (!obj) return false;
  if (obj.recyclable) {
    obj.recyclable->OnRecycle(nullptr);
    return true;
  }
  if (obj.disposable) {
    obj.disposable->Dispose();
    return true;
  }
  return false;
}

PooledObject ObjectPoolUtils::Recycle(IObjectPool* pool, PooledObject obj) {
  if (!obj) return {};
  if (pool) {
    pool->Recycle(std::move(obj));
    return {};
  }
  // An object with neither interface goes back to the caller untouched.
  if (OnRecycle(obj)) return {};
  return obj;
}

}  // namespace Lanternfold::Pooling
