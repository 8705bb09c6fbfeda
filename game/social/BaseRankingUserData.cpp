#include "game/social/BaseRankingUserData.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

BaseRankingUserData::BaseRankingUserData(std::string name, int64_t points, std::string picUrl,
                                         std::string avatarId)
    : Name(std::move(name)), Points(points), PictureUrl(std::move(picUrl)), AvatarId(std::move(avatarId)) {}

BaseRankingUserData::BaseRankingUserData(std::string name, int64_t points,
                                         Engyn::Ref<Engyn::Texture2D> playerPortrait, std::string avatarId)
    : Name(std::move(name)),
      Points(points),
      AvatarId(std::move(avatarId)),
      PlayerPortrait(std::move(playerPortrait)) {}

// Points are read as 64 bits: a 32-bit read cuts the totals of the best players.
BaseRankingUserData::BaseRankingUserData(const AttrDic& data)
    : Name(data.GetValue("name")->ToString()),
      Points(data.GetValue("points")->ToLong()),
      PictureUrl(data.GetValue("pic_url")->ToString()),
      AvatarId(data.GetValue("avatar")->ToString()) {}

int32_t BaseRankingUserData::CompareTo(const BaseRankingUserData& other) const {
  // Each side clamped first so the difference cannot overflow.
  constexpr int64_t kHalf = std::numeric_limits<int64_t>::max() / 2;
  const int64_t diff = std::clamp(other.Points, -kHalf, kHalf) - std::clamp(Points, -kHalf, kHalf);
  return static_cast<int32_t>(
      std::clamp<int64_t>(diff, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
