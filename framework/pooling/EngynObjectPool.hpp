#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "framework/dependency/SceneletSingleton.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/core/Quaternion.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/TrailRenderer.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Lanternfold::Pooling {

class IEngynRecyclable;

// The one scene component that owns every pool of scene objects: objects shown and hidden often
// are parked inactive under a container per template and handed out again, rather than made
// and destroyed. Its operations are static and reach the instance themselves (made on first use
// and kept across scene loads). The pools belong to the run of the app (the engine), like the
// instance. Main thread only.
class EngynObjectPool : public Utils::SceneletSingleton<EngynObjectPool> {
  ENGYN_TYPE(EngynObjectPool, (Utils::SceneletSingleton<EngynObjectPool>))
 public:
  using ObjectRef = Engyn::Ref<Engyn::SceneObject>;
  using ObjectList = std::vector<ObjectRef>;
  // Told of each member of a pool that is being destroyed.
  using GameObjectCallback = Engyn::Action<const ObjectRef&>;

  enum class StartupPoolModeEnum : int32_t { AWAKE = 0, START = 1 };

  struct StartupPool {
    int32_t size = 0;
    ObjectRef prefab;
    template <class V>
    void Fields(V& v) {
      v("size", size);
      v("prefab", prefab);
    }
  };

  // The copies of one template: every object it made or took back (its members), spawned or
  // idle; idle ones are inactive children of its container.
  class Pool {
   public:
    struct ObjectState {
      ObjectRef Obj;
      bool Spawned = false;
    };

    Pool(ObjectRef prefab, Engyn::Transform& parentOfContainer, int initialQty, GameObjectCallback callback);
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // Members, destroyed ones included until the pool goes.
    int Count() const { return static_cast<int>(_members.size()); }
    int CountInactive() const { return static_cast<int>(_inactive.size()); }
    int CountSpawned() const;

    // Makes n more copies, idle.
    void Push(int numNewObjects);
    ObjectRef Spawn(const Engyn::Vector3& pos, const Engyn::Quaternion& rot, Engyn::Transform* parent);
    void Recycle(const ObjectRef& obj) { DoRecycle(obj, true); }
    // Takes the object in, idle; with callEvent its IEngynRecyclable components are told.
    void DoRecycle(const ObjectRef& obj, bool callEvent);
    bool IsMember(const Engyn::SceneObject& obj) const { return Find(obj) != nullptr; }
    bool IsSpawned(const Engyn::SceneObject& obj) const;
    bool IsInactive(const Engyn::SceneObject& obj) const;
    ObjectList& GetInactive(ObjectList& list, bool appendList) const;
    ObjectList& GetSpawned(ObjectList& list, bool appendList) const;
    void RecycleAll();
    // Destroys the container and every member (raising GameObjectDestroyed for each one still
    // there), then forgets them.
    void Destroy();

    const ObjectRef& Prefab() const { return _prefab; }
    const Engyn::Ref<Engyn::Transform>& Container() const { return _parent; }
    Engyn::Event<const ObjectRef&> GameObjectDestroyed;

    static void SetupTransform(Engyn::SceneObject& obj, Engyn::Transform* parent, const Engyn::Vector3& pos,
                               const Engyn::Quaternion& rot);
    void SetupParticleSystems(Engyn::SceneObject& obj);
    void ResetTransform(Engyn::SceneObject& obj);

   private:
    ObjectState* Find(const Engyn::SceneObject& obj);
    const ObjectState* Find(const Engyn::SceneObject& obj) const;
    void TellRecyclables(Engyn::SceneObject& obj, bool spawned);

    int _nextId = 1;
    ObjectRef _prefab;
    Engyn::Ref<Engyn::Transform> _parent;
    ObjectList _inactive;
    std::vector<ObjectState> _members;                 // member order
    std::unordered_map<int32_t, size_t> _memberIndex;  // by instance id
    // Reused on every spawn, so a warm spawn allocates nothing.
    std::vector<Engyn::Ref<Engyn::ParticleSystem>> _particles;
    std::vector<Engyn::Ref<Engyn::TrailRenderer>> _trails;
    std::vector<Engyn::Ref<IEngynRecyclable>> _recyclables;
  };

  // When the startup pools are made, and which (set on the component in the scene).
  StartupPoolModeEnum StartupPoolMode = StartupPoolModeEnum::AWAKE;
  std::vector<StartupPool> StartupPools;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("StartupPoolMode", StartupPoolMode);
    v("StartupPools", StartupPools);
  }

  // The template's pool, grown to initialPoolSize members (it never shrinks); made when there
  // is none, with the callback. Null without a template, or when no instance can be had.
  static std::shared_ptr<Pool> CreatePool(const ObjectRef& prefab, int initialPoolSize,
                                          GameObjectCallback goDestroyedCallback = {});
  static bool IsPoolCreated(const ObjectRef& prefab);

  // An idle copy of the template (its pool made, of one, on first use), active, placed, its
  // effects restarted and its IEngynRecyclable components told. None for a missing template.
  static ObjectRef Spawn(const ObjectRef& prefab, GameObjectCallback goDestroyedCallback = {});
  static ObjectRef Spawn(const ObjectRef& prefab, Engyn::Transform* parent, const Engyn::Vector3& position,
                         const Engyn::Quaternion& rotation, GameObjectCallback goDestroyedCallback = {});
  // Back to its pool: inactive, under the container, at local zero with the template's scale.
  // An object of no pool is destroyed at the end of the frame. keepWorldScale has no effect.
  static void Recycle(const ObjectRef& obj, bool keepWorldScale = false);
  // Recycles after delayTime seconds of scaled time.
  static void RecycleAfter(const ObjectRef& obj, float delayTime);
  static void RecycleAll(const ObjectRef& prefab);
  static void RecycleAll();

  static bool IsSpawned(const ObjectRef& obj);
  static bool IsInPoolAndInactive(const ObjectRef& obj);
  static int CountInactive(const ObjectRef& prefab);
  static int CountSpawned(const ObjectRef& prefab);
  static int CountAllInactive();
  // Into `list` (emptied first unless appendList), in member order; returned.
  static ObjectList& GetInactive(const ObjectRef& prefab, ObjectList& list, bool appendList);
  static ObjectList& GetSpawned(const ObjectRef& prefab, ObjectList& list, bool appendList);

  static bool DestroyPool(const ObjectRef& prefab);
  static bool DestroyPoolFromInstance(const ObjectRef& instance);
  static void DestroyAll();

  // Once per instance: a pool for each startup entry, in order.
  void CreateStartupPools();

 protected:
  void SingletonAwakened() override;
  void SingletonStarted() override;

 private:
  static std::shared_ptr<Pool> FindPool(const ObjectRef& prefab);
  static std::shared_ptr<Pool> PoolOf(const Engyn::SceneObject& obj);
  static Engyn::Routine RecycleAfterRoutine(ObjectRef obj, float delayTime);

  bool _startupPoolsCreated = false;
};

std::span<const Engyn::EnumName> EngynEnumNames(EngynObjectPool::StartupPoolModeEnum*);

}  // namespace Lanternfold::Pooling
