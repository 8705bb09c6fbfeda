#pragma once
#include <cstdint>
#include <string>

#include "framework/attributes/AttrDic.hpp"

// One entry of a ranking: who, how many points, and where they stand.
class BaseRankingUserData {
 public:
  BaseRankingUserData() = default;
  // From {"name", "points", "pic_url", "avatar"}; points read as 32 bits, saturating outside them.
  explicit BaseRankingUserData(const Lanternfold::Attributes::AttrDic& data);

  // Positions 1 to 3.
  bool IsTopPosition() const { return Position >= 1 && Position <= 3; }

  std::string Name;
  int64_t Points = 0;
  std::string PictureUrl;
  std::string AvatarId;
  int32_t Position = 0;
};
