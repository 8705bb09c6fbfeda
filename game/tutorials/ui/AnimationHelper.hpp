#pragma once
#include <functional>
#include <memory>

#include "platform/engyn/core/Easing.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Image;
class RectTransform;
class SceneObject;
class Transform;
namespace tween {
class Sequence;
}
}  // namespace Engyn

// The board tutorials' small tween recipes: a pulsing bounce, an endless back-and-forth arrow
// that can be stopped by its image, and a bobbing arrow pinned to a target.
class AnimationHelper {
 public:
  enum class ArrowDock : int32_t { TOP = 0, MIDDLE = 1, BOTTOM = 2 };
  enum class ArrowDirection : int32_t { TOP = 0, BOTTOM = 1 };

  static constexpr const char* kBounceId = "BounceAnimation";

  // Scales to 2 - strength, strength, then 1 (a quarter, a half and a quarter of the duration),
  // then calls relaunchAction; nothing on an inactive object, which is what ends a repeating
  // bounce.
  static void DoBounceAnimation(Engyn::Transform& transform, float strength, float duration, Engyn::Ease ease,
                                std::function<void()> relaunchAction);
  // Half the duration each way, looping; replaces the image's running arrow animation (which
  // puts the image back where it started first). `localTranslation` moves in the parent's space,
  // else in world space.
  static void AnimationArrow(Engyn::Image& image, const Engyn::Vector3& translation, float duration,
                             bool localTranslation);
  // Stops it, the arrow back where it started; nothing for an image never animated.
  static void StopArrowAnimation(Engyn::Image& image);
  // One in-out quadratic move of the transform appended to the sequence.
  static void AppendMovement(Engyn::tween::Sequence& sequence, Engyn::Transform& transform,
                             const Engyn::Vector3& endValue, float duration, bool local);
  // A copy of arrowPrefab under attachTo, on the dock's edge of rect, bobbing one world unit
  // away from the target and back, forever (the sequence ends with the arrow).
  static Engyn::Ref<Engyn::SceneObject> HighlightWithArrow(Engyn::RectTransform& rect,
                                                           Engyn::SceneObject& attachTo,
                                                           const Engyn::Ref<Engyn::SceneObject>& arrowPrefab,
                                                           ArrowDock dock, ArrowDirection arrowDirection);
  static Engyn::Vector3 ComputePosition(const Engyn::RectTransform& rect, ArrowDock dock);
  // TOP turns the arrow over and answers -1; BOTTOM leaves it and answers +1.
  static float HandleMovementDirection(ArrowDirection direction, Engyn::SceneObject& arrow);

  // Images with a running arrow animation (entries of destroyed images count until the next
  // access drops them).
  static size_t RunningArrowCount();
};
