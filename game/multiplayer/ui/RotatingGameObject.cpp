/*
 * Adds a small turn about z each frame, scaled by the frame time: at speed 100, a 0.02 s frame
 * turns it 2 degrees.
 */
#include "game/multiplayer/ui/RotatingGameObject.hpp"

#include "platform/engyn/core/Quaternion.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/scene/Transform.hpp"

void RotatingGameObject::Update() {
  Engyn::Transform& t = GetTransform();
  t.SetLocalRotation(t.LocalRotation() *
                     Engyn::Quaternion::Euler({0, 0, _rotationSpeed * Engyn::Time::deltaTime()}));
}
