/*
 * Turns one scene group into engine load calls, either directly or as a routine, and reports the
 * start and the end of Load through the owning SceneLoader. The group's LoadAsync flag picks the
 * path. Both paths request the main scene before the further ones, since a single load replaces
 * what is open and would drop scenes added earlier.
 */
#include "framework/gui/SceneGroupLoader.hpp"

#include "framework/gui/SceneLoader.hpp"
#include "platform/engyn/scene/SceneManager.hpp"

namespace Lanternfold::ScenesManagement {

namespace {
constexpr float kLoadedProgress = 0.9f;
}

SceneGroupLoader::SceneGroupLoader(SceneLoader& sceneLoader,
                                   std::shared_ptr<Utils::ICoroutineRunner> coroutineRunner)
    : _sceneLoader(sceneLoader), _coroutineRunner(std::move(coroutineRunner)) {}

void SceneGroupLoader::Load(const Engyn::Ref<SceneGroup>& group) {
  _sceneLoader.SetProgress(0.f);
  if (group->LoadAsync)
    LoadAsync(group);
  else
    LoadSync(*group);
  _sceneLoader.SetProgress(1.f);
}

void SceneGroupLoader::LoadSync(const SceneGroup& group) {
  Engyn::SceneManager::LoadScene(group.MainScene().Name(), Engyn::LoadSceneMode::Single);
  for (const SceneField& scene : group.SceneNames)
    Engyn::SceneManager::LoadScene(scene.Name(), Engyn::LoadSceneMode::Additive);
}

void SceneGroupLoader::LoadAsync(const Engyn::Ref<SceneGroup>& group) {
  if (_coroutineRunner) _coroutineRunner->StartCoroutine(DoLoadAsync(group));
}

// Taking the group by value gives the coroutine its own reference, which must last across the
// yields after Load has returned.
Engyn::Routine SceneGroupLoader::DoLoadAsync(Engyn::Ref<SceneGroup> group) {
  std::vector<std::shared_ptr<Engyn::SceneOperation>> operations;
  operations.reserve(group->SceneNames.size() + 1);
  auto start = [&operations](const std::string& name, Engyn::LoadSceneMode mode) {
    auto operation = Engyn::SceneManager::LoadSceneAsync(name, mode);
    if (operation) operation->SetAllowSceneActivation(false);
    operations.push_back(std::move(operation));
  };
  start(group->MainScene().Name(), Engyn::LoadSceneMode::Single);
  for (const SceneField& scene : group->SceneNames) start(scene.Name(), Engyn::LoadSceneMode::Additive);
  // No scene is released until the slowest has reached kLoadedProgress: with two at 0.9 and a
  // third at 0.4, the loop stays on the third. Null entries are passed over.
  for (const auto& operation : operations)
    while (operation && operation->Progress() < kLoadedProgress) co_yield nullptr;
  for (const auto& operation : operations)
    if (operation) operation->SetAllowSceneActivation(true);
  for (const auto& operation : operations)
    while (operation && !operation->IsDone()) co_yield nullptr;
}

}  // namespace Lanternfold::ScenesManagement
