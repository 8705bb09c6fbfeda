#pragma once
#include "platform/engyn/scene/Behaviour.hpp"

// Turns its object about the axis facing the viewer, at a steady speed in degrees a second.
class RotatingGameObject : public Engyn::Behaviour {
  ENGYN_TYPE(RotatingGameObject, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_rotationSpeed", _rotationSpeed);
  }

 protected:
  void Update() override;

 private:
  float _rotationSpeed = 100;
};
