#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/asset-bundles/AssetBundle.hpp"
#include "framework/asset-bundles/AssetBundleLoadAssetOperation.hpp"
#include "framework/asset-bundles/AssetBundleParsedData.hpp"
#include "framework/attributes/Attr.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Routine.hpp"

namespace Engyn {
class TypeInfo;
}
namespace Lanternfold::Utils {
class ICoroutineRunner;
}

namespace Lanternfold::AssetBundlesClient {

// The asset-bundle client over the bundles shipped with the app: a bundle is a folder
// "<bundles folder>/<bundle>" holding one file per asset ("<asset>.bytes", pictures also
// "<asset>.png", text assets also ".txt" and ".json"). Remote bundles are not fetched yet; the
// catalogue of the game data is read and kept. The bundles loaded on the device and the entries
// added by AddAssetBundle are the running engine's, so each engine (each test's) starts clean.
class AssetBundleManager : public Engyn::Object {
 public:
  static constexpr const char* BundlesFolderName = "Bundles";
  static constexpr const char* AssetExtension = ".bytes";

  using LoadAssetCallback = std::function<void(const std::shared_ptr<AssetBundleLoadAssetOperation>&)>;

  // Bundles under "<the content folder>/Bundles" unless SetBundlesFolder says otherwise.
  AssetBundleManager();

  std::string BundlesFolder() const;
  void SetBundlesFolder(std::string folder) { _bundlesFolder = std::move(folder); }
  bool TransformNamesToLowercase() const { return _transformNamesToLowercase; }
  void SetTransformNamesToLowercase(bool value) { _transformNamesToLowercase = value; }

  // The routine runner the loads are started on (set by the installer).
  const std::shared_ptr<Utils::ICoroutineRunner>& CoroutineRunner() const { return _coroutineRunner; }
  void SetCoroutineRunner(std::shared_ptr<Utils::ICoroutineRunner> runner) {
    _coroutineRunner = std::move(runner);
  }

  // With a dictionary holding "config" whose dictionary holds "bundle_data", reads the bundle list
  // "config"/"bundle_data"/"bundle_data" ({"name", "version", "dependencies"} entries) into the
  // catalogue; anything else does nothing. A name given twice in the list fails the whole read
  // (logged) and leaves the catalogue as it was.
  void Init(const Attributes::AttrPtr<Attributes::Attr>& data);
  // The catalogue's version of a bundle (an entry added by AddAssetBundle first), none (-1)
  // when it has no entry.
  int32_t GetBundleVersion(std::string_view name) const;

  // Adds or replaces a catalogue entry; a name that cannot name a folder is refused (logged).
  static void AddAssetBundle(const AssetBundleParsedData& data);
  // Whether the bundle is on the device: loaded already, or its folder is there (which loads it).
  bool IsAssetBundleDownloaded(std::string_view name) const;
  // The bundle loaded on the device, or none with `error` saying why.
  static std::shared_ptr<AssetBundle> GetLoadedAssetBundle(std::string_view name, std::string& error);

  // A routine: lower-cases both names when asked to, waits until the manager is ready, loads the
  // asset (completing a frame later at the earliest) and then calls `onRequestChanged` with the
  // finished operation, whose asset is none when it could not be loaded. Names that are empty,
  // absolute or hold separators, ".." or NUL load nothing.
  Engyn::Routine LoadAssetAsyncRequest(std::string bundleName, std::string assetName,
                                       const Engyn::TypeInfo& type, LoadAssetCallback onRequestChanged);

  // Whether a bundle or asset name can name a file in the bundles folder: not empty, no
  // separator, drive (":"), ".." or NUL.
  static bool IsSafeName(std::string_view name);

 private:
  static Engyn::Routine LoadRoutine(std::shared_ptr<AssetBundleLoadAssetOperation> operation,
                                    LoadAssetCallback onRequestChanged);
  // Keeps `bundle` (one that already gave assets) when given, else a new one for the folder.
  static void MarkLoaded(const std::string& name, const std::string& folder,
                         std::shared_ptr<AssetBundle> bundle = nullptr);

  std::string _bundlesFolder;
  bool _transformNamesToLowercase = false;
  std::shared_ptr<Utils::ICoroutineRunner> _coroutineRunner;
  std::map<std::string, int32_t, std::less<>> _catalogue;
};

}  // namespace Lanternfold::AssetBundlesClient
