#pragma once
#include <optional>

#include "framework/utils/EaseType.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/core/AnimationCurve.hpp"

namespace Lanternfold::GUIControl {

// Eases a tween with the curve when one is set, otherwise with the ease kind (the engine's
// ease kinds are numbered as ours).
inline void ApplyEase(Engyn::tween::Tween& tween, Utils::EaseType easeType,
                      const std::optional<Engyn::AnimationCurve>& easeCurve) {
  if (easeCurve && easeCurve->length() > 0)
    tween.SetEase(*easeCurve);
  else
    tween.SetEase(static_cast<Engyn::Ease>(static_cast<int>(easeType)));
  tween.SetSnapping(false);
}

// A stored curve without keys stands for none.
inline std::optional<Engyn::AnimationCurve> CurveOrNone(const Engyn::AnimationCurve& curve) {
  if (curve.length() == 0) return std::nullopt;
  return curve;
}

inline Engyn::AnimationCurve NoCurve() {
  return Engyn::AnimationCurve(std::vector<Engyn::Keyframe>{});
}

}  // namespace Lanternfold::GUIControl
