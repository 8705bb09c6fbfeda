#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/base/Error.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"

class IGameSocialUserManager;

namespace Engyn {
class Image;
}

// Puts players' pictures into images.
class AvatarHelper {
 public:
  using Callback = std::function<void(const std::optional<Lanternfold::Base::Error>&)>;

  // The game avatar of `avatarId` (from the avatars the game model holds), else the picture at
  // `pictureUrl`, into the image; the callback gets none on success, an Error otherwise. The game
  // fetches no picture address (it plays offline), so an address alone always reports an Error.
  static void LoadRankingAvatar(const Engyn::Ref<Engyn::Image>& image, const std::string& avatarId,
                                const std::string& pictureUrl, const Callback& callback);
  // The game avatar's picture (the first avatar's for an unknown id) in the image, shown. False,
  // and the image left as it was, when there is no such picture.
  static bool LoadAvatar(Engyn::Image& image, const std::string& avatarId);
  // A user's picture in the image: the game avatar `avatarId`, else the social user standing on
  // (level, language): their loaded picture or their game avatar. The callback gets none once
  // shown, an Error when there is nothing to show (the image is then left as it was).
  static void LoadUserAvatar(const Engyn::Ref<Engyn::Image>& image, const std::string& avatarId,
                             IGameSocialUserManager* socialUserManager, int32_t level,
                             const std::string& language, const Callback& callback);
  // Cancels the image's pending load for that level. Avatars and the pictures of social data are
  // in memory, so every load above has ended before it returns and nothing is ever pending.
  static void CancelLoadUserAvatar(const Engyn::Ref<Engyn::Image>& image, int32_t level);
  // Raised when the player's avatar changes.
  static Engyn::Event<>& OnPlayerImageChange();
};
