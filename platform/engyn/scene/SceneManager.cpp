/*
 * Queues scene loads and unloads and applies them in the engine's scene phase. The static
 * SceneManager calls look up the current engine's SceneWork, check the request against the build
 * list or the loaded scenes, and leave an entry in one of its three queues. Run() then takes plain
 * loads, unloads and asynchronous loads in that order, and LoadNow() does the building for both
 * kinds of load. Builders and event handlers are program code that runs inside that phase and may
 * queue more work, so the queues are written to be changed while they are being worked off.
 */
#include "platform/engyn/scene/SceneManager.hpp"

#include <algorithm>
#include <deque>
#include <string>

#include "platform/engyn/core/Assert.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Engyn {

namespace detail {

// The scene manager of one engine: build list, requests waiting for the scene phase, events.
class SceneWork {
 public:
  explicit SceneWork(Engine& engine) : _engine(engine) {
    // The hook keeps this pointer, so the object must stay at one address; hence no copies.
    engine.Hook(FrameHook::SceneWork) += [this] { Run(); };
  }
  SceneWork(const SceneWork&) = delete;
  SceneWork& operator=(const SceneWork&) = delete;

  struct BuildEntry {
    std::string name;
    SceneBuildFunction build;
  };
  // Entries are only added, at the end, so an index held by a waiting request stays right.
  std::vector<BuildEntry> build;
  // Run() reads it afresh, so a change also reaches loads already counting.
  int asyncFrames = 2;
  Event<Scene&, LoadSceneMode> sceneLoaded;
  Event<Scene&, Scene&> activeSceneChanged;

  // The build index, or -1 with an error logged.
  int Resolve(std::string_view name) const {
    for (size_t i = 0; i < build.size(); ++i)
      if (build[i].name == name) return static_cast<int>(i);
    Debug::LogError("Scene \"" + std::string(name) + "\" cannot be loaded: it is not in the build list.");
    return -1;
  }
  int Resolve(int index) const {
    if (index >= 0 && static_cast<size_t>(index) < build.size()) return index;
    Debug::LogError("Scene " + std::to_string(index) + " cannot be loaded: the build list has " +
                    std::to_string(build.size()) + " scenes.");
    return -1;
  }

  // Takes an index that Resolve() has accepted; LoadNow() uses it unchecked.
  void RequestLoad(int index, LoadSceneMode mode) { _loads.push_back({index, mode}); }

  std::shared_ptr<SceneOperation> RequestAsyncLoad(int index, LoadSceneMode mode) {
    auto op = std::make_shared<SceneOperation>();
    // The request frame keeps Run() from counting the frame of the request: asked for in frame 10,
    // a load is first counted in frame 11.
    _asyncLoads.push_back({index, mode, op, _engine.GetTime().frameCount(), 0});
    return op;
  }

  std::shared_ptr<SceneOperation> RequestUnload(const Scene& scene) {
    auto op = std::make_shared<SceneOperation>();
    // Kept by handle, not by pointer: the scene may be gone when Run() gets to it, for example
    // after a Single load in the same phase.
    _unloads.push_back({scene.Handle(), op});
    return op;
  }

  // Loaded scenes but the persistent one, in load order.
  std::vector<Scene*> Loaded() const {
    // The vector is a copy, so callers may unload scenes while walking it.
    std::vector<Scene*> out = _engine.LoadedScenes();
    std::erase_if(out, [](const Scene* s) { return s->IsPersistent(); });
    return out;
  }

  bool SetActive(Scene& scene) {
    std::vector<Scene*> loaded = Loaded();
    if (scene.IsPersistent() || std::find(loaded.begin(), loaded.end(), &scene) == loaded.end()) {
      Debug::LogError("Scene \"" + scene.Name() + "\" cannot become the active scene: it is " +
                      (scene.IsPersistent() ? "the scene of objects kept across loads." : "not loaded."));
      return false;
    }
    Scene& previous = _engine.ActiveScene();
    // A scene that is active already counts as success, with no event raised.
    if (&previous == &scene) return true;
    // The engine is switched before the event, so a handler that asks for the active scene gets
    // the new one.
    _engine.SetActiveScene(scene);
    Raise([&] { activeSceneChanged.Raise(previous, scene); });
    return true;
  }

 private:
  struct Load {
    int index;
    LoadSceneMode mode;
  };
  struct AsyncLoad {
    int index;
    LoadSceneMode mode;
    std::shared_ptr<SceneOperation> op;
    int requestFrame;
    int framesLoaded;
  };
  struct Unload {
    int sceneHandle;
    std::shared_ptr<SceneOperation> op;
  };

  // Handlers of scene events and operation completions are program code: one that throws is
  // logged and the scene work goes on.
  template <class F>
  static void Raise(F&& f) {
    try {
      f();
    } catch (...) {
      Debug::LogException(std::current_exception());
    }
  }

  void Run() {
    if (!_loads.empty()) {
      // Swapped out first: a builder or handler may call LoadScene() while this loop runs, which
      // would otherwise grow the vector being walked. Such a load waits for the next run.
      std::vector<Load> loads;
      loads.swap(_loads);
      for (const Load& l : loads) LoadNow(l.index, l.mode);
    }
    // Unloads asked for during the loads above are still in this batch; those asked for by a
    // completion below wait for the next run.
    if (!_unloads.empty()) {
      std::vector<Unload> unloads;
      unloads.swap(_unloads);
      for (auto& u : unloads) {
        for (Scene* s : Loaded())
          if (s->Handle() == u.sceneHandle) {
            _engine.UnloadScene(*s);
            break;
          }
        // Completed even when no loaded scene has the handle any more, so that whoever waits on
        // the operation goes on.
        Raise([&] { u.op->Complete(); });
      }
    }
    const int frame = _engine.GetTime().frameCount();
    for (AsyncLoad& a : _asyncLoads) {
      if (a.requestFrame >= frame) continue;  // asked for during this phase
      // With asyncFrames 3 the count goes 1, 2, 3 and the progress about 0.3, 0.6, 0.9. The cap
      // holds it there while activation is held or the load waits behind another.
      a.framesLoaded = std::min(a.framesLoaded + 1, asyncFrames);
      // Exactly 0.9 once loaded: the rounding of the fraction must not leave it just below.
      a.op->SetProgress(a.framesLoaded >= asyncFrames
                            ? 0.9f
                            : 0.9f * static_cast<float>(a.framesLoaded) / static_cast<float>(asyncFrames));
    }
    // In request order: a load held at 0.9 keeps the ones after it waiting.
    while (!_asyncLoads.empty()) {
      AsyncLoad& head = _asyncLoads.front();
      // With the default of 2 frames, a load asked for in frame 10 can activate in frame 12. A
      // load requested by a handler during this loop carries the current frame and ends the loop
      // when it reaches the front, so scenes that load each other cannot keep one phase going.
      if (head.requestFrame >= frame || head.framesLoaded < asyncFrames || !head.op->AllowSceneActivation())
        break;
      // Taken off the queue before any program code runs, as LoadNow() and the handlers may add to
      // the deque.
      AsyncLoad done = std::move(head);
      _asyncLoads.pop_front();
      LoadNow(done.index, done.mode);
      // Completed also when the builder failed; that load leaves logged errors and no new scene.
      Raise([&] { done.op->Complete(); });
    }
  }

  // Builds the scene first: when its builder fails nothing else changes.
  void LoadNow(int index, LoadSceneMode mode) {
    // Copies: a builder may add to the build list.
    const std::string name = build[static_cast<size_t>(index)].name;
    const SceneBuildFunction fn = build[static_cast<size_t>(index)].build;
    std::vector<Ref<SceneObject>> roots;
    try {
      // An entry with no build function gives a scene without objects.
      if (fn) roots = fn();
    } catch (...) {
      Debug::LogError("Scene \"" + name + "\" could not be loaded.");
      Debug::LogException(std::current_exception());
      return;
    }
    Scene& scene = _engine.CreateScene(name, index);
    if (mode == LoadSceneMode::Single) {
      // The event passes the previous scene by reference, so the unloading has to come after it.
      Scene& previous = _engine.ActiveScene();
      _engine.SetActiveScene(scene);
      Raise([&] { activeSceneChanged.Raise(previous, scene); });
      // Loaded() leaves the persistent scene out, so its objects survive a Single load.
      for (Scene* s : Loaded())
        if (s != &scene) _engine.UnloadScene(*s);
    }
    try {
      _engine.PlaceInScene(roots, scene);
    } catch (...) {
      Debug::LogError("Scene \"" + name + "\" could not be loaded.");
      Debug::LogException(std::current_exception());
    }
    Raise([&] { sceneLoaded.Raise(scene, mode); });
  }

  Engine& _engine;
  std::vector<Load> _loads;
  std::deque<AsyncLoad> _asyncLoads;
  std::vector<Unload> _unloads;
};

}  // namespace detail

namespace {
// Looked up on each call, so the build list and queues are those of the engine now current.
detail::SceneWork& Work() {
  return Engine::Current().Module<detail::SceneWork>();
}
}  // namespace

int SceneManager::AddToBuildList(std::string name, SceneBuildFunction build) {
  detail::SceneWork& w = Work();
  if (name.empty()) throw ArgumentError("A scene in the build list needs a name.");
  // Names must differ because a look-up by name stops at the first match.
  for (const auto& e : w.build)
    if (e.name == name) throw ArgumentError("Scene \"" + name + "\" is in the build list already.");
  w.build.push_back({std::move(name), std::move(build)});
  return static_cast<int>(w.build.size() - 1);
}

int SceneManager::SceneCountInBuildList() {
  return static_cast<int>(Work().build.size());
}

// The same search as Resolve(), but a miss logs nothing.
int SceneManager::GetBuildIndexByName(std::string_view name) {
  const auto& build = Work().build;
  for (size_t i = 0; i < build.size(); ++i)
    if (build[i].name == name) return static_cast<int>(i);
  return -1;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  ENGYN_ASSERT_MAIN_THREAD();
  detail::SceneWork& w = Work();
  // On -1 Resolve() has logged the error already, and nothing is queued.
  if (int i = w.Resolve(name); i >= 0) w.RequestLoad(i, mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  ENGYN_ASSERT_MAIN_THREAD();
  detail::SceneWork& w = Work();
  if (int i = w.Resolve(buildIndex); i >= 0) w.RequestLoad(i, mode);
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  ENGYN_ASSERT_MAIN_THREAD();
  detail::SceneWork& w = Work();
  int i = w.Resolve(name);
  return i >= 0 ? w.RequestAsyncLoad(i, mode) : nullptr;
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  ENGYN_ASSERT_MAIN_THREAD();
  detail::SceneWork& w = Work();
  int i = w.Resolve(buildIndex);
  return i >= 0 ? w.RequestAsyncLoad(i, mode) : nullptr;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  if (Scene* s = GetSceneByName(name)) return Work().RequestUnload(*s);
  Debug::LogError("Scene \"" + std::string(name) + "\" cannot be unloaded: it is not loaded.");
  return nullptr;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
  if (Scene* s = GetSceneByBuildIndex(buildIndex)) return Work().RequestUnload(*s);
  Debug::LogError("Scene " + std::to_string(buildIndex) + " cannot be unloaded: it is not loaded.");
  return nullptr;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
  detail::SceneWork& w = Work();
  // Compared by address with the loaded scenes; the persistent one is not among them, so it is
  // turned down here too.
  std::vector<Scene*> loaded = w.Loaded();
  if (std::find(loaded.begin(), loaded.end(), &scene) == loaded.end()) {
    Debug::LogError("Scene \"" + scene.Name() + "\" cannot be unloaded: it is not a loaded scene.");
    return nullptr;
  }
  return w.RequestUnload(scene);
}

void SceneManager::SetAsyncLoadFrames(int frames) {
  Work().asyncFrames = std::max(frames, 1);
}

int SceneManager::AsyncLoadFrames() {
  return Work().asyncFrames;
}

int SceneManager::SceneCount() {
  return static_cast<int>(Work().Loaded().size());
}

// An index out of range gives null with nothing logged. Positions shift when an earlier scene is
// unloaded, so an index should not be kept across frames.
Scene* SceneManager::GetSceneAt(int index) {
  std::vector<Scene*> loaded = Work().Loaded();
  return index >= 0 && static_cast<size_t>(index) < loaded.size() ? loaded[static_cast<size_t>(index)]
                                                                  : nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (Scene* s : Work().Loaded())
    if (s->Name() == name) return s;
  return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
  // Scenes made at run time have build index -1, so without this a search for -1 would find one of
  // them.
  if (buildIndex < 0) return nullptr;
  for (Scene* s : Work().Loaded())
    if (s->BuildIndex() == buildIndex) return s;
  return nullptr;
}

Scene& SceneManager::GetActiveScene() {
  return Engine::Current().ActiveScene();
}

bool SceneManager::SetActiveScene(Scene& scene) {
  return Work().SetActive(scene);
}

Event<Scene&, LoadSceneMode>& SceneManager::SceneLoaded() {
  return Work().sceneLoaded;
}

Event<Scene&, Scene&>& SceneManager::ActiveSceneChanged() {
  return Work().activeSceneChanged;
}

}  // namespace Engyn
