/*
 * Turns the per-language records of the player data into a list of shared objects and writes them
 * back under the same key. Callers change a record through the pointer that GetLanguageStoredData
 * returns, and Serialize later reads those same objects.
 */
#include "game/model/LanguagesProgressionData.hpp"

#include <algorithm>

using namespace Lanternfold::Attributes;

LanguagesProgressionData::LanguagesProgressionData(const AttrDic& data) {
  AttrPtr<Attr> progression = data.Get(kLanguageProgressionKey);
  if (!progression || !progression->IsDic()) return;
  AttrPtr<AttrDic> records = progression->AsDic();
  for (const auto& [id, value] : *records) {
    // An entry that is not a dictionary is read as an empty record, so its language id is kept.
    AttrPtr<AttrDic> record = value && value->IsDic() ? value->AsDic() : MakeAttr<AttrDic>();
    _records.emplace_back(std::string(id),
                          std::make_shared<LanguageStoredData>(*record, _finishedLevelParser));
  }
}

std::shared_ptr<LanguageStoredData> LanguagesProgressionData::GetLanguageStoredData(std::string_view id) {
  for (const auto& [key, record] : _records)
    if (key == id) return record;
  auto record = std::make_shared<LanguageStoredData>();
  _records.emplace_back(std::string(id), record);
  return record;
}

int32_t LanguagesProgressionData::MaxLevel() const {
  // With no records the result is 0, whereas one untouched record already gives 1, the default
  // Level.
  int32_t level = 0;
  for (const auto& [id, record] : _records) level = std::max(level, record->Level);
  return level;
}

bool LanguagesProgressionData::GotRewardInAnyLanguage(int32_t level) const {
  return std::any_of(_records.begin(), _records.end(),
                     [level](const auto& entry) { return entry.second->PlayerGotReward(level); });
}

void LanguagesProgressionData::Serialize(AttrDic& outputData) const {
  auto progression = MakeAttr<AttrDic>();
  for (const auto& [id, record] : _records) progression->Set(id, record->Serialize(_finishedLevelParser));
  outputData.Set(kLanguageProgressionKey, progression);
}
