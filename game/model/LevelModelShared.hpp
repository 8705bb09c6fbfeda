#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/LevelDifficulty.hpp"
#include "game/model/LevelType.hpp"
#include "game/model/ResourcePool.hpp"

// What every variant of one level number has in common.
class LevelModelShared : public Engyn::Object {
 public:
  // The shared keys of a level dictionary; "reward" present and not null gives a reward, even an
  // empty one.
  LevelModelShared(const Lanternfold::Attributes::AttrDic& data, int32_t level, LevelType type);

  bool HasReward() const { return Reward != nullptr; }

  int32_t Level = 0;
  bool KeepLettersOrder = false;
  bool GiveInEachCampaign = false;
  bool BackToMapOnFinish = false;
  std::shared_ptr<ResourcePool> Reward;
  LevelType Type = LevelType::NORMAL;
  LevelDifficulty Difficulty = LevelDifficulty::Easy;
  std::string ModeLoseTid;
};
