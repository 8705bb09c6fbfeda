#pragma once
#include <memory>
#include <utility>

#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::AssetBundlesClient {

class AssetBundle;

// A bundle in memory with its reference count (1 when made).
class LoadedAssetBundle : public Engyn::Object {
 public:
  explicit LoadedAssetBundle(std::shared_ptr<AssetBundle> bundle) : Bundle(std::move(bundle)) {}

  // Unloads the bundle, keeping the assets already loaded from it alive, then raises `unload`.
  void OnUnload();

  std::shared_ptr<AssetBundle> Bundle;
  int ReferencedCount = 1;
  Engyn::Event<> unload;
};

}  // namespace Lanternfold::AssetBundlesClient
