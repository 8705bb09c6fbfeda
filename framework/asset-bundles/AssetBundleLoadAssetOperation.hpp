#pragma once
#include <memory>
#include <string>

#include "platform/engyn/core/EngineObject.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class TypeInfo;
}

namespace Lanternfold::AssetBundlesClient {

class AssetBundle;

// One asset load from a bundle: it reads its file at its first Update, so it completes a frame
// after it was asked for; the routine that asked waits for it.
class AssetBundleLoadAssetOperation : public Engyn::Object {
 public:
  // `folder` is the bundle's folder, empty when the names were refused.
  AssetBundleLoadAssetOperation(std::string bundleName, std::string assetName, const Engyn::TypeInfo& type,
                                std::string folder);

  // Runs the load; true while it is still running.
  bool Update();
  bool IsDone() const { return _done; }

  const std::string& BundleName() const { return _bundleName; }
  const std::string& AssetName() const { return _assetName; }
  const std::string& Folder() const { return _folder; }
  // Why the asset could not be loaded; empty when it was.
  const std::string& Error() const { return _error; }
  // The bundle the asset was read through (the engine's kept one when there was one); none
  // before the load.
  const std::shared_ptr<AssetBundle>& Bundle() const { return _bundle; }

  // The loaded asset as a T, or none when it could not be loaded (or is no T).
  template <class T>
  Engyn::Ref<T> GetAsset() const {
    return Engyn::Ref<T>::FromObject(_asset);
  }

 private:
  std::string _bundleName;
  std::string _assetName;
  const Engyn::TypeInfo* _type;
  std::string _folder;
  std::shared_ptr<AssetBundle> _bundle;
  std::shared_ptr<Engyn::EngineObject> _asset;
  std::string _error;
  bool _done = false;
};

}  // namespace Lanternfold::AssetBundlesClient
