#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneOperation.hpp"

namespace Engyn {

class Scene;
class SceneObject;

enum class LoadSceneMode : uint8_t {
  Single = 0,    // replaces every loaded scene but the persistent one
  Additive = 1,  // adds a scene; loading one twice makes two
};

// Makes the objects of a scene as template roots (fresh ones for every load); the manager
// puts them into the new scene together, so every Awake and OnEnable of the scene runs before
// any Start. A scene file's builder reads the file; tests build trees in code.
using SceneBuildFunction = std::function<std::vector<Ref<SceneObject>>()>;

// The running engine's scenes: the build list (scene 0 is the loading scene), loads by name
// or build index, and the loaded scenes. Loads and unloads are applied in the scene phase at
// the start of a later frame. A name or index that is not in the build list logs an error and
// gives nothing. Main thread only; Scene pointers stay valid until that scene is unloaded.
class SceneManager {
 public:
  // Adds a scene at the next build index and returns the index. Throws ArgumentError for an
  // empty or repeated name.
  static int AddToBuildList(std::string name, SceneBuildFunction build);
  static int SceneCountInBuildList();
  // -1 when not in the build list.
  static int GetBuildIndexByName(std::string_view name);

  // Applied at the next frame's scene phase.
  static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Null (and an error logged) for a scene not in the build list. Loads activate in the order
  // they were asked for: one whose activation is held keeps the later ones waiting.
  static std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<SceneOperation> LoadSceneAsync(int buildIndex,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  // The first loaded scene of that name / build index, or the given one; null (and an error
  // logged) when none is loaded. Done at the next frame's scene phase.
  static std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string_view name);
  static std::shared_ptr<SceneOperation> UnloadSceneAsync(int buildIndex);
  static std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene& scene);
  // Frames an asynchronous load takes to reach 0.9 (at least 1; 2 by default).
  static void SetAsyncLoadFrames(int frames);
  static int AsyncLoadFrames();

  // Loaded scenes in load order; the persistent scene is not one of them.
  static int SceneCount();
  static Scene* GetSceneAt(int index);
  static Scene* GetSceneByName(std::string_view name);
  static Scene* GetSceneByBuildIndex(int buildIndex);
  static Scene& GetActiveScene();
  // False (and an error logged) for the persistent scene or a scene not loaded.
  static bool SetActiveScene(Scene& scene);

  // After a scene's objects had their Awake and OnEnable.
  static Event<Scene&, LoadSceneMode>& SceneLoaded();
  // (previous, next). The previous scene is still loaded during the call, even when a single
  // load is about to unload it.
  static Event<Scene&, Scene&>& ActiveSceneChanged();
};

}  // namespace Engyn
