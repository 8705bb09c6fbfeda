#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"

// A player's campaign level per language, in the order it was read or listed.
using LevelByLanguageList = std::vector<std::pair<std::string, int32_t>>;

// What one player shows to other players. The fields hold a plain player's values; the getters are
// what readers use, so that the local player's live view (LocalSocialData) can answer from the
// models instead.
class SocialData : public Engyn::Object {
 public:
  SocialData() = default;
  SocialData(std::string id, std::string name, int32_t maxLevel, LevelByLanguageList levelByLanguage,
             int64_t points, int64_t multiplayerPoints, std::string avatarId, std::string pictureUrl,
             std::string customTile, std::string customBackground)
      : ID(std::move(id)),
        Name(std::move(name)),
        Level(maxLevel),
        Points(points),
        MultiplayerPoints(multiplayerPoints),
        CustomTile(std::move(customTile)),
        CustomBackground(std::move(customBackground)),
        AvatarId(std::move(avatarId)),
        PictureUrl(std::move(pictureUrl)),
        LevelByLanguage(std::move(levelByLanguage)) {}

  std::string ID;
  std::string Name;
  // The highest campaign level over all languages.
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
  LevelByLanguageList LevelByLanguage;

  virtual std::string GetName() const { return Name; }
  virtual int32_t GetMaxLevel() const { return Level; }
  // The level in the current campaign language; a plain player only knows its highest.
  virtual int32_t GetLevel() const { return Level; }
  virtual int64_t GetPoints() const { return Points; }
  virtual int64_t GetMultiplayerPoints() const { return MultiplayerPoints; }
  virtual std::string GetPictureUrl() const { return PictureUrl; }
  virtual std::string GetCustomTile() const { return CustomTile; }
  virtual std::string GetCustomBackground() const { return CustomBackground; }
  virtual LevelByLanguageList GetLevelByLanguage() const { return LevelByLanguage; }
  virtual std::string GetAvatarId() const { return AvatarId; }
  // The level stored for a language, when there is one.
  bool TryGetLevelOf(const std::string& language, int32_t& level) const {
    for (const auto& [id, value] : GetLevelByLanguage())
      if (id == language) {
        level = value;
        return true;
      }
    return false;
  }
};
