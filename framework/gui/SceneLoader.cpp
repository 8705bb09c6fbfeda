/*
 * Accepts scene groups, sends each to the helper for its kind, and passes progress values on to
 * the registered handlers. SceneGroupLoader calls back into SetProgress through a plain reference,
 * so it is owned here and must not outlive this object. The static routines stand apart: they load
 * and unload scenes by name or pointer and touch neither the progress value nor the handlers.
 * Those that take several scenes start every operation first and wait afterwards.
 */
#include "framework/gui/SceneLoader.hpp"

#include <algorithm>

#include "framework/gui/LoadingSceneGroupLoader.hpp"
#include "framework/gui/SceneGroupLoader.hpp"
#include "platform/engyn/scene/Scene.hpp"

namespace Lanternfold::ScenesManagement {

namespace {
constexpr float kLoadedProgress = 0.9f;
}

// Constructor and destructor are defined here, where both helper classes are complete; the
// unique_ptr members could not be destroyed with only the header's forward declarations.
SceneLoader::SceneLoader() = default;
SceneLoader::~SceneLoader() = default;

void SceneLoader::AddProgressHandler(std::shared_ptr<IProgressHandler> progressHandler) {
  _progressHandlers.push_back(std::move(progressHandler));
}

void SceneLoader::RemoveProgressHandler(const std::shared_ptr<IProgressHandler>& progressHandler) {
  // Takes out the first match only, so a handler added twice needs two removals; an unknown one is
  // ignored.
  auto it = std::find(_progressHandlers.begin(), _progressHandlers.end(), progressHandler);
  if (it != _progressHandlers.end()) _progressHandlers.erase(it);
}

void SceneLoader::SetProgress(float value) {
  _progress = value;
  const auto handlers = _progressHandlers;
  for (const auto& handler : handlers)
    if (handler) handler->UpdateProgress(value);
}

void SceneLoader::Load(Engyn::Ref<SceneGroupBase> sceneGroupBase) {
  if (!sceneGroupBase) return;
  // The concrete type picks the helper. A group of neither kind is dropped without a progress
  // report.
  if (auto* group = dynamic_cast<SceneGroup*>(sceneGroupBase.Get())) {
    // The helper copies the runner when it is made, so the runner must be in place before the
    // first load: one set later does not reach an existing helper.
    if (!_sceneGroupLoader) _sceneGroupLoader = std::make_unique<SceneGroupLoader>(*this, _coroutineRunner);
    _sceneGroupLoader->Load(Engyn::Ref<SceneGroup>(group));
  } else if (auto* loading = dynamic_cast<LoadingSceneGroup*>(sceneGroupBase.Get())) {
    if (!_loadingSceneGroupLoader)
      _loadingSceneGroupLoader = std::make_unique<LoadingSceneGroupLoader>(*this, _coroutineRunner);
    _loadingSceneGroupLoader->Load(Engyn::Ref<LoadingSceneGroup>(loading));
  }
}

std::vector<Engyn::Scene*> SceneLoader::GetLoadedScenes() {
  std::vector<Engyn::Scene*> scenes;
  const int count = Engyn::SceneManager::SceneCount();
  scenes.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) scenes.push_back(Engyn::SceneManager::GetSceneAt(i));
  return scenes;
}

std::vector<std::string> SceneLoader::GetLoadedSceneNames() {
  std::vector<std::string> names;
  for (Engyn::Scene* scene : GetLoadedScenes())
    if (scene) names.push_back(scene->Name());
  return names;
}

void SceneLoader::SetSceneActive(const std::string& sceneName) {
  if (Engyn::SceneManager::GetActiveScene().Name() == sceneName) return;
  if (Engyn::Scene* scene = Engyn::SceneManager::GetSceneByName(sceneName))
    Engyn::SceneManager::SetActiveScene(*scene);
}

Engyn::Routine SceneLoader::LoadSceneAsync(std::string sceneName, Engyn::LoadSceneMode mode,
                                           bool allowSceneActivation, bool waitForDone) {
  auto operation = Engyn::SceneManager::LoadSceneAsync(sceneName, mode);
  if (!operation) co_return;
  operation->SetAllowSceneActivation(allowSceneActivation);
  while (operation->Progress() < kLoadedProgress) co_yield nullptr;
  // Without waitForDone the routine ends once progress reaches 0.9, which may be before the
  // operation is done.
  if (!waitForDone) co_return;
  while (!operation->IsDone()) co_yield nullptr;
}

Engyn::Routine SceneLoader::UnloadSceneAsync(std::string sceneName, bool allowSceneActivation,
                                             bool waitForDone) {
  auto operation = Engyn::SceneManager::UnloadSceneAsync(sceneName);
  if (!operation) co_return;
  operation->SetAllowSceneActivation(allowSceneActivation);
  while (operation->Progress() < kLoadedProgress) co_yield nullptr;
  if (!waitForDone) co_return;
  while (!operation->IsDone()) co_yield nullptr;
}

Engyn::Routine SceneLoader::LoadScenesAsync(std::vector<std::string> names, bool, bool) {
  Operations operations = StartLoadingScenes(names);
  // Each stage gets a copy of the vector, but the copies share the same operations, so the last
  // stage releases exactly those the first one held back.
  co_yield WaitForSceneLoading(operations);
  co_yield FinishSceneLoading(operations);
}

SceneLoader::Operations SceneLoader::StartLoadingScenes(const std::vector<std::string>& names) {
  Operations operations;
  operations.reserve(names.size());
  for (const std::string& name : names) {
    auto operation = Engyn::SceneManager::LoadSceneAsync(name, Engyn::LoadSceneMode::Additive);
    if (operation) operation->SetAllowSceneActivation(false);
    operations.push_back(std::move(operation));
  }
  return operations;
}

Engyn::Routine SceneLoader::WaitForSceneLoading(Operations operations) {
  for (const auto& operation : operations)
    while (operation && operation->Progress() < kLoadedProgress) co_yield nullptr;
}

Engyn::Routine SceneLoader::FinishSceneLoading(Operations operations) {
  for (const auto& operation : operations) {
    if (!operation) continue;
    // Releases one scene and waits for it before releasing the next, so scenes finish in list
    // order; SceneGroupLoader instead releases all of its scenes in one go.
    operation->SetAllowSceneActivation(true);
    while (!operation->IsDone()) co_yield nullptr;
  }
}

Engyn::Routine SceneLoader::UnloadScenesAsync(std::vector<Engyn::Scene*> scenes, bool waitForDone) {
  Operations operations;
  operations.reserve(scenes.size());
  for (Engyn::Scene* scene : scenes)
    operations.push_back(scene ? Engyn::SceneManager::UnloadSceneAsync(*scene) : nullptr);
  // All unloads have been requested by now, so leaving early skips only the waiting.
  if (!waitForDone) co_return;
  for (const auto& operation : operations)
    while (operation && !operation->IsDone()) co_yield nullptr;
}

}  // namespace Lanternfold::ScenesManagement
