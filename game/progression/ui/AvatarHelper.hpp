#pragma once
#include <functional>
#include <optional>
#include <string>

#include "framework/base/Error.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Image;
}

// Puts players' pictures into images.
class AvatarHelper {
 public:
  using Callback = std::function<void(const std::optional<Lanternfold::Base::Error>&)>;

  // The game avatar's picture (the first avatar's for an unknown id) in the image, shown. False,
  // and the image left as it was, when there is no such picture.
  static bool LoadAvatar(Engyn::Image& image, const std::string& avatarId);

  // The game avatar of `avatarId` (from the avatars the game model holds), else the picture at
  // `pictureUrl`, into the image; the callback gets none on success, an Error otherwise. The game
  // fetches no picture address (it plays offline), so an address alone always reports an Error.
  static void LoadRankingAvatar(const Engyn::Ref<Engyn::Image>& image, const std::string& avatarId,
                                const std::string& pictureUrl, const Callback& callback);
};
