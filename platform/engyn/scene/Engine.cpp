/*
 * Runs the world of scene objects. Each Step raises hooks in a fixed order, runs queued Starts,
 * ticks the Update and LateUpdate lists and flushes destruction. Activation gathers a subtree's
 * behaviours, wakes them and enters them in the tick lists and the start queue; disabling takes
 * them out of the tick lists again. Destroy queues an object for a flush while DestroyImmediate
 * tears it down at once, and both end in DestroyNow. Handlers may call back into the engine, so
 * lifecycle code gathers shared pointers first and calls handlers afterwards.
 */
#include "platform/engyn/scene/Engine.hpp"

#include <algorithm>

#include "platform/engyn/core/Assert.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/ComponentRefs.hpp"
#include "platform/engyn/scene/HierarchyStamp.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/SceneTypes.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Engyn {

namespace {
// Set at the end of construction and cleared at the end of destruction, so handlers run by the
// destructor can still reach the engine.
Engine* g_current = nullptr;

// Lifecycle calls run user code: an exception is logged against the component and the
// frame goes on, as one failing component must not stop the others.
template <class F>
void Guarded(const Object* context, F&& f) noexcept {
  try {
    f();
  } catch (const std::exception& e) {
    Debug::LogException(e, context);
  } catch (...) {
    Debug::LogError("An exception of unknown type was thrown.", context);
  }
}

template <class T>
std::shared_ptr<T> Shared(T& object) {
  // The object must already be owned by a shared_ptr, or shared_from_this throws.
  return std::static_pointer_cast<T>(object.shared_from_this());
}

int OrderOf(const Behaviour& b) {
  return b.Class().executionOrder;
}

void SortByOrder(std::vector<std::shared_ptr<Behaviour>>& list) {
  // Mostly all of one order already: a stable sort would take a buffer for nothing.
  const auto byOrder = [](const auto& a, const auto& b) { return OrderOf(*a) < OrderOf(*b); };
  if (std::is_sorted(list.begin(), list.end(), byOrder)) return;
  // Behaviours of equal order keep the order in which they were gathered.
  std::stable_sort(list.begin(), list.end(), byOrder);
}
}  // namespace

// Behaviours ticked in one phase, sorted by (execution order, creation sequence). Additions
// wait in a side list and are merged before the next run, so a run never shifts entries
// under its feet; removals leave a hole. Steady state allocates nothing.
class Engine::TickList {
 public:
  explicit TickList(int32_t Behaviour::*slot) : _slot(slot) {}

  // The slot stored in the behaviour tells where it sits: -1 is in no list, 0 and up is an index
  // into _main, and -2 and down is a place in _pending. The first pending entry gives -2 and the
  // fourth gives -5; Remove turns -5 back into index 3.
  void Add(Behaviour& b) {
    if (b.*_slot != -1) return;
    _pending.push_back({OrderOf(b), b.GetInstanceID(), &b});
    b.*_slot = -2 - static_cast<int32_t>(_pending.size() - 1);
  }
  void Remove(Behaviour& b) {
    int32_t slot = b.*_slot;
    if (slot >= 0) {
      // Nulling the entry in place lets a behaviour be removed during a run without a search; Run
      // skips the hole and the next Merge drops it.
      _main[static_cast<size_t>(slot)].b = nullptr;
      ++_holes;
    } else if (slot <= -2) {
      _pending[static_cast<size_t>(-2 - slot)].b = nullptr;
    }
    b.*_slot = -1;
  }
  template <class F>
  void Run(F&& call) {
    Merge();
    // Each entry is read afresh, as an earlier call may have removed a later behaviour. One added
    // during the run stays pending until the next run, and one whose Start has not run yet is
    // passed over.
    for (size_t i = 0; i < _main.size(); ++i) {
      Behaviour* b = _main[i].b;
      if (b && b->_started) Guarded(b, [&] { call(*b); });
    }
  }
  size_t Size() const { return _main.size() - _holes + _pending.size(); }

 private:
  struct Entry {
    int order;
    int32_t seq;
    Behaviour* b;
    bool operator<(const Entry& o) const { return order != o.order ? order < o.order : seq < o.seq; }
  };

  // Merges two sorted lists into a third and swaps it in, so the buffers are reused. With orders
  // 0, 0, 5 in _main and 3 pending, the result is 0, 0, 3, 5. Removed entries are dropped from
  // both sides first or on the way, so the slot rewrite below meets no null, and every survivor's
  // slot is set to its new index, which Remove depends on.
  void Merge() {
    if (_pending.empty() && _holes == 0) return;
    std::erase_if(_pending, [](const Entry& e) { return e.b == nullptr; });
    std::sort(_pending.begin(), _pending.end());
    _scratch.clear();
    _scratch.reserve(_main.size() + _pending.size());
    size_t i = 0, j = 0;
    while (i < _main.size() || j < _pending.size()) {
      if (i < _main.size() && !_main[i].b) {
        ++i;
      } else if (j >= _pending.size() || (i < _main.size() && _main[i] < _pending[j])) {
        _scratch.push_back(_main[i++]);
      } else {
        _scratch.push_back(_pending[j++]);
      }
    }
    _main.swap(_scratch);
    for (size_t k = 0; k < _main.size(); ++k) _main[k].b->*_slot = static_cast<int32_t>(k);
    _pending.clear();
    _holes = 0;
  }

  int32_t Behaviour::*_slot;
  std::vector<Entry> _main, _pending, _scratch;
  size_t _holes = 0;
};

Engine::Engine()
    : _updates(std::make_unique<TickList>(&Behaviour::_updateSlot)),
      _lateUpdates(std::make_unique<TickList>(&Behaviour::_lateUpdateSlot)) {
  if (g_current) throw InvalidOperationError("An engine is already running; only one may exist at a time.");
  static TypeRegistry registry;
  // The comma expression makes the registration run once per process, even when engines are made
  // and destroyed one after another.
  static bool registered = (RegisterSceneTypes(registry), true);
  (void)registered;
  _scenes.push_back(std::make_unique<Scene>(*this, "Main", -1, _nextSceneHandle++, false));
  _active = _scenes.back().get();
  g_current = this;
  detail::SetMainThread(true);
}

Engine::~Engine() {
  _shuttingDown = true;
  // Sent before any teardown, while the enabled behaviours are still there to receive it.
  SendApplicationQuit();
  // Objects made by OnDestroy handlers are torn down in the next round.
  for (int round = 0; round < 16; ++round) {
    bool any = false;
    for (auto* scene : LoadedScenes()) {
      // A copy, since destroying a root changes the hierarchy while this loop runs. The round
      // limit keeps handlers that go on making objects from holding the destructor forever.
      PartList<std::shared_ptr<SceneObject>> roots = scene->_roots;
      any = any || !roots.empty();
      for (auto& r : roots) DestroyImmediate(r.get());
    }
    Flush();
    if (!any) break;
  }
  for (auto& weak : _templates)
    if (auto t = weak.lock(); t && !t->IsDestroyed() && t->IsTemplate() && !t->GetTransform().Parent())
      DestroyNow(*t);
  _graveyard.clear();
  _startQueue.clear();
  _delayed.clear();
  // Newest first: a module may use one made before it.
  while (!_modules.empty()) {
    // Taken out of the list before it is released, so a module's destructor runs with its own
    // entry already gone.
    std::shared_ptr<void> last = std::move(_modules.back().object);
    _modules.pop_back();
    last.reset();
  }
  g_current = nullptr;
  detail::SetMainThread(false);
}

Engine& Engine::Current() {
  if (!g_current) throw InvalidOperationError("No engine is running.");
  return *g_current;
}

Engine* Engine::CurrentOrNull() {
  return g_current;
}

void Engine::Step(double unscaledDeltaSeconds) {
  ENGYN_ASSERT_MAIN_THREAD();
  if (_inFrame) throw InvalidOperationError("Step was called from inside a frame.");
  _inFrame = true;
  // Resets the flag by destructor, so an exception leaving the frame does not make every later
  // Step throw.
  struct EndFrame {
    bool& flag;
    ~EndFrame() { flag = false; }
  } endFrame{_inFrame};

  _time.BeginFrame(unscaledDeltaSeconds);
  RaiseHook(FrameHook::SceneWork);
  RaiseHook(FrameHook::Input);
  // Starts come before the updates, so a behaviour enabled by the hooks above can start and update
  // in this same frame. One enabled during Update waits for the next frame's Starts, and its
  // LateUpdate is skipped until then.
  RunStarts();
  _updates->Run([](Behaviour& b) { b.Update(); });
  RaiseHook(FrameHook::Routines);
  RaiseHook(FrameHook::Animation);
  _lateUpdates->Run([](Behaviour& b) { b.LateUpdate(); });
  // Objects destroyed during the updates are gone before the canvas hook; the second flush below
  // takes those destroyed by the later hooks.
  Flush();
  RaiseHook(FrameHook::Canvas);
  // Must follow the canvas hook, whose handlers could otherwise no longer see which transforms
  // changed in this frame.
  ClearTransformChanges();
  RaiseHook(FrameHook::EndOfFrame);
  Flush();
  _graveyard.clear();
}

void Engine::RaiseHook(FrameHook hook) {
  Event<>& e = _hooks[static_cast<int>(hook)];
  // One guard covers the whole raise, so an exception that leaves it is logged without a context
  // object and the frame goes on.
  if (!e.Empty()) Guarded(nullptr, [&] { e.Raise(); });
}

void Engine::NoteTransformChanged(Transform& t) {
  _changedTransforms.push_back({t.weak_from_this(), &t});
}

void Engine::ClearTransformChanges() {
  // The raw pointer is followed only while its weak owner is alive; a transform freed since it was
  // noted is skipped.
  for (const auto& c : _changedTransforms)
    if (!c.owner.expired()) c.transform->_changes = 0;
  _changedTransforms.clear();
  ++_changeEpoch;
}

void Engine::RunStarts() {
  // Starts can make objects whose Starts belong to this frame too.
  while (!_startQueue.empty()) {
    // The queue is kept in execution order as it fills (see Enable).
    _startBatch.swap(_startQueue);
    // Behaviours queued by these Starts land in the other list and run in the next pass of the
    // outer loop.
    for (auto& b : _startBatch) {
      // Cleared before the checks, so a behaviour skipped here can be queued again by Enable.
      b->_startQueued = false;
      if (b->_started || !b->_enabledCalled || b->IsDestroyed()) continue;  // re-queued at its next OnEnable
      // Set before the call, so a Start that disables and re-enables its own behaviour does not
      // queue it a second time. A Start that throws is not repeated either.
      b->_started = true;
      Guarded(b.get(), [&] { b->Start(); });
    }
    _startBatch.clear();
  }
}

// ---- lifecycle ----

namespace {
// The behaviour lists of Activate and Deactivate, kept between calls by nesting depth (a handler
// may enable or disable objects again), so enabling a subtree allocates only its own work.
class BehaviourLists {
 public:
  class Use {
   public:
    explicit Use(BehaviourLists& owner) : _owner(owner) {
      // A nested call takes the list one level deeper: while the outer call walks list 0, an
      // activation made by a handler fills list 1.
      if (owner._depth == owner._lists.size())
        owner._lists.push_back(std::make_unique<std::vector<std::shared_ptr<Behaviour>>>());
      _list = owner._lists[owner._depth++].get();
    }
    ~Use() {
      // Emptied before the depth drops, since releasing a behaviour may run code that asks for a
      // list itself. The capacity stays for the next call.
      _list->clear();
      --_owner._depth;
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    std::vector<std::shared_ptr<Behaviour>>& operator*() { return *_list; }

   private:
    BehaviourLists& _owner;
    std::vector<std::shared_ptr<Behaviour>>* _list;
  };

 private:
  // Each list sits behind its own pointer, so adding a deeper level does not move the one an outer
  // call is using.
  std::vector<std::unique_ptr<std::vector<std::shared_ptr<Behaviour>>>> _lists;
  size_t _depth = 0;
};
BehaviourLists& Lists() {
  static BehaviourLists lists;  // main thread only, as the engine
  return lists;
}
}  // namespace

void Engine::Activate(SceneObject& root) {
  SceneObject* one = &root;
  ActivateRoots(std::span<SceneObject* const>(&one, 1));
}

void Engine::Activate(const std::vector<SceneObject*>& roots) {
  ActivateRoots(roots);
}

// All roots share one list, so execution order holds across them: a behaviour of order -5 under
// the second root wakes before one of order 0 under the first. Handlers run only after the walk,
// as they may change the hierarchy being walked. Objects that belong to no scene add nothing.
void Engine::ActivateRoots(std::span<SceneObject* const> roots) {
  BehaviourLists::Use use(Lists());
  std::vector<std::shared_ptr<Behaviour>>& list = *use;
  for (SceneObject* root : roots) {
    root->VisitSubtree(false, [&](const SceneObject& o) {
      if (o._scene)
        for (const auto& c : o._components)
          if (c->_class->isBehaviour) list.push_back(std::static_pointer_cast<Behaviour>(c));
      return false;
    });
  }
  SortByOrder(list);
  for (auto& b : list) AwakeAndEnable(*b);
}

// Awake runs once in a behaviour's life, even when the behaviour itself is switched off, while
// OnEnable needs it switched on. The alive test comes first because an earlier handler of the
// batch may have destroyed or deactivated the object, and again after Awake because that may do
// the same.
void Engine::AwakeAndEnable(Behaviour& b) {
  auto alive = [&] { return !b.IsDestroyed() && b._object && b._object->IsLiveActive(); };
  if (!alive()) return;
  if (!b._awakened) {
    b._awakened = true;
    Guarded(&b, [&] { b.Awake(); });
    if (!alive()) return;
  }
  if (b._enabled) Enable(b);
}

void Engine::Enable(Behaviour& b) {
  if (b._enabledCalled) return;
  // Pairs each OnEnable with one OnDisable. It is set, and the lists are filled, before OnEnable
  // runs, so a handler that disables its own behaviour finds the entries to take out.
  b._enabledCalled = true;
  if (b._class->updates) _updates->Add(b);
  if (b._class->lateUpdates) _lateUpdates->Add(b);
  if (!b._started && !b._startQueued) {
    b._startQueued = true;
    // In execution order, after those of the same order: behaviours mostly share one order, so this
    // is an append, and the batch needs no sort (a stable sort allocates).
    const int order = OrderOf(b);
    if (_startQueue.empty() || OrderOf(*_startQueue.back()) <= order) {
      _startQueue.push_back(Shared(b));
    } else {
      // Finds the first queued behaviour of a higher order: with 0, 0, 10 waiting, a 5 goes in
      // just before the 10.
      auto at = std::upper_bound(_startQueue.begin(), _startQueue.end(), order,
                                 [](int o, const auto& q) { return o < OrderOf(*q); });
      _startQueue.insert(at, Shared(b));
    }
  }
  Guarded(&b, [&] { b.OnEnable(); });
}

// Leaves a waiting entry in the start queue, where RunStarts skips it as long as the behaviour
// stays disabled. Removing from a tick list the behaviour never joined does nothing, as its slot
// is -1.
void Engine::Disable(Behaviour& b) {
  if (!b._enabledCalled) return;
  b._enabledCalled = false;
  _updates->Remove(b);
  _lateUpdates->Remove(b);
  Guarded(&b, [&] { b.OnDisable(); });
}

// Expects the object's state to have changed already, since behaviours whose object is still live
// and active are passed over. One that is already disabled gets no second OnDisable, but its
// routines are still told.
void Engine::Deactivate(SceneObject& root) {
  BehaviourLists::Use use(Lists());
  std::vector<std::shared_ptr<Behaviour>>& list = *use;
  root.VisitSubtree(true, [&](const SceneObject& o) {
    for (const auto& c : o._components)
      if (c->_class->isBehaviour && static_cast<Behaviour&>(*c)._awakened)
        list.push_back(std::static_pointer_cast<Behaviour>(c));
    return false;
  });
  for (auto& b : list) {
    if (!b->_object || b->_object->IsLiveActive()) continue;  // reactivated by an earlier handler
    Disable(*b);
    if (b->_routines) Guarded(b.get(), [&] { b->_routines->OnObjectDeactivated(*b); });
  }
}

// ---- destruction ----

void Engine::Destroy(EngineObject* object, float delaySeconds) {
  ENGYN_ASSERT_MAIN_THREAD();
  if (!object || object->IsDestroyed()) return;
  if (delaySeconds > 0.f) {
    // With the clock at 10 and a delay of 2.5, the object falls due at 12.5 and goes in the first
    // Flush from then on. Repeated calls add an entry each; those left once the object is
    // destroyed do nothing.
    _delayed.push_back({_time.timeAsDouble() + delaySeconds, object->shared_from_this()});
    return;
  }
  if (EngineAccess::DestroyQueued(Key(), *object)) return;
  EngineAccess::SetDestroyQueued(Key(), *object, true);
  _destroyQueue.push_back(object->shared_from_this());
}

void Engine::DestroyImmediate(EngineObject* object) {
  ENGYN_ASSERT_MAIN_THREAD();
  if (!object || object->IsDestroyed()) return;
  // Kept until the frame ends: the caller may be running inside the object.
  _graveyard.push_back(object->shared_from_this());
  DestroyNow(*object);
}

void Engine::Flush() {
  if (!_delayed.empty()) {
    double now = _time.timeAsDouble();
    for (size_t i = 0; i < _delayed.size();) {
      if (_delayed[i].due <= now) {
        // Without a delay this joins the queue drained below, so a due object goes in this same
        // flush.
        Destroy(_delayed[i].object.get());
        _delayed.erase(_delayed.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
  }
  // Handlers may destroy more; all of it goes before the frame ends.
  while (!_destroyQueue.empty()) {
    _destroyBatch.swap(_destroyQueue);
    for (auto& o : _destroyBatch) {
      // Cleared first, so an object whose destruction is refused, as a transform's is, can be
      // queued again later.
      EngineAccess::SetDestroyQueued(Key(), *o, false);
      // An earlier entry may have taken this one along, as when a parent and its child are both
      // queued.
      if (!o->IsDestroyed()) DestroyNow(*o);
    }
    _destroyBatch.clear();
  }
}

void Engine::DestroyNow(EngineObject& object) {
  if (auto* so = dynamic_cast<SceneObject*>(&object))
    DestroyTree(*so);
  else if (auto* c = dynamic_cast<Component*>(&object))
    DestroyComponent(*c);
  else
    EngineAccess::MarkDestroyed(Key(), object);
}

// Works in stages: gather the subtree, disable every behaviour, call OnDestroy, and only then
// unlink, release and mark the objects. An OnDestroy handler can thus still reach the rest of the
// tree, and the shared pointers gathered here keep it in memory until the end.
void Engine::DestroyTree(SceneObject& root) {
  HierarchyStamp::Move();
  std::vector<std::shared_ptr<SceneObject>> objects;
  std::vector<std::shared_ptr<Behaviour>> behaviours;
  root.VisitSubtree(true, [&](const SceneObject& o) {
    objects.push_back(Shared(const_cast<SceneObject&>(o)));
    for (const auto& c : o._components)
      if (c->_class->isBehaviour) behaviours.push_back(std::static_pointer_cast<Behaviour>(c));
    return false;
  });
  for (auto& b : behaviours) Disable(*b);
  for (auto& b : behaviours) {
    // A behaviour that never woke gets no OnDestroy. The flag is set before the call, so a handler
    // that destroys the same object again does not cause a second one.
    if (b->_awakened && !b->_destroyCalled) {
      b->_destroyCalled = true;
      Guarded(b.get(), [&] { b->OnDestroy(); });
    }
    if (b->_routines) Guarded(b.get(), [&] { b->_routines->OnBehaviourDestroyed(*b); });
  }
  Transform& t = *root._transform;
  // Relies on the walk visiting the root first, so the front entry is the root itself. Links
  // inside the tree are cut by Release, transform by transform.
  if (auto* siblings = t.Siblings()) std::erase(*siblings, objects.front());
  t._parent = nullptr;
  for (auto& o : objects) {
    // Components may outlive this list through other shared pointers, so each is cut loose before
    // the list lets go of it.
    for (auto& c : o->_components) Release(*c);
    o->_components.clear();
    o->_transform = nullptr;
    o->_scene = nullptr;
    EngineAccess::MarkDestroyed(Key(), *o);
  }
}

void Engine::DestroyComponent(Component& component) {
  if (ComponentAs<Transform>(component)) {
    Debug::LogError("The transform of \"" + component.Name() +
                        "\" cannot be destroyed on its own; destroy the scene object instead.",
                    &component);
    return;
  }
  // Keeps the component alive through its handlers and past the erase below, which may drop the
  // owner's pointer before Release has run.
  std::shared_ptr<Component> keep = Shared(component);
  HierarchyStamp::Move();
  if (component._class->isBehaviour) {
    auto& b = static_cast<Behaviour&>(component);
    Disable(b);
    if (b._awakened && !b._destroyCalled) {
      b._destroyCalled = true;
      Guarded(&b, [&] { b.OnDestroy(); });
    }
    if (b._routines) Guarded(&b, [&] { b._routines->OnBehaviourDestroyed(b); });
  }
  // Read after the handlers, as OnDestroy may have destroyed the owner too; then this is null and
  // Release returns at once.
  if (SceneObject* o = component._object) std::erase(o->_components, keep);
  Release(component);
}

// Cuts a destroyed component loose: its serialized references are cleared so destroyed
// trees do not keep each other alive, and it keeps its name for messages.
void Engine::Release(Component& c) {
  if (c.IsDestroyed()) return;
  detail::ClearComponentRefs(c);
  // Has to come before the owner link is cut, as the name is read from the owner.
  if (c._object) EngineAccess::SetNameRaw(Key(), c, c._object->Name());
  c._object = nullptr;
  // Through the class's remembered offset: a failed cast walks the bases of every component.
  if (auto* t = ComponentAs<Transform>(c)) {
    t->_children.clear();
    t->_parent = nullptr;
  }
  EngineAccess::MarkDestroyed(Key(), c);
}

void Engine::TrackTemplate(SceneObject& root) {
  // Sweeps expired entries only when the next push would make the vector grow, so the cost is
  // spread over many additions.
  if (_templates.size() >= 64 && _templates.size() == _templates.capacity())
    std::erase_if(_templates, [](const auto& w) { return w.expired(); });
  _templates.push_back(Shared(root));
}

// ---- scenes ----

void Engine::SetActiveScene(Scene& scene) {
  _active = &scene;
}

Scene& Engine::PersistentScene() {
  if (!_persistent)
    _persistent = std::make_unique<Scene>(*this, "KeepAcrossSceneLoads", -1, _nextSceneHandle++, true);
  return *_persistent;
}

Scene& Engine::CreateScene(std::string name, int buildIndex) {
  _scenes.push_back(std::make_unique<Scene>(*this, std::move(name), buildIndex, _nextSceneHandle++, false));
  return *_scenes.back();
}

void Engine::UnloadScene(Scene& scene) {
  // Repeats because OnDestroy handlers may put new roots into the scene while it is being emptied.
  for (int round = 0; round < 16 && !scene._roots.empty(); ++round) {
    PartList<std::shared_ptr<SceneObject>> roots = scene._roots;
    for (auto& r : roots) DestroyImmediate(r.get());
  }
  if (&scene == _persistent.get()) {
    _graveyard.clear();
    _persistent.reset();
    return;
  }
  std::erase_if(_scenes, [&](const auto& s) { return s.get() == &scene; });
  // Moves the active pointer off the removed scene to the first one left, making a new scene when
  // none is.
  if (_active == &scene) {
    if (_scenes.empty()) CreateScene("Main");
    _active = _scenes.front().get();
  }
}

std::vector<Scene*> Engine::LoadedScenes() const {
  std::vector<Scene*> out;
  out.reserve(_scenes.size() + 1);
  LoadedScenes(out);
  return out;
}

void Engine::LoadedScenes(std::vector<Scene*>& out) const {
  out.clear();
  if (_persistent) out.push_back(_persistent.get());
  for (const auto& s : _scenes) out.push_back(s.get());
}

void Engine::PlaceInScene(const std::vector<Ref<SceneObject>>& templateRoots, Scene& scene) {
  // Checks every root before touching any, so a throw leaves the scene as it was.
  for (const auto& r : templateRoots) {
    if (r.IsPlainNull()) throw ArgumentNullError("A template root to place is null.");
    r.Get()->ThrowIfDestroyed();
    if (!r->IsTemplate() || r->GetTransform().Parent())
      throw InvalidOperationError("Only template roots can be placed in a scene; \"" + r->Name() +
                                  "\" is not one.");
  }
  std::vector<SceneObject*> roots;
  // All roots join the scene before the first Awake, so a handler under one root can already find
  // the objects under the others.
  for (const auto& r : templateRoots) {
    scene._roots.push_back(Shared(*r.Get()));
    r->RefreshHierarchy(&scene);
    roots.push_back(r.Get());
  }
  Activate(roots);
}

void Engine::KeepAcrossSceneLoads(SceneObject& object) {
  object.ThrowIfDestroyed();
  if (object.IsTemplate() || object._transform->_parent) {
    Debug::LogWarning(
        "KeepAcrossSceneLoads works only for root objects of a scene; \"" + object.Name() + "\" is not one.",
        &object);
    return;
  }
  if (object._scene->_persistent) return;
  // Holds the object across the erase, since the old scene's list may be its only owner.
  std::shared_ptr<SceneObject> keep = Shared(object);
  std::erase(object._scene->_roots, keep);
  Scene& persistent = PersistentScene();
  persistent._roots.push_back(keep);
  object.RefreshHierarchy(&persistent);
}

// ---- notices ----

template <class F>
void Engine::Notify(F&& f) {
  // Collected first and called afterwards, as a handler may change the scenes being walked. The
  // enabled flag is tested again before each call, for behaviours an earlier handler switched off.
  std::vector<std::shared_ptr<Behaviour>> list;
  for (Scene* s : LoadedScenes())
    for (const auto& root : s->_roots)
      root->VisitSubtree(false, [&](const SceneObject& o) {
        for (const auto& c : o._components)
          if (c->_class->isBehaviour && static_cast<Behaviour&>(*c)._enabledCalled)
            list.push_back(std::static_pointer_cast<Behaviour>(c));
        return false;
      });
  for (auto& b : list)
    if (b->_enabledCalled) Guarded(b.get(), [&] { f(*b); });
}

void Engine::SendApplicationPause(bool paused) {
  Notify([&](Behaviour& b) { b.OnApplicationPause(paused); });
}
void Engine::SendApplicationFocus(bool focused) {
  Notify([&](Behaviour& b) { b.OnApplicationFocus(focused); });
}
void Engine::SendApplicationQuit() {
  // The destructor sends this as well, so a quit announced earlier is not repeated there.
  if (_quitSent) return;
  _quitSent = true;
  Notify([](Behaviour& b) { b.OnApplicationQuit(); });
}

// ---- facades ----

void Destroy(EngineObject* object, float delaySeconds) {
  // Tested before asking for the engine, which throws when none is running, so a null or already
  // destroyed object can be passed even then.
  if (!object || object->IsDestroyed()) return;
  Engine::Current().Destroy(object, delaySeconds);
}
void DestroyImmediate(EngineObject* object) {
  if (!object || object->IsDestroyed()) return;
  Engine::Current().DestroyImmediate(object);
}
void KeepAcrossSceneLoads(SceneObject* object) {
  if (!object) return;
  Engine::Current().KeepAcrossSceneLoads(*object);
}

}  // namespace Engyn
