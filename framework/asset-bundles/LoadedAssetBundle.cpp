/*
 * Unloads the bundle, tolerating a null one, and leaves ReferencedCount for the caller to judge.
 */
#include "framework/asset-bundles/LoadedAssetBundle.hpp"

#include "framework/asset-bundles/AssetBundle.hpp"

namespace Lanternfold::AssetBundlesClient {

void LoadedAssetBundle::OnUnload() {
  if (Bundle) Bundle->Unload();
  if (!unload.Empty()) unload.Raise();
}

}  // namespace Lanternfold::AssetBundlesClient
