#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/ISceneLoader.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/scene/SceneManager.hpp"

namespace Engyn {
class Scene;
}

namespace Lanternfold::ScenesManagement {

class SceneGroupLoader;
class LoadingSceneGroupLoader;

// The one scene-group loader of the run. Loads run as routines on the coroutine runner and are
// neither recorded nor cancelled. Every wait skips an operation the engine did not create (an
// unknown or empty scene name), so such a load still runs to its end.
class SceneLoader : public Engyn::Object, public ISceneLoader {
 public:
  static void DescribeDependencies(Dependency::InjectionDescriptor<SceneLoader>& d) {
    d.Field(&SceneLoader::_coroutineRunner, Dependency::RequiredDependency());
  }

  SceneLoader();
  ~SceneLoader() override;

  void AddProgressHandler(std::shared_ptr<IProgressHandler> progressHandler) override;
  void RemoveProgressHandler(const std::shared_ptr<IProgressHandler>& progressHandler) override;
  void Load(Engyn::Ref<SceneGroupBase> sceneGroupBase) override;
  bool AllowFinishLoading() const override { return _allowFinishLoading; }
  void SetAllowFinishLoading(bool allow) override { _allowFinishLoading = allow; }

  float Progress() const { return _progress; }
  void SetCoroutineRunner(std::shared_ptr<Utils::ICoroutineRunner> runner) {
    _coroutineRunner = std::move(runner);
  }

  static std::vector<Engyn::Scene*> GetLoadedScenes();
  static std::vector<std::string> GetLoadedSceneNames();
  // Makes the loaded scene of that name active; an unknown name is ignored.
  static void SetSceneActive(const std::string& sceneName);
  static Engyn::Routine LoadSceneAsync(std::string sceneName, Engyn::LoadSceneMode mode,
                                       bool allowSceneActivation, bool waitForDone);
  static Engyn::Routine UnloadSceneAsync(std::string sceneName, bool allowSceneActivation, bool waitForDone);
  // Always holds activation until every scene is at 0.9, then activates them one after another;
  // the two flags are not used.
  static Engyn::Routine LoadScenesAsync(std::vector<std::string> names, bool allowSceneActivation,
                                        bool waitForDone);
  static Engyn::Routine UnloadScenesAsync(std::vector<Engyn::Scene*> scenes, bool waitForDone);

 private:
  friend class SceneGroupLoader;
  friend class LoadingSceneGroupLoader;
  using Operations = std::vector<std::shared_ptr<Engyn::SceneOperation>>;

  // Stores the value, then tells every handler in order (over a copy of the list, so a handler
  // may add or remove handlers).
  void SetProgress(float value);

  static Operations StartLoadingScenes(const std::vector<std::string>& names);
  static Engyn::Routine WaitForSceneLoading(Operations operations);
  static Engyn::Routine FinishSceneLoading(Operations operations);

  std::shared_ptr<Utils::ICoroutineRunner> _coroutineRunner;
  std::vector<std::shared_ptr<IProgressHandler>> _progressHandlers;
  float _progress = 0.f;
  bool _allowFinishLoading = false;
  std::unique_ptr<SceneGroupLoader> _sceneGroupLoader;
  std::unique_ptr<LoadingSceneGroupLoader> _loadingSceneGroupLoader;
};

}  // namespace Lanternfold::ScenesManagement
