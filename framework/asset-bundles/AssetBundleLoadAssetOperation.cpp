#include "framework/asset-bundles/AssetBundleLoadAssetOperation.hpp"

#include <exception>
#include <string_view>

#include "framework/io/FileUtils.hpp"
#include "platform/engyn/assets/TextAsset.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::AssetBundlesClient {

AssetBundleLoadAssetOperation::AssetBundleLoadAssetOperation(std::string bundleName, std::string assetName,
                                                             const Engyn::TypeInfo& type, std::string file)
    : _bundleName(std::move(bundleName)),
      _assetName(std::move(assetName)),
      _type(&type),
      _file(std::move(file)) {}

bool AssetBundleLoadAssetOperation::Update() {
  if (_done) return false;
  _done = true;
  if (_file.empty()) {
    _error = "The bundle or asset name cannot name a file";
    return false;
  }
  // Bundles hold text assets only so far; their bytes are kept as they are on disk.
  if (*_type != Engyn::TypeOf<Engyn::TextAsset>()) {
    _error = "Assets of type " + _type->FullName() + " are not loaded from bundles";
    return false;
  }
  try {
    if (!IO::FileUtils::ExistsFile(_file)) {
      _error = "No asset " + _assetName + " in bundle " + _bundleName;
      return false;
    }
    std::vector<uint8_t> bytes = IO::FileUtils::ReadAllBytes(_file);
    _asset = Engyn::TextAsset::Create(_assetName, std::string(bytes.begin(), bytes.end())).Owner();
  } catch (const std::exception& e) {
    _error = e.what();
  }
  return false;
}

}  // namespace Lanternfold::AssetBundlesClient
