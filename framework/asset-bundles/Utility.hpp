#pragma once
#include <string>

#include "platform/engyn/app/App.hpp"

namespace Lanternfold::AssetBundlesClient {

// The platform names of the bundle folders, the last part of a bundle's download address.
class Utility {
 public:
  // "android_etc" on Android, "ios" on every other platform (desktop too).
  static std::string GetPlatformName();
  static std::string GetPlatformForAssetBundles(Engyn::RuntimePlatform platform);
};

}  // namespace Lanternfold::AssetBundlesClient
