/*
 * Names the bundle folder of the running platform, asking the current App on each call and caching
 * nothing.
 */
#include "framework/asset-bundles/Utility.hpp"

namespace Lanternfold::AssetBundlesClient {

std::string Utility::GetPlatformName() {
  return GetPlatformForAssetBundles(Engyn::App::Current().Platform());
}

std::string Utility::GetPlatformForAssetBundles(Engyn::RuntimePlatform platform) {
  return platform == Engyn::RuntimePlatform::Android ? "android_etc" : "ios";
}

}  // namespace Lanternfold::AssetBundlesClient
