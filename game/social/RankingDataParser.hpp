#pragma once
#include "framework/attributes/AttrDic.hpp"
#include "game/social/RankingUserData.hpp"

// The local leaderboard's answer: "ranking" (an object's members or a list's elements, in order;
// anything that is no object is skipped) numbered 1, 2, 3 …, and "user"/"position".
class RankingDataParser {
 public:
  static RankingData Deserialize(const Lanternfold::Attributes::AttrDic& attrData);
};
