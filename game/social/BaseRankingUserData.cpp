#include "game/social/BaseRankingUserData.hpp"

#include <algorithm>
#include <limits>

#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

BaseRankingUserData::BaseRankingUserData(const AttrDic& data)
    : Name(data.GetValue("name")->ToString()),
      PictureUrl(data.GetValue("pic_url")->ToString()),
      AvatarId(data.GetValue("avatar")->ToString()) {
  // Read wide first: a plain 32-bit read keeps the low bits of a larger number.
  const int64_t points = data.GetValue("points")->ToLong();
  Points =
      std::clamp<int64_t>(points, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}
