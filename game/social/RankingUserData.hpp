#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/social/BaseRankingUserData.hpp"

// An entry of the rankings popup: the base entry with the player's level and country.
class RankingUserData : public BaseRankingUserData {
 public:
  RankingUserData() = default;
  explicit RankingUserData(const Lanternfold::Attributes::AttrDic& dic);
  RankingUserData(std::string name, int64_t points, int32_t level, std::string countryCode,
                  Engyn::Ref<Engyn::Texture2D> playerPortrait, std::string avatarId);

  int32_t Level = 0;
  std::string CountryCode;
};

// One row of a ranking.
struct RankingCellData {
  std::shared_ptr<::RankingUserData> RankingUserData;
};

// A ranking in display order and the player's place in it.
struct RankingData {
  std::vector<RankingCellData> GeneralRankingData;
  int32_t PlayerPosition = 0;
};
