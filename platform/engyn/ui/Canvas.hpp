#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

class CanvasPass;
class CanvasBuilder;

enum class RenderMode : uint8_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
std::span<const EnumName> EngynEnumNames(RenderMode*);

// The root of a drawn UI tree. Every graphic belongs to its nearest enabled canvas upward.
//
// A root canvas (no enabled canvas above it) drives its own rectangle: its size delta is the
// screen size divided by the scale factor, and it is placed in pixel space (overlay: world
// units are screen pixels) or `planeDistance` in front of its camera, scaled to fill the
// camera's view (screen-space camera). A screen-space camera canvas without a usable camera is
// drawn as an overlay. A world canvas keeps its transform and is seen through its world camera
// (or the main camera).
//
// Draw order: camera depth (ties in Camera::AllCameras() order; overlays after every camera);
// then canvases that sort (roots, and nested ones with override sorting) by sorting layer,
// sorting order and hierarchy order; a nested canvas without override sorting draws in its
// parent's sequence; inside a canvas, hierarchy order.
class Canvas final : public Behaviour {
  ENGYN_TYPE(Canvas, (Behaviour))
 public:
  static constexpr float DefaultPlaneDistance = 90.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("renderMode", _renderMode);
    v("worldCamera", _worldCamera);
    v("planeDistance", _planeDistance);
    v("overrideSorting", _overrideSorting);
    v("sortingOrder", _sortingOrder);
    v("sortingLayerID", _sortingLayerID);
  }

  RenderMode GetRenderMode() const { return _renderMode; }
  void SetRenderMode(RenderMode mode);
  const Ref<Camera>& WorldCamera() const { return _worldCamera; }
  void SetWorldCamera(const Ref<Camera>& camera);
  float PlaneDistance() const { return _planeDistance; }
  void SetPlaneDistance(float distance);
  bool OverrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool v);
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int v);
  int SortingLayerID() const { return _sortingLayerID; }
  void SetSortingLayerID(int v);

  // Set by the canvas scaler on a root canvas; values that are not finite and above 0 count as
  // 1. Nested canvases read their root's.
  float ScaleFactor() const;
  void SetScaleFactor(float factor);

  // No enabled canvas above it.
  bool IsRootCanvas() const;
  // The topmost enabled canvas at or above this one.
  Ref<Canvas> RootCanvas() const;
  // The camera that draws this canvas (its root's mode decides): none for an overlay (or a
  // camera canvas without a usable camera), the world camera or else the main camera for a
  // world canvas.
  Ref<Camera> RenderingCamera() const;

  // Brings every canvas's rectangle and the draw list up to date now.
  static void ForceUpdateCanvases();
  // The live, enabled canvases (on active objects), nested ones included, in creation order.
  static std::vector<Ref<Canvas>> AllCanvases();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CanvasPass;
  friend class CanvasBuilder;
  void Changed(bool structure);

  RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> _worldCamera;
  float _planeDistance = DefaultPlaneDistance;
  bool _overrideSorting = false;
  int _sortingOrder = 0;
  int _sortingLayerID = 0;

  // Runtime state of the canvas pass.
  float _scaleFactor = 1.f;
  bool _isUnit = false;         // sorts on its own (root, or override sorting)
  bool _dirty = true;           // its quads need a rebuild
  std::vector<uint32_t> _path;  // hierarchy order key
  struct Cache;
  std::shared_ptr<Cache> _cache;
};

}  // namespace Engyn
