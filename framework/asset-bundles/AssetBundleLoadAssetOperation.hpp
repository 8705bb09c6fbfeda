#pragma once
#include <memory>
#include <string>

#include "framework/asset-bundles/AssetBundleLoadOperation.hpp"
#include "platform/engyn/core/EngineObject.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class TypeInfo;
}

namespace Lanternfold::AssetBundlesClient {

class AssetBundle;

// A load of one asset from a bundle.
class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
 public:
  AssetBundleLoadAssetOperation(std::string bundleName, std::string assetName)
      : _bundleName(std::move(bundleName)), _assetName(std::move(assetName)) {}

  const std::string& BundleName() const { return _bundleName; }
  const std::string& AssetName() const { return _assetName; }

  // The asset as a T. None, with Error set (when it is still empty), before the load is done,
  // when it found nothing or when the asset is no T.
  template <class T>
  Engyn::Ref<T> GetAsset() const {
    if (RequestIsDone()) {
      if (std::shared_ptr<Engyn::EngineObject> asset = Asset()) {
        if (Engyn::Ref<T> typed = Engyn::Ref<T>::FromObject(asset)) return typed;
        if (_error.empty()) _error = "Asset from request is not from the expected type.";
        return {};
      }
    }
    if (_error.empty()) _error = "Can not retrieve asset from AssetBundleRequest.";
    return {};
  }

 protected:
  virtual bool RequestIsDone() const = 0;
  virtual std::shared_ptr<Engyn::EngineObject> Asset() const = 0;

  std::string _bundleName;
  std::string _assetName;
};

// One asset of a type from a bundle: it waits for the bundle, then loads the asset.
class AssetBundleLoadAssetOperationFull final : public AssetBundleLoadAssetOperation {
 public:
  AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName,
                                    const Engyn::TypeInfo& type);

  bool Update() override;
  bool IsDone() const override;

  // The bundle the asset was read from; none before.
  const std::shared_ptr<AssetBundle>& Bundle() const { return _bundle; }

 protected:
  bool RequestIsDone() const override { return _requested; }
  std::shared_ptr<Engyn::EngineObject> Asset() const override { return _asset; }

 private:
  const Engyn::TypeInfo* _type;
  std::string _downloadingError;
  std::string _loadingError;
  bool _requested = false;
  std::shared_ptr<AssetBundle> _bundle;
  std::shared_ptr<Engyn::EngineObject> _asset;
};

}  // namespace Lanternfold::AssetBundlesClient
