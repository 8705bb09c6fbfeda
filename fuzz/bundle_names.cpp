// Bundle and asset names as configuration gives them, through the name check and every entry
// point that turns a name into a folder or a file: no accepted name leaves the bundles folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "framework/asset-bundles/AssetBundle.hpp"
#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/base/Log.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/QuietLog.hpp"
#include "platform/engyn/assets/TextAsset.hpp"
#include "platform/engyn/assets/Texture2D.hpp"

namespace fs = std::filesystem;
using Lanternfold::AssetBundlesClient::AssetBundle;
using Lanternfold::AssetBundlesClient::AssetBundleManager;
using Lanternfold::AssetBundlesClient::AssetBundleParsedData;

namespace {

// `name` joined to `folder` stays a direct child of it.
bool StaysInside(const fs::path& folder, std::string_view name) {
  const fs::path joined = (folder / fs::path(std::string(name))).lexically_normal();
  return joined.parent_path() == folder.lexically_normal() && joined.filename() != "." &&
         joined.filename() != "..";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietLog::Install();
  static const fs::path folder = fs::temp_directory_path() / "mossglyphs-fuzz-bundles";
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // "bundle\nasset" (or the whole input as both).
  const size_t cut = input.find('\n');
  const std::string_view bundle = input.substr(0, cut);
  const std::string_view asset = cut == std::string_view::npos ? input : input.substr(cut + 1);

  for (std::string_view name : {bundle, asset})
    if (AssetBundleManager::IsSafeName(name)) {
      FuzzCheck(StaysInside(folder, name), "an accepted name leaves the bundles folder");
      // Every suffix the game adds keeps it inside.
      for (const char* suffix : {"_png", "_json", "_txt", ".png", ".bytes"})
        FuzzCheck(StaysInside(folder, std::string(name) + suffix), "an accepted name with its suffix leaves");
    }

  AssetBundleManager manager;
  manager.SetBundlesFolder(folder.string());
  const bool downloaded = manager.IsAssetBundleDownloaded(bundle);
  FuzzCheck(!downloaded || AssetBundleManager::IsSafeName(bundle), "a refused name counts as downloaded");
  AssetBundleManager::AddAssetBundle(AssetBundleParsedData(std::string(bundle), 1));
  FuzzCheck(AssetBundleManager::IsSafeName(bundle) || manager.GetBundleVersion(bundle) == -1,
            "a refused name was added to the catalogue");
  std::string error;
  auto loaded = AssetBundleManager::GetLoadedAssetBundle(bundle, error);
  FuzzCheck(!loaded || AssetBundleManager::IsSafeName(bundle), "a refused name gives a bundle");
  // A bundle not loaded yet is none without an error; a refused name always has one.
  FuzzCheck(loaded || !error.empty() || AssetBundleManager::IsSafeName(bundle),
            "a refused name without an error");

  // Asset files are looked up in a bundle folder only for accepted names.
  AssetBundle inside("fuzz_png", (folder / "fuzz_png").string());
  for (const Engyn::TypeInfo* type :
       {&Engyn::TypeOf<Engyn::Texture2D>(), &Engyn::TypeOf<Engyn::TextAsset>()}) {
    auto found = inside.LoadAsset(asset, *type, error);
    FuzzCheck(!found, "an asset from an empty folder");
    FuzzCheck(!error.empty(), "no asset without an error");
  }
  return 0;
}
