#pragma once
#include <string>

namespace Engyn {
class Image;
}

// Loads avatars into image widgets.
class AvatarHelper {
 public:
  // The game avatar's picture (the first avatar's for an unknown id) in the image, shown. False,
  // and the image left as it was, when there is no such picture.
  static bool LoadAvatar(Engyn::Image& image, const std::string& avatarId);
};
