#pragma once
#include "platform/engyn/core/AnimationCurve.hpp"

namespace Lanternfold::Base {

class AnimationCurveExtensions {
 public:
  // The last key's time; 0 for no curve or no keys.
  static float Duration(const Engyn::AnimationCurve* curve) {
    if (!curve || curve->keys().empty()) return 0.f;
    return curve->keys().back().time;
  }
  static float Duration(const Engyn::AnimationCurve& curve) { return Duration(&curve); }
};

}  // namespace Lanternfold::Base
