/*
 * Keeps the catalogue of bundles and brings them, with their dependencies, into memory. Setup
 * reads the shipped list and Init the remote one; Merge lets the higher version win, and that
 * choice decides whether StartBundle downloads a bundle or opens its shipped folder. Loads are
 * queued as operations in a shared BundleState, and UpdateOperations steps them and passes
 * finished ones to Finished, which records the bundle or its error. Asset and level operations
 * wait in the same queue and find their bundle through GetLoadedAssetBundle. The request routines
 * add a limit on fetches and step the queue themselves when there is no scheduler.
 */
#include "framework/asset-bundles/AssetBundleManager.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>
#include <system_error>
#include <unordered_map>

#include "framework/asset-bundles/AssetBundleDownloadOperation.hpp"
#include "framework/asset-bundles/Utility.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/TextCase.hpp"
#include "framework/utils/UpdateableForwarder.hpp"
#include "platform/engyn/assets/BundleCache.hpp"
#include "platform/engyn/assets/BundlePack.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace Lanternfold::AssetBundlesClient {

using namespace Attributes;

namespace {

// Shared by the managers of one engine and kept outside them, so static methods and routines that
// outlive a manager still reach it.
struct BundleState {
  BundleState() = default;
  explicit BundleState(Engyn::Engine&) {}
  // A bundle can be in here before its dependencies are, which is why GetLoadedAssetBundle checks
  // them as well.
  std::map<std::string, std::shared_ptr<LoadedAssetBundle>, std::less<>> loaded;
  // A name in here gets no new fetch from StartBundle until Dispose clears the map.
  std::map<std::string, std::string, std::less<>> errors;
  // Names with a download or local load still in operations; the request routines compare its size
  // with their limit.
  std::vector<std::string> fetching;
  std::vector<std::shared_ptr<AssetBundleLoadOperation>> operations;
  AssetBundlesParsedData catalogue;
  // Holds remote entries just until Merge has compared their versions with the catalogue's.
  AssetBundlesParsedData remote;
  // Names read from either list since the last merge; Merge walks these.
  std::set<std::string, std::less<>> namesRead;
  std::string baseDownloadingUrl;
  std::shared_ptr<Engyn::BundleCache> cache;
  bool cacheChosen = false;
  // Downloads that failed while the shipped folder had the bundle: logged once, loaded locally.
  std::map<std::string, std::string, std::less<>> fallbacks;
  std::set<std::string, std::less<>> fallbackLogged;
};

// The running engine's; tools without an engine share one.
BundleState& State() {
  // Looked up on each call, so code resumed under another engine works on that engine's state.
  if (Engyn::Engine* engine = Engyn::Engine::CurrentOrNull()) return engine->Module<BundleState>();
  static BundleState withoutEngine;
  return withoutEngine;
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(path, ec);
}

// The whole text must be a number that fits: "12" gives 12, while "12a", "" and a value too large
// for int32_t give 0.
int32_t ParseVersion(const std::string& text) {
  int32_t version = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), version);
  return ec == std::errc() && end == text.data() + text.size() ? version : 0;
}

// Each entry's dependencies become every bundle it needs, directly or not, each once, in the
// order met (a dependency, then its own); a cycle ends at a bundle seen before. Walks the direct
// names by index, so a catalogue of thousands costs its closures' size, not their square.
void ExpandDependencies(AssetBundlesParsedData& target) {
  // The pointers here and the name views in index stay valid because target gains and loses no
  // entry in this function.
  std::vector<AssetBundleParsedData*> entries;
  std::unordered_map<std::string_view, int> index;
  entries.reserve(target.size());
  for (auto& [name, entry] : target) {
    index.emplace(name, static_cast<int>(entries.size()));
    entries.push_back(&entry);
  }
  const int count = static_cast<int>(entries.size());
  std::vector<std::vector<int>> edges(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const AssetBundleParsedData& entry = *entries[static_cast<size_t>(i)];
    // After an earlier run Dependencies already holds the closure, so the direct names are
    // preferred whenever they are known.
    const std::vector<std::string>& direct =
        entry.DirectDependencies.empty() ? entry.Dependencies : entry.DirectDependencies;
    for (const std::string& name : direct)
      if (auto it = index.find(name); it != index.end() && it->second != i)
        edges[static_cast<size_t>(i)].push_back(it->second);
  }
  // Holds the last bundle whose walk reached each entry; stamping it with i saves clearing the
  // marks between walks.
  std::vector<int> seenBy(static_cast<size_t>(count), -1);
  std::vector<std::vector<std::string>> closures(static_cast<size_t>(count));
  std::vector<int> stack;
  for (int i = 0; i < count; ++i) {
    // The bundle counts as seen from the start, so a cycle back to it does not make it its own
    // dependency.
    seenBy[static_cast<size_t>(i)] = i;
    const std::vector<int>& first = edges[static_cast<size_t>(i)];
    // Pushed in reverse so the first dependency is popped first. With A needing B and C, and B
    // needing D, the stack starts as C, B; B is taken, D is pushed above C, and A's closure
    // becomes B, D, C.
    stack.assign(first.rbegin(), first.rend());
    while (!stack.empty()) {
      const int next = stack.back();
      stack.pop_back();
      // An entry can be pushed by two parents before it is popped; the second time it is dropped
      // here.
      if (seenBy[static_cast<size_t>(next)] == i) continue;
      seenBy[static_cast<size_t>(next)] = i;
      closures[static_cast<size_t>(i)].push_back(entries[static_cast<size_t>(next)]->Name);
      const std::vector<int>& further = edges[static_cast<size_t>(next)];
      for (auto it = further.rbegin(); it != further.rend(); ++it)
        if (seenBy[static_cast<size_t>(*it)] != i) stack.push_back(*it);
    }
  }
  for (int i = 0; i < count; ++i) {
    AssetBundleParsedData& entry = *entries[static_cast<size_t>(i)];
    // The direct names are saved before Dependencies is overwritten, so the next expansion starts
    // from them again.
    if (entry.DirectDependencies.empty()) entry.DirectDependencies = entry.Dependencies;
    entry.Dependencies = std::move(closures[static_cast<size_t>(i)]);
  }
}

// Records the outcome of a bundle operation; asset and level operations carry their own result and
// pass through untouched.
void Finished(const std::shared_ptr<AssetBundleLoadOperation>& operation) {
  auto download = std::dynamic_pointer_cast<AssetBundleDownloadOperation>(operation);
  if (!download) return;
  BundleState& state = State();
  const std::string& name = download->AssetBundleName;
  // Must come before the fallback below, which puts the same name back for the local load.
  state.fetching.erase(std::remove(state.fetching.begin(), state.fetching.end(), name), state.fetching.end());
  if (download->Error().empty()) {
    if (download->AssetBundleLoaded) state.loaded.insert_or_assign(name, download->AssetBundleLoaded);
    if (auto* web = dynamic_cast<AssetBundleDownloadFromEngynWebRequestOperation*>(download.get()))
      Base::Log::i("Bundle " + name + " version " + std::to_string(web->Version()) +
                   (web->FromCache() ? " loaded from cache" : " downloaded"));
    return;
  }
  const std::string error = Utils::Format("Failed downloading bundle {0} from {1}: {2}", name,
                                          download->GetSourceURL(), download->Error());
  // The name and the address are plain (checked names, the set-up's server); the reason is not.
  const std::string logged = Utils::Format("Failed downloading bundle {0} from {1}: {2}", name,
                                           download->GetSourceURL(), Engyn::LoggedText(download->Error()));
  // A download that failed while the shipped folder holds the bundle leaves the shipped one in use.
  if (auto fallback = state.fallbacks.find(name);
      fallback != state.fallbacks.end() && !state.errors.count(name) && IsFolder(fallback->second) &&
      dynamic_cast<AssetBundleDownloadFromEngynWebRequestOperation*>(download.get())) {
    if (state.fallbackLogged.insert(name).second) Base::Log::e(logged);
    // The replacement is no web operation, so if it fails too, the error is recorded instead of
    // falling back again.
    auto local = std::make_shared<AssetBundleLoadLocalOperation>(name, fallback->second);
    // The iterator is last used here: the path was copied into the operation on the line before.
    state.fallbacks.erase(fallback);
    state.operations.push_back(local);
    state.fetching.push_back(name);
    return;
  }
  // The first error recorded for a name stays.
  if (!state.errors.count(name)) {
    state.errors.emplace(name, error);
    Base::Log::e(logged);
  }
}

}  // namespace

AssetBundleManager::AssetBundleManager() = default;

// The forwarder was made with this manager's pointer and is shared with the scheduler, so it is
// both removed and detached before the manager goes.
AssetBundleManager::~AssetBundleManager() {
  if (_registration) {
    if (_scheduler) _scheduler->Remove(_registration.get());
    _registration->Detach();
  }
}

// Leaves the old scheduler before joining the new one, so Update is not driven by both. Null
// leaves the manager unscheduled; request routines made after that step the operations themselves.
void AssetBundleManager::SetScheduler(std::shared_ptr<Utils::IUpdateScheduler> scheduler) {
  if (_scheduler && _registration) _scheduler->Remove(_registration.get());
  _scheduler = std::move(scheduler);
  if (!_scheduler) return;
  if (!_registration) _registration = std::make_shared<Utils::UpdateableForwarder>(this);
  _scheduler->Add(_registration, Utils::UpdateableTimeMode::GameTimeUnscaled, 0);
}

// A folder set explicitly wins. The result is empty when none is set and the paths are not ready,
// and callers take that as having no local folder.
std::string AssetBundleManager::BundlesFolder() const {
  if (!_bundlesFolder.empty() || !IO::PathsManager::IsInit()) return _bundlesFolder;
  return IO::PathsManager::Combine(IO::PathsManager::DataPath(), BundlesFolderName);
}

// ':' keeps drive names ("C:") and alternate streams out as well as separators.
bool AssetBundleManager::IsSafeName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
  // Two dots are refused anywhere, so "a..b" fails just as ".." does.
  return name.find("..") == std::string_view::npos;
}

// Names from a list must also meet the pack's rule for a path segment; names asked for by callers
// need IsSafeName alone.
bool AssetBundleManager::IsSafeCatalogueName(std::string_view name) {
  return IsSafeName(name) && Engyn::BundlePack::IsSafeSegment(name);
}

std::string AssetBundleManager::ParsingError(std::string_view name) {
  return Utils::Format("Failed parsing bundle {0}", std::string(name));
}

void AssetBundleManager::Setup(Network::EnvironmentType type) {
  const Network::Environment& environment = Data.GetEnvironment(type);
  // Set before the early returns, so downloads have their address even without a local catalogue.
  // StartBundle appends the version and the name, as in "/5/ui" for version 5 of "ui".
  State().baseDownloadingUrl = environment.Url + "/" + environment.Name + "/" + Utility::GetPlatformName();
  if (!IO::PathsManager::IsInit()) return;
  const std::string file =
      IO::PathsManager::Combine(IO::PathsManager::StreamingAssetsPath(), LocalCatalogueFile);
  std::error_code ec;
  // Having no shipped catalogue is a normal case and is not logged.
  if (!std::filesystem::is_regular_file(file, ec)) return;
  try {
    std::vector<uint8_t> bytes = IO::FileUtils::ReadAllBytes(file);
    ReadLocalCatalogue(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  } catch (const std::exception& e) {
    Base::Log::e("The local bundle catalogue could not be read: " + Engyn::LoggedText(e.what()));
  }
}

std::string AssetBundleManager::BaseDownloadingURL() {
  return State().baseDownloadingUrl;
}

bool AssetBundleManager::ReadLocalCatalogue(std::string_view json) {
  AttrPtr<Attr> document;
  try {
    document = JsonAttrParser().ParseString(json);
  } catch (const Engyn::SerializationError& e) {
    Base::Log::e("The local bundle catalogue is no JSON: " + Engyn::LoggedText(e.what()));
    return false;
  }
  AttrPtr<Attr> list = document && document->IsDic() ? document->AsDic()->Get("local_bundle_data") : nullptr;
  if (!list || !list->IsList()) {
    Base::Log::e("The local bundle catalogue holds no \"local_bundle_data\" list");
    return false;
  }
  return ReadAttrList(list, false);
}

// Callers have checked that list is a list. Items that are no dictionary, and dependencies that
// are no plain value, are skipped without failing the rest.
bool AssetBundleManager::ReadAttrList(const AttrPtr<Attr>& list, bool remote) {
  std::vector<ListEntry> entries;
  for (const auto& item : *list->AsList()) {
    if (!item || !item->IsDic()) continue;
    AttrPtr<AttrDic> dic = item->AsDic();
    ListEntry entry;
    entry.name = dic->GetValue("name")->ToString();
    // A version that does not parse becomes 0: a local entry is kept with it, a remote one is
    // refused by ReadList.
    entry.version = ParseVersion(dic->GetValue("version")->ToString());
    AttrPtr<Attr> dependencies = dic->Get("dependencies");
    if (dependencies && dependencies->IsList())
      for (const auto& dependency : *dependencies->AsList())
        if (dependency && dependency->IsValue())
          entry.dependencies.push_back(dependency->AsValue()->ToString());
    entries.push_back(std::move(entry));
  }
  return ReadList(entries, remote);
}

// Works in passes: duplicates are looked for first, so a refused list changes nothing; then
// entries are added; dependencies are linked last, when the names they may refer to are in target.
bool AssetBundleManager::ReadList(const std::vector<ListEntry>& list, bool remote) {
  BundleState& state = State();
  // The views point into the caller's list, which outlives this set.
  std::set<std::string_view> seen;
  for (const ListEntry& entry : list) {
    if (entry.name.empty()) continue;
    if (!seen.insert(entry.name).second) {
      Base::Log::e("The bundle list names \"" + Engyn::LoggedText(entry.name) +
                   "\" twice; the list was not read");
      return false;
    }
  }
  AssetBundlesParsedData& target = remote ? state.remote : state.catalogue;
  std::vector<const ListEntry*> recorded;
  for (const ListEntry& entry : list) {
    if (entry.name.empty()) continue;
    // Names become URL parts and folders, versions folders: anything else is left out.
    if (!IsSafeCatalogueName(entry.name)) {
      Base::Log::w("The bundle \"" + Engyn::LoggedText(entry.name) +
                   "\" was skipped: its name is no plain name");
      continue;
    }
    // Merge treats a missing entry as version 0, so a remote version has to be above that to mean
    // anything.
    if (remote && entry.version <= 0) {
      Base::Log::w("The bundle \"" + entry.name + "\" was skipped: its version is not a positive number");
      continue;
    }
    recorded.push_back(&entry);
    // An entry from an earlier read keeps its version and can just gain dependencies.
    if (!target.Find(entry.name))
      target.emplace(entry.name, AssetBundleParsedData(entry.name, entry.version));
    state.namesRead.insert(entry.name);
  }
  // A dependency listed further down is found because the entries were added before this loop; a
  // name with no entry in target is left out.
  for (const ListEntry* entry : recorded) {
    AssetBundleParsedData* parsed = target.Find(entry->name);
    if (!parsed) continue;
    for (const std::string& dependency : entry->dependencies)
      if (dependency != entry->name && target.Find(dependency)) {
        parsed->AddDependency(dependency);
        if (std::find(parsed->DirectDependencies.begin(), parsed->DirectDependencies.end(), dependency) ==
            parsed->DirectDependencies.end())
          parsed->DirectDependencies.push_back(dependency);
      }
  }
  // A remote list is expanded with the catalogue it merges into.
  if (!remote) ExpandDependencies(target);
  // With nothing recorded the catalogue stays as it is, and names read so far wait for a later
  // merge.
  if (remote && !recorded.empty()) Merge();
  return true;
}

// Moves the newer remote entries into the catalogue, then empties the remote side for the next
// list.
void AssetBundleManager::Merge() {
  BundleState& state = State();
  for (const std::string& name : state.namesRead) {
    const AssetBundleParsedData* remote = state.remote.Find(name);
    const AssetBundleParsedData* local = state.catalogue.Find(name);
    const int32_t remoteVersion = remote ? remote->Version : 0;
    const int32_t localVersion = local ? local->Version : 0;
    // The remote entry must be strictly newer: remote 5 against local 3 wins and will be
    // downloaded, while 3 against 3 keeps the local entry and its shipped folder. A bundle with no
    // local entry counts as 0, so remote 1 wins.
    if (remoteVersion >= 1 && remoteVersion > localVersion) {
      AssetBundleParsedData winner = *remote;
      winner.RemoteIsNewest = true;
      // Replaces the whole entry, so the winner's dependencies take the place of the local ones.
      state.catalogue.insert_or_assign(name, std::move(winner));
    }
  }
  // The sets point to the winners: expanded again over the merged catalogue (names without an
  // entry drop out), so a winner's own needs reach the entries that depend on it.
  ExpandDependencies(state.catalogue);
  state.remote.clear();
  state.namesRead.clear();
}

// Expects the list at config, bundle_data, bundle_data. Data without the outer table is ignored
// quietly, since it need not carry a catalogue; a table without a list is logged.
void AssetBundleManager::Init(const AttrPtr<Attr>& data) {
  if (!data || !data->IsDic()) return;
  AttrPtr<Attr> config = data->AsDic()->Get("config");
  if (!config || !config->IsDic() || !config->AsDic()->ContainsKey("bundle_data")) return;
  AttrPtr<Attr> table = config->AsDic()->Get("bundle_data");
  AttrPtr<Attr> list = table && table->IsDic() ? table->AsDic()->Get("bundle_data") : nullptr;
  if (!list || !list->IsList()) {
    Base::Log::e("The game data's \"bundle_data\" holds no bundle list");
    return;
  }
  ReadAttrList(list, true);
}

// Takes the same path as the remote list in the game data, so version and name rules are the same.
void AssetBundleManager::Init(const AssetBundleListConfig& config) {
  std::vector<ListEntry> entries;
  for (const AssetBundleConfig& c : config.AssetBundleConfigs())
    entries.push_back({c.Name, ParseVersion(c.Version), c.Dependencies});
  ReadList(entries, true);
}

// Gives -1 for an unknown bundle, which differs from the 0 of an entry made from a folder alone.
int32_t AssetBundleManager::GetBundleVersion(std::string_view name) const {
  const AssetBundleParsedData* entry = State().catalogue.Find(name);
  return entry ? entry->Version : -1;
}

// Replaces an entry of the same name. The dependencies are used as given until the next expansion
// of the catalogue.
void AssetBundleManager::AddAssetBundle(const AssetBundleParsedData& data) {
  if (!IsSafeName(data.Name)) {
    Base::Log::e("The bundle \"" + Engyn::LoggedText(data.Name) +
                 "\" cannot be added: its name cannot name a folder");
    return;
  }
  State().catalogue.insert_or_assign(data.Name, data);
}

// Returns a copy, so the caller can keep it while later loads or merges change the catalogue.
std::optional<AssetBundleParsedData> AssetBundleManager::GetAssetBundleParsedData(std::string_view name) {
  const AssetBundleParsedData* entry = State().catalogue.Find(name);
  if (!entry) return std::nullopt;
  return *entry;
}

// Refers to the live catalogue of the current engine, so its contents change with later merges,
// loads and Dispose.
const AssetBundlesParsedData& AssetBundleManager::Catalogue() {
  return State().catalogue;
}

// More than a question: when the bundle's folder is on the device it is registered as loaded on
// the spot, without an operation. The answer covers this bundle alone, not its dependencies.
bool AssetBundleManager::IsAssetBundleDownloaded(std::string_view name) const {
  if (!IsSafeName(name)) return false;
  BundleState& state = State();
  const std::string bundleFolder = BundlesFolder().empty() ? "" : BundlesFolder() + "/" + std::string(name);
  DropStale(name, bundleFolder);
  const AssetBundleParsedData* entry = state.catalogue.Find(name);
  if (state.loaded.count(name)) return true;
  // When the remote version is newer, the shipped folder does not count as the bundle.
  if (state.errors.count(name) || (entry && entry->RemoteIsNewest) || !IsFolder(bundleFolder)) return false;
  // GetLoadedAssetBundle reports an error for a loaded bundle without an entry, so one is made
  // with version 0.
  if (!entry) state.catalogue.emplace(std::string(name), AssetBundleParsedData(std::string(name), 0));
  state.loaded.emplace(std::string(name), std::make_shared<LoadedAssetBundle>(std::make_shared<AssetBundle>(
                                              std::string(name), bundleFolder)));
  return true;
}

// Has three outcomes: the bundle, null with an error, or null with an empty error, which means not
// ready yet. The waiting operations rely on the last one to try again next frame.
std::shared_ptr<AssetBundle> AssetBundleManager::GetLoadedAssetBundle(std::string_view name,
                                                                      std::string& error) {
  error.clear();
  if (!IsSafeName(name)) {
    error = "The bundle name cannot name a folder";
    return nullptr;
  }
  const BundleState& state = State();
  if (auto it = state.errors.find(name); it != state.errors.end()) {
    error = it->second;
    return nullptr;
  }
  auto it = state.loaded.find(name);
  if (it == state.loaded.end()) return nullptr;
  const AssetBundleParsedData* entry = state.catalogue.Find(name);
  if (!entry) {
    error = ParsingError(name);
    return nullptr;
  }
  // Dependencies is already the full closure, so one flat pass covers the indirect ones. A failed
  // dependency fails the bundle with that dependency's error; one not loaded yet makes it wait.
  for (const std::string& dependency : entry->Dependencies) {
    if (auto failed = state.errors.find(dependency); failed != state.errors.end()) {
      error = failed->second;
      return nullptr;
    }
    if (!state.loaded.count(dependency)) return nullptr;
  }
  return it->second->Bundle;
}

// Looks at the bundle alone, whatever the state of its dependencies, and gives null when it is not
// loaded.
std::shared_ptr<LoadedAssetBundle> AssetBundleManager::GetLoadedBundle(std::string_view name) {
  const BundleState& state = State();
  auto it = state.loaded.find(name);
  return it == state.loaded.end() ? nullptr : it->second;
}

std::string AssetBundleManager::GetError(std::string_view name) {
  const BundleState& state = State();
  auto it = state.errors.find(name);
  return it == state.errors.end() ? std::string() : it->second;
}

// True for local loads as well as downloads, until Finished takes the name out.
bool AssetBundleManager::IsBeingFetched(std::string_view name) {
  const BundleState& state = State();
  return std::find(state.fetching.begin(), state.fetching.end(), name) != state.fetching.end();
}

// Forgets a loaded bundle that came from a different folder than the one now in use. It stays when
// the remote version is newest, since its folder is then the cache's, and when there is no local
// folder to load instead.
void AssetBundleManager::DropStale(std::string_view name, const std::string& localPath) {
  BundleState& state = State();
  auto it = state.loaded.find(name);
  if (it == state.loaded.end()) return;
  const AssetBundleParsedData* entry = state.catalogue.Find(name);
  if ((entry && entry->RemoteIsNewest) || it->second->Bundle->Folder() == localPath || !IsFolder(localPath))
    return;
  // Just the map's reference goes; whoever still holds the bundle keeps it.
  state.loaded.erase(it);
}

// True means the bundle is loaded or already on its way; false covers both a load just queued and
// one refused. LoadBundleIn looks at the dependencies in the false case.
bool AssetBundleManager::StartBundle(std::string_view name, const std::string& folder) {
  BundleState& state = State();
  const std::string localPath = folder.empty() ? "" : folder + "/" + std::string(name);
  DropStale(name, localPath);
  if (auto it = state.loaded.find(name); it != state.loaded.end()) {
    ++it->second->ReferencedCount;
    return true;
  }
  if (IsBeingFetched(name)) return true;
  // A failed bundle is not tried again.
  if (state.errors.count(name) || !IsSafeName(name)) return false;
  const AssetBundleParsedData* entry = state.catalogue.Find(name);
  if (!entry) {
    // A bundle in no list can still be loaded from its folder; it gets an entry with version 0 and
    // no dependencies.
    if (!IsFolder(localPath)) return false;
    entry = &state.catalogue.emplace(std::string(name), AssetBundleParsedData(std::string(name), 0))
                 .first->second;
  }
  std::shared_ptr<AssetBundleLoadOperation> operation;
  if (entry->RemoteIsNewest) {
    const std::string url =
        state.baseDownloadingUrl + "/" + std::to_string(entry->Version) + "/" + entry->Name;
    operation = std::make_shared<AssetBundleDownloadFromEngynWebRequestOperation>(entry->Name, entry->Version,
                                                                                  url, BundleCache());
    // Remembered without checking that the folder exists; Finished checks when the download fails.
    state.fallbacks.insert_or_assign(entry->Name, localPath);
  } else {
    operation = std::make_shared<AssetBundleLoadLocalOperation>(entry->Name, localPath);
  }
  // Nothing is loaded yet, even for a local folder: that happens when UpdateOperations reaches the
  // operation. The name goes into fetching with it, so a second request does not queue it twice.
  state.operations.push_back(std::move(operation));
  state.fetching.emplace_back(name);
  return false;
}

void AssetBundleManager::LoadAssetBundle(std::string_view name) const {
  LoadBundleIn(BundlesFolder(), name);
}

void AssetBundleManager::LoadBundleIn(const std::string& folder, std::string_view name) {
  if (StartBundle(name, folder)) return;
  // Looked up after StartBundle, which may have just made the entry, and copied because starting
  // dependencies can add to the catalogue.
  std::optional<AssetBundleParsedData> entry = GetAssetBundleParsedData(name);
  if (!entry) return;
  for (const std::string& dependency : entry->Dependencies) StartBundle(dependency, folder);
}

// Does nothing unless GetLoadedAssetBundle would hand the bundle out.
void AssetBundleManager::UnloadAssetBundle(std::string_view name) {
  std::string error;
  if (!GetLoadedAssetBundle(name, error)) return;
  BundleState& state = State();
  auto it = state.loaded.find(name);
  if (it == state.loaded.end()) return;
  // Holds the bundle past the erase below, so OnUnload runs on a live object that the map no
  // longer offers.
  std::shared_ptr<LoadedAssetBundle> loaded = it->second;
  // Compares the count before lowering it: 2 becomes 1 and the bundle stays, while 1 lets it be
  // unloaded.
  if (loaded->ReferencedCount-- > 1) return;
  state.loaded.erase(it);
  loaded->OnUnload();
}

std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAssetAsync(
    std::string bundleName, std::string assetName, const Engyn::TypeInfo& type) const {
  return StartAssetLoad(BundlesFolder(), std::move(bundleName), std::move(assetName), type);
}

// Static and given the folder, so a routine can call it after its manager is gone.
std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::StartAssetLoad(
    const std::string& folder, std::string bundleName, std::string assetName, const Engyn::TypeInfo& type) {
  LoadBundleIn(folder, bundleName);
  auto operation =
      std::make_shared<AssetBundleLoadAssetOperationFull>(std::move(bundleName), std::move(assetName), type);
  // Queued after the bundle and its dependencies. With local folders one UpdateOperations pass can
  // therefore load them and then read the asset.
  State().operations.push_back(operation);
  return operation;
}

// Starts at once, without the fetch limit that LoadLevelAsyncRequest waits for.
std::shared_ptr<AssetBundleLoadLevelOperation> AssetBundleManager::LoadLevelAsync(
    std::string bundleName, std::string levelName, LoadSceneBundleMode mode) const {
  LoadAssetBundle(bundleName);
  auto operation =
      std::make_shared<AssetBundleLoadLevelOperation>(std::move(bundleName), std::move(levelName), mode);
  State().operations.push_back(operation);
  return operation;
}

// Prepares what the routine needs as values and hands it to RequestRoutine. A request that cannot
// be served still runs as a routine, so the callback reports the refusal in the same way as other
// failures.
Engyn::Routine AssetBundleManager::LoadAssetAsyncRequest(std::string bundleName, std::string assetName,
                                                         const Engyn::TypeInfo& type,
                                                         LoadAssetCallback onRequestChanged) {
  if (TransformNamesToLowercase()) {
    bundleName = Utils::TextCase::ToLower(bundleName);
    assetName = Utils::TextCase::ToLower(assetName);
  }
  std::shared_ptr<AssetBundleLoadAssetOperation> refused;
  if (!IsSafeName(bundleName) || !IsSafeName(assetName) || BundlesFolder().empty()) {
    Base::Log::e("Asset \"" + Engyn::LoggedText(assetName) + "\" of bundle \"" +
                 Engyn::LoggedText(bundleName) + "\" cannot be loaded from a file");
    // Not put in the queue: the error set next already makes it done.
    refused = std::make_shared<AssetBundleLoadAssetOperationFull>(bundleName, assetName, type);
    refused->SetError("The bundle or asset name cannot name a file");
  }
  // The routine may outlive this manager: it takes the folder, not the manager.
  const Engyn::TypeInfo* typeInfo = &type;
  auto start = [folder = BundlesFolder(), bundleName, assetName, typeInfo] {
    return StartAssetLoad(folder, bundleName, assetName, *typeInfo);
  };
  return RequestRoutine(std::move(refused), MaxConcurrentDownloads, !_scheduler, std::move(onRequestChanged),
                        std::move(start));
}

// Takes its parameters by value because a coroutine goes on using them after the caller has
// returned. The callback runs once at the end, for failures too, and not before at least one frame
// has passed.
Engyn::Routine AssetBundleManager::RequestRoutine(
    std::shared_ptr<AssetBundleLoadAssetOperation> refused, int maxFetching, bool stepsItself,
    LoadAssetCallback onRequestChanged,
    std::function<std::shared_ptr<AssetBundleLoadAssetOperation>()> start) {
  std::shared_ptr<AssetBundleLoadAssetOperation> operation = refused;
  if (!operation) {
    // With a limit of 4 it waits while 4 names are being fetched and starts at 3. The limit is
    // checked before the start alone, so a bundle with many dependencies can take the number above
    // it. The limit must be at least 1, or this wait does not end.
    while (static_cast<int>(State().fetching.size()) >= maxFetching) {
      co_yield nullptr;
      if (stepsItself) UpdateOperations();
    }
    operation = start();
  }
  do {
    co_yield nullptr;
    // Steps the whole queue, not just this operation, because the bundle loads it depends on are
    // in there too.
    if (stepsItself) UpdateOperations();
  } while (!operation->IsDone());
  if (onRequestChanged) onRequestChanged(operation);
}

// The names are not checked here: a bundle name that IsSafeName refuses starts no load, and
// GetLoadedAssetBundle gives the error on the operation's first update.
Engyn::Routine AssetBundleManager::LoadLevelAsyncRequest(std::string bundleName, std::string levelName,
                                                         LoadSceneBundleMode mode,
                                                         LoadLevelCallback onRequestChanged) {
  auto start = [folder = BundlesFolder(), bundleName, levelName, mode] {
    LoadBundleIn(folder, bundleName);
    auto operation = std::make_shared<AssetBundleLoadLevelOperation>(bundleName, levelName, mode);
    State().operations.push_back(operation);
    return operation;
  };
  return LevelRoutine(MaxConcurrentDownloads, !_scheduler, std::move(onRequestChanged), std::move(start));
}

// Follows the course of RequestRoutine, without a refused case. The operation is done when the
// scene load is, so the callback comes after the scene and not just after its bundle.
Engyn::Routine AssetBundleManager::LevelRoutine(
    int maxFetching, bool stepsItself, LoadLevelCallback onRequestChanged,
    std::function<std::shared_ptr<AssetBundleLoadLevelOperation>()> start) {
  while (static_cast<int>(State().fetching.size()) >= maxFetching) {
    co_yield nullptr;
    if (stepsItself) UpdateOperations();
  }
  std::shared_ptr<AssetBundleLoadLevelOperation> operation = start();
  do {
    co_yield nullptr;
    if (stepsItself) UpdateOperations();
  } while (!operation->IsDone());
  if (onRequestChanged) onRequestChanged(operation);
}

Engyn::Routine AssetBundleManager::WaitForReady() const {
  const int maxFetching = MaxConcurrentDownloads;
  // The limit is a parameter and not a capture: captures live in the lambda object, which is gone
  // once this statement ends, while parameters are kept in the coroutine. The routine just waits;
  // the fetches advance through UpdateOperations called elsewhere.
  return [](int max) -> Engyn::Routine {
    while (static_cast<int>(State().fetching.size()) >= max) co_yield nullptr;
  }(maxFetching);
}

size_t AssetBundleManager::NumberOfInProgressOperations() {
  return State().operations.size();
}

void AssetBundleManager::Update() {
  UpdateOperations();
}

// Gives each queued operation one step. It goes by index and rereads the size, because Finished
// can append a local load, which may move the vector's storage and is then stepped in this same
// pass.
void AssetBundleManager::UpdateOperations() {
  BundleState& state = State();
  for (size_t i = 0; i < state.operations.size();) {
    // A copy of the pointer, so the operation is still alive for Finished after it is erased.
    std::shared_ptr<AssetBundleLoadOperation> operation = state.operations[i];
    if (operation->Update()) {
      ++i;
      continue;
    }
    // The next operation moves into place i, so i is not advanced.
    state.operations.erase(state.operations.begin() + static_cast<std::ptrdiff_t>(i));
    Finished(operation);
  }
}

// Empties state shared with other managers of the same engine, and forgets recorded errors, so
// failed bundles can be tried again. The download address and the chosen cache are kept.
void AssetBundleManager::Dispose() {
  BundleState& state = State();
  state.loaded.clear();
  state.errors.clear();
  state.fetching.clear();
  state.operations.clear();
  state.remote.clear();
  state.namesRead.clear();
  state.catalogue.clear();
  state.fallbacks.clear();
  state.fallbackLogged.clear();
  if (_scheduler && _registration) _scheduler->Remove(_registration.get());
}

// Chosen on first use and then kept, even when the choice is null because the paths were not
// ready; SetBundleCache can still replace it.
std::shared_ptr<Engyn::BundleCache> AssetBundleManager::BundleCache() {
  BundleState& state = State();
  if (!state.cacheChosen) {
    state.cacheChosen = true;
    if (IO::PathsManager::IsInit())
      state.cache = std::make_shared<Engyn::BundleCache>(
          IO::PathsManager::Combine(IO::PathsManager::AppPersistentDataPath(), "bundles"));
  }
  return state.cache;
}

// Null counts as a choice too, so BundleCache will not make its own. Downloads already created
// keep the cache they were given.
void AssetBundleManager::SetBundleCache(std::shared_ptr<Engyn::BundleCache> cache) {
  BundleState& state = State();
  state.cache = std::move(cache);
  state.cacheChosen = true;
}

}  // namespace Lanternfold::AssetBundlesClient
