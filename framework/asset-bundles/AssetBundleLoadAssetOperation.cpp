#include "framework/asset-bundles/AssetBundleLoadAssetOperation.hpp"

#include "framework/asset-bundles/AssetBundle.hpp"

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
  _asset = AssetBundle(_bundleName, _folder).LoadAsset(_assetName, *_type, _error);
  return false;
}

}  // namespace Lanternfold::AssetBundlesClient
