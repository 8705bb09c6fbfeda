#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/asset-bundles/AssetBundle.hpp"
#include "framework/asset-bundles/AssetBundleConfig.hpp"
#include "framework/asset-bundles/AssetBundleLoadAssetOperation.hpp"
#include "framework/asset-bundles/AssetBundleLoadLevelOperation.hpp"
#include "framework/asset-bundles/AssetBundleManagerSettings.hpp"
#include "framework/asset-bundles/AssetBundleParsedData.hpp"
#include "framework/asset-bundles/LoadedAssetBundle.hpp"
#include "framework/attributes/Attr.hpp"
#include "framework/network/EnvironmentType.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Routine.hpp"

namespace Engyn {
class BundleCache;
class TypeInfo;
}  // namespace Engyn
namespace Lanternfold::Utils {
class ICoroutineRunner;
class IUpdateScheduler;
class UpdateableForwarder;
}  // namespace Lanternfold::Utils

namespace Lanternfold::AssetBundlesClient {

// The asset-bundle client. A bundle is a folder holding one file per asset ("<asset>.bytes",
// pictures also "<asset>.png", text assets also ".txt" and ".json"): the shipped ones lie in
// the local bundles folder, downloaded ones are unpacked by the bundle cache under the
// persistent folder in the same layout. The catalogue merges the local list with the game
// data's; a bundle loads with its dependencies from wherever the newer version is, and is
// counted while loaded. A shipped bundle folder with no catalogue entry counts as a local entry.
//
// The catalogue, the loaded bundles, the errors and the running operations are the running
// engine's (tools without an engine share one set), so each engine (each test's) starts clean.
class AssetBundleManager : public Engyn::Object, public Utils::IUpdateable, public Engyn::IDisposable {
 public:
  static constexpr const char* BundlesFolderName = "Bundles";
  static constexpr const char* AssetExtension = ".bytes";
  static constexpr const char* LocalCatalogueFile = "local_bundle_data.json";

  using LoadAssetCallback = std::function<void(const std::shared_ptr<AssetBundleLoadAssetOperation>&)>;
  using LoadLevelCallback = std::function<void(const std::shared_ptr<AssetBundleLoadLevelOperation>&)>;

  // Bundles under "<the content folder>/Bundles" unless SetBundlesFolder says otherwise.
  AssetBundleManager();
  ~AssetBundleManager() override;

  AssetBundleManagerSettings Data;
  int MaxConcurrentDownloads = 2;

  std::string BundlesFolder() const;
  void SetBundlesFolder(std::string folder) { _bundlesFolder = std::move(folder); }
  bool TransformNamesToLowercase() const { return Data.TransformNamesToLowercase; }
  void SetTransformNamesToLowercase(bool value) { Data.TransformNamesToLowercase = value; }

  // The routine runner the loads are started on (set by the installer).
  const std::shared_ptr<Utils::ICoroutineRunner>& CoroutineRunner() const { return _coroutineRunner; }
  void SetCoroutineRunner(std::shared_ptr<Utils::ICoroutineRunner> runner) {
    _coroutineRunner = std::move(runner);
  }
  // Setting it moves the per-frame update to it. Without one, each waiting request steps the
  // operations itself (tools and tests).
  const std::shared_ptr<Utils::IUpdateScheduler>& Scheduler() const { return _scheduler; }
  void SetScheduler(std::shared_ptr<Utils::IUpdateScheduler> scheduler);

  // The base download address from the environment of `type` and the platform, then the local
  // catalogue "local_bundle_data.json" at the root of the streaming assets (none when missing).
  void Setup(Network::EnvironmentType type);
  // "{server}/{game folder}/{platform}".
  static std::string BaseDownloadingURL();
  // Reads the local catalogue text ({"local_bundle_data": [entries]}); false (logged) when it
  // does not read, the catalogue then as it was.
  static bool ReadLocalCatalogue(std::string_view json);

  // With a dictionary holding "config" whose dictionary holds "bundle_data", reads the list
  // "config"/"bundle_data"/"bundle_data" as the remote catalogue and merges it: a remote entry
  // wins when its version is at least 1 and above the local one. A name given twice fails the
  // whole read (logged); names that are no single path segment and versions that are not
  // positive are skipped (logged as warnings).
  void Init(const Attributes::AttrPtr<Attributes::Attr>& data);
  void Init(const AssetBundleListConfig& config);
  // The catalogue's version of a bundle, none (-1) when it has no entry.
  int32_t GetBundleVersion(std::string_view name) const;

  // Adds or replaces a catalogue entry; a name that cannot name a folder is refused (logged).
  static void AddAssetBundle(const AssetBundleParsedData& data);
  static std::optional<AssetBundleParsedData> GetAssetBundleParsedData(std::string_view name);
  static const AssetBundlesParsedData& Catalogue();

  // Whether the bundle is loaded; a shipped bundle folder not yet loaded is loaded now (unless
  // the catalogue has a newer remote version or it failed before).
  bool IsAssetBundleDownloaded(std::string_view name) const;
  // The loaded bundle when it and every bundle it depends on are loaded; else none, with the
  // first error recorded for one of them, "Failed parsing bundle {0}" for a bundle loaded without
  // a catalogue entry, or no error while they are still on their way.
  static std::shared_ptr<AssetBundle> GetLoadedAssetBundle(std::string_view name, std::string& error);
  // The loaded bundle with its reference count, or none.
  static std::shared_ptr<LoadedAssetBundle> GetLoadedBundle(std::string_view name);
  // The first error of a bundle, "" without one.
  static std::string GetError(std::string_view name);
  static bool IsBeingFetched(std::string_view name);
  static std::string ParsingError(std::string_view name);

  // Starts the bundle and, when it was not there yet, its dependencies.
  void LoadAssetBundle(std::string_view name) const;
  // Drops one reference; at the last one the bundle is unloaded (its loaded assets kept).
  static void UnloadAssetBundle(std::string_view name);

  std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(std::string bundleName, std::string assetName,
                                                                const Engyn::TypeInfo& type) const;
  std::shared_ptr<AssetBundleLoadLevelOperation> LoadLevelAsync(std::string bundleName, std::string levelName,
                                                                LoadSceneBundleMode mode) const;

  // A routine: lower-cases both names when asked to, waits until fewer than
  // MaxConcurrentDownloads bundles are being fetched, loads the bundle with its dependencies and
  // the asset (completing a frame later at the earliest), then calls `onRequestChanged` with the
  // finished operation, whose asset is none when it could not be loaded. Names that are empty,
  // absolute or hold separators, ".." or NUL load nothing (logged).
  Engyn::Routine LoadAssetAsyncRequest(std::string bundleName, std::string assetName,
                                       const Engyn::TypeInfo& type, LoadAssetCallback onRequestChanged);
  Engyn::Routine LoadLevelAsyncRequest(std::string bundleName, std::string levelName,
                                       LoadSceneBundleMode mode, LoadLevelCallback onRequestChanged);
  // Ends when a new request may start.
  Engyn::Routine WaitForReady() const;

  static size_t NumberOfInProgressOperations();
  // Steps the running operations; those that finish hand their bundle or error over.
  void Update() override;
  static void UpdateOperations();
  // Forgets every bundle, error, operation and catalogue entry, and leaves the scheduler.
  void Dispose() override;

  // The cache downloaded bundles go through: "<persistent>/bundles" unless one is set.
  static std::shared_ptr<Engyn::BundleCache> BundleCache();
  static void SetBundleCache(std::shared_ptr<Engyn::BundleCache> cache);

  // Whether a bundle or asset name can name a file in the bundles folder: not empty, no
  // separator, drive (":"), ".." or NUL.
  static bool IsSafeName(std::string_view name);
  // Whether a catalogue's name may become a URL part and a folder: IsSafeName and only
  // [A-Za-z0-9_.-].
  static bool IsSafeCatalogueName(std::string_view name);

 private:
  struct ListEntry {
    std::string name;
    int32_t version = 0;
    std::vector<std::string> dependencies;
  };
  // Reads one catalogue list into the catalogue (local) or the remote catalogue (then merges).
  static bool ReadList(const std::vector<ListEntry>& list, bool remote);
  static bool ReadAttrList(const Attributes::AttrPtr<Attributes::Attr>& list, bool remote);
  static void Merge();
  static bool StartBundle(std::string_view name, const std::string& folder);
  // A shipped bundle kept from another bundles folder is stale: the one from this folder takes
  // its place.
  static void DropStale(std::string_view name, const std::string& localPath);
  static void LoadBundleIn(const std::string& folder, std::string_view name);
  static std::shared_ptr<AssetBundleLoadAssetOperation> StartAssetLoad(const std::string& folder,
                                                                       std::string bundleName,
                                                                       std::string assetName,
                                                                       const Engyn::TypeInfo& type);
  // Waits for the gate, starts the operation and waits for it; `refused` ends at once instead.
  static Engyn::Routine RequestRoutine(std::shared_ptr<AssetBundleLoadAssetOperation> refused,
                                       int maxFetching, bool stepsItself, LoadAssetCallback onRequestChanged,
                                       std::function<std::shared_ptr<AssetBundleLoadAssetOperation>()> start);
  static Engyn::Routine LevelRoutine(int maxFetching, bool stepsItself, LoadLevelCallback onRequestChanged,
                                     std::function<std::shared_ptr<AssetBundleLoadLevelOperation>()> start);

  std::string _bundlesFolder;
  std::shared_ptr<Utils::ICoroutineRunner> _coroutineRunner;
  std::shared_ptr<Utils::IUpdateScheduler> _scheduler;
  std::shared_ptr<Utils::UpdateableForwarder> _registration;
};

}  // namespace Lanternfold::AssetBundlesClient
