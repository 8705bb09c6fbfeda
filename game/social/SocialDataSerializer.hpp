#pragma once
#include <memory>

#include "framework/attributes/AttrDic.hpp"
#include "game/social/SocialData.hpp"

// The one wire form of social data, in both directions: the local player's save command, the
// back end's social-data replies, duel opponents and friendly-match messages.
class SocialDataSerializer {
 public:
  static constexpr const char* _kIdKey = "id";
  static constexpr const char* _kUserIdKey = "user_id";
  static constexpr const char* _kNameKey = "name";
  static constexpr const char* _kLevelKey = "level";
  static constexpr const char* _kPointsKey = "points";
  static constexpr const char* _kAvatarKey = "avatar";
  static constexpr const char* _kMultiplayerPointsKey = "multiplayer_points";
  static constexpr const char* _kLanguageProgression = "progression";
  static constexpr const char* _kPicUrlKey = "pic_url";
  static constexpr const char* _kCustomTileKey = "custom_tile";
  static constexpr const char* _kCustomBackgroundKey = "custom_background";

  // Through the getters, so a live view writes its current values; never the id of the social
  // login nor the picture address.
  static Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Serialize(
      const SocialData& socialData);
  // A missing key, or a value of the wrong kind, reads as empty or 0.
  static std::shared_ptr<SocialData> Deserialize(const Lanternfold::Attributes::AttrDic& attrData);
};
