#pragma once
#include <memory>

#include "framework/gui/IProgressHandler.hpp"
#include "framework/gui/SceneGroupBase.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::ScenesManagement {

// Loads scene groups and reports their progress.
class ISceneLoader {
 public:
  virtual ~ISceneLoader() = default;
  virtual void AddProgressHandler(std::shared_ptr<IProgressHandler> progressHandler) = 0;
  // Removes the first equal entry, if any.
  virtual void RemoveProgressHandler(const std::shared_ptr<IProgressHandler>& progressHandler) = 0;
  // Starts loading the group and returns at once.
  virtual void Load(Engyn::Ref<SceneGroupBase> sceneGroupBase) = 0;
  // Lets a running loading-scene transition finish.
  virtual bool AllowFinishLoading() const = 0;
  virtual void SetAllowFinishLoading(bool allow) = 0;
};

}  // namespace Lanternfold::ScenesManagement
