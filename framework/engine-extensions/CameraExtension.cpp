#include "framework/engine-extensions/CameraExtension.hpp"

#include <cmath>
#include <cstdint>

#include "platform/engyn/core/Ray.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Lanternfold::Base {

using Engyn::Ray;
using Engyn::Vector2;
using Engyn::Vector3;

Vector3 CameraExtension::WorldPosFromScreenPos(const Engyn::Camera& camera, Vector2 screenPos) {
  Vector3 worldPos;
  float distance = 0.f;
  WorldPosDistanceFromScreenPos(camera, screenPos, worldPos, distance);
  return worldPos;
}

Vector3 CameraExtension::WorldPosFromScreenNormalized(const Engyn::Camera& camera, Vector2 screenPos) {
  const Engyn::Transform& t = camera.GetTransform();
  float h = std::tan(camera.FieldOfView() * 0.017453292f * 0.5f);
  float aspect = static_cast<float>(Engyn::Screen::width()) / static_cast<float>(Engyn::Screen::height());
  Vector3 dir = t.Forward().Normalized() + t.Right().Normalized() * (h * aspect * screenPos.x) +
                t.Up().Normalized() * (h * screenPos.y);
  Ray ray(t.Position(), dir.Normalized());
  float enter = 0.f;
  return _groundPlane.Raycast(ray, enter) ? ray.GetPoint(enter) : Vector3::zero();
}

bool CameraExtension::WorldPosDistanceFromScreenPos(const Engyn::Camera& camera, Vector2 screenPos,
                                                    Vector3& worldPos, float& distance) {
  Ray ray = camera.ScreenPointToRay({screenPos.x, screenPos.y, 0.f});
  if (_groundPlane.Raycast(ray, distance)) {
    worldPos = ray.GetPoint(distance);
    return true;
  }
  worldPos = Vector3::zero();
  return false;
}

bool CameraExtension::WorldPosDistance(const Engyn::Camera& camera, Vector3& worldPos, float& distance) {
  Vector2 centre(static_cast<float>(Engyn::Screen::width()) * 0.5f,
                 static_cast<float>(Engyn::Screen::height()) * 0.5f);
  return WorldPosDistanceFromScreenPos(camera, centre, worldPos, distance);
}

Engyn::Ref<Engyn::Camera> CameraExtension::GetRenderingCameraByLayer(int layer) {
  uint32_t bit = 1u << (static_cast<uint32_t>(layer) & 31u);
  for (const auto& c : Engyn::Camera::AllCameras())
    if (static_cast<uint32_t>(c->CullingMask()) & bit) return c;
  return {};
}

}  // namespace Lanternfold::Base
