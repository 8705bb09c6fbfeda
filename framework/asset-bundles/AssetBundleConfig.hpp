#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/engyn/assets/ScriptableObject.hpp"

namespace Lanternfold::AssetBundlesClient {

// One catalogue entry as configured: the version is an integer as text.
struct AssetBundleConfig {
  AssetBundleConfig() = default;
  AssetBundleConfig(std::string name, std::string version, std::vector<std::string> dependencies)
      : Name(std::move(name)), Version(std::move(version)), Dependencies(std::move(dependencies)) {}

  template <class V>
  void Fields(V& v) {
    v("Name", Name);
    v("Version", Version);
    v("Dependencies", Dependencies);
  }

  std::string Name;
  std::string Version;
  std::vector<std::string> Dependencies;
};

// A configuration asset holding a catalogue list, read as a remote catalogue.
class AssetBundleListConfig : public Engyn::ScriptableObject {
  ENGYN_TYPE(AssetBundleListConfig, (Engyn::ScriptableObject))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_assetBundleConfig", _assetBundleConfig);
  }

  const std::vector<AssetBundleConfig>& AssetBundleConfigs() const { return _assetBundleConfig; }
  void SetAssetBundleConfigs(std::vector<AssetBundleConfig> list) { _assetBundleConfig = std::move(list); }

 private:
  std::vector<AssetBundleConfig> _assetBundleConfig;
};

}  // namespace Lanternfold::AssetBundlesClient
