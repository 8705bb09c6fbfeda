/*
 * Builds a ranking entry from an answer's dictionary or from ready values; the base takes the
 * common fields, and level and country are set here. Position is left to RankingDataParser, which
 * numbers the entries.
 */
#include "game/social/RankingUserData.hpp"

#include <utility>

#include "framework/attributes/AttrValue.hpp"

RankingUserData::RankingUserData(const Lanternfold::Attributes::AttrDic& dic)
    : BaseRankingUserData(dic),
      Level(dic.GetValue("level")->ToInt()),
      CountryCode(dic.GetValue("cc")->ToString()) {}

RankingUserData::RankingUserData(std::string name, int64_t points, int32_t level, std::string countryCode,
                                 Engyn::Ref<Engyn::Texture2D> playerPortrait, std::string avatarId)
    : BaseRankingUserData(std::move(name), points, std::move(playerPortrait), std::move(avatarId)),
      Level(level),
      CountryCode(std::move(countryCode)) {}
