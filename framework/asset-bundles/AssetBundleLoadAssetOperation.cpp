/*
 * Waits for a bundle and its dependencies, then reads one asset from it in the same Update call.
 * Each Update asks the manager again: an error ends the operation, a missing bundle keeps it
 * waiting while a fetch or a catalogue entry gives hope, and a loaded one is read once.
 */
#include "framework/asset-bundles/AssetBundleLoadAssetOperation.hpp"

#include "framework/asset-bundles/AssetBundle.hpp"
#include "framework/asset-bundles/AssetBundleManager.hpp"

namespace Lanternfold::AssetBundlesClient {

AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull(std::string bundleName,
                                                                     std::string assetName,
                                                                     const Engyn::TypeInfo& type)
    : AssetBundleLoadAssetOperation(std::move(bundleName), std::move(assetName)), _type(&type) {}

bool AssetBundleLoadAssetOperationFull::Update() {
  if (_requested || !_error.empty()) return false;
  _bundle = AssetBundleManager::GetLoadedAssetBundle(_bundleName, _downloadingError);
  if (!_downloadingError.empty()) {
    _error = _downloadingError;
    return false;
  }
  if (!_bundle) {
    // Nothing will ever load it: end rather than wait forever.
    if (!AssetBundleManager::IsBeingFetched(_bundleName) &&
        !AssetBundleManager::GetAssetBundleParsedData(_bundleName)) {
      _error = AssetBundleManager::ParsingError(_bundleName);
      return false;
    }
    return true;
  }
  // Set before the read, so the operation is done even when the asset is missing; the reason is
  // then in _error.
  _requested = true;
  _asset = _bundle->LoadAsset(_assetName, *_type, _loadingError);
  if (!_asset) _error = _loadingError;
  return false;
}

bool AssetBundleLoadAssetOperationFull::IsDone() const {
  return _requested || !_error.empty();
}

}  // namespace Lanternfold::AssetBundlesClient
