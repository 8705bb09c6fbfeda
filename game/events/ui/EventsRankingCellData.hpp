#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/model/ResourcePool.hpp"
#include "game/social/BaseRankingUserData.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/scene/Ref.hpp"

// One row of the tournament ranking: the entry, its medal and frame, what its place earns, and
// whether it is the player's.
struct EventsRankingCellData {
  BaseRankingUserData UserData;
  Engyn::Ref<Engyn::Sprite> PositionIcon;
  Engyn::Ref<Engyn::Sprite> PositionFrame;
  std::optional<std::vector<std::string>> RewardIcons;
  std::string PointsIcon;
  std::optional<std::vector<ResourcePool>> Rewards;
  bool IsPlayer = false;
};
