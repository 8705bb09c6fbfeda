/*
 * Turns social data into an attribute dictionary for the back end and builds a plain SocialData
 * from such a dictionary. Both directions share the same keys, with the levels per language in a
 * nested dictionary.
 */
#include "game/social/SocialDataSerializer.hpp"

#include <algorithm>

#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

AttrPtr<AttrDic> SocialDataSerializer::Serialize(const SocialData& socialData) {
  auto dic = MakeAttr<AttrDic>();
  // The id is read from the field; the values below go through the virtual getters, so a live
  // view's current answers are written.
  dic->SetValue(_kIdKey, socialData.ID);
  dic->SetValue(_kNameKey, socialData.GetName());
  dic->SetValue(_kLevelKey, socialData.GetMaxLevel());
  dic->SetValue(_kPointsKey, socialData.GetPoints());
  dic->SetValue(_kAvatarKey, socialData.GetAvatarId());
  dic->SetValue(_kMultiplayerPointsKey, socialData.GetMultiplayerPoints());
  dic->SetValue(_kCustomTileKey, socialData.GetCustomTile());
  dic->SetValue(_kCustomBackgroundKey, socialData.GetCustomBackground());
  auto progression = MakeAttr<AttrDic>();
  for (const auto& [language, level] : socialData.GetLevelByLanguage())
    progression->SetValue(language, level);
  dic->Set(_kLanguageProgression, progression);
  return dic;
}

std::shared_ptr<SocialData> SocialDataSerializer::Deserialize(const AttrDic& attrData) {
  auto text = [&](const char* key) { return attrData.GetValue(key)->ToString(); };
  std::string id = text(_kIdKey);
  // The second key is tried only when the first gives an empty id.
  if (id.empty()) id = text(_kUserIdKey);
  LevelByLanguageList levels;
  const AttrPtr<Attr> progression = attrData.Get(_kLanguageProgression);
  // A missing or differently shaped progression leaves the list empty instead of failing.
  if (progression && progression->IsDic()) {
    const AttrPtr<AttrDic> languages = progression->AsDic();
    for (const auto& [language, node] : *languages) {
      std::string id(language);
      // The first entry of a language wins and the order read is kept.
      if (std::any_of(levels.begin(), levels.end(), [&](const auto& entry) { return entry.first == id; }))
        continue;
      // A node that is no plain value counts as level 0: {"en": 12, "fr": {}} gives en 12 and fr
      // 0.
      levels.emplace_back(std::move(id), node && node->IsValue() ? node->AsValue()->ToInt() : 0);
    }
  }
  // Points are 64-bit on the back end: read whole rather than wrapped at 32 bits.
  return std::make_shared<SocialData>(std::move(id), text(_kNameKey), attrData.GetValue(_kLevelKey)->ToInt(),
                                      std::move(levels), attrData.GetValue(_kPointsKey)->ToLong(),
                                      attrData.GetValue(_kMultiplayerPointsKey)->ToInt(), text(_kAvatarKey),
                                      text(_kPicUrlKey), text(_kCustomTileKey), text(_kCustomBackgroundKey));
}
