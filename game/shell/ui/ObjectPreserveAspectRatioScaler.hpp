/*
 * Keeps a reference size, a reference scale and a choice of axes, and applies them through
 * UpdateSize when Start runs.
 */
#pragma once
#include <cstdint>

#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

// Scales its own object to its rectangle against a reference size, on its first frame.
class ObjectPreserveAspectRatioScaler : public Engyn::Behaviour {
  ENGYN_TYPE(ObjectPreserveAspectRatioScaler, (Engyn::Behaviour))
 public:
  enum class ScaleBy : int32_t { BOTH = 0, WIDTH = 1, HEIGHT = 2 };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_referenceSize", _referenceSize);
    v("_referenceScale", _referenceScale);
    v("_scaleBy", _scaleBy);
  }

  void Start() override { UpdateSize(); }
  void UpdateSize();

  // Only stores the three values. Called before Start they are used by its UpdateSize; called
  // later they need an UpdateSize of their own to be applied.
  void Set(Engyn::Vector2 referenceSize, float referenceScale, ScaleBy scaleBy) {
    _referenceSize = referenceSize;
    _referenceScale = referenceScale;
    _scaleBy = scaleBy;
  }

 private:
  Engyn::Vector2 _referenceSize;
  float _referenceScale = 1.f;
  ScaleBy _scaleBy = ScaleBy::BOTH;
};
