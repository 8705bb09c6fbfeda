/*
 * Waits for a bundle and its dependencies as the asset operation does, then starts an asynchronous
 * scene load by name. Update leaves the manager's list once the scene load has started, while
 * IsDone goes on to follow the scene operation itself.
 */
#include "framework/asset-bundles/AssetBundleLoadLevelOperation.hpp"

#include "framework/asset-bundles/AssetBundle.hpp"
#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "platform/engyn/scene/SceneManager.hpp"

namespace Lanternfold::AssetBundlesClient {

AssetBundleLoadLevelOperation::AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName,
                                                             LoadSceneBundleMode mode)
    : _bundleName(std::move(bundleName)), _levelName(std::move(levelName)), _mode(mode) {}

bool AssetBundleLoadLevelOperation::Update() {
  if (_request || !_error.empty()) return false;
  std::shared_ptr<AssetBundle> bundle =
      AssetBundleManager::GetLoadedAssetBundle(_bundleName, _downloadingError);
  if (!_downloadingError.empty()) {
    _error = _downloadingError;
    return false;
  }
  if (!bundle) {
    // Neither on its way nor in the catalogue: waiting would not end, so it stops with an error.
    if (!AssetBundleManager::IsBeingFetched(_bundleName) &&
        !AssetBundleManager::GetAssetBundleParsedData(_bundleName)) {
      _error = AssetBundleManager::ParsingError(_bundleName);
      return false;
    }
    return true;
  }
  if (_mode == LoadSceneBundleMode::Single)
    _request = Engyn::SceneManager::LoadSceneAsync(_levelName, Engyn::LoadSceneMode::Single);
  else if (_mode == LoadSceneBundleMode::Additive)
    _request = Engyn::SceneManager::LoadSceneAsync(_levelName, Engyn::LoadSceneMode::Additive);
  if (!_request) {
    _loadingError = "LoadSceneAsync loading failed.";
    _error = _loadingError;
  }
  return false;
}

bool AssetBundleLoadLevelOperation::IsDone() const {
  // Before the scene load starts, an error is what can make it done; afterwards the scene
  // operation decides.
  return _request ? _request->IsDone() : !_error.empty();
}

}  // namespace Lanternfold::AssetBundlesClient
