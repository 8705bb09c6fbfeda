#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/gui/LoadingSceneGroup.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "platform/engyn/scene/Routine.hpp"

namespace Engyn {
class Scene;
}

namespace Lanternfold::ScenesManagement {

class SceneLoader;

// A transition: the loading scene comes in and becomes active, every scene not kept goes, the
// group's scenes load, and once finishing is allowed the loading scene goes too.
class LoadingSceneGroupLoader {
 public:
  LoadingSceneGroupLoader(SceneLoader& sceneLoader, std::shared_ptr<Utils::ICoroutineRunner> coroutineRunner);

  // Without a coroutine runner nothing happens.
  void Load(const Engyn::Ref<LoadingSceneGroup>& group);

  // The loaded scenes, in index order, named by no entry of `scenesToKeep`.
  static std::vector<Engyn::Scene*> FilterToUnload(const std::vector<SceneField>& scenesToKeep);
  static bool Contains(const std::vector<SceneField>& scenes, const Engyn::Scene& loadedScene);
  // The names not loaded at the moment of the call, in order; repeats stay.
  static std::vector<std::string> FilterToLoad(const std::vector<SceneField>& scenesToLoad);
  static Engyn::Routine LoadScenes(Engyn::Ref<LoadingSceneGroup> group);

 private:
  Engyn::Routine DoLoad(Engyn::Ref<LoadingSceneGroup> group);

  SceneLoader& _sceneLoader;
  std::shared_ptr<Utils::ICoroutineRunner> _coroutineRunner;
};

}  // namespace Lanternfold::ScenesManagement
