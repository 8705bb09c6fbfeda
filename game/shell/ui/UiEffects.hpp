#pragma once
#include "game/model/WordData.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class LegacyAnimation;
class Graphic;
class Transform;
}  // namespace Engyn

// The shell's small effects on the UI engine's components: clip animations, the shake of a
// word's tiles, a graphic's alpha.
class UiEffects {
 public:
  // The component's default clip from its start (forward) or from its end, playing backwards.
  // Nothing for a missing component or one whose object is not active in the hierarchy.
  static void PlayAnimation(const Engyn::Ref<Engyn::LegacyAnimation>& animation);
  static void PlayAnimationBackwards(const Engyn::Ref<Engyn::LegacyAnimation>& animation);
  static void PlayAnimationCommon(const Engyn::Ref<Engyn::LegacyAnimation>& animation, bool forward);

  // A shake of the world position, along x for horizontal words and along y otherwise: out by
  // the intensity, through the start to the other side, back out, and home, over the duration
  // (in sixths: 1, 2, 2, 1). Not stored: a second shake starts from wherever the first has got.
  static void PlayShake(Engyn::Transform& transform, WordData::WordDirection wordDirection,
                        float intensity = 0.2f, float duration = 0.2f);

  // The graphic's colour (a label's, an image's) with another alpha.
  static void SetAlpha(Engyn::Graphic& graphic, float alpha);

  // Moves the local position by the deltas.
  static void DeltaUpdateLocalPosition(Engyn::Transform& transform, float deltaX = 0.f, float deltaY = 0.f,
                                       float deltaZ = 0.f);
};
