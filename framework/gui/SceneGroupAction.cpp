/*
 * Looks the scene loader up at each call and keeps no copy, so a loader bound after this component
 * was made is still found.
 */
#include "framework/gui/SceneGroupAction.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/ISceneLoader.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::ScenesManagement {

void SceneGroupAction::Run() {
  std::shared_ptr<ISceneLoader> loader;
  try {
    loader = Dependency::Services::Resolve<ISceneLoader>();
  } catch (const Engyn::InvalidOperationError&) {
    return;  // no services yet
  }
  if (loader) loader->Load(_sceneGroup);
}

}  // namespace Lanternfold::ScenesManagement
