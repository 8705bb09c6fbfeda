#include "framework/asset-bundles/AssetBundleManager.hpp"

#include <charconv>
#include <filesystem>
#include <set>
#include <system_error>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/utils/TextCase.hpp"
#include "platform/engyn/core/Text.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace Lanternfold::AssetBundlesClient {

using namespace Attributes;

namespace {

// The bundles loaded on the device and the catalogue entries added at run time.
struct BundleState {
  BundleState() = default;
  explicit BundleState(Engyn::Engine&) {}
  std::map<std::string, std::shared_ptr<AssetBundle>, std::less<>> loaded;
  std::map<std::string, int32_t, std::less<>> added;
};

// The running engine's; tools without an engine share one.
BundleState& State() {
  if (Engyn::Engine* engine = Engyn::Engine::CurrentOrNull()) return engine->Module<BundleState>();
  static BundleState withoutEngine;
  return withoutEngine;
}

}  // namespace

AssetBundleManager::AssetBundleManager() = default;

std::string AssetBundleManager::BundlesFolder() const {
  if (!_bundlesFolder.empty() || !IO::PathsManager::IsInit()) return _bundlesFolder;
  return IO::PathsManager::Combine(IO::PathsManager::DataPath(), BundlesFolderName);
}

// ':' keeps drive names ("C:") and alternate streams out as well as separators.
bool AssetBundleManager::IsSafeName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
  return name.find("..") == std::string_view::npos;
}

void AssetBundleManager::Init(const AttrPtr<Attr>& data) {
  if (!data || !data->IsDic()) return;
  AttrPtr<Attr> config = data->AsDic()->Get("config");
  if (!config || !config->IsDic() || !config->AsDic()->ContainsKey("bundle_data")) return;
  AttrPtr<Attr> table = config->AsDic()->Get("bundle_data");
  AttrPtr<Attr> list = table && table->IsDic() ? table->AsDic()->Get("bundle_data") : nullptr;
  if (!list || !list->IsList()) return;
  std::map<std::string, int32_t, std::less<>> read;
  for (const auto& entry : *list->AsList()) {
    if (!entry || !entry->IsDic()) continue;
    AttrPtr<AttrDic> dic = entry->AsDic();
    std::string name = dic->GetValue("name")->ToString();
    if (name.empty()) continue;
    std::string versionText = dic->GetValue("version")->ToString();
    int32_t version = 0;
    auto [end, ec] = std::from_chars(versionText.data(), versionText.data() + versionText.size(), version);
    if (ec != std::errc() || end != versionText.data() + versionText.size()) version = 0;
    if (!read.emplace(name, version).second) {
      Base::Log::e("The bundle list names \"" + Engyn::LoggedText(name) + "\" twice; the list was not read");
      return;
    }
  }
  for (auto& [name, version] : read) _catalogue[name] = version;
}

int32_t AssetBundleManager::GetBundleVersion(std::string_view name) const {
  const BundleState& state = State();
  if (auto added = state.added.find(name); added != state.added.end()) return added->second;
  auto it = _catalogue.find(name);
  return it == _catalogue.end() ? -1 : it->second;
}

void AssetBundleManager::AddAssetBundle(const AssetBundleParsedData& data) {
  if (!IsSafeName(data.Name)) {
    Base::Log::e("The bundle \"" + Engyn::LoggedText(data.Name) +
                 "\" cannot be added: its name cannot name a folder");
    return;
  }
  State().added[data.Name] = data.Version;
}

bool AssetBundleManager::IsAssetBundleDownloaded(std::string_view name) const {
  if (!IsSafeName(name)) return false;
  if (State().loaded.count(name) > 0) return true;
  const std::string folder = BundlesFolder();
  if (folder.empty()) return false;
  const std::string bundleFolder = folder + "/" + std::string(name);
  std::error_code error;
  if (!std::filesystem::is_directory(bundleFolder, error)) return false;
  MarkLoaded(std::string(name), bundleFolder);
  return true;
}

std::shared_ptr<AssetBundle> AssetBundleManager::GetLoadedAssetBundle(std::string_view name,
                                                                      std::string& error) {
  error.clear();
  if (!IsSafeName(name)) {
    error = "The bundle name cannot name a folder";
    return nullptr;
  }
  const BundleState& state = State();
  auto it = state.loaded.find(name);
  if (it == state.loaded.end()) {
    error = "The bundle " + std::string(name) + " is not loaded";
    return nullptr;
  }
  return it->second;
}

void AssetBundleManager::MarkLoaded(const std::string& name, const std::string& folder,
                                    std::shared_ptr<AssetBundle> bundle) {
  BundleState& state = State();
  // One kept from another bundles folder is stale: the one from this folder takes its place.
  if (auto it = state.loaded.find(name); it != state.loaded.end() && it->second->Folder() == folder) return;
  if (!bundle || bundle->Folder() != folder) bundle = std::make_shared<AssetBundle>(name, folder);
  state.loaded.insert_or_assign(name, std::move(bundle));
}

Engyn::Routine AssetBundleManager::LoadAssetAsyncRequest(std::string bundleName, std::string assetName,
                                                         const Engyn::TypeInfo& type,
                                                         LoadAssetCallback onRequestChanged) {
  if (_transformNamesToLowercase) {
    bundleName = Utils::TextCase::ToLower(bundleName);
    assetName = Utils::TextCase::ToLower(assetName);
  }
  std::string bundleFolder;
  std::string folder = BundlesFolder();
  if (IsSafeName(bundleName) && IsSafeName(assetName) && !folder.empty()) {
    bundleFolder = folder + "/" + bundleName;
  } else {
    Base::Log::e("Asset \"" + Engyn::LoggedText(assetName) + "\" of bundle \"" +
                 Engyn::LoggedText(bundleName) + "\" cannot be loaded from a file");
  }
  auto operation = std::make_shared<AssetBundleLoadAssetOperation>(std::move(bundleName),
                                                                   std::move(assetName), type, bundleFolder);
  return LoadRoutine(std::move(operation), std::move(onRequestChanged));
}

Engyn::Routine AssetBundleManager::LoadRoutine(std::shared_ptr<AssetBundleLoadAssetOperation> operation,
                                               LoadAssetCallback onRequestChanged) {
  // Ready at once: there is no download to wait for.
  do {
    co_yield nullptr;
  } while (operation->Update());
  // Once an asset came from its folder, the bundle is on the device.
  if (operation->Error().empty())
    MarkLoaded(operation->BundleName(), operation->Folder(), operation->Bundle());
  if (onRequestChanged) onRequestChanged(operation);
}

}  // namespace Lanternfold::AssetBundlesClient
