#pragma once
#include <cstdint>
#include <string>
#include <utility>

namespace Lanternfold::AssetBundlesClient {

// One entry of the bundle catalogue: a bundle's name and the version to load.
struct AssetBundleParsedData {
  AssetBundleParsedData(std::string name, int32_t version) : Name(std::move(name)), Version(version) {}

  std::string Name;
  int32_t Version = 0;
};

}  // namespace Lanternfold::AssetBundlesClient
