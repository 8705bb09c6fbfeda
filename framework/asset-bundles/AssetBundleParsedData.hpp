#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Lanternfold::AssetBundlesClient {

// One entry of the bundle catalogue: a bundle's name, the version to load, every bundle it
// needs (directly or not, after a catalogue read; each once, by name) and whether the remote
// catalogue won for it (so it is downloaded).
struct AssetBundleParsedData {
  AssetBundleParsedData(std::string name, int32_t version) : Name(std::move(name)), Version(version) {}

  // Adds a dependency unless it is there already.
  void AddDependency(std::string_view name);
  bool DependsOn(std::string_view name) const;
  std::string ToString() const;

  std::string Name;
  int32_t Version = 0;
  std::vector<std::string> Dependencies;
  // The names its list gave, from which Dependencies is expanded.
  std::vector<std::string> DirectDependencies;
  bool RemoteIsNewest = false;
};

// The catalogue: bundle name -> entry.
class AssetBundlesParsedData : public std::map<std::string, AssetBundleParsedData, std::less<>> {
 public:
  const AssetBundleParsedData* Find(std::string_view name) const {
    auto it = find(name);
    return it == end() ? nullptr : &it->second;
  }
  AssetBundleParsedData* Find(std::string_view name) {
    auto it = find(name);
    return it == end() ? nullptr : &it->second;
  }
  std::string ToString() const;
};

}  // namespace Lanternfold::AssetBundlesClient
