#pragma once
#include "platform/engyn/core/Plane.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::Base {

// Screen points onto the ground plane y = 0, and the camera of a layer.
class CameraExtension {
 public:
  // The camera's ray through the screen point cut with the ground; (0, 0, 0) when the ray does
  // not meet it in front of the camera.
  static Engyn::Vector3 WorldPosFromScreenPos(const Engyn::Camera& camera, Engyn::Vector2 screenPos);
  // The same for a point from -1 to 1 on each axis (0 at the centre), from the field of view.
  static Engyn::Vector3 WorldPosFromScreenNormalized(const Engyn::Camera& camera, Engyn::Vector2 screenPos);
  // True when the ray meets the ground in front of the camera: then the point and the distance
  // along the ray. Otherwise (0, 0, 0) and the distance the plane test gave.
  static bool WorldPosDistanceFromScreenPos(const Engyn::Camera& camera, Engyn::Vector2 screenPos,
                                            Engyn::Vector3& worldPos, float& distance);
  // For the centre of the screen.
  static bool WorldPosDistance(const Engyn::Camera& camera, Engyn::Vector3& worldPos, float& distance);
  // The first enabled camera whose culling mask has the bit of (layer & 31); none when none.
  static Engyn::Ref<Engyn::Camera> GetRenderingCameraByLayer(int layer);

 private:
  static inline const Engyn::Plane _groundPlane{Engyn::Vector3::up(), Engyn::Vector3::zero()};
};

}  // namespace Lanternfold::Base
