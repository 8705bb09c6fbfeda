/*
 * Holds the stored progress of one language: the current level, the position in the random level
 * order and a record per finished level. The constructor reads these from a dictionary and
 * Serialize writes them back under the same keys, with a FinishedLevelParser converting each
 * record both ways. Records that say nothing yet are left out of the save from the current level
 * upwards.
 */
#include "game/model/LanguageStoredData.hpp"

#include <algorithm>
#include <charconv>
#include <string>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold::Attributes;

namespace {

// Nothing recorded yet: no bonus word, no reward tile taken, no end reward.
bool SaysNothing(const FinishedLevelModel& record) {
  // Cheapest test first; then a single bonus word or a single true cell in any reward grid is
  // enough to make the record worth saving.
  if (record.RewardObtained) return false;
  for (const auto& [variant, words] : record.BonusWordsFoundCollection())
    if (!words.empty()) return false;
  for (const auto& [variant, grid] : record.ObtainedRewardsCollection())
    for (const auto& row : grid)
      if (std::find(row.begin(), row.end(), true) != row.end()) return false;
  return true;
}

}  // namespace

// The clamps hold the lower bounds: a missing or negative level becomes 1, a missing or negative
// index 0.
LanguageStoredData::LanguageStoredData(const AttrDic& data, const FinishedLevelParser& finishedLevelParser)
    : Level(std::max(1, data.GetValue(kLevelKey)->ToInt())),
      NextRandomLevelIndex(std::max(0, data.GetValue(kNextRandomLevelIndexKey)->ToInt())) {
  AttrPtr<Attr> finished = data.Get(kFinishedLevelsDataKey);
  if (!finished || !finished->IsDic()) return;
  AttrPtr<AttrDic> records = finished->AsDic();
  for (const auto& [key, value] : *records) {
    int32_t level = 0;
    // The whole key must be consumed: "12" gives 12, while "12a" stops at the "a" and is skipped.
    // A number too large for int32_t is reported through `ec` and skipped too, without an
    // exception.
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), level);
    if (key.empty() || ec != std::errc() || end != key.data() + key.size()) {
      Lanternfold::Base::Log::e("Finished level key \"" + Engyn::LoggedText(key) +
                                "\" is not a level number; skipped");
      continue;
    }
    // A value that is no dictionary is read as an empty record, so the level still gets its entry.
    AttrPtr<AttrDic> record = value && value->IsDic() ? value->AsDic() : MakeAttr<AttrDic>();
    // Keys that differ only in leading zeros, such as "7" and "07", name the same level; the one
    // read later replaces the other.
    FinishedLevelsData[level] =
        std::make_shared<FinishedLevelModel>(finishedLevelParser.Deserialize(*record));
  }
}

AttrPtr<AttrDic> LanguageStoredData::Serialize(const FinishedLevelParser& finishedLevelParser) const {
  auto out = MakeAttr<AttrDic>();
  out->SetValue(kLevelKey, Level);
  auto finished = MakeAttr<AttrDic>();
  // With Level at 5, an empty record of level 5 or 6 is dropped, while one of level 4 is written
  // even when empty. Null records are skipped at any level.
  for (const auto& [level, record] : FinishedLevelsData) {
    // A level entered but not finished keeps its record only once something happened on it: the
    // record made when the level opened is no finished level.
    if (!record || (level >= Level && SaysNothing(*record))) continue;
    finished->Set(std::to_string(level), finishedLevelParser.Serialize(*record));
  }
  out->Set(kFinishedLevelsDataKey, finished);
  out->SetValue(kNextRandomLevelIndexKey, NextRandomLevelIndex);
  return out;
}

// A level without a record and one with a null record both read as false. Dropping an empty record
// on save does not change this answer, since such a record has no reward obtained.
bool LanguageStoredData::PlayerGotReward(int32_t level) const {
  auto it = FinishedLevelsData.find(level);
  return it != FinishedLevelsData.end() && it->second && it->second->RewardObtained;
}
