#include "framework/asset-bundles/AssetBundleLoadAssetOperation.hpp"

#include "framework/asset-bundles/AssetBundle.hpp"
#include "framework/asset-bundles/AssetBundleManager.hpp"

namespace Lanternfold::AssetBundlesClient {

AssetBundleLoadAssetOperation::AssetBundleLoadAssetOperation(std::string bundleName, std::string assetName,
                                                             const Engyn::TypeInfo& type, std::string folder)
    : _bundleName(std::move(bundleName)),
      _assetName(std::move(assetName)),
      _type(&type),
      _folder(std::move(folder)) {}

bool AssetBundleLoadAssetOperation::Update() {
  if (_done) return false;
  _done = true;
  if (_folder.empty()) {
    _error = "The bundle or asset name cannot name a file";
    return false;
  }
  // The bundle the engine keeps for this folder, when there is one: while an asset it gave is
  // alive, it gives the same one again instead of reading and decoding its file anew.
  std::string notLoaded;
  _bundle = AssetBundleManager::GetLoadedAssetBundle(_bundleName, notLoaded);
  if (!_bundle || _bundle->Folder() != _folder) _bundle = std::make_shared<AssetBundle>(_bundleName, _folder);
  _asset = _bundle->LoadAsset(_assetName, *_type, _error);
  return false;
}

}  // namespace Lanternfold::AssetBundlesClient
