#pragma once
#include <cstdint>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/Ref.hpp"

// One entry of a ranking: who, how many points, and where they stand.
class BaseRankingUserData {
 public:
  BaseRankingUserData() = default;
  BaseRankingUserData(std::string name, int64_t points, std::string picUrl, std::string avatarId);
  BaseRankingUserData(std::string name, int64_t points, Engyn::Ref<Engyn::Texture2D> playerPortrait,
                      std::string avatarId);
  // From {"name", "points", "pic_url", "avatar"}; missing keys read empty or 0.
  explicit BaseRankingUserData(const Lanternfold::Attributes::AttrDic& data);
  virtual ~BaseRankingUserData() = default;

  bool IsValidPosition() const { return Position > 0; }
  // Positions 1 to 3.
  bool IsTopPosition() const { return Position >= 1 && Position <= 3; }
  // More points first: other's points less this one's, clamped to 32 bits.
  int32_t CompareTo(const BaseRankingUserData& other) const;

  std::string Name;
  int64_t Points = 0;
  std::string PictureUrl;
  std::string AvatarId;
  int32_t Position = 0;
  Engyn::Ref<Engyn::Texture2D> PlayerPortrait;
};
