#pragma once
#include <cstdint>
#include <string>

#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"

// What is shown of another player. The game runs without a social network, so nothing fills
// these from one: callers set what they know.
class SocialData : public Engyn::Object {
 public:
  std::string ID;
  std::string Name;
  // The highest campaign level.
  int32_t Level = 0;
  int64_t Points = 0;
  // The duel matchmaking points shown to other players.
  int64_t MultiplayerPoints = 0;
  std::string CustomTile;
  std::string CustomBackground;
  // A picture already loaded, or none.
  Engyn::Ref<Engyn::Texture2D> PortraitTexture;
  // One of the game's avatars, or empty.
  std::string AvatarId;
  // The address of the player's own picture, or empty.
  std::string PictureUrl;
};
