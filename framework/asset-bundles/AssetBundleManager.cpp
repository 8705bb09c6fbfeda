#include "framework/asset-bundles/AssetBundleManager.hpp"

#include <charconv>
#include <set>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/utils/TextCase.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::AssetBundlesClient {

using namespace Attributes;

AssetBundleManager::AssetBundleManager() = default;

std::string AssetBundleManager::BundlesFolder() const {
  if (!_bundlesFolder.empty() || !IO::PathsManager::IsInit()) return _bundlesFolder;
  return IO::PathsManager::Combine(IO::PathsManager::DataPath(), BundlesFolderName);
}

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
  auto it = _catalogue.find(name);
  return it == _catalogue.end() ? -1 : it->second;
}

Engyn::Routine AssetBundleManager::LoadAssetAsyncRequest(std::string bundleName, std::string assetName,
                                                         const Engyn::TypeInfo& type,
                                                         LoadAssetCallback onRequestChanged) {
  if (_transformNamesToLowercase) {
    bundleName = Utils::TextCase::ToLower(bundleName);
    assetName = Utils::TextCase::ToLower(assetName);
  }
  std::string file;
  std::string folder = BundlesFolder();
  if (IsSafeName(bundleName) && IsSafeName(assetName) && !folder.empty()) {
    file = folder + "/" + bundleName + "/" + assetName + AssetExtension;
  } else {
    Base::Log::e("Asset \"" + Engyn::LoggedText(assetName) + "\" of bundle \"" +
                 Engyn::LoggedText(bundleName) + "\" cannot be loaded from a file");
  }
  auto operation = std::make_shared<AssetBundleLoadAssetOperation>(std::move(bundleName),
                                                                   std::move(assetName), type, file);
  return LoadRoutine(std::move(operation), std::move(onRequestChanged));
}

Engyn::Routine AssetBundleManager::LoadRoutine(std::shared_ptr<AssetBundleLoadAssetOperation> operation,
                                               LoadAssetCallback onRequestChanged) {
  // Ready at once: there is no download to wait for.
  do {
    co_yield nullptr;
  } while (operation->Update());
  if (onRequestChanged) onRequestChanged(operation);
}

}  // namespace Lanternfold::AssetBundlesClient
