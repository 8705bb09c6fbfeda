/*
 * Keeps copies of template objects for reuse, so that spawning takes an idle copy instead of
 * creating one. Each template has one Pool, found by the template's instance id in a registry that
 * belongs to the running engine. The static functions look up a pool by template when spawning and
 * by membership when recycling, then hand the work to it. Inside a pool an object moves between a
 * stack of idle objects and the scene, while the member list remembers it in both states. The
 * singleton's scene object is the parent of the pools' containers and runs the delayed recycling.
 */
#include "framework/pooling/EngynObjectPool.hpp"

#include <algorithm>
#include <string>

#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/engine-extensions/GameObjectExtension.hpp"
#include "framework/pooling/IEngynRecyclable.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/Yield.hpp"

namespace Lanternfold::Pooling {

using Engyn::Quaternion;
using Engyn::SceneObject;
using Engyn::Transform;
using Engyn::Vector3;
using ObjectRef = EngynObjectPool::ObjectRef;
using ObjectList = EngynObjectPool::ObjectList;
using Pool = EngynObjectPool::Pool;

namespace {

// The pools by template instance id, in the order they were made. They live as long as the
// engine (one run of the app), as the singleton's own state does.
struct Pools {
  explicit Pools(Engyn::Engine&) {}
  std::unordered_map<int32_t, std::shared_ptr<Pool>> byPrefab;
  std::vector<int32_t> order;

  // Both containers must change together. Some loops index `byPrefab` with ids taken from `order`,
  // and operator[] would create a null pool for an id left behind.
  void Forget(int32_t id) {
    byPrefab.erase(id);
    order.erase(std::remove(order.begin(), order.end(), id), order.end());
  }
};

Pools& AllPools() {
  return Engyn::Engine::Current().Module<Pools>();
}

// Visits the pools in creation order until `f` returns true. `f` must not create or destroy pools,
// as that would change the list being walked.
template <class F>
void ForEachPool(F&& f) {
  Pools& pools = AllPools();
  for (int32_t id : pools.order)
    if (auto it = pools.byPrefab.find(id); it != pools.byPrefab.end() && f(it->second)) return;
}

constexpr Engyn::EnumName kStartupPoolModeNames[] = {{"AWAKE", 0}, {"START", 1}};

}  // namespace

std::span<const Engyn::EnumName> EngynEnumNames(EngynObjectPool::StartupPoolModeEnum*) {
  return kStartupPoolModeNames;
}

// ---- Pool ----

Pool::Pool(ObjectRef prefab, Transform& parentOfContainer, int initialQty, GameObjectCallback callback)
    : _prefab(std::move(prefab)) {
  ObjectRef container = SceneObject::Create("Pool_" + _prefab->Name(), parentOfContainer);
  _parent = container->GetComponent<Transform>();
  // A negative quantity is raised to 0 first, since converting it to size_t would ask for an
  // enormous reservation.
  _inactive.reserve(static_cast<size_t>(std::max(initialQty, 0)));
  if (callback) GameObjectDestroyed += std::move(callback);
  Push(initialQty);
}

// Counts by flag alone, so a spawned object that something else destroyed is still included.
int Pool::CountSpawned() const {
  return static_cast<int>(
      std::count_if(_members.begin(), _members.end(), [](const ObjectState& s) { return s.Spawned; }));
}

void Pool::Push(int numNewObjects) {
  for (int i = 0; i < numNewObjects; ++i) {
    ObjectRef copy = Engyn::Instantiate(_prefab, _parent.Get());
    copy->SetName(Utils::Format("{0} ({1})", _prefab->Name(), _nextId++));
    // A new copy enters the pool through the recycling path, which makes it a member, deactivates
    // it and puts it on the idle stack. The hooks stay silent because the copy was never in use.
    DoRecycle(copy, false);
  }
  if (_parent) _parent->GetSceneObject().SetName(Utils::Format("Pool_{0} ({1})", _prefab->Name(), Count()));
}

ObjectRef Pool::Spawn(const Vector3& pos, const Quaternion& rot, Transform* parent) {
  ObjectRef obj;
  // Objects destroyed by others while idle are dropped from the stack here (they stay members).
  do {
    // Guarantees that the loop ends: once the stack has run out of destroyed entries, a live copy
    // is added and taken.
    if (_inactive.empty()) Push(1);
    obj = std::move(_inactive.back());
    _inactive.pop_back();
  } while (!obj);
  // Find cannot return null here, because DoRecycle makes an object a member before it puts it on
  // the stack. The flag is set before the hooks run, so an OnSpawn that asks finds the object
  // spawned.
  Find(*obj)->Spawned = true;
  // Placed while still inactive, so the object does not become active at its old position.
  SetupTransform(*obj, parent, pos, rot);
  obj->SetActive(true);
  SetupParticleSystems(*obj);
  TellRecyclables(*obj, true);
  return obj;
}

void Pool::DoRecycle(const ObjectRef& obj, bool callEvent) {
  if (!obj) return;
  if (ObjectState* state = Find(*obj)) {
    state->Spawned = false;
  } else {
    // The current size is the index the object will get, so this must come before the push_back.
    _memberIndex.emplace(obj->GetInstanceID(), _members.size());
    _members.push_back({obj, false});
  }
  // Called before the object is deactivated and moved, so OnRecycle still sees it active and in
  // its place.
  if (callEvent) TellRecyclables(*obj, false);
  obj->SetActive(false);
  ResetTransform(*obj);
  // Recycling an idle object again must not list it twice, or two later spawns would receive the
  // same object.
  if (std::find(_inactive.begin(), _inactive.end(), obj) == _inactive.end()) _inactive.push_back(obj);
}

bool Pool::IsSpawned(const SceneObject& obj) const {
  const ObjectState* s = Find(obj);
  return s && s->Spawned;
}

bool Pool::IsInactive(const SceneObject& obj) const {
  const ObjectState* s = Find(obj);
  return s && !s->Spawned;
}

// Reads the member list, not the idle stack, so an idle object destroyed elsewhere appears as an
// empty reference.
ObjectList& Pool::GetInactive(ObjectList& list, bool appendList) const {
  if (!appendList) list.clear();
  for (const ObjectState& s : _members)
    if (!s.Spawned) list.push_back(s.Obj);
  return list;
}

ObjectList& Pool::GetSpawned(ObjectList& list, bool appendList) const {
  if (!appendList) list.clear();
  for (const ObjectState& s : _members)
    if (s.Spawned) list.push_back(s.Obj);
  return list;
}

void Pool::RecycleAll() {
  // By index over a snapshot of the states: a recycle hook may spawn from this pool.
  std::vector<ObjectRef> spawned;
  for (const ObjectState& s : _members)
    if (s.Spawned && s.Obj) spawned.push_back(s.Obj);  // one destroyed by others cannot be recycled
  // Objects that a hook spawns during this loop are not in the snapshot and stay in use.
  for (const ObjectRef& obj : spawned) Recycle(obj);
}

void Pool::Destroy() {
  if (_parent) Lanternfold::Base::GameObjectExtension::DestroyAnyway(_parent->GetSceneObject());
  std::vector<ObjectState> members = std::move(_members);
  for (const ObjectState& s : members) {
    if (!s.Obj) continue;
    if (!GameObjectDestroyed.Empty()) GameObjectDestroyed.Raise(s.Obj);
    // Tested again because the callback just raised may have destroyed the object itself.
    if (s.Obj) Lanternfold::Base::GameObjectExtension::DestroyAnyway(*s.Obj);
  }
  _members.clear();
  _memberIndex.clear();
  _inactive.clear();
  GameObjectDestroyed.Clear();
}

// Position and rotation are relative to the parent. Without a parent the object stays under the
// pool's container, where ResetTransform put it.
void Pool::SetupTransform(SceneObject& obj, Transform* parent, const Vector3& pos, const Quaternion& rot) {
  Transform& t = obj.GetTransform();
  if (parent) t.SetParent(parent, true);
  t.SetLocalPosition(pos);
  t.SetLocalRotation(rot);
}

void Pool::SetupParticleSystems(SceneObject& obj) {
  _particles.clear();
  obj.GetComponentsInChildren(_particles, true);
  for (const auto& ps : _particles) {
    if (!ps->GetSceneObject().ActiveSelf()) continue;
    ps->Stop();
    ps->Clear();
    ps->SetEmissionEnabled(false);
  }
  // A second loop, so every system is stopped and emptied before the first one plays again.
  for (const auto& ps : _particles) {
    if (!ps->GetSceneObject().ActiveSelf()) continue;
    ps->Play();
    ps->SetEmissionEnabled(true);
  }
  _particles.clear();
  _trails.clear();
  obj.GetComponentsInChildren(_trails, false);
  for (const auto& trail : _trails) trail->Clear();
  _trails.clear();
  // Switches the object off and on once more after the reset, so its components go through an
  // extra deactivation on each spawn, before OnSpawn is called.
  obj.SetActive(false);
  obj.SetActive(true);
}

void Pool::ResetTransform(SceneObject& obj) {
  Transform& t = obj.GetTransform();
  t.SetParent(_parent.Get(), false);
  t.SetLocalPosition(Vector3::zero());
  t.SetLocalRotation(Quaternion::identity());
  // Undoes scaling done while the object was in use. If the template is gone, a scale of one is
  // used.
  t.SetLocalScale(_prefab ? _prefab->GetTransform().LocalScale() : Vector3::one());
}

// The result points into `_members` and becomes invalid when a member is added, so use it at once
// and do not keep it across Push.
Pool::ObjectState* Pool::Find(const SceneObject& obj) {
  auto it = _memberIndex.find(obj.GetInstanceID());
  return it == _memberIndex.end() ? nullptr : &_members[it->second];
}

const Pool::ObjectState* Pool::Find(const SceneObject& obj) const {
  auto it = _memberIndex.find(obj.GetInstanceID());
  return it == _memberIndex.end() ? nullptr : &_members[it->second];
}

void Pool::TellRecyclables(SceneObject& obj, bool spawned) {
  _recyclables.clear();
  obj.GetComponents(_recyclables);
  for (const auto& r : _recyclables) {
    if (spawned)
      r.Get()->OnSpawn();
    else
      r.Get()->OnRecycle();
  }
  _recyclables.clear();
}

// ---- EngynObjectPool ----

std::shared_ptr<Pool> EngynObjectPool::FindPool(const ObjectRef& prefab) {
  if (!prefab) return nullptr;
  Pools& pools = AllPools();
  auto it = pools.byPrefab.find(prefab->GetInstanceID());
  return it == pools.byPrefab.end() ? nullptr : it->second;
}

// Asks each pool in turn, because an object is known by membership and not by its template. The
// cost grows with the number of pools.
std::shared_ptr<Pool> EngynObjectPool::PoolOf(const SceneObject& obj) {
  std::shared_ptr<Pool> found;
  ForEachPool([&](const std::shared_ptr<Pool>& pool) {
    if (!pool->IsMember(obj)) return false;
    found = pool;
    return true;
  });
  return found;
}

std::shared_ptr<Pool> EngynObjectPool::CreatePool(const ObjectRef& prefab, int initialPoolSize,
                                                  GameObjectCallback goDestroyedCallback) {
  if (!prefab) return nullptr;
  if (std::shared_ptr<Pool> pool = FindPool(prefab)) {
    // Tops up instead of adding: with 3 objects present and 10 asked for, 7 are made. The callback
    // passed in is not used for an existing pool.
    if (pool->Count() < initialPoolSize) pool->Push(initialPoolSize - pool->Count());
    return pool;
  }
  Engyn::Ref<EngynObjectPool> instance = Instance();
  if (!instance) return nullptr;
  auto pool = std::make_shared<Pool>(prefab, instance->GetTransform(), initialPoolSize,
                                     std::move(goDestroyedCallback));
  Pools& pools = AllPools();
  pools.byPrefab.emplace(prefab->GetInstanceID(), pool);
  pools.order.push_back(prefab->GetInstanceID());
  return pool;
}

bool EngynObjectPool::IsPoolCreated(const ObjectRef& prefab) {
  return FindPool(prefab) != nullptr;
}

ObjectRef EngynObjectPool::Spawn(const ObjectRef& prefab, GameObjectCallback goDestroyedCallback) {
  return Spawn(prefab, nullptr, Vector3::zero(), Quaternion::identity(), std::move(goDestroyedCallback));
}

ObjectRef EngynObjectPool::Spawn(const ObjectRef& prefab, Transform* parent, const Vector3& position,
                                 const Quaternion& rotation, GameObjectCallback goDestroyedCallback) {
  if (!prefab) return {};
  std::shared_ptr<Pool> pool = FindPool(prefab);
  // The callback only takes effect here, when this call creates the pool.
  if (!pool) pool = CreatePool(prefab, 1, std::move(goDestroyedCallback));
  if (!pool) {
    Lanternfold::Base::Log::e([&] {
      return Utils::Format(
          "Unable to create pool for prefab <color=magenta>{0}</color>. Object not instantiated!!!",
          prefab->Name());
    });
    return {};
  }
  return pool->Spawn(position, rotation, parent);
}

// An object that belongs to no pool is destroyed, not ignored.
void EngynObjectPool::Recycle(const ObjectRef& obj, bool /*keepWorldScale*/) {
  if (!obj) return;
  if (std::shared_ptr<Pool> pool = PoolOf(*obj))
    pool->Recycle(obj);
  else
    Lanternfold::Base::GameObjectExtension::DestroyAnyway(*obj);
}

// Takes the reference by value because the routine outlives the call that started it. If the
// object is destroyed during the wait, Recycle finds it null and returns.
Engyn::Routine EngynObjectPool::RecycleAfterRoutine(ObjectRef obj, float delayTime) {
  co_yield Engyn::WaitForSeconds{delayTime};
  Recycle(obj, false);
}

void EngynObjectPool::RecycleAfter(const ObjectRef& obj, float delayTime) {
  Engyn::Ref<EngynObjectPool> instance = Instance();
  if (instance) instance->StartCoroutine(RecycleAfterRoutine(obj, delayTime));
}

void EngynObjectPool::RecycleAll(const ObjectRef& prefab) {
  if (std::shared_ptr<Pool> pool = FindPool(prefab)) pool->RecycleAll();
}

void EngynObjectPool::RecycleAll() {
  // Collected first, since a recycle hook may create or destroy pools and so change the list
  // ForEachPool walks.
  std::vector<std::shared_ptr<Pool>> pools;
  ForEachPool([&](const std::shared_ptr<Pool>& pool) {
    pools.push_back(pool);
    return false;
  });
  for (const auto& pool : pools) pool->RecycleAll();
}

bool EngynObjectPool::IsSpawned(const ObjectRef& obj) {
  if (!obj) return false;
  std::shared_ptr<Pool> pool = PoolOf(*obj);
  return pool && pool->IsSpawned(*obj);
}

// Not the opposite of IsSpawned: for null or an object outside the pools both return false.
bool EngynObjectPool::IsInPoolAndInactive(const ObjectRef& obj) {
  if (!obj) return false;
  std::shared_ptr<Pool> pool = PoolOf(*obj);
  return pool && pool->IsInactive(*obj);
}

int EngynObjectPool::CountInactive(const ObjectRef& prefab) {
  std::shared_ptr<Pool> pool = FindPool(prefab);
  return pool ? pool->CountInactive() : 0;
}

int EngynObjectPool::CountSpawned(const ObjectRef& prefab) {
  std::shared_ptr<Pool> pool = FindPool(prefab);
  return pool ? pool->CountSpawned() : 0;
}

int EngynObjectPool::CountAllInactive() {
  int count = 0;
  ForEachPool([&](const std::shared_ptr<Pool>& pool) {
    count += pool->CountInactive();
    return false;
  });
  return count;
}

// Without a pool for the template the list is returned as it came, whatever appendList says.
ObjectList& EngynObjectPool::GetInactive(const ObjectRef& prefab, ObjectList& list, bool appendList) {
  if (std::shared_ptr<Pool> pool = FindPool(prefab)) pool->GetInactive(list, appendList);
  return list;
}

ObjectList& EngynObjectPool::GetSpawned(const ObjectRef& prefab, ObjectList& list, bool appendList) {
  if (std::shared_ptr<Pool> pool = FindPool(prefab)) pool->GetSpawned(list, appendList);
  return list;
}

bool EngynObjectPool::DestroyPool(const ObjectRef& prefab) {
  std::shared_ptr<Pool> pool = FindPool(prefab);
  if (!pool) return false;
  // Forgotten before it is destroyed, so a destroy callback no longer finds this pool by its
  // template. The local pointer keeps the pool alive until then.
  AllPools().Forget(prefab->GetInstanceID());
  pool->Destroy();
  return true;
}

bool EngynObjectPool::DestroyPoolFromInstance(const ObjectRef& instance) {
  if (!instance) return false;
  Pools& pools = AllPools();
  for (int32_t id : pools.order) {
    std::shared_ptr<Pool> pool = pools.byPrefab[id];
    if (!pool->IsMember(*instance)) continue;
    // Changes the list being looped over, which works only because the function returns right
    // after.
    pools.Forget(id);
    pool->Destroy();
    return true;
  }
  return false;
}

void EngynObjectPool::DestroyAll() {
  Pools& pools = AllPools();
  std::vector<std::shared_ptr<Pool>> all;
  for (int32_t id : pools.order) all.push_back(pools.byPrefab[id]);
  for (const auto& pool : all) pool->Destroy();
  pools.byPrefab.clear();
  pools.order.clear();
}

void EngynObjectPool::CreateStartupPools() {
  if (_startupPoolsCreated) return;
  // Set before the loop, so a nested call does nothing. Two entries for one template with sizes 3
  // and 5 give a pool of 5, not 8, and an entry without a template is skipped by CreatePool.
  _startupPoolsCreated = true;
  for (const StartupPool& entry : StartupPools) CreatePool(entry.prefab, entry.size, {});
}

void EngynObjectPool::SingletonAwakened() {
  Super::SingletonAwakened();
  if (StartupPoolMode == StartupPoolModeEnum::AWAKE) CreateStartupPools();
}

void EngynObjectPool::SingletonStarted() {
  Super::SingletonStarted();
  if (StartupPoolMode == StartupPoolModeEnum::START) CreateStartupPools();
}

}  // namespace Lanternfold::Pooling
