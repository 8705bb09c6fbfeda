#include "game/model/LevelModelCollection.hpp"

#include <algorithm>
#include <limits>

#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

LevelModelCollection::LevelModelCollection(const AttrDic& levelsInfo, const LevelModel::ChecksToDo& checks) {
  for (const auto& [key, node] : levelsInfo) {
    AttrPtr<AttrDic> data = node ? node->AsDic() : MakeAttr<AttrDic>();
    int32_t level = data->GetValue("level_id")->ToInt();
    auto [it, isNew] = _levels.try_emplace(level);
    std::shared_ptr<LevelModelShared> shared = isNew ? nullptr : _sharedData[level];
    auto variant = std::make_shared<LevelModel>(*data, static_cast<int32_t>(it->second.size()), level, shared,
                                                std::nullopt, checks);
    if (isNew) _sharedData[level] = variant->SharedData();
    it->second.push_back(std::move(variant));
  }
}

std::shared_ptr<LevelModel> LevelModelCollection::GetLevel(int32_t level, int32_t modelIndex) const {
  auto it = _levels.find(level);
  if (it == _levels.end() || it->second.empty()) return nullptr;
  int32_t last = static_cast<int32_t>(it->second.size()) - 1;
  return it->second[static_cast<size_t>(std::clamp(modelIndex, 0, last))];
}

int32_t LevelModelCollection::GetNextModelIndexToPlay(int32_t level, int32_t currentIndex) const {
  auto it = _levels.find(level);
  if (it == _levels.end()) return 0;
  if (currentIndex < 0 || currentIndex == std::numeric_limits<int32_t>::max()) return 0;
  return static_cast<size_t>(currentIndex) + 1 < it->second.size() ? currentIndex + 1 : 0;
}

std::shared_ptr<LevelModelShared> LevelModelCollection::GetLevelBaseData(int32_t level) const {
  auto it = _sharedData.find(level);
  return it == _sharedData.end() ? nullptr : it->second;
}

int32_t LevelModelCollection::GetNextLevelWithReward(int32_t level) const {
  for (int64_t l = level; l <= std::numeric_limits<int32_t>::max(); ++l) {
    auto it = _sharedData.find(static_cast<int32_t>(l));
    if (it == _sharedData.end()) return -1;
    if (it->second->HasReward()) return static_cast<int32_t>(l);
  }
  return -1;
}

int32_t LevelModelCollection::GetPreviousLevelWithReward(int32_t level) const {
  for (int64_t l = static_cast<int64_t>(level) - 1; l >= std::numeric_limits<int32_t>::min(); --l) {
    auto it = _sharedData.find(static_cast<int32_t>(l));
    if (it == _sharedData.end()) return -1;
    if (it->second->HasReward()) return static_cast<int32_t>(l);
  }
  return -1;
}
