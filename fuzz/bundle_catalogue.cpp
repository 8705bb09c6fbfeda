// A local catalogue and a game-data document (split at the first NUL) through the asset-bundle
// manager's merged catalogue: every entry has a plain name, a remote winner a positive version,
// and each dependency set names other entries only, each once, closed under dependency.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Log.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/QuietLog.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::AssetBundlesClient::AssetBundleManager;

// Merges a local catalogue and a remote document into the asset-bundle catalogue, then checks each
// entry against the others. The catalogue is reached through static calls rather than through this
// manager alone, so Dispose is called both before loading and after the checks. The local text is
// read first, and Init then receives the remote document.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietLog::Install();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const size_t split = text.find('\0');
  // Without a NUL the whole input is the remote document and the local part stays empty. Later
  // NULs remain in the remote part.
  std::string_view local = split == std::string_view::npos ? std::string_view() : text.substr(0, split);
  std::string_view remote = split == std::string_view::npos ? text : text.substr(split + 1);

  AssetBundleManager manager;
  manager.Dispose();
  if (!local.empty()) AssetBundleManager::ReadLocalCatalogue(local);
  AttrPtr<Attr> document;
  try {
    // A parse failure leaves the document null, and Init still runs, so a local catalogue is also
    // checked without remote data.
    document = JsonAttrParser().ParseString(remote);
  } catch (const Engyn::SerializationError&) {
  }
  manager.Init(document);
  FuzzCheck(manager.GetBundleVersion("") == -1, "an empty name in the catalogue");
  const auto& catalogue = AssetBundleManager::Catalogue();
  for (const auto& [name, entry] : catalogue) {
    FuzzCheck(name == entry.Name, "an entry under another name");
    FuzzCheck(AssetBundleManager::IsSafeCatalogueName(name), "a name that is no plain name");
    FuzzCheck(!entry.RemoteIsNewest || entry.Version >= 1, "a remote winner without a positive version");
    for (size_t i = 0; i < entry.Dependencies.size(); ++i) {
      const std::string& dependency = entry.Dependencies[i];
      FuzzCheck(dependency != name, "a bundle depending on itself");
      // The search starts after index i: for {a, b, a}, i = 0 finds the second a at index 2.
      FuzzCheck(std::find(entry.Dependencies.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                          entry.Dependencies.end(), dependency) == entry.Dependencies.end(),
                "a dependency twice");
      const auto* needed = catalogue.Find(dependency);
      FuzzCheck(needed != nullptr, "a dependency without an entry");
      // The bundle's own name is let through because bundles may need each other: if a needs b and
      // b needs a, a's set is {b}.
      for (const std::string& further : needed->Dependencies)
        FuzzCheck(further == name || entry.DependsOn(further), "a dependency set that is not closed");
    }
  }
  manager.Dispose();
  return 0;
}
