/*
 * Runs a scene transition as one coroutine whose steps each wait for the one before. The loading
 * scene is loaded and made active first, so it remains while the scenes outside the keep list are
 * unloaded and the new group is loaded. Progress goes to the shared SceneLoader as fixed marks
 * from 0 to 1, and that same object decides when the loading scene may leave.
 */
#include "framework/gui/LoadingSceneGroupLoader.hpp"

#include <algorithm>

#include "framework/gui/SceneLoader.hpp"
#include "platform/engyn/scene/Scene.hpp"

namespace Lanternfold::ScenesManagement {

LoadingSceneGroupLoader::LoadingSceneGroupLoader(SceneLoader& sceneLoader,
                                                 std::shared_ptr<Utils::ICoroutineRunner> coroutineRunner)
    : _sceneLoader(sceneLoader), _coroutineRunner(std::move(coroutineRunner)) {}

void LoadingSceneGroupLoader::Load(const Engyn::Ref<LoadingSceneGroup>& group) {
  if (_coroutineRunner) _coroutineRunner->StartCoroutine(DoLoad(group));
}

// The group is taken by value so that the coroutine holds its own reference across the yields.
Engyn::Routine LoadingSceneGroupLoader::DoLoad(Engyn::Ref<LoadingSceneGroup> group) {
  const std::string loadingScene = group->LoadingScene.Name();
  _sceneLoader.SetProgress(0.f);
  co_yield SceneLoader::LoadSceneAsync(loadingScene, Engyn::LoadSceneMode::Additive, true, true);

  _sceneLoader.SetProgress(0.1f);
  SceneLoader::SetSceneActive(loadingScene);
  std::vector<SceneField> keep = group->ScenesToKeep;
  // Without this entry FilterToUnload would also pick the loading scene, which is loaded by now.
  keep.push_back(group->LoadingScene);
  co_yield SceneLoader::UnloadScenesAsync(FilterToUnload(keep), true);

  _sceneLoader.SetProgress(0.2f);
  co_yield LoadScenes(group);

  _sceneLoader.SetProgress(0.8f);
  while (!_sceneLoader.AllowFinishLoading()) co_yield nullptr;

  _sceneLoader.SetProgress(0.9f);
  co_yield SceneLoader::UnloadSceneAsync(loadingScene, true, true);

  _sceneLoader.SetProgress(1.f);
}

std::vector<Engyn::Scene*> LoadingSceneGroupLoader::FilterToUnload(
    const std::vector<SceneField>& scenesToKeep) {
  std::vector<Engyn::Scene*> unload;
  for (Engyn::Scene* scene : SceneLoader::GetLoadedScenes())
    if (scene && !Contains(scenesToKeep, *scene)) unload.push_back(scene);
  return unload;
}

bool LoadingSceneGroupLoader::Contains(const std::vector<SceneField>& scenes,
                                       const Engyn::Scene& loadedScene) {
  return std::any_of(scenes.begin(), scenes.end(),
                     [&](const SceneField& s) { return s.SceneName == loadedScene.Name(); });
}

std::vector<std::string> LoadingSceneGroupLoader::FilterToLoad(const std::vector<SceneField>& scenesToLoad) {
  const std::vector<std::string> loaded = SceneLoader::GetLoadedSceneNames();
  std::vector<std::string> names;
  for (const SceneField& scene : scenesToLoad)
    if (std::find(loaded.begin(), loaded.end(), scene.SceneName) == loaded.end())
      names.push_back(scene.SceneName);
  return names;
}

Engyn::Routine LoadingSceneGroupLoader::LoadScenes(Engyn::Ref<LoadingSceneGroup> group) {
  // A transition without a group to bring in only swaps the loading scene in and out.
  if (!group->ScenesToLoad) co_return;
  const SceneGroup& toLoad = *group->ScenesToLoad;
  std::vector<SceneField> scenes = toLoad.SceneNames;
  scenes.push_back(toLoad.MainScene());
  // The filter runs after the unloading step, so a kept scene is not loaded twice: with A loaded,
  // a request for A and B passes on B alone.
  co_yield SceneLoader::LoadScenesAsync(FilterToLoad(scenes), false, false);
  // The main scene can become active only once the load above has finished.
  SceneLoader::SetSceneActive(toLoad.MainScene().Name());
}

}  // namespace Lanternfold::ScenesManagement
