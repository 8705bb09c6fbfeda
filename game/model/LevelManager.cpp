#include "game/model/LevelManager.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"

using namespace Lanternfold::Attributes;

void LevelManager::StandardLevelDataHandler::HandleData(const AttrDic& attr) {
  _manager._levels = std::make_shared<LevelModelCollection>(attr);
}

LevelManager::LevelManager()
    : _standardHandler(std::make_shared<StandardLevelDataHandler>(*this)),
      _levels(std::make_shared<LevelModelCollection>(*MakeAttr<AttrDic>())) {
  RegisterDataHandler(LevelType::STANDARD, _standardHandler);
}

LevelManager::~LevelManager() = default;

void LevelManager::RegisterDataHandler(LevelType levelType,
                                       const std::shared_ptr<LevelDataHandler>& handler) {
  auto index = static_cast<int32_t>(levelType);
  if (index < 0 || index >= kTabCount) return;
  _handlers[index] = handler;
}

std::shared_ptr<LevelManager::LevelDataHandler> LevelManager::GetDataHandler(LevelType levelType) const {
  auto index = static_cast<int32_t>(levelType);
  auto handler = index >= 0 && index < kTabCount ? _handlers[index].lock() : nullptr;
  if (!handler)
    Lanternfold::Base::Log::e("No level data handler for \"" + TabName(levelType) + "\"; tab skipped");
  return handler;
}

void LevelManager::HandleTab(LevelType levelType, const AttrDic& content) const {
  if (auto handler = GetDataHandler(levelType)) handler->HandleData(content);
}

std::string LevelManager::TabName(LevelType levelType) {
  switch (levelType) {
    case LevelType::STANDARD:
      return "levels";
    case LevelType::DAILY:
      return "daily_puzzles";
    case LevelType::MULTI_PLAYER:
      return "multiplayer";
    default:
      return "";
  }
}

std::vector<std::string> LevelManager::CreateTabArray() {
  std::vector<std::string> tabs;
  for (int32_t i = 0; i < kTabCount; ++i) tabs.push_back(TabName(static_cast<LevelType>(i)));
  return tabs;
}

AttrPtr<AttrDic> LevelManager::TabContent(const AttrPtr<Attr>& content) {
  if (content && content->IsDic()) return content->AsDic();
  if (content && content->IsList()) return MakeAttr<AttrDic>(*content->AsList());
  return MakeAttr<AttrDic>();
}

std::vector<AttrPtr<Attr>> LevelManager::TabEntries(const AttrPtr<Attr>& content) {
  std::vector<AttrPtr<Attr>> entries;
  if (content && content->IsList()) {
    for (const auto& element : *content->AsList()) entries.push_back(element);
  } else if (content && content->IsDic()) {
    AttrPtr<AttrDic> dic = content->AsDic();
    for (const auto& [key, value] : *dic) entries.push_back(value);
  }
  return entries;
}

bool LevelManager::IsSafeName(std::string_view name) {
  if (name.empty()) return false;
  if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) return false;
  if (name.find('\0') != std::string_view::npos || name.find("..") != std::string_view::npos) return false;
  // A drive letter makes a name absolute on some systems.
  return name.find(':') == std::string_view::npos;
}

std::string LevelManager::GetFileName(std::string_view language, std::string_view tab,
                                      std::string_view baseName, std::string_view extension,
                                      bool addExtension, std::string_view basePath) {
  std::string name;
  if (!basePath.empty()) (name += basePath) += '/';
  ((((name += language) += '_') += tab) += '_') += baseName;
  if (addExtension) (name += '.') += extension;
  return name;
}

std::string LevelManager::GetBundleHashPath(std::string_view language, std::string_view tab,
                                            bool addExtension, std::string_view basePath) {
  return GetFileName(language, tab, "bundle_hash", "txt", addExtension, basePath);
}

std::string LevelManager::GetBundleDataPath(std::string_view language, std::string_view tab,
                                            bool addExtension, std::string_view basePath) {
  return GetFileName(language, tab, "bundle_data", "json", addExtension, basePath);
}

std::string LevelManager::GetCacheHashPath(std::string_view language, std::string_view tab,
                                           std::string_view basePath) {
  return GetFileName(language, tab, "hash", "txt", true, basePath);
}

std::string LevelManager::GetCacheDataPath(std::string_view language, std::string_view tab,
                                           std::string_view basePath) {
  return GetFileName(language, tab, "data", "json", true, basePath);
}

void LevelManager::GetHashesAndData(const AttrDic& response, std::vector<std::string>& hashes,
                                    std::vector<AttrPtr<AttrDic>>& data,
                                    const std::vector<std::string>& tabs) {
  AttrPtr<Attr> hashNode = response.Get("hashes");
  AttrPtr<Attr> contentNode = response.Get("content");
  AttrPtr<AttrDic> hashDic = hashNode && hashNode->IsDic() ? hashNode->AsDic() : MakeAttr<AttrDic>();
  AttrPtr<AttrDic> contentDic =
      contentNode && contentNode->IsDic() ? contentNode->AsDic() : MakeAttr<AttrDic>();
  for (const auto& tab : tabs) {
    hashes.push_back(hashDic->GetValue(tab)->ToString());
    data.push_back(TabContent(contentDic->Get(tab)));
  }
}
