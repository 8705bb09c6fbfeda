/*
 * Reads the settings that the variants of one level number share, and looks up the lose text from
 * the level type.
 */
#include "game/model/LevelModelShared.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "game/model/GameModeInfo.hpp"
#include "game/model/ResourcePoolParser.hpp"

using namespace Lanternfold::Attributes;

LevelModelShared::LevelModelShared(const AttrDic& data, int32_t level, LevelType type)
    : Level(level), Type(type), ModeLoseTid(GameModeInfo::GetLoseTid(type)) {
  KeepLettersOrder = data.GetValue("keep_letters_order")->ToBool();
  GiveInEachCampaign = data.GetValue("give_in_each_campaign")->ToBool();
  BackToMapOnFinish = data.GetValue("return_map_on_finish_level")->ToBool();
  if (data.ContainsKey("reward")) {
    AttrPtr<Attr> reward = data.Get("reward");
    // HasReward tests only this pointer, so leaving it null is what marks a level without a
    // reward.
    if (!Attr::IsNullOrEmpty(reward))
      Reward = std::make_shared<ResourcePool>(ResourcePoolParser().Parse(reward));
  }
  std::string difficulty = data.GetValue("difficulty")->ToString();
  // Only the exact text "hard" gives Hard; other text falls back to Easy.
  Difficulty = difficulty == "hard" ? LevelDifficulty::Hard : LevelDifficulty::Easy;
}
