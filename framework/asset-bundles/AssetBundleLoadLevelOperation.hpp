/*
 * Lets a caller follow a scene load that first needs a bundle. The manager calls Update until it
 * returns false, and callers watch IsDone, which can turn true many frames later because the scene
 * is still loading.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/asset-bundles/AssetBundleLoadOperation.hpp"

namespace Engyn {
class SceneOperation;
}

namespace Lanternfold::AssetBundlesClient {

enum class LoadSceneBundleMode : int32_t { OnlyDownload = 0, Single = 1, Additive = 2 };

// A scene of a bundle: it waits for the bundle, then starts the scene load by name.
class AssetBundleLoadLevelOperation final : public AssetBundleLoadOperation {
 public:
  AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName, LoadSceneBundleMode mode);

  bool Update() override;
  bool IsDone() const override;

  const std::string& BundleName() const { return _bundleName; }
  const std::string& LevelName() const { return _levelName; }
  LoadSceneBundleMode Mode() const { return _mode; }
  const std::shared_ptr<Engyn::SceneOperation>& Request() const { return _request; }

 private:
  std::string _bundleName;
  std::string _levelName;
  LoadSceneBundleMode _mode;
  std::string _downloadingError;
  std::string _loadingError;
  // Null until the bundle is ready and the scene load has started; Update uses it to avoid
  // starting a second one.
  std::shared_ptr<Engyn::SceneOperation> _request;
};

}  // namespace Lanternfold::AssetBundlesClient
