/*
 * Adds dependencies to a catalogue entry only after a search finds them absent, and prints entries
 * as text.
 */
#include "framework/asset-bundles/AssetBundleParsedData.hpp"

#include <algorithm>

namespace Lanternfold::AssetBundlesClient {

void AssetBundleParsedData::AddDependency(std::string_view name) {
  // Names match by exact, case-sensitive text and keep the order in which they were added.
  if (!DependsOn(name)) Dependencies.emplace_back(name);
}

bool AssetBundleParsedData::DependsOn(std::string_view name) const {
  return std::find(Dependencies.begin(), Dependencies.end(), name) != Dependencies.end();
}

std::string AssetBundleParsedData::ToString() const {
  std::string text = "AssetBundleData: \n- name: " + Name + "\n- version: " + std::to_string(Version) +
                     "\n- dependencies: \n";
  for (const std::string& dependency : Dependencies) text += "\t" + dependency + "\n";
  return text;
}

std::string AssetBundlesParsedData::ToString() const {
  std::string text;
  // The map iterates in name order, so the text is sorted by bundle name; an empty catalogue gives
  // an empty string.
  for (const auto& [name, entry] : *this) text += entry.ToString() + "\n";
  return text;
}

}  // namespace Lanternfold::AssetBundlesClient
