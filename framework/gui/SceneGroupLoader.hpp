#pragma once
#include <memory>

#include "framework/gui/SceneGroup.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "platform/engyn/scene/Routine.hpp"

namespace Lanternfold::ScenesManagement {

class SceneLoader;

// Loads a main scene single and the further scenes additively, in one step or as a routine.
class SceneGroupLoader {
 public:
  SceneGroupLoader(SceneLoader& sceneLoader, std::shared_ptr<Utils::ICoroutineRunner> coroutineRunner);

  // Progress 0, the load (the routine's first step), then progress 1.
  void Load(const Engyn::Ref<SceneGroup>& group);
  void LoadSync(const SceneGroup& group);
  // Without a coroutine runner nothing starts.
  void LoadAsync(const Engyn::Ref<SceneGroup>& group);

 private:
  static Engyn::Routine DoLoadAsync(Engyn::Ref<SceneGroup> group);

  SceneLoader& _sceneLoader;
  std::shared_ptr<Utils::ICoroutineRunner> _coroutineRunner;
};

}  // namespace Lanternfold::ScenesManagement
