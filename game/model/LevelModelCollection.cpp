/*
 * Groups level dictionaries by their number and builds the models only when they are needed. The
 * constructor fills two parallel maps, one with the dictionaries and one with empty slots, and
 * Variant fills a slot the first time it is read. The lookups, the reward walks and Levels get
 * their models through Variant, so these const methods may write to the cache.
 */
#include "game/model/LevelModelCollection.hpp"

#include <algorithm>
#include <limits>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"

using namespace Lanternfold::Attributes;

LevelModelCollection::LevelModelCollection(const AttrDic& levelsInfo, const LevelModel::ChecksToDo& checks)
    : _checks(checks) {
  for (const auto& [key, node] : levelsInfo) {
    AttrPtr<AttrDic> data = node ? node->AsDic() : MakeAttr<AttrDic>();
    int32_t level = data->GetValue("level_id")->ToInt();
    if (checks.Any()) {
      // Built here to be checked: content that asks for checks is small and hand-written.
      LevelModel probe(*data, 0, level, nullptr, std::nullopt, checks);
      if (std::string failed = probe.FailedCheck(checks); !failed.empty()) {
        Lanternfold::Base::Log::w("[LevelModelCollection] Level " + std::to_string(level) + " (" +
                                  std::string(key) + ") fails the check of " + failed + "; dropped");
        // Skipping here touches neither map, so later variants move up: if the second of three
        // fails, the third gets index 1. A number whose variants all fail is absent.
        continue;
      }
    }
    // Both vectors grow together, because Variant uses one index for the empty slot and for its
    // dictionary.
    _levels[level].emplace_back();
    _data[level].push_back(std::move(data));
  }
}

const std::shared_ptr<LevelModel>& LevelModelCollection::Variant(int32_t level, Variants& variants,
                                                                 size_t index) const {
  std::shared_ptr<LevelModel>& model = variants[index];
  if (model) return model;
  // The first variant makes the shared data and the others borrow it. Asking for variant 2 first
  // therefore builds variant 0 as well, one call deep, whatever order callers use.
  std::shared_ptr<LevelModelShared> shared = index == 0 ? nullptr : Variant(level, variants, 0)->SharedData();
  model = std::make_shared<LevelModel>(*_data.at(level)[index], static_cast<int32_t>(index), level,
                                       std::move(shared), std::nullopt, _checks);
  return model;
}

std::shared_ptr<LevelModel> LevelModelCollection::GetLevel(int32_t level, int32_t modelIndex) const {
  auto it = _levels.find(level);
  if (it == _levels.end() || it->second.empty()) return nullptr;
  int32_t last = static_cast<int32_t>(it->second.size()) - 1;
  // With three variants, index -1 gives the first and 7 gives the last. The empty test above keeps
  // `last` from being -1, a range std::clamp does not allow.
  return Variant(level, it->second, static_cast<size_t>(std::clamp(modelIndex, 0, last)));
}

const std::map<int32_t, std::vector<std::shared_ptr<LevelModel>>>& LevelModelCollection::Levels() const {
  for (auto& [level, variants] : _levels)
    for (size_t i = 0; i < variants.size(); ++i) Variant(level, variants, i);
  return _levels;
}

int32_t LevelModelCollection::GetNextModelIndexToPlay(int32_t level, int32_t currentIndex) const {
  auto it = _levels.find(level);
  if (it == _levels.end()) return 0;
  if (currentIndex < 0 || currentIndex == std::numeric_limits<int32_t>::max()) return 0;
  // With three variants, 0 leads to 1, 1 to 2, and 2 or anything higher back to 0.
  return static_cast<size_t>(currentIndex) + 1 < it->second.size() ? currentIndex + 1 : 0;
}

std::shared_ptr<LevelModelShared> LevelModelCollection::GetLevelBaseData(int32_t level) const {
  auto model = GetLevel(level, 0);
  return model ? model->SharedData() : nullptr;
}

int32_t LevelModelCollection::GetNextLevelWithReward(int32_t level) const {
  // The 64-bit counter can step past the largest level number and end the loop instead of
  // overflowing. With levels 1, 2 and 4 and a reward only on 4, a walk from 1 stops at the missing
  // 3 and gives -1.
  for (int64_t l = level; l <= std::numeric_limits<int32_t>::max(); ++l) {
    auto it = _levels.find(static_cast<int32_t>(l));
    if (it == _levels.end()) return -1;
    if (Variant(it->first, it->second, 0)->HasReward()) return static_cast<int32_t>(l);
  }
  return -1;
}

int32_t LevelModelCollection::GetPreviousLevelWithReward(int32_t level) const {
  // The subtraction is done in 64 bits, so the smallest level number does not overflow.
  for (int64_t l = static_cast<int64_t>(level) - 1; l >= std::numeric_limits<int32_t>::min(); --l) {
    auto it = _levels.find(static_cast<int32_t>(l));
    if (it == _levels.end()) return -1;
    if (Variant(it->first, it->second, 0)->HasReward()) return static_cast<int32_t>(l);
  }
  return -1;
}
