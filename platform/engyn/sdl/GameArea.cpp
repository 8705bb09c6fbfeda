#include "platform/engyn/sdl/GameArea.hpp"

#include <algorithm>
#include <cstdint>

namespace Engyn {

GameArea GameArea::Fit(int outputWidth, int outputHeight, int phoneWidth, int phoneHeight) {
  const int64_t ow = std::max(1, outputWidth), oh = std::max(1, outputHeight);
  const int64_t pw = std::max(1, phoneWidth), ph = std::max(1, phoneHeight);
  GameArea a;
  if (ow * ph > oh * pw) {  // wider than the phone: bars left and right
    a.height = static_cast<int>(oh);
    a.width = static_cast<int>(std::clamp<int64_t>((oh * pw + ph / 2) / ph, 1, ow));
    a.x = static_cast<int>((ow - a.width) / 2);
  } else {  // narrower or the same shape: bars above and below, if any
    a.width = static_cast<int>(ow);
    a.height = static_cast<int>(std::clamp<int64_t>((ow * ph + pw / 2) / pw, 1, oh));
    a.y = static_cast<int>((oh - a.height) / 2);
  }
  return a;
}

}  // namespace Engyn
