#pragma once
#include "platform/engyn/core/Vector3.hpp"

namespace Engyn {
class Image;
}

// The tutorials' pointing arrow: an endless back-and-forth move by a translation.
class AnimationHelper {
 public:
  // Half the duration each way; replaces the image's running arrow animation (from where that
  // one started). `localTranslation` moves in the parent's space, else in world space.
  static void AnimationArrow(Engyn::Image& image, const Engyn::Vector3& translation, float duration,
                             bool localTranslation);
  // Stops it, the arrow back where it started.
  static void StopArrowAnimation(Engyn::Image& image);
};
