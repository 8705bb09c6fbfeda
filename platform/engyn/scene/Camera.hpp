#pragma once
#include <cstdint>
#include <vector>

#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/core/Ray.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

// What a camera clears before it draws: the whole view to its background colour, the depth
// only (it draws over what cameras before it drew), or nothing.
enum class CameraClearFlags : uint8_t { SolidColor = 1, Depth = 2, Nothing = 3 };
std::span<const EnumName> EngynEnumNames(CameraClearFlags*);

// A view of the world onto the whole screen, looking along its transform's forward axis.
// Screen points are pixels from the bottom-left corner, with z the distance in front of the
// camera. Perspective cameras take a vertical field of view; orthographic ones show
// 2 x OrthographicSize world units from bottom to top.
class Camera final : public Behaviour {
  ENGYN_TYPE(Camera, (Behaviour))
 public:
  static constexpr const char* MainCameraTag = "MainCamera";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("orthographic", _orthographic);
    v("orthographicSize", _orthographicSize);
    v("fieldOfView", _fieldOfView);
    v("nearClipPlane", _nearClipPlane);
    v("farClipPlane", _farClipPlane);
    v("depth", _depth);
    v("cullingMask", _cullingMask);
    v("clearFlags", _clearFlags);
    v("backgroundColor", _backgroundColor);
  }

  // Every enabled camera, in the order they were enabled.
  static std::vector<Ref<Camera>> AllCameras();
  // The same into `out` (cleared first), for a caller that keeps its room between frames.
  static void AllCameras(std::vector<Ref<Camera>>& out);
  // The first enabled camera tagged "MainCamera", or none.
  static Ref<Camera> Main();

  bool Orthographic() const { return _orthographic; }
  void SetOrthographic(bool v) { _orthographic = v; }
  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float v) { _orthographicSize = v; }
  // Vertical, in degrees.
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float v) { _fieldOfView = v; }
  float NearClipPlane() const { return _nearClipPlane; }
  void SetNearClipPlane(float v) { _nearClipPlane = v; }
  float FarClipPlane() const { return _farClipPlane; }
  void SetFarClipPlane(float v) { _farClipPlane = v; }
  float Depth() const { return _depth; }
  void SetDepth(float v) { _depth = v; }
  // One bit per layer (layer & 31); all layers by default.
  int32_t CullingMask() const { return _cullingMask; }
  void SetCullingMask(int32_t v) { _cullingMask = v; }

  CameraClearFlags ClearFlags() const { return _clearFlags; }
  void SetClearFlags(CameraClearFlags v) { _clearFlags = v; }
  const Color& BackgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(const Color& c) { _backgroundColor = c; }

  // tan(fieldOfView / 2), with the field of view clamped to a usable range.
  float TanHalfFieldOfView() const;

  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  // From the near plane through the screen point (its z is ignored).
  Ray ScreenPointToRay(const Vector3& screen) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _orthographic = false;
  float _orthographicSize = 5.f;
  float _fieldOfView = 60.f;
  float _nearClipPlane = 0.3f;
  float _farClipPlane = 1000.f;
  float _depth = 0.f;
  int32_t _cullingMask = -1;
  CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
  Color _backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.f};
};

}  // namespace Engyn
