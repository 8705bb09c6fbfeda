/*
 * Keeps the enabled cameras of the current engine in a list and converts between screen pixels and
 * world positions. Enabling and disabling a camera adds and removes its entry; Main and AllCameras
 * read the list in that order. The conversions share one view shape, a half height and a half
 * width at a given depth, so that WorldToScreenPoint and ScreenToWorldPoint undo each other.
 */
#include "platform/engyn/scene/Camera.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engyn/core/Mathf.hpp"
#include "platform/engyn/core/Quaternion.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Engyn {

namespace {
struct Cameras {
  explicit Cameras(Engine&) {}
  // In order of enabling. An entry may outlive its camera, so readers test each reference before
  // using it.
  std::vector<Ref<Camera>> enabled;
};
Cameras& EnabledCameras() {
  return Engine::Current().Module<Cameras>();
}
}  // namespace

std::span<const EnumName> EngynEnumNames(CameraClearFlags*) {
  static const EnumName names[] = {{"SolidColor", 1}, {"Depth", 2}, {"Nothing", 3}};
  return names;
}

namespace {
// tan(fov / 2), finite for any field of view (0 and 180 degrees and beyond are clamped).
float TanHalfFov(float fov) {
  float deg = std::clamp(std::isfinite(fov) ? fov : 60.f, 1e-3f, 179.f);
  return std::tan(deg * Mathf::Deg2Rad * 0.5f);
}
}  // namespace

void Camera::OnEnable() {
  EnabledCameras().enabled.emplace_back(this);
}

void Camera::OnDisable() {
  auto& list = EnabledCameras().enabled;
  std::erase_if(list, [this](const Ref<Camera>& c) { return c.Get() == this; });
}

std::vector<Ref<Camera>> Camera::AllCameras() {
  std::vector<Ref<Camera>> out;
  AllCameras(out);
  return out;
}

void Camera::AllCameras(std::vector<Ref<Camera>>& out) {
  out.clear();
  for (const auto& c : EnabledCameras().enabled)
    if (c) out.push_back(c);
}

Ref<Camera> Camera::Main() {
  // With several tagged cameras, the one enabled earliest wins.
  for (const auto& c : EnabledCameras().enabled)
    if (c && c->GetSceneObject().CompareTag(MainCameraTag)) return c;
  return {};
}

float Camera::TanHalfFieldOfView() const {
  return TanHalfFov(_fieldOfView);
}

int Camera::PixelWidth() const {
  return Screen::width();
}

int Camera::PixelHeight() const {
  return Screen::height();
}

float Camera::Aspect() const {
  return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

// Camera space: x right, y up, z forward, in world units, from the camera's position and rotation.
Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Transform& t = GetTransform();
  Vector3 v = Quaternion::Inverse(t.Rotation()) * (world - t.Position());
  // A perspective view widens with depth: at 60 degrees and z = 10 the half height is 10 * 0.577 =
  // 5.77. Behind the camera z is negative and so is the half height, which mirrors x and y; the
  // returned z tells such points apart.
  float halfH = _orthographic ? _orthographicSize : v.z * TanHalfFov(_fieldOfView);
  float halfW = halfH * Aspect();
  // At depth 0 a perspective view has no width; the point then lands at the centre instead of
  // dividing by zero.
  float nx = halfW != 0.f ? v.x / halfW : 0.f;
  float ny = halfH != 0.f ? v.y / halfH : 0.f;
  return {(nx + 1.f) * 0.5f * static_cast<float>(PixelWidth()),
          (ny + 1.f) * 0.5f * static_cast<float>(PixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Transform& t = GetTransform();
  // Maps pixels to -1..1: on a screen 800 wide, x = 600 gives 0.5.
  float nx = screen.x / static_cast<float>(PixelWidth()) * 2.f - 1.f;
  float ny = screen.y / static_cast<float>(PixelHeight()) * 2.f - 1.f;
  float halfH = _orthographic ? _orthographicSize : screen.z * TanHalfFov(_fieldOfView);
  float halfW = halfH * Aspect();
  return t.Position() + t.Rotation() * Vector3(nx * halfW, ny * halfH, screen.z);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  Vector3 start = ScreenToWorldPoint({screen.x, screen.y, _nearClipPlane});
  // Orthographic rays are parallel, so just their start depends on the pixel.
  if (_orthographic) return Ray(start, GetTransform().Forward());
  // The direction from the view's shape, not from the near point: a near plane at 0 still
  // gives a ray.
  float nx = screen.x / static_cast<float>(PixelWidth()) * 2.f - 1.f;
  float ny = screen.y / static_cast<float>(PixelHeight()) * 2.f - 1.f;
  float h = TanHalfFov(_fieldOfView);
  return Ray(start, GetTransform().Rotation() * Vector3(nx * h * Aspect(), ny * h, 1.f));
}

}  // namespace Engyn
