#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace Engyn {

namespace detail {
class Cloner;
class ResourceStore;
}  // namespace detail
class Behaviour;
class Component;
class EngineObject;
class Scene;
class SceneObject;
class Transform;

// Points in the frame where other modules plug in their work (scene loads, input and web
// polling, routines, animation, layout and drawing, end-of-frame routines).
enum class FrameHook : uint8_t {
  SceneWork,   // after the clock: pending scene loads, async loads
  Input,       // input snapshot, focus and pause notices, web polling
  Routines,    // after Update
  Animation,   // after routines, before LateUpdate
  Canvas,      // after LateUpdate and the first destroy pass: layout, sorting, drawing
  EndOfFrame,  // end-of-frame routines, before the last destroy pass
};
inline constexpr int FrameHookCount = 6;

// The world: scenes, the lifecycle of their objects, and the frame. One per process (one per
// test); the static facades (Time, SceneObject::Create, Destroy, ...) use the current one.
//
// Step(dt) runs: clock; SceneWork; Input; Start (repeated until none is pending); Update;
// Routines; Animation; LateUpdate; destroy flush; Canvas; EndOfFrame; destroy flush.
class Engine {
 public:
  Engine();
  // Sends OnApplicationQuit, then destroys every object (OnDisable, OnDestroy), templates too.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Throws InvalidOperationError when no engine is running.
  static Engine& Current();
  static Engine* CurrentOrNull();

  // Runs one frame that took `unscaledDeltaSeconds`.
  void Step(double unscaledDeltaSeconds);
  bool InFrame() const { return _inFrame; }

  // Raised at its point of every frame; handlers run in the order they were added.
  Event<>& Hook(FrameHook hook) { return _hooks[static_cast<int>(hook)]; }

  TimeState& GetTime() { return _time; }
  const TimeState& GetTime() const { return _time; }

  // Scenes. The engine starts with one empty active scene.
  Scene& ActiveScene() const { return *_active; }
  void SetActiveScene(Scene& scene);
  // Made on first use.
  Scene& PersistentScene();
  bool HasPersistentScene() const { return _persistent != nullptr; }
  Scene& CreateScene(std::string name, int buildIndex = -1);
  // Destroys the scene's objects now (OnDisable, OnDestroy) and drops it. The active scene
  // passes to the first scene left, or to a new empty one.
  void UnloadScene(Scene& scene);
  // Persistent scene first (when there is one), then the others in load order.
  std::vector<Scene*> LoadedScenes() const;
  // The same into `out` (cleared first), for a caller that keeps its room.
  void LoadedScenes(std::vector<Scene*>& out) const;

  // Puts template roots into `scene` together: every Awake and OnEnable of them runs (by
  // execution order, then hierarchy order) before this returns, and before any Start.
  void PlaceInScene(const std::vector<Ref<SceneObject>>& templateRoots, Scene& scene);

  // Destroys at the end of the frame (after `delaySeconds` of scaled time). The object stays
  // usable until then; children go with their parent. Null or destroyed: nothing.
  void Destroy(EngineObject* object, float delaySeconds = 0.f);
  // Destroys now. For tools and scene teardown only.
  void DestroyImmediate(EngineObject* object);
  // Moves a root object to the persistent scene; a warning and nothing for other objects.
  void KeepAcrossSceneLoads(SceneObject& object);

  // Application notices to every active and enabled Behaviour.
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  // Sent once: the engine's teardown does not send it again.
  void SendApplicationQuit();

  // Transforms of objects in scenes whose Changes() are set, in the order they were first
  // changed since the last canvas pass ended; entries may have been destroyed since (check
  // the handle). Read it in the canvas pass; the notes are cleared after it.
  struct ChangedTransform {
    std::weak_ptr<EngineObject> owner;
    Transform* transform;
  };
  const std::vector<ChangedTransform>& ChangedTransforms() const { return _changedTransforms; }
  // Grows each time the notes are cleared (readers that stop part-way know where they were).
  uint64_t TransformChangeEpoch() const { return _changeEpoch; }

  // Per-engine state of another module (routines, scene loads, resources), made on first use
  // as T(Engine&) and dropped after every object is gone, so it may hold handles to them.
  template <class T>
  T& Module();

 private:
  friend class SceneObject;
  friend class Transform;
  friend class Behaviour;
  friend class detail::Cloner;
  friend class detail::ResourceStore;
  // The pass into EngineAccess, for the engine's own parts.
  static EngineKey Key() { return EngineKey(); }
  class TickList;
  struct Delayed {
    double due;
    std::shared_ptr<EngineObject> object;
  };

  void Activate(const std::vector<SceneObject*>& roots);
  // One root, without a list made for it (what SetActive does on every enable).
  void Activate(SceneObject& root);
  void ActivateRoots(std::span<SceneObject* const> roots);
  void Deactivate(SceneObject& root);
  void AwakeAndEnable(Behaviour& b);
  void Enable(Behaviour& b);
  void Disable(Behaviour& b);
  void RunStarts();
  void Flush();
  void DestroyNow(EngineObject& object);
  void DestroyTree(SceneObject& root);
  void DestroyComponent(Component& component);
  void Release(Component& c);
  void RaiseHook(FrameHook hook);
  void NoteTransformChanged(Transform& t);
  void ClearTransformChanges();
  void TrackTemplate(SceneObject& root);
  template <class F>
  void Notify(F&& f);

  TimeState _time;
  std::vector<std::unique_ptr<Scene>> _scenes;
  std::unique_ptr<Scene> _persistent;
  Scene* _active = nullptr;
  int _nextSceneHandle = 1;
  std::unique_ptr<TickList> _updates;
  std::unique_ptr<TickList> _lateUpdates;
  std::vector<std::shared_ptr<Behaviour>> _startQueue, _startBatch;
  std::vector<std::shared_ptr<EngineObject>> _destroyQueue, _destroyBatch;
  std::vector<Delayed> _delayed;
  std::vector<std::shared_ptr<EngineObject>> _graveyard;  // destroyed now; freed after the frame
  // Template roots, destroyed with the engine: a template referring to itself is a cycle
  // that only the destroy scrub breaks.
  std::vector<std::weak_ptr<SceneObject>> _templates;
  std::vector<ChangedTransform> _changedTransforms;
  uint64_t _changeEpoch = 0;
  Event<> _hooks[FrameHookCount];
  struct ModuleSlot {
    const void* key;
    std::shared_ptr<void> object;
  };
  std::vector<ModuleSlot> _modules;
  bool _inFrame = false;
  bool _shuttingDown = false;
  bool _quitSent = false;
};

namespace detail {
template <class T>
inline constexpr char ModuleKey = 0;
}

template <class T>
T& Engine::Module() {
  for (const auto& m : _modules)
    if (m.key == &detail::ModuleKey<T>) return *static_cast<T*>(m.object.get());
  auto made = std::make_shared<T>(*this);
  _modules.push_back({&detail::ModuleKey<T>, made});
  return *made;
}

// Facades over the current engine.
void Destroy(EngineObject* object, float delaySeconds = 0.f);
template <class T>
void Destroy(const Ref<T>& object, float delaySeconds = 0.f) {
  Destroy(object.Target(), delaySeconds);
}
void DestroyImmediate(EngineObject* object);
template <class T>
void DestroyImmediate(const Ref<T>& object) {
  DestroyImmediate(object.Target());
}
void KeepAcrossSceneLoads(SceneObject* object);
inline void KeepAcrossSceneLoads(const Ref<SceneObject>& object) {
  KeepAcrossSceneLoads(object.Get());
}

}  // namespace Engyn
