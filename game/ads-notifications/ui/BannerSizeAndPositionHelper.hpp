#pragma once
#include "platform/engyn/scene/Behaviour.hpp"

// Moves its UI block clear of the banner ad while one shows. There is no banner service yet, so
// it has nothing to make room for.
class BannerSizeAndPositionHelper : public Engyn::Behaviour {
  ENGYN_TYPE(BannerSizeAndPositionHelper, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  void UpdateTransformation(bool forceApply, bool forceUnapply);
};
